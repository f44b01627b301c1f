// Turned copies drawn in one pass onto a software target, with the software renderer's arithmetic:
// where it lands and what it samples (its rotation code), and how it blends (its blitters).
#include "engine/render/turn_blit.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/render/render_device.h"
#include "engine/render/stretch_cache.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace engine {

namespace {

constexpr int kBandRows = 8, kRunColumns = 32;

// The turned copy's bounding box (from the copy's rounded top-left) and the renderer's 16.16
// fixed-point steps through the texture, computed as the renderer computes them.
struct Turn {
    SDL_Rect box;
    int isin, icos, cx, cy;
};

Turn Place(int w, int h, double angle, SDL_FPoint c) {
    const double radians = angle * (M_PI / 180.0);
    const double s = std::sin(radians), co = std::cos(radians);
    double x[4], y[4];
    const double cornersX[4] = {0.5, w - 0.5, 0.5, w - 0.5}, cornersY[4] = {0.5, 0.5, h - 0.5, h - 0.5};
    for (int i = 0; i < 4; ++i) {
        const double sx = cornersX[i] - c.x, sy = cornersY[i] - c.y;
        x[i] = co * sx - s * sy;
        y[i] = s * sx + co * sy;
        x[i] += c.x;
        y[i] += c.y;
    }
    const int minX = (int)std::floor(std::min(std::min(x[0], x[1]), std::min(x[2], x[3])));
    const int maxX = (int)std::ceil(std::max(std::max(x[0], x[1]), std::max(x[2], x[3])));
    const int minY = (int)std::floor(std::min(std::min(y[0], y[1]), std::min(y[2], y[3])));
    const int maxY = (int)std::ceil(std::max(std::max(y[0], y[1]), std::max(y[2], y[3])));
    // The renderer turns the other way round than the angle reads, hence the sine's sign.
    const double sine = -s;
    return {{minX, minY, maxX - minX, maxY - minY},
            (int)(sine * 65536.0),
            (int)(co * 65536.0),
            (int)(c.x * 65536.0),
            (int)(c.y * 65536.0)};
}

long long FloorDiv(long long a, long long b) {
    long long q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0))) --q;
    return q;
}

// Narrows [first, last] to the steps u at which start + u * step stays within [lo, hi].
void KeepWithin(long long start, long long step, long long lo, long long hi, int& first, int& last) {
    if (step == 0) {
        if (start < lo || start > hi) last = first - 1;
        return;
    }
    long long from, to;
    if (step > 0) {
        from = -FloorDiv(-(lo - start), step);
        to = FloorDiv(hi - start, step);
    } else {
        from = -FloorDiv(-(hi - start), step);
        to = FloorDiv(lo - start, step);
    }
    first = (int)std::max<long long>(first, from);
    last = (int)std::min<long long>(last, to);
}

// The renderer's bilinear filter: each byte of the four texels, across by ex then down by ey
// (16-bit fractions), rounding toward minus infinity at each step.
#if defined(__SSE2__)
inline __m128i SignedHighProduct(__m128i d, __m128i e) {
    // High halves of d * e for signed d and unsigned e, from the unsigned product.
    return _mm_sub_epi16(_mm_mulhi_epu16(d, e), _mm_and_si128(_mm_srai_epi16(d, 15), e));
}

inline Uint32 Filter(Uint32 c00, Uint32 c01, Uint32 c10, Uint32 c11, int ex, int ey) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i left =
        _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128((int)c00), _mm_cvtsi32_si128((int)c10)), zero);
    const __m128i right =
        _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128((int)c01), _mm_cvtsi32_si128((int)c11)), zero);
    // The top row's result in the low four lanes, the bottom row's in the high four.
    const __m128i across =
        _mm_add_epi16(left, SignedHighProduct(_mm_sub_epi16(right, left), _mm_set1_epi16((short)ex)));
    const __m128i down = _mm_sub_epi16(_mm_srli_si128(across, 8), across);
    const __m128i out = _mm_add_epi16(across, SignedHighProduct(down, _mm_set1_epi16((short)ey)));
    return (Uint32)_mm_cvtsi128_si32(_mm_packus_epi16(out, out));
}
#else
inline Uint32 Lerp(Uint32 p0, Uint32 p1, int e) {
    Uint32 out = 0;
    for (int k = 0; k < 32; k += 8) {
        const int b0 = (int)((p0 >> k) & 0xff), b1 = (int)((p1 >> k) & 0xff);
        out |= (Uint32)(((((b1 - b0) * e) >> 16) + b0) & 0xff) << k;
    }
    return out;
}

inline Uint32 Filter(Uint32 c00, Uint32 c01, Uint32 c10, Uint32 c11, int ex, int ey) {
    return Lerp(Lerp(c00, c01, ex), Lerp(c10, c11, ex), ey);
}
#endif

// Blending as the renderer's blitters do onto an ARGB8888 target. Without colour or alpha
// modulation it takes its vector blitter, which divides by 256 and keeps opaque pixels whole.
inline void BlendPlain(Uint32& d, Uint32 s) {
    const Uint32 a = s >> 24;
    if (a == 0) return;
    if (a == 255) {
        d = s;
        return;
    }
    const Uint32 na = 255 - a;
    Uint32 out = ((((s >> 24) * 255) >> 8) + (((d >> 24) * na) >> 8)) << 24;
    for (int k = 0; k < 24; k += 8)
        out |= ((((s >> k) & 0xff) * a >> 8) + (((d >> k) & 0xff) * na >> 8)) << k;
    d = out;
}

// With modulation it takes its generic blitter, which divides by 255.
struct Modulation {
    bool color, alpha;
    Uint32 r, g, b, a;
};

inline void BlendModulated(Uint32& d, Uint32 s, const Modulation& m) {
    Uint32 sr = (s >> 16) & 0xff, sg = (s >> 8) & 0xff, sb = s & 0xff, sa = s >> 24;
    if (m.color) {
        sr = sr * m.r / 255;
        sg = sg * m.g / 255;
        sb = sb * m.b / 255;
    }
    if (m.alpha) sa = sa * m.a / 255;
    if (sa < 255) {
        sr = sr * sa / 255;
        sg = sg * sa / 255;
        sb = sb * sa / 255;
    }
    const Uint32 na = 255 - sa;
    const Uint32 dr = sr + na * ((d >> 16) & 0xff) / 255, dg = sg + na * ((d >> 8) & 0xff) / 255,
                 db = sb + na * (d & 0xff) / 255, da = sa + na * (d >> 24) / 255;
    d = (da << 24) | (dr << 16) | (dg << 8) | db;
}

struct Source {
    const Uint8* pixels;
    int pitch, w, h;
};

// One row of the turned copy: target pixels [first, last] of it, the texel steps from the row's
// start.
template <bool FlipX, bool FlipY, bool Modulated>
void DrawRow(const Source& src, Uint32* out, int first, int last, int sdx, int sdy, int icos, int isin,
             const Modulation& m) {
    sdx += first * icos;
    sdy += first * isin;
    for (int u = first; u <= last; ++u, sdx += icos, sdy += isin) {
        int dx = sdx >> 16, dy = sdy >> 16;
        if (FlipX) dx = src.w - 1 - dx;
        if (FlipY) dy = src.h - 1 - dy;
        const Uint32* top = (const Uint32*)(src.pixels + (size_t)dy * src.pitch) + dx;
        const Uint32* bottom = (const Uint32*)((const Uint8*)top + src.pitch);
        Uint32 c00 = top[0], c01 = top[1], c10 = bottom[0], c11 = bottom[1];
        // Four clear texels filter to a clear pixel, which blends to nothing.
        if (((c00 | c01 | c10 | c11) >> 24) == 0) continue;
        if (FlipX) std::swap(c00, c01), std::swap(c10, c11);
        if (FlipY) std::swap(c00, c10), std::swap(c01, c11);
        const Uint32 s = Filter(c00, c01, c10, c11, sdx & 0xffff, sdy & 0xffff);
        if (Modulated)
            BlendModulated(out[u], s, m);
        else
            BlendPlain(out[u], s);
    }
}

#if defined(__SSE2__)
// Two pixels (16-bit lanes) blended onto two under them as the vector blitter does: the source's
// colour by its alpha and its alpha by 255, what lies under by 255 - alpha, each divided by 256;
// an opaque pixel is copied, a clear one leaves what is under.
inline __m128i BlendPlainPair(__m128i pixel, __m128i under) {
    const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi16(0xff);
    const __m128i alphaLanes = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixel, 0xff), 0xff);
    const __m128i blended =
        _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(pixel, _mm_or_si128(alpha, alphaLanes)), 8),
                      _mm_srli_epi16(_mm_mullo_epi16(under, _mm_xor_si128(alpha, ones)), 8));
    const __m128i opaque = _mm_cmpeq_epi16(alpha, ones), clear = _mm_cmpeq_epi16(alpha, zero);
    const __m128i result = _mm_or_si128(_mm_and_si128(opaque, pixel), _mm_andnot_si128(opaque, blended));
    return _mm_or_si128(_mm_and_si128(clear, under), _mm_andnot_si128(clear, result));
}

// A row of pixels blended 1:1 onto the row under them, four at a time: groups all opaque are
// copied, groups all clear left alone.
void BlendRowPlain(const Uint32* from, Uint32* to, int n) {
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(255);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i pixels = _mm_loadu_si128((const __m128i*)(from + i));
        const __m128i alpha = _mm_srli_epi32(pixels, 24);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xffff) {
            _mm_storeu_si128((__m128i*)(to + i), pixels);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff) continue;
        const __m128i under = _mm_loadu_si128((const __m128i*)(to + i));
        const __m128i low = BlendPlainPair(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi8(under, zero));
        const __m128i high = BlendPlainPair(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi8(under, zero));
        _mm_storeu_si128((__m128i*)(to + i), _mm_packus_epi16(low, high));
    }
    for (; i < n; ++i) BlendPlain(to[i], from[i]);
}
#else
void BlendRowPlain(const Uint32* from, Uint32* to, int n) {
    for (int i = 0; i < n; ++i) BlendPlain(to[i], from[i]);
}
#endif
#if defined(__SSE2__)

// x / 255 rounded down, for 0 <= x <= 65025, in 16-bit lanes.
inline __m128i Div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// The same two pixels at a time in 16-bit lanes: each pixel's two texel pairs read in one load
// apiece, filtered, and blended as the blitter the renderer would pick does.
template <bool FlipX, bool FlipY, bool Modulated>
void DrawRowVector(const Source& src, Uint32* out, int first, int last, int sdx, int sdy, int icos, int isin,
                   const Modulation& m) {
    const __m128i zero = _mm_setzero_si128(), alphaBits = _mm_set1_epi32((int)0xff000000);
    const __m128i alphaLanes = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0), ones = _mm_set1_epi16(0xff);
    const __m128i alphaMask = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i modulation = _mm_set_epi16((short)m.a, (short)m.r, (short)m.g, (short)m.b, (short)m.a,
                                             (short)m.r, (short)m.g, (short)m.b);
    sdx += first * icos;
    sdy += first * isin;
    auto texels = [&](int x, int y, __m128i& upper, __m128i& lower) {
        int dx = x >> 16, dy = y >> 16;
        if (FlipX) dx = src.w - 1 - dx;
        if (FlipY) dy = src.h - 1 - dy;
        const Uint8* at = src.pixels + (size_t)dy * src.pitch + (size_t)dx * 4;
        upper = _mm_loadl_epi64((const __m128i*)at);
        lower = _mm_loadl_epi64((const __m128i*)(at + src.pitch));
        if (FlipY) std::swap(upper, lower);
    };
    // The fractions of both pixels' texel positions, stepped along in 16-bit lanes (their low
    // halves wrap just as the positions' low 16 bits do).
    __m128i ex = _mm_unpacklo_epi64(_mm_set1_epi16((short)sdx), _mm_set1_epi16((short)(sdx + icos)));
    __m128i ey = _mm_unpacklo_epi64(_mm_set1_epi16((short)sdy), _mm_set1_epi16((short)(sdy + isin)));
    const __m128i exStep = _mm_set1_epi16((short)(2 * icos)), eyStep = _mm_set1_epi16((short)(2 * isin));
    int u = first;
    for (; u < last; u += 2, sdx += 2 * icos, sdy += 2 * isin, ex = _mm_add_epi16(ex, exStep),
                                                               ey = _mm_add_epi16(ey, eyStep)) {
        __m128i upper0, lower0, upper1, lower1;
        texels(sdx, sdy, upper0, lower0);
        texels(sdx + icos, sdy + isin, upper1, lower1);
        // Both pixels' left texels in the low half, their right ones in the high half.
        const __m128i upper = _mm_unpacklo_epi32(upper0, upper1), lower = _mm_unpacklo_epi32(lower0, lower1);
        // Eight clear texels filter to two clear pixels, which blend to nothing.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(_mm_or_si128(upper, lower), alphaBits), zero)) ==
            0xffff)
            continue;
        __m128i upperLeft = _mm_unpacklo_epi8(upper, zero), upperRight = _mm_unpackhi_epi8(upper, zero);
        __m128i lowerLeft = _mm_unpacklo_epi8(lower, zero), lowerRight = _mm_unpackhi_epi8(lower, zero);
        if (FlipX) std::swap(upperLeft, upperRight), std::swap(lowerLeft, lowerRight);
        const __m128i top =
            _mm_add_epi16(upperLeft, SignedHighProduct(_mm_sub_epi16(upperRight, upperLeft), ex));
        const __m128i bottom =
            _mm_add_epi16(lowerLeft, SignedHighProduct(_mm_sub_epi16(lowerRight, lowerLeft), ex));
        const __m128i pixel = _mm_add_epi16(top, SignedHighProduct(_mm_sub_epi16(bottom, top), ey));
        const __m128i under = _mm_unpacklo_epi8(_mm_loadl_epi64((const __m128i*)(out + u)), zero);
        __m128i result;
        if (Modulated) {
            // The generic blitter: colour and alpha modulated, the colour premultiplied, what
            // lies under by 255 - alpha, each step divided by 255. Unmodulated channels are
            // multiplied by 255, which divides back to themselves.
            const __m128i source = Div255(_mm_mullo_epi16(pixel, modulation));
            const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xff), 0xff);
            const __m128i premultiplied =
                Div255(_mm_mullo_epi16(source, _mm_or_si128(_mm_andnot_si128(alphaMask, alpha), alphaLanes)));
            result = _mm_add_epi16(premultiplied, Div255(_mm_mullo_epi16(under, _mm_xor_si128(alpha, ones))));
        } else {
            result = BlendPlainPair(pixel, under);
        }
        _mm_storel_epi64((__m128i*)(out + u), _mm_packus_epi16(result, result));
    }
    if (u == last)
        DrawRow<FlipX, FlipY, Modulated>(src, out, u, u, sdx - u * icos, sdy - u * isin, icos, isin, m);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define ZORVI_TURN_BLIT_WIDE 1
// The same four pixels at a time, on processors with 256-bit integer vectors: two pixels in each
// 128-bit half, laid out as in DrawRowVector.
#define WIDE __attribute__((target("avx2")))

WIDE inline __m256i SignedHighProduct(__m256i d, __m256i e) {
    return _mm256_sub_epi16(_mm256_mulhi_epu16(d, e), _mm256_and_si256(_mm256_srai_epi16(d, 15), e));
}

WIDE inline __m256i Div255(__m256i x) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

// Two pixels' texel pairs, upper and lower, as DrawRowVector reads them.
template <bool FlipX, bool FlipY>
WIDE inline void TexelPairs(const Source& src, int x0, int y0, int x1, int y1, __m128i& upper,
                            __m128i& lower) {
    __m128i u[2], l[2];
    const int xs[2] = {x0, x1}, ys[2] = {y0, y1};
    for (int i = 0; i < 2; ++i) {
        int dx = xs[i] >> 16, dy = ys[i] >> 16;
        if (FlipX) dx = src.w - 1 - dx;
        if (FlipY) dy = src.h - 1 - dy;
        const Uint8* at = src.pixels + (size_t)dy * src.pitch + (size_t)dx * 4;
        u[i] = _mm_loadl_epi64((const __m128i*)at);
        l[i] = _mm_loadl_epi64((const __m128i*)(at + src.pitch));
        if (FlipY) std::swap(u[i], l[i]);
    }
    upper = _mm_unpacklo_epi32(u[0], u[1]);
    lower = _mm_unpacklo_epi32(l[0], l[1]);
}

// Four pixels' 16-bit texel fractions from the first one's position, a step apart.
WIDE inline __m256i Fractions(int p, int step) {
    const short f0 = (short)p, f1 = (short)(p + step), f2 = (short)(p + 2 * step), f3 = (short)(p + 3 * step);
    return _mm256_setr_epi16(f0, f0, f0, f0, f1, f1, f1, f1, f2, f2, f2, f2, f3, f3, f3, f3);
}

template <bool FlipX, bool FlipY, bool Modulated>
WIDE void DrawRowWide(const Source& src, Uint32* out, int first, int last, int sdx, int sdy, int icos,
                      int isin, const Modulation& m) {
    const __m256i zero = _mm256_setzero_si256(), alphaBits = _mm256_set1_epi32((int)0xff000000);
    const __m256i alphaLanes = _mm256_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 0, 0, 0);
    const __m256i alphaMask = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    const __m256i ones = _mm256_set1_epi16(0xff);
    const short ma = (short)m.a, mr = (short)m.r, mg = (short)m.g, mb = (short)m.b;
    const __m256i modulation =
        _mm256_set_epi16(ma, mr, mg, mb, ma, mr, mg, mb, ma, mr, mg, mb, ma, mr, mg, mb);
    sdx += first * icos;
    sdy += first * isin;
    __m256i ex = Fractions(sdx, icos), ey = Fractions(sdy, isin);
    const __m256i exStep = _mm256_set1_epi16((short)(4 * icos)),
                  eyStep = _mm256_set1_epi16((short)(4 * isin));
    int u = first;
    for (; u + 3 <= last; u += 4, sdx += 4 * icos, sdy += 4 * isin, ex = _mm256_add_epi16(ex, exStep),
                                                                    ey = _mm256_add_epi16(ey, eyStep)) {
        __m128i upper01, lower01, upper23, lower23;
        TexelPairs<FlipX, FlipY>(src, sdx, sdy, sdx + icos, sdy + isin, upper01, lower01);
        TexelPairs<FlipX, FlipY>(src, sdx + 2 * icos, sdy + 2 * isin, sdx + 3 * icos, sdy + 3 * isin, upper23,
                                 lower23);
        const __m256i upper = _mm256_inserti128_si256(_mm256_castsi128_si256(upper01), upper23, 1);
        const __m256i lower = _mm256_inserti128_si256(_mm256_castsi128_si256(lower01), lower23, 1);
        if (_mm256_movemask_epi8(
                _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_or_si256(upper, lower), alphaBits), zero)) == -1)
            continue;
        __m256i upperLeft = _mm256_unpacklo_epi8(upper, zero), upperRight = _mm256_unpackhi_epi8(upper, zero);
        __m256i lowerLeft = _mm256_unpacklo_epi8(lower, zero), lowerRight = _mm256_unpackhi_epi8(lower, zero);
        if (FlipX) std::swap(upperLeft, upperRight), std::swap(lowerLeft, lowerRight);
        const __m256i top =
            _mm256_add_epi16(upperLeft, SignedHighProduct(_mm256_sub_epi16(upperRight, upperLeft), ex));
        const __m256i bottom =
            _mm256_add_epi16(lowerLeft, SignedHighProduct(_mm256_sub_epi16(lowerRight, lowerLeft), ex));
        const __m256i pixel = _mm256_add_epi16(top, SignedHighProduct(_mm256_sub_epi16(bottom, top), ey));
        const __m256i under = _mm256_cvtepu8_epi16(_mm_loadu_si128((const __m128i*)(out + u)));
        __m256i result;
        if (Modulated) {
            const __m256i source = Div255(_mm256_mullo_epi16(pixel, modulation));
            const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(source, 0xff), 0xff);
            const __m256i premultiplied = Div255(_mm256_mullo_epi16(
                source, _mm256_or_si256(_mm256_andnot_si256(alphaMask, alpha), alphaLanes)));
            result = _mm256_add_epi16(premultiplied,
                                      Div255(_mm256_mullo_epi16(under, _mm256_xor_si256(alpha, ones))));
        } else {
            const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixel, 0xff), 0xff);
            const __m256i blended = _mm256_add_epi16(
                _mm256_srli_epi16(_mm256_mullo_epi16(pixel, _mm256_or_si256(alpha, alphaLanes)), 8),
                _mm256_srli_epi16(_mm256_mullo_epi16(under, _mm256_xor_si256(alpha, ones)), 8));
            const __m256i opaque = _mm256_cmpeq_epi16(alpha, ones), clear = _mm256_cmpeq_epi16(alpha, zero);
            result = _mm256_or_si256(_mm256_and_si256(opaque, pixel), _mm256_andnot_si256(opaque, blended));
            result = _mm256_or_si256(_mm256_and_si256(clear, under), _mm256_andnot_si256(clear, result));
        }
        // Each half packs its two pixels into its low eight bytes; those two go out together.
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(result, result), 0x08);
        _mm_storeu_si128((__m128i*)(out + u), _mm256_castsi256_si128(packed));
    }
    if (u <= last)
        DrawRowVector<FlipX, FlipY, Modulated>(src, out, u, last, sdx - u * icos, sdy - u * isin, icos, isin,
                                               m);
}

// BlendPlainPair on four pixels: two in each 128-bit half.
WIDE inline __m256i BlendPlainQuad(__m256i pixel, __m256i under) {
    const __m256i zero = _mm256_setzero_si256(), ones = _mm256_set1_epi16(0xff);
    const __m256i alphaLanes = _mm256_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 0, 0, 0);
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixel, 0xff), 0xff);
    const __m256i blended =
        _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(pixel, _mm256_or_si256(alpha, alphaLanes)), 8),
                         _mm256_srli_epi16(_mm256_mullo_epi16(under, _mm256_xor_si256(alpha, ones)), 8));
    const __m256i opaque = _mm256_cmpeq_epi16(alpha, ones), clear = _mm256_cmpeq_epi16(alpha, zero);
    const __m256i result =
        _mm256_or_si256(_mm256_and_si256(opaque, pixel), _mm256_andnot_si256(opaque, blended));
    return _mm256_or_si256(_mm256_and_si256(clear, under), _mm256_andnot_si256(clear, result));
}

// The same eight pixels at a time.
WIDE void BlendRowPlainWide(const Uint32* from, Uint32* to, int n) {
    const __m256i zero = _mm256_setzero_si256(), opaque = _mm256_set1_epi32(255);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i pixels = _mm256_loadu_si256((const __m256i*)(from + i));
        const __m256i alpha = _mm256_srli_epi32(pixels, 24);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, opaque)) == -1) {
            _mm256_storeu_si256((__m256i*)(to + i), pixels);
            continue;
        }
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1) continue;
        // Unpacking and packing both work within each 128-bit half, so the pixels come back in order.
        const __m256i under = _mm256_loadu_si256((const __m256i*)(to + i));
        const __m256i low =
            BlendPlainQuad(_mm256_unpacklo_epi8(pixels, zero), _mm256_unpacklo_epi8(under, zero));
        const __m256i high =
            BlendPlainQuad(_mm256_unpackhi_epi8(pixels, zero), _mm256_unpackhi_epi8(under, zero));
        _mm256_storeu_si256((__m256i*)(to + i), _mm256_packus_epi16(low, high));
    }
    BlendRowPlain(from + i, to + i, n - i);
}

// MultiplyPixels' vector part eight pixels at a time; returns how many it did.
WIDE int MultiplyPixelsWide(const Uint32* from, Uint32* to, int n) {
    const __m256i zero = _mm256_setzero_si256(), alphaMask = _mm256_set1_epi32((int)0xff000000u);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i pixels = _mm256_loadu_si256((const __m256i*)(from + i));
        const __m256i under = _mm256_loadu_si256((const __m256i*)(to + i));
        const __m256i low =
            Div255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(pixels, zero), _mm256_unpacklo_epi8(under, zero)));
        const __m256i high =
            Div255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(pixels, zero), _mm256_unpackhi_epi8(under, zero)));
        const __m256i product = _mm256_packus_epi16(low, high);
        _mm256_storeu_si256((__m256i*)(to + i), _mm256_or_si256(_mm256_andnot_si256(alphaMask, product),
                                                                _mm256_and_si256(alphaMask, under)));
    }
    return i;
}
#undef WIDE

bool HasWideVectors() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif
#endif

using RowFn = void (*)(const Source&, Uint32*, int, int, int, int, int, int, const Modulation&);

// One of a row routine's four flipped forms.
RowFn ByFlip(int flip, RowFn none, RowFn across, RowFn upDown, RowFn both) {
    const bool x = flip & SDL_FLIP_HORIZONTAL, y = flip & SDL_FLIP_VERTICAL;
    return x ? (y ? both : across) : (y ? upDown : none);
}

#define ZORVI_ROWS(name, modulated)                                                                         \
    ByFlip(flip, name<false, false, modulated>, name<true, false, modulated>, name<false, true, modulated>, \
           name<true, true, modulated>)

// The fastest row routine this processor has.
template <bool Modulated>
RowFn RowFor(int flip) {
#if defined(ZORVI_TURN_BLIT_WIDE)
    if (HasWideVectors()) return ZORVI_ROWS(DrawRowWide, Modulated);
#endif
#if defined(__SSE2__)
    return ZORVI_ROWS(DrawRowVector, Modulated);
#else
    return ZORVI_ROWS(DrawRow, Modulated);
#endif
}
#undef ZORVI_ROWS

}  // namespace

// A row multiplied 1:1 into the row under it, as the renderer's generic blitter multiplies: each
// colour channel times the picture's, divided by 255 and rounded down; the alpha under it stays.
void MultiplyPixels(const Uint32* from, Uint32* to, int n) {
    int i = 0;
#if defined(ZORVI_TURN_BLIT_WIDE)
    if (HasWideVectors()) i = MultiplyPixelsWide(from, to, n);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), alphaMask = _mm_set1_epi32((int)0xff000000u);
    for (; i + 4 <= n; i += 4) {
        const __m128i pixels = _mm_loadu_si128((const __m128i*)(from + i));
        const __m128i under = _mm_loadu_si128((const __m128i*)(to + i));
        const __m128i low =
            Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi8(under, zero)));
        const __m128i high =
            Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi8(under, zero)));
        const __m128i product = _mm_packus_epi16(low, high);
        _mm_storeu_si128((__m128i*)(to + i),
                         _mm_or_si128(_mm_andnot_si128(alphaMask, product), _mm_and_si128(alphaMask, under)));
    }
#endif
    for (; i < n; ++i) {
        const Uint32 picture = from[i], under = to[i];
        auto channel = [&](int shift) {
            return ((picture >> shift & 255u) * (under >> shift & 255u) / 255u) << shift;
        };
        to[i] = (under & 0xff000000u) | channel(16) | channel(8) | channel(0);
    }
}

bool WritableArea(SDL_Renderer* ren, const SDL_Surface* target, SDL_Rect& view, SDL_Rect& clip) {
    SDL_RenderFlush(ren);
    SDL_RenderGetViewport(ren, &view);
    const SDL_Rect whole{0, 0, target->w, target->h};
    if (!SDL_IntersectRect(&view, &whole, &clip)) return false;
    if (SDL_RenderIsClipEnabled(ren)) {
        SDL_Rect c;
        SDL_RenderGetClipRect(ren, &c);
        c.x += view.x;
        c.y += view.y;
        if (!SDL_IntersectRect(&clip, &c, &clip)) return false;
    }
    return true;
}

SDL_Surface* WritableTarget(SDL_Renderer* ren) {
    SDL_Surface* target = RenderDevice::softwareSurface();
    if (!ren || ren != RenderDevice::renderer() || !target || !RenderDevice::keepsCopies() ||
        target->format->format != RenderDevice::kPixelFormat || SDL_MUSTLOCK(target) ||
        SDL_GetRenderTarget(ren))
        return nullptr;
    float scaleX, scaleY;
    SDL_RenderGetScale(ren, &scaleX, &scaleY);
    return scaleX == 1 && scaleY == 1 ? target : nullptr;
}

bool BlendOneToOne(SDL_Renderer* ren, SDL_Texture* texture, const SDL_Rect& at) {
    SDL_Surface* target = WritableTarget(ren);
    int w, h;
    SDL_BlendMode blend;
    Uint8 r, g, b, a;
    if (!target || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w != at.w || h != at.h ||
        SDL_GetTextureBlendMode(texture, &blend) != 0 ||
        (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_MOD) ||
        SDL_GetTextureColorMod(texture, &r, &g, &b) != 0 || (r & g & b) != 255 ||
        SDL_GetTextureAlphaMod(texture, &a) != 0 || a != 255)
        return false;
    SurfacePtr pixels = BorrowTexturePixels(texture);
    if (!pixels) return false;
    SDL_Rect view, clip, part;
    if (!WritableArea(ren, target, view, clip)) return true;
    const SDL_Rect placed{at.x + view.x, at.y + view.y, at.w, at.h};
    if (!SDL_IntersectRect(&placed, &clip, &part)) return true;
    for (int y = part.y; y < part.y + part.h; ++y) {
        const Uint32* from =
            (const Uint32*)((const Uint8*)pixels->pixels + (size_t)(y - placed.y) * pixels->pitch) +
            (part.x - placed.x);
        Uint32* to = (Uint32*)((Uint8*)target->pixels + (size_t)y * target->pitch) + part.x;
        if (blend == SDL_BLENDMODE_MOD) {
            MultiplyPixels(from, to, part.w);
            continue;
        }
#if defined(ZORVI_TURN_BLIT_WIDE)
        if (HasWideVectors()) {
            BlendRowPlainWide(from, to, part.w);
            continue;
        }
#endif
        BlendRowPlain(from, to, part.w);
    }
    return true;
}

bool DrawTurnedCopy(SDL_Renderer* ren, SDL_Texture* texture, const SDL_FRect& dst, double angle,
                    SDL_FPoint centre, int flip) {
    SDL_Surface* target = WritableTarget(ren);
    // Multiples of 90 degrees the renderer copies texel for texel instead of filtering.
    if (!target || (int)(angle / 90) == angle / 90) return false;
    int w, h;
    SDL_BlendMode blend;
    SDL_ScaleMode scaleMode;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w != (int)dst.w || h != (int)dst.h ||
        SDL_GetTextureBlendMode(texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND ||
        SDL_GetTextureScaleMode(texture, &scaleMode) != 0 || scaleMode == SDL_ScaleModeNearest)
        return false;
    SurfacePtr pixels = BorrowTexturePixels(texture);
    if (!pixels || w < 2 || h < 2) return false;
    Uint8 r, g, b, a;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    const Modulation mod{(r & g & b) != 255, a != 255, r, g, b, a};
    SDL_Rect view, clip;
    if (!WritableArea(ren, target, view, clip)) return true;

    // The copy's rectangle as the renderer rounds it, moved into the viewport.
    const int x = (int)dst.x + view.x, y = (int)dst.y + view.y;
    const Turn t = Place(w, h, angle, centre);
    const int left = x + t.box.x, top = y + t.box.y;
    const int firstRow = std::max(0, clip.y - top), lastRow = std::min(t.box.h, clip.y + clip.h - top) - 1;
    const int firstCol = std::max(0, clip.x - left), lastCol = std::min(t.box.w, clip.x + clip.w - left) - 1;
    // Texels sampled must have a neighbour right and below (after flipping): the renderer leaves
    // the pixel clear otherwise.
    const long long xLo = (flip & SDL_FLIP_HORIZONTAL) ? 1 : 0, yLo = (flip & SDL_FLIP_VERTICAL) ? 1 : 0;
    const long long xHi = xLo + w - 2, yHi = yLo + h - 2;
    const Source src{(const Uint8*)pixels->pixels, pixels->pitch, w, h};
    const RowFn row = mod.color || mod.alpha ? RowFor<true>(flip) : RowFor<false>(flip);
    // Drawn in bands of rows, a short run of columns at a time, so the texels one row of a band
    // reads are still at hand for the next: a turned row runs across many rows of the texture.
    struct Run {
        int first, last, sdx, sdy;
        Uint32* out;
    } runs[kBandRows];
    for (int band = firstRow; band <= lastRow; band += kBandRows) {
        const int rows = std::min(kBandRows, lastRow - band + 1);
        int from = INT_MAX, to = INT_MIN;
        for (int i = 0; i < rows; ++i) {
            const int v = band + i;
            // Each row starts where the renderer's does, in its own double arithmetic.
            const double srcX = (t.box.x + 0 + 0.5 - centre.x);
            const double srcY = (t.box.y + v + 0.5 - centre.y);
            Run& r = runs[i];
            r.sdx = (int)((t.icos * srcX - t.isin * srcY) + t.cx - (1 << 15));
            r.sdy = (int)((t.isin * srcX + t.icos * srcY) + t.cy - (1 << 15));
            r.first = firstCol, r.last = lastCol;
            KeepWithin(r.sdx, t.icos, xLo << 16, (xHi << 16) + 0xffff, r.first, r.last);
            KeepWithin(r.sdy, t.isin, yLo << 16, (yHi << 16) + 0xffff, r.first, r.last);
            r.out = (Uint32*)((Uint8*)target->pixels + (size_t)(top + v) * target->pitch) + left;
            if (r.first <= r.last) from = std::min(from, r.first), to = std::max(to, r.last);
        }
        for (int col = from; col <= to; col += kRunColumns)
            for (int i = 0; i < rows; ++i) {
                const Run& r = runs[i];
                const int first = std::max(r.first, col), last = std::min(r.last, col + kRunColumns - 1);
                if (first <= last) row(src, r.out, first, last, r.sdx, r.sdy, t.icos, t.isin, mod);
            }
    }
    return true;
}

}  // namespace engine
