// Short helpers for building UI trees in scene code: one line per element.
#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

// Anchor presets (also usable as pivots).
inline constexpr Vec2 kCenter{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};

// A child with a RectTransform anchored at `anchor` (pivot the same unless given).
GameObject* Node(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);
GameObject* Node(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 position,
                 Vec2 size);
// A child that fills its parent, less the margins.
GameObject* Fill(GameObject* parent, const std::string& name, float left = 0, float bottom = 0,
                 float right = 0, float top = 0);

Image* AddImage(GameObject* o, const std::string& spritePath, Color color = {});
Image* AddSliced(GameObject* o, const std::string& spritePath, float borderScale = 1, Color color = {});
Image* AddColor(GameObject* o, Color color);
Text* AddText(GameObject* o, const std::string& text, int fontSize, Color color = {1, 1, 1, 1},
              TextAlign align = TextAlign::MiddleCenter);
Button* AddButton(GameObject* o, std::function<void()> onClick = nullptr);

// A label child filling `parent`.
Text* Label(GameObject* parent, const std::string& name, const std::string& text, int fontSize,
            Color color = {1, 1, 1, 1}, TextAlign align = TextAlign::MiddleCenter);

}  // namespace engine::ui
