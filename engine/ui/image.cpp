// Image drawing.
#include "engine/ui/image.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Whatever Load returns replaces the old pointer; a null result makes DrawUI fall back to the
// plain white sprite tinted with the colour.
void Image::SetSprite(const std::string& path) {
    sprite = Resources::Load<Sprite>(path);
}

// Goes through SetWidth and SetHeight, so the result is the sprite's size even when the anchors
// are stretched. Without a sprite the rectangle keeps its size.
void Image::SetNativeSize() {
    if (!sprite) return;
    if (auto* rt = rectTransform()) {
        rt->SetWidth(sprite->width());
        rt->SetHeight(sprite->height());
    }
}

void Image::DrawUI(const UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color tint = color;
    // Only the local copy is faded, so group alpha does not build up in the stored colour from
    // frame to frame.
    tint.a *= ctx.alpha;
    if (tint.a <= 0.001f) return;
    UIFrame f = rt->frame();
    Rect r = rt->rect();
    float k = ctx.pixelsPerUnit;
    // The absolute scale keeps the size positive for mirrored elements; anything under half a
    // pixel on either axis is skipped below.
    float w = r.w * std::fabs(f.scale.x) * k, h = r.h * std::fabs(f.scale.y) * k;
    if (w < 0.5f || h < 0.5f) return;
    Vec2 pivotCanvas = f.origin;
    // Top-left corner in viewport pixels, before rotation about the pivot.
    float left = pivotCanvas.x * k + r.x * std::fabs(f.scale.x) * k;
    // Canvas y grows upwards and viewport y downwards, so the top edge is subtracted from the
    // screen height. With height 1080, k 1, pivot at 540 and a 100-unit rectangle centred on it,
    // top is 1080 - (540 + 50) = 490.
    float top = Screen::height() - (pivotCanvas.y * k + (r.y + r.h) * std::fabs(f.scale.y) * k);
    Rect px{left, top, w, h};
    // The pivot measured from the quad's own top-left corner, the point the quad turns about; 50
    // down in the example above.
    Vec2 pivotPx{pivotCanvas.x * k - left, Screen::height() - pivotCanvas.y * k - top};
    Sprite& spr = sprite ? *sprite : *Sprite::White();

    // Nine-slicing is used only for an unrotated element with a sprite; otherwise a Sliced image
    // falls through to the single quad at the end.
    if (type == Type::Sliced && sprite && f.angle == 0) {
        DrawSlicedQuad(spr, px, pixelsPerUnitMultiplier * k * std::fabs(f.scale.y), tint);
        return;
    }
    if (type == Type::Filled) {
        float amount = Clamp01(fillAmount);
        if (amount <= 0) return;
        // Clip to the filled part so the art is not squeezed.
        SDL_Renderer* ren = RenderDevice::renderer();
        SDL_Rect old;
        SDL_bool had = SDL_RenderIsClipEnabled(ren);
        SDL_RenderGetClipRect(ren, &old);
        SDL_Rect clip{(int)std::floor(px.x) + RenderDevice::viewportX(),
                      (int)std::floor(px.y) + RenderDevice::viewportY(), (int)std::ceil(px.w * amount),
                      (int)std::ceil(px.h) + 1};
        // A clip already in force, such as one from an enclosing mask, must still hold, so the bar
        // draws only where both overlap.
        if (had) SDL_IntersectRect(&clip, &old, &clip);
        SDL_RenderSetClipRect(ren, &clip);
        if (sprite && sprite->border().any())
            DrawSlicedQuad(spr, px, pixelsPerUnitMultiplier * k * std::fabs(f.scale.y), tint);
        else
            DrawSpriteQuad(spr, px, -f.angle, pivotPx, tint);
        // Puts back the clip found on entry; nullptr turns clipping off, as it was when none was
        // enabled.
        SDL_RenderSetClipRect(ren, had ? &old : nullptr);
        return;
    }
    if (preserveAspect && sprite && sprite->height() > 0) {
        float aspect = sprite->width() / sprite->height();
        float nw = w, nh = h;
        if (w / h > aspect)
            nw = h * aspect;
        else
            nh = w / aspect;
        // Shrinks the quad about the pivot, which stays at the same viewport point. A square
        // sprite in a 200 by 100 box with a central pivot becomes 100 by 100, moved 50 to the
        // right, and its pivot offset goes from 100 to 50.
        px = {px.x + (w - nw) * (pivotPx.x / w), px.y + (h - nh) * (pivotPx.y / h), nw, nh};
        pivotPx = {pivotPx.x * nw / w, pivotPx.y * nh / h};
    }
    DrawSpriteQuad(spr, px, -f.angle, pivotPx, tint, f.scale.x < 0, f.scale.y < 0);
}

}  // namespace engine
