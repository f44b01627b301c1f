// Turned copies: turned once by a scratch software renderer, cropped, and blended 1:1 after.
#include "engine/render/turn_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_device.h"
#include "engine/render/stretch_cache.h"
#include "engine/render/surface_ink.h"

namespace engine {

namespace {
constexpr unsigned kStaleFrames = 2;
// A copy made is kept far longer: art a camera keeps still beneath its backdrop (StillBackdrop)
// goes undrawn for a while, then is drawn again from the copy, not turned anew for frames.
constexpr unsigned kStaleMadeFrames = 600;
// Frames in a row an angle must hold before it is kept: physics stepping slower than the frames
// leaves a moving angle unchanged for a frame now and then, which is not worth a copy.
constexpr unsigned kHoldFrames = 3;
// Enough for a table of cards of one kind, each at its own angle.
constexpr size_t kMaxEntries = 64;
// Room around the turned art in the scratch surface, beyond the circle its corners sweep.
constexpr int kMargin = 3;
}  // namespace

bool TurnCache::Get(SDL_Renderer* ren, SDL_Texture* source, const SDL_FRect& dst, double angle,
                    SDL_FPoint centre, int flip, Copy& out) {
    if (!ren || !source || !RenderDevice::keepsCopies()) return false;
    float sx, sy;
    SDL_RenderGetScale(ren, &sx, &sy);
    int outW, outH;
    if (sx != 1 || sy != 1 || SDL_GetRendererOutputSize(ren, &outW, &outH) != 0) return false;
    // The renderer skips a copy whose rectangle misses the target, however far it turns.
    if (!(dst.x < outW && dst.x + dst.w > 0 && dst.y < outH && dst.y + dst.h > 0)) return false;
    const int x = (int)dst.x, y = (int)dst.y, w = (int)dst.w, h = (int)dst.h;
    int texW, texH;
    if (w <= 0 || h <= 0 || SDL_QueryTexture(source, nullptr, nullptr, &texW, &texH) != 0 || texW != w ||
        texH != h)
        return false;
    // Where the turned copy lands is rounded from the rectangle's corners; above or left of the
    // target that rounding goes the other way, so only copies wholly right of and below its
    // top-left corner are kept.
    const float rx = std::max(std::fabs(centre.x), std::fabs(w - centre.x));
    const float ry = std::max(std::fabs(centre.y), std::fabs(h - centre.y));
    const float radius = std::sqrt(rx * rx + ry * ry) + 2;
    if (x + centre.x - radius < 0 || y + centre.y - radius < 0) return false;

    const unsigned now = RenderDevice::frame();
    Entry* found = nullptr;
    for (Entry& e : mEntries)
        if (e.source == source && e.w == w && e.h == h && e.angle == angle && e.centre.x == centre.x &&
            e.centre.y == centre.y && e.flip == flip) {
            found = &e;
            break;
        }
    if (!found) {
        std::erase_if(mEntries, [&](const Entry& e) {
            return e.lastFrame + (e.made ? kStaleMadeFrames : kStaleFrames) < now;
        });
        if (mEntries.size() >= kMaxEntries)
            mEntries.erase(
                std::min_element(mEntries.begin(), mEntries.end(),
                                 [](const Entry& a, const Entry& b) { return a.lastFrame < b.lastFrame; }));
        mEntries.push_back({source, w, h, angle, centre, flip, now, now, false, false, nullptr, 0, 0});
        return false;  // a first sighting: the angle may be on its way somewhere else
    }
    if (!found->made) {
        if (found->lastFrame + 1 < now) found->firstFrame = now;  // it went away in between
        found->lastFrame = now;
        if (now - found->firstFrame + 1 < kHoldFrames) return false;
        found->made = true;
        found->usable = Make(*found);  // or it cannot be had: drawn the usual way from now on
    }
    found->lastFrame = now;
    if (!found->usable) return false;
    out = {found->texture.get(), x + found->dx, y + found->dy};
    return true;
}

bool TurnCache::Make(Entry& e) {
    SurfacePtr pixels = BorrowTexturePixels(e.source);
    if (!pixels) return false;
    SDL_ScaleMode scaleMode;
    SDL_GetTextureScaleMode(e.source, &scaleMode);
    // The rectangle sits in the scratch surface so the circle its corners sweep fits with room.
    const float rx = std::max(std::fabs(e.centre.x), std::fabs(e.w - e.centre.x));
    const float ry = std::max(std::fabs(e.centre.y), std::fabs(e.h - e.centre.y));
    const int reach = (int)std::ceil(std::sqrt(rx * rx + ry * ry)) + kMargin;
    const int x0 = reach - (int)std::floor(e.centre.x), y0 = reach - (int)std::floor(e.centre.y);
    const int side = 2 * reach + 2;
    SurfacePtr scratch(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, RenderDevice::kPixelFormat));
    if (!scratch) return false;
    SDL_Renderer* turner = SDL_CreateSoftwareRenderer(scratch.get());
    if (!turner) return false;
    bool ok = false;
    if (SDL_Texture* t =
            SDL_CreateTexture(turner, RenderDevice::kPixelFormat, SDL_TEXTUREACCESS_STATIC, e.w, e.h)) {
        // Drawn without blending onto transparent pixels, the renderer leaves exactly the turned
        // pixels it would blend onto the screen, and nothing around them.
        SDL_SetTextureScaleMode(t, scaleMode);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        const SDL_FRect at{(float)x0, (float)y0, (float)e.w, (float)e.h};
        ok = SDL_UpdateTexture(t, nullptr, pixels->pixels, pixels->pitch) == 0 &&
             SDL_RenderCopyExF(turner, t, nullptr, &at, e.angle, &e.centre, (SDL_RendererFlip)e.flip) == 0 &&
             SDL_RenderFlush(turner) == 0;
        SDL_DestroyTexture(t);
    }
    SDL_DestroyRenderer(turner);
    if (!ok) return false;
    // Transparent pixels change nothing when blended: only what shows is kept.
    const SDL_Rect ink = InkBounds(scratch.get());
    if (ink.w <= 0) return true;  // nothing shows
    SurfacePtr kept = SurfacePart(scratch.get(), ink);
    if (!kept) return false;
    e.texture.reset(RenderDevice::CreateTexture(kept.get()));
    if (!e.texture) return false;
    SDL_SetTextureScaleMode(e.texture.get(), scaleMode);
    e.dx = ink.x - x0;
    e.dy = ink.y - y0;
    return true;
}

void TurnCache::Clear() {
    for (Entry& e : mEntries) (void)e.texture.release();  // went with the renderer that is gone
    mEntries.clear();
}

}  // namespace engine
