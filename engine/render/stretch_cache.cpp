// Ready-stretched copies of textures: made with the renderer's own linear stretch, kept per size.
#include "engine/render/stretch_cache.h"

#include <algorithm>

#include "engine/render/render_device.h"

namespace engine {

namespace {
// Copies drawn at one size a frame or two ago and not since are an animated size passing by; a
// sprite shown at a few sizes at once keeps them all, within a bound.
constexpr unsigned kStaleFrames = 2;
constexpr size_t kMaxEntries = 8;

}  // namespace

SurfacePtr BorrowTexturePixels(SDL_Texture* t) {
    Uint32 format;
    int access, w, h;
    if (SDL_QueryTexture(t, &format, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        format != RenderDevice::kPixelFormat)
        return nullptr;
    void* pixels;
    int pitch;
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) return nullptr;
    SDL_UnlockTexture(t);  // a software texture's pixels stay where they are
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, format));
}

bool StretchCache::Piece::operator==(const Piece& o) const {
    auto same = [](const SDL_Rect& a, const SDL_Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    return same(from, o.from) && same(to, o.to);
}

SDL_Texture* StretchCache::Get(SDL_Texture* source, int w, int h) {
    int texW = 0, texH = 0;
    if (source) SDL_QueryTexture(source, nullptr, nullptr, &texW, &texH);
    return GetPieces(source, {{{0, 0, texW, texH}, {0, 0, w, h}}}, w, h);
}

SDL_Texture* StretchCache::GetPieces(SDL_Texture* source, const std::vector<Piece>& pieces, int w, int h) {
    if (!source || w <= 0 || h <= 0 || !RenderDevice::keepsCopies()) return nullptr;
    const unsigned now = RenderDevice::frame();
    for (Entry& e : mEntries)
        if (e.source == source && e.w == w && e.h == h && e.pieces == pieces) {
            e.lastFrame = now;
            return e.texture.get();
        }
    SurfacePtr from = BorrowTexturePixels(source);
    if (!from) return nullptr;
    SDL_SetSurfaceBlendMode(from.get(), SDL_BLENDMODE_NONE);
    SurfacePtr to(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, RenderDevice::kPixelFormat));
    if (!to) return nullptr;
    for (const Piece& p : pieces) {
        SDL_Rect src = p.from, dst = p.to;
        // A piece at its own size is copied as it is, as the renderer would.
        const int failed = src.w == dst.w && src.h == dst.h
                               ? SDL_BlitSurface(from.get(), &src, to.get(), &dst)
                               : SDL_SoftStretchLinear(from.get(), &src, to.get(), &dst);
        if (failed) return nullptr;
    }
    TexturePtr texture(RenderDevice::CreateTexture(to.get()));
    if (!texture) return nullptr;
    std::erase_if(mEntries, [&](const Entry& e) { return e.lastFrame + kStaleFrames < now; });
    if (mEntries.size() >= kMaxEntries)
        mEntries.erase(std::min_element(mEntries.begin(), mEntries.end(), [](const Entry& a, const Entry& b) {
            return a.lastFrame < b.lastFrame;
        }));
    mEntries.push_back({source, w, h, pieces, std::move(texture), now});
    return mEntries.back().texture.get();
}

void StretchCache::Clear() {
    // Textures of a renderer that is gone went with it.
    for (Entry& e : mEntries) (void)e.texture.release();
    mEntries.clear();
}

bool StretchCache::SameAsStretchedCopy(SDL_Renderer* ren, const SDL_FRect& dst, bool turnedOrFlipped) {
    float sx, sy;
    SDL_RenderGetScale(ren, &sx, &sy);
    if (sx != 1 || sy != 1) return false;
    if (turnedOrFlipped) return true;
    // The target rectangle as the renderer rounds it.
    const int x = (int)dst.x, y = (int)dst.y, w = (int)dst.w, h = (int)dst.h;
    int outW, outH;
    if (SDL_GetRendererOutputSize(ren, &outW, &outH) != 0) return false;
    // Running off the target, the whole texture is stretched to a scratch surface first.
    if (x < 0 || y < 0 || x + w > outW || y + h > outH) return true;
    if (!SDL_RenderIsClipEnabled(ren)) return true;
    SDL_Rect clip;
    SDL_RenderGetClipRect(ren, &clip);
    return x >= clip.x && y >= clip.y && x + w <= clip.x + clip.w && y + h <= clip.y + clip.h;
}

}  // namespace engine
