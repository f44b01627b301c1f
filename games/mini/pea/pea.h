// One pea in its pod: pushed out once by the finger, leaving its empty place behind.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/physics2d/contact_2d.h"

namespace engine {
class GameObject;
}

namespace MiniPea {

class PeaGroup;

class Pea : public engine::Component, public engine::ContactListener2D {
  public:
    PeaGroup* mPeaGroup = nullptr;
    // The picture of the empty place, shown once the pea is out.
    engine::GameObject* mPeaBroken = nullptr;
    // Template path of the flying pea.
    std::string mPeaDropPrefab;
    bool isBroken = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace MiniPea
