// Label rendering with a texture cache keyed by everything that changes the pixels.
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/render/screen_cover.h"
#include "engine/render/surface_ink.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_pixels.h"
#include "engine/ui/text_rich.h"

namespace engine {
namespace {
uint32_t Pack(Color c) {
    return (uint32_t)c.R8() << 24 | c.G8() << 16 | c.B8() << 8 | c.A8();
}
std::string PlainText(const std::string& t) {
    std::string out;
    for (auto& run : ParseRichText(t, {})) out += run.text;
    return out;
}
}  // namespace

float Text::preferredWidth() const {
    TextStyle st{fontSize, alignment, false, lineSpacing, bold, face, richText};
    return MeasureText(text, st, 0).width;
}

float Text::preferredHeight() const {
    TextStyle st{fontSize, alignment, wrap, lineSpacing, bold, face, richText};
    RectTransform* rt = rectTransform();
    return MeasureText(text, st, wrap && rt ? rt->rect().w : 0).height;
}

void Text::DrawUI(const UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty() || ScreenCover::beneath()) return;  // laid out when it can show
    UIFrame f = rt->frame();
    Rect r = rt->rect();
    float k = ctx.pixelsPerUnit * std::fabs(f.scale.y);
    float kx = ctx.pixelsPerUnit * std::fabs(f.scale.x);
    int w = (int)std::ceil(r.w * kx), h = (int)std::ceil(r.h * k);
    int px = (int)std::lround(fontSize * k);
    if (w <= 0 || h <= 0 || px <= 0) return;
    // Colour goes into the texture (rich text has several); group alpha is applied when drawing.
    Key key{text,
            px,
            w,
            h,
            (int)alignment,
            (int)face,
            wrap,
            richText,
            bold,
            lineSpacing,
            Pack(color),
            Pack(shadowColor),
            RenderDevice::generation()};
    if (f.angle != 0 && !mTurned) {
        mTurned = true;  // drawn whole from now on
        mTexture.reset();
    }
    if (!(key == mKey) || (!mTexture && !mNoInk)) {
        if (key.renderer != mKey.renderer) (void)mTexture.release();  // freed with its renderer
        TextStyle st{px, alignment, wrap, lineSpacing, bold, face, richText};
        SurfacePtr surface(RenderTextSurface(text, st, color, w, h));
        if (surface && shadowColor.a > 0) {
            SurfacePtr shadow(RenderTextSurface(richText ? PlainText(text) : text, st, shadowColor, w, h));
            // Shadow first, then the letters over it, compositing alpha properly so the
            // anti-aliased edges keep their colour.
            SurfacePtr both(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
            if (shadow && both) {
                SDL_FillRect(both.get(), nullptr, 0);
                CompositeOver(shadow.get(), both.get(), (int)std::lround(shadowOffset.x * k),
                              (int)std::lround(-shadowOffset.y * k), 1);
                CompositeOver(surface.get(), both.get(), 0, 0, 1);
                surface = std::move(both);
            }
        }
        mInk = {0, 0, w, h};
        if (surface && !mTurned && RenderDevice::keepsCopies()) mInk = InkBounds(surface.get());
        mNoInk = surface && mInk.w <= 0;  // only spaces: nothing to draw until the text changes
        if (!surface || mNoInk) {
            mTexture.reset();
        } else {
            SurfacePtr ink = SurfacePart(surface.get(), mInk);
            mTexture.reset(ink ? RenderDevice::CreateTexture(ink.get()) : nullptr);
        }
        mKey = key;
        ++mRenderCount;
    }
    if (!mTexture) return;
    SDL_SetTextureAlphaMod(mTexture.get(), (uint8_t)std::lround(std::clamp(ctx.alpha, 0.0f, 1.0f) * 255));
    float left = f.origin.x * ctx.pixelsPerUnit + r.x * kx;
    float top = Screen::height() - (f.origin.y * ctx.pixelsPerUnit + (r.y + r.h) * k);
    SDL_FRect dst{left + RenderDevice::viewportX(), top + RenderDevice::viewportY(), (float)w, (float)h};
    if (!mTurned) {
        // Where the renderer puts the whole rectangle, to the pixel, with the ink's place in it.
        const SDL_Rect at{(int)dst.x + mInk.x, (int)dst.y + mInk.y, mInk.w, mInk.h};
        SDL_RenderCopy(RenderDevice::renderer(), mTexture.get(), nullptr, &at);
        return;
    }
    SDL_FPoint pivot{f.origin.x * ctx.pixelsPerUnit - left,
                     Screen::height() - f.origin.y * ctx.pixelsPerUnit - top};
    SDL_RenderCopyExF(RenderDevice::renderer(), mTexture.get(), nullptr, &dst, -f.angle, &pivot,
                      SDL_FLIP_NONE);
}

}  // namespace engine
