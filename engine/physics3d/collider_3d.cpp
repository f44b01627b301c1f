// 3D collider serials: contact pairs are ordered by them, so events come in a fixed order.
#include "engine/physics3d/collider_3d.h"

namespace engine {

namespace {
uint32_t gNextSerial = 1;
}

Collider3D::Collider3D() : mSerial(gNextSerial++) {}

}  // namespace engine
