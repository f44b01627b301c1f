// Finding the opaque middle of big pictures, and keeping it per texture.
#include "engine/render/opaque_box.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/render/render_device.h"
#include "engine/render/turn_blit.h"

namespace engine {

namespace {
// Smaller pictures cost little to blend whole (a few more copies cost more than they save).
constexpr int kMinPixels = 96 * 96;

bool Opaque(Uint32 pixel) {
    return (pixel >> 24) == 0xff;
}

std::unordered_map<SDL_Texture*, SDL_Rect>& Boxes() {
    static std::unordered_map<SDL_Texture*, SDL_Rect> boxes;
    return boxes;
}
std::mutex gBoxesLock;
}  // namespace

SDL_Rect FindOpaqueBox(const SDL_Surface* s) {
    const SDL_Rect none{0, 0, 0, 0};
    if (s->format->BytesPerPixel != 4 || !s->format->Amask || s->w * s->h < kMinPixels) return none;
    auto row = [&](int y) { return (const Uint32*)((const Uint8*)s->pixels + (size_t)y * s->pitch); };
    // Each row's opaque run through the middle column (empty where that pixel is not opaque).
    const int mid = s->w / 2;
    std::vector<int> left(s->h), right(s->h);
    for (int y = 0; y < s->h; ++y) {
        const Uint32* p = row(y);
        int l = mid, r = mid;
        if (!Opaque(p[mid])) {
            left[y] = 1, right[y] = 0;
            continue;
        }
        while (l > 0 && Opaque(p[l - 1])) --l;
        while (r < s->w - 1 && Opaque(p[r + 1])) ++r;
        left[y] = l, right[y] = r;
    }
    // Rows added from the middle one outward, up or down, whichever narrows the box less.
    int top = s->h / 2, bottom = top, l = left[top], r = right[top];
    if (l > r) return none;
    SDL_Rect best{l, top, r - l + 1, 1};
    while (top > 0 || bottom < s->h - 1) {
        const int upWidth = top > 0 ? std::min(r, right[top - 1]) - std::max(l, left[top - 1]) : -1;
        const int downWidth =
            bottom < s->h - 1 ? std::min(r, right[bottom + 1]) - std::max(l, left[bottom + 1]) : -1;
        if (upWidth < 0 && downWidth < 0) break;
        const int y = upWidth >= downWidth ? --top : ++bottom;
        l = std::max(l, left[y]), r = std::min(r, right[y]);
        const int w = r - l + 1, h = bottom - top + 1;
        if (w * h > best.w * best.h) best = {l, top, w, h};
    }
    return best.w * best.h * 4 >= s->w * s->h ? best : none;
}

void KeepOpaqueBox(SDL_Texture* t, SDL_Rect box) {
    std::lock_guard lock(gBoxesLock);
    if (box.w > 0 && box.h > 0)
        Boxes()[t] = box;
    else
        Boxes().erase(t);
}

bool KeptOpaqueBox(SDL_Texture* t, SDL_Rect& box) {
    std::lock_guard lock(gBoxesLock);
    auto it = Boxes().find(t);
    if (it == Boxes().end()) return false;
    box = it->second;
    return true;
}

bool CopyAroundOpaqueBox(SDL_Renderer* ren, SDL_Texture* tex, const SDL_Rect& at, const SDL_Rect& box) {
    // Only a blended copy may skip blending where the picture is opaque: a picture that multiplies
    // what lies under it (or adds to it) changes it even where it is opaque.
    // Nor may a faded one.
    SDL_BlendMode blend;
    Uint8 alpha = 0;
    if (SDL_GetTextureBlendMode(tex, &blend) != 0 || blend != SDL_BLENDMODE_BLEND ||
        SDL_GetTextureAlphaMod(tex, &alpha) != 0 || alpha != 255)
        return SDL_RenderCopy(ren, tex, nullptr, &at) == 0;
    const SDL_Rect insideAt{at.x + box.x, at.y + box.y, box.w, box.h};
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    bool ok = SDL_RenderCopy(ren, tex, &box, &insideAt) == 0;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    const int right = box.x + box.w, bottom = box.y + box.h;
    const SDL_Rect around[4] = {{0, 0, at.w, box.y},
                                {0, bottom, at.w, at.h - bottom},
                                {0, box.y, box.x, box.h},
                                {right, box.y, at.w - right, box.h}};
    for (const SDL_Rect& r : around) {
        if (r.w <= 0 || r.h <= 0) continue;
        const SDL_Rect to{at.x + r.x, at.y + r.y, r.w, r.h};
        ok = SDL_RenderCopy(ren, tex, &r, &to) == 0 && ok;
    }
    return ok;
}

bool CopyOneToOne(SDL_Renderer* ren, SDL_Texture* tex, const SDL_Rect& at) {
    if (BlendOneToOne(ren, tex, at)) return true;
    SDL_Rect box;
    if (RenderDevice::OpaqueBox(tex, box)) return CopyAroundOpaqueBox(ren, tex, at, box);
    return SDL_RenderCopy(ren, tex, nullptr, &at) == 0;
}

}  // namespace engine
