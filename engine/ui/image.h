// A UI picture: simple, nine-sliced (panels, buttons) or filled (progress bars).
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    std::shared_ptr<Sprite> sprite;  // nullptr: a plain rectangle of `color`
    Type type = Type::Simple;
    float fillAmount = 1;  // Filled: the visible fraction, left to right
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1;  // Sliced: border scale

    void SetSprite(const std::string& path);
    // Sizes the rectangle to the sprite's design pixels.
    void SetNativeSize();
    void DrawUI(const UIDrawContext& ctx) override;
    void SetAnimatedSprite(const std::string& path) override { SetSprite(path); }
};

}  // namespace engine
