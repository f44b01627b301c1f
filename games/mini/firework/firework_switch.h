// How one switch on the panel looks: its lever up and lamp lit while its firework is on.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class Image;
}

namespace MiniFirework {

// On the switch's button. It follows the firework's object rather than the click, so the look
// can never disagree with what is in the sky.
class FireworkSwitch : public engine::Component {
  public:
    engine::GameObject* firework = nullptr;
    engine::Image* plate = nullptr;  // the switch itself: lever down or up
    engine::Image* lamp = nullptr;   // the little light above the lever, in the firework's colour
    std::string offSprite, onSprite;

    void Start() override { Show(); }
    void Update() override { Show(); }

  private:
    void Show();
    int mShown = -1;  // what the look was last set to: 0 off, 1 on
};

}  // namespace MiniFirework
