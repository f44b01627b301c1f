// Clips everything drawn below this element to its rectangle (scroll views).
#pragma once

#include "engine/core/component.h"

namespace engine {
class RectMask : public Component {};
}  // namespace engine
