// A UI label: rich colour tags, alignment, wrapping, preferred size; rendered at the real pixel
// size on screen and re-rendered only when what it shows changes.
#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 32;  // canvas units
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    bool bold = false;
    float lineSpacing = 1.0f;
    // Which regional face draws Han characters; the localisation layer sets it.
    FontFace face = FontFace::SC;
    // A soft shadow under the letters, for text on pictures.
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -2};

    Text() { raycastTarget = false; }
    void SetText(const std::string& t) { text = t; }
    // Size the text wants at its font size: unwrapped width; height when wrapped to the
    // rectangle's width.
    float preferredWidth() const;
    float preferredHeight() const;

    void DrawUI(const UIDrawContext& ctx) override;
    int renderCount() const { return mRenderCount; }

  private:
    struct Key {
        std::string text;
        int px, w, h, align, face;
        bool wrap, rich, bold;
        float spacing;
        uint32_t color, shadow;
        unsigned renderer;  // a texture belongs to the renderer that made it
        bool operator==(const Key&) const = default;
    };
    Key mKey{};
    TexturePtr mTexture;
    // The texture holds only the part of the label's rectangle where a letter or its shadow
    // touches: the rest is transparent, and blending it every frame would change nothing.
    SDL_Rect mInk{};
    bool mTurned = false;
    bool mNoInk = false;  // once drawn turned, the whole rectangle is kept (it turns as one)
    int mRenderCount = 0;
};

}  // namespace engine
