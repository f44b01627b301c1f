// Draws a sprite at its object's world transform.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/animatable.h"
#include "engine/core/math.h"
#include "engine/render/renderer2d.h"
#include "engine/render/sprite.h"

namespace engine {

class GameObject;

class SpriteRenderer : public Renderer2D, public Animatable {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> s) : sprite(std::move(s)) {}

    std::shared_ptr<Sprite> sprite;
    Color color;
    bool flipX = false, flipY = false;
    // When set, the sprite is drawn at this world size instead of its pixels / pixelsPerUnit.
    Vec2 drawSize{0, 0};

    void SetSprite(const std::string& path);
    // World-space size and axis-aligned bounds (rotation ignored for the bounds' size).
    Vec2 worldSize() const;
    Rect bounds() const;

    void Draw(const Camera& camera) override;
    bool DescribeStill(StillState& state) const override;

    void SetAnimatedColor(Color c) override { color = c; }
    Color GetAnimatedColor() const override { return color; }
    void SetAnimatedSprite(const std::string& path) override { SetSprite(path); }
};

// Adds a SpriteRenderer showing the sprite at `path`, drawn at a world size and sorting order.
SpriteRenderer* AddSprite(GameObject* obj, const std::string& path, Vec2 worldSize, int sortingOrder = 0);

// Draws one textured quad in screen pixels (origin top-left of the viewport): the shared path for
// sprites and UI images. Returns false if nothing could be drawn.
bool DrawSpriteQuad(Sprite& sprite, const Rect& pixelRect, float angleDegrees, Vec2 pivotPixels, Color tint,
                    bool flipX = false, bool flipY = false);
// Same, as a nine-slice: corners keep their size (scaled by `borderScale`), edges and centre stretch.
bool DrawSlicedQuad(Sprite& sprite, const Rect& pixelRect, float borderScale, Color tint);

}  // namespace engine
