// Straight-alpha "over" and premultiplied area / bilinear resampling on 32-bit surfaces.
#include "engine/ui/text_pixels.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {
namespace {

// ResizeSurface also keeps premultiplied colour in this struct, so what r, g and b mean depends on
// the buffer the value came from.
struct Px {
    float r, g, b, a;  // 0..255, straight alpha
};

// The caller must have locked the surface and keep x and y inside it. A channel the format lacks
// reads as 255, so a surface without alpha counts as opaque.
Px Read(const SDL_Surface* s, int x, int y) {
    const SDL_PixelFormat* f = s->format;
    Uint32 v = *(const Uint32*)((const Uint8*)s->pixels + y * s->pitch + x * 4);
    auto ch = [&](Uint32 mask, Uint8 shift) { return mask ? (float)((v & mask) >> shift) : 255.0f; };
    return {ch(f->Rmask, f->Rshift), ch(f->Gmask, f->Gshift), ch(f->Bmask, f->Bshift),
            ch(f->Amask, f->Ashift)};
}

// Rounds and clamps each channel first, because a value of 256 or more would spill into the
// neighbouring channel's bits.
void Write(SDL_Surface* s, int x, int y, Px p) {
    const SDL_PixelFormat* f = s->format;
    auto q = [](float v) { return (Uint32)std::clamp(std::lround(v), 0L, 255L); };
    Uint32 v = q(p.r) << f->Rshift | q(p.g) << f->Gshift | q(p.b) << f->Bshift |
               (f->Amask ? q(p.a) << f->Ashift : 0);
    *(Uint32*)((Uint8*)s->pixels + y * s->pitch + x * 4) = v;
}

// Source taps and weights for each target index along one axis.
std::vector<std::vector<std::pair<int, float>>> Taps(int in, int out) {
    // The weights of one target index sum to 1, so a flat colour keeps its value.
    std::vector<std::vector<std::pair<int, float>>> taps(out);
    float scale = (float)in / out;
    for (int i = 0; i < out; ++i) {
        // Shrinking weighs each source pixel by how much of the target pixel it covers. From 3 to
        // 2 the scale is 1.5: target 0 spans 0 to 1.5 and takes 1/1.5 of source 0 and 0.5/1.5 of
        // source 1.
        if (scale > 1) {
            float lo = i * scale, hi = (i + 1) * scale;
            for (int j = (int)std::floor(lo); j < std::min(in, (int)std::ceil(hi)); ++j) {
                float cover = std::min(hi, j + 1.0f) - std::max(lo, (float)j);
                if (cover > 0) taps[i].push_back({j, cover / scale});
            }
        } else {
            // Maps pixel centres onto pixel centres. From 2 to 4, target 1 gives c = 0.25, so
            // source 0 weighs 0.75 and source 1 weighs 0.25. Target 0 gives c = -0.25, where
            // clamping sends both taps to source 0.
            float c = (i + 0.5f) * scale - 0.5f;
            int j = (int)std::floor(c);
            float t = c - j;
            taps[i].push_back({std::clamp(j, 0, in - 1), 1 - t});
            taps[i].push_back({std::clamp(j + 1, 0, in - 1), t});
        }
    }
    return taps;
}

// SDL takes a non-const surface even for reading, hence the cast. Each success needs a matching
// Unlock.
bool Lock(const SDL_Surface* s) {
    return !SDL_MUSTLOCK(s) || SDL_LockSurface(const_cast<SDL_Surface*>(s)) == 0;
}
void Unlock(const SDL_Surface* s) {
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(const_cast<SDL_Surface*>(s));
}

}  // namespace

void CompositeOver(const SDL_Surface* src, SDL_Surface* dst, int x, int y, float alpha) {
    if (!src || !dst || src->format->BytesPerPixel != 4 || dst->format->BytesPerPixel != 4) return;
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(dst->w, x + src->w), y1 = std::min(dst->h, y + src->h);
    if (x0 >= x1 || y0 >= y1 || alpha <= 0) return;
    if (!Lock(src)) return;
    if (!Lock(dst)) {
        Unlock(src);
        return;
    }
    for (int ty = y0; ty < y1; ++ty) {
        for (int tx = x0; tx < x1; ++tx) {
            Px s = Read(src, tx - x, ty - y);
            float sa = s.a / 255.0f * alpha;
            // Skipping clear source pixels also keeps oa above zero for the division in mix.
            if (sa <= 0) continue;
            Px d = Read(dst, tx, ty);
            float da = d.a / 255.0f;
            float oa = sa + da * (1 - sa);
            auto mix = [&](float sc, float dc) { return (sc * sa + dc * da * (1 - sa)) / oa; };
            Write(dst, tx, ty, {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), oa * 255.0f});
        }
    }
    Unlock(dst);
    Unlock(src);
}

// Resizes in two passes, rows first and then columns, so a target pixel costs the taps of two axes
// added rather than multiplied.
SDL_Surface* ResizeSurface(const SDL_Surface* src, int w, int h) {
    if (!src || w <= 0 || h <= 0 || src->w <= 0 || src->h <= 0 || src->format->BytesPerPixel != 4)
        return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    if (!Lock(src)) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    int sw = src->w, sh = src->h;
    // Premultiplied copy of the source.
    std::vector<Px> pre(sw * sh);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            Px p = Read(src, x, y);
            float k = p.a / 255.0f;
            pre[y * sw + x] = {p.r * k, p.g * k, p.b * k, p.a};
        }
    // The remaining work reads only the premultiplied copy.
    Unlock(src);
    auto tx = Taps(sw, w), ty = Taps(sh, h);
    std::vector<Px> row(w * sh, Px{0, 0, 0, 0});
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < w; ++x) {
            Px acc{0, 0, 0, 0};
            for (auto [j, wt] : tx[x]) {
                const Px& p = pre[y * sw + j];
                acc = {acc.r + p.r * wt, acc.g + p.g * wt, acc.b + p.b * wt, acc.a + p.a * wt};
            }
            row[y * w + x] = acc;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Px acc{0, 0, 0, 0};
            for (auto [j, wt] : ty[y]) {
                const Px& p = row[j * w + x];
                acc = {acc.r + p.r * wt, acc.g + p.g * wt, acc.b + p.b * wt, acc.a + p.a * wt};
            }
            // Turns premultiplied colour back to straight. White averaged half and half with clear
            // black gives 127.5 in colour and alpha, so k is 2 and the colour returns to 255.
            float k = acc.a > 0 ? 255.0f / acc.a : 0;
            Write(out, x, y, {acc.r * k, acc.g * k, acc.b * k, acc.a});
        }
    return out;
}

}  // namespace engine
