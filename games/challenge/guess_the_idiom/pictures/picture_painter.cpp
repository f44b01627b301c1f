// Flat shapes for the idiom pictures, drawn as triangle meshes with SDL_RenderGeometry.
#include "games/challenge/guess_the_idiom/pictures/picture_painter.h"

#include <algorithm>
#include <cmath>

namespace GuessTheIdiom {

namespace {

// Turns shapes given in fractions of the picture's side into coloured triangles for the SDL
// renderer. The shape methods build their outlines in fractions and hand them to FillQuad or
// FillConvex, which scale them through Vertex just before drawing; a point scaled earlier would be
// scaled twice. FillBackground paints the sky and then the ground, so it has to run before the
// elements that stand on them. Lines and arrows are assembled from the same quads, circles and
// convex outlines. The renderer and the side length are the state the methods share.
constexpr float kPi = 3.14159265358979f;

// Enough segments that a circle filling the whole picture still looks round once downsampled.
constexpr int kCircleSegments = 96;
// Segments per quarter turn, so a fully rounded rectangle has 48 in all.
constexpr int kCornerSegments = 12;
// Also the number of vertical strips across the picture, each 1/64 of its width.
constexpr int kHumpSegments = 64;

// Positive angles turn clockwise on screen because y grows downwards: at 90 degrees a point right
// of the centre moves below it. Turning in fractions distorts nothing, as both axes are scaled by
// the same side.
SDL_FPoint Rotate(SDL_FPoint p, SDL_FPoint centre, float degrees) {
    float rad = degrees * kPi / 180.0f;
    float c = std::cos(rad), s = std::sin(rad);
    float dx = p.x - centre.x, dy = p.y - centre.y;
    return SDL_FPoint{centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
}

}  // namespace

SDL_Color ToColor(Rgb rgb, float opacity) {
    // Clamping keeps the alpha within a byte; an opacity of 0.8 becomes 204.
    float a = std::clamp(opacity, 0.0f, 1.0f);
    return SDL_Color{Uint8((rgb >> 16) & 0xff), Uint8((rgb >> 8) & 0xff), Uint8(rgb & 0xff),
                     Uint8(std::lround(a * 255))};
}

// Blends each channel separately: 0x804020 mixed with black at 0.25 gives 0x603018. Keep t between
// 0 and 1, since it is not clamped and an out-of-range channel would spill into its neighbours.
Rgb MixRgb(Rgb a, Rgb b, float t) {
    auto channel = [&](int shift) {
        float ca = float((a >> shift) & 0xff), cb = float((b >> shift) & 0xff);
        return Rgb(std::lround(ca + (cb - ca) * t)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

PicturePainter::PicturePainter(SDL_Renderer* renderer, float side) : mRenderer(renderer), mSide(side) {
    // SDL_RenderGeometry without a texture uses the renderer's draw blend mode. Without blending,
    // the alpha from ToColor would have no effect and ripples and faded shapes would come out
    // solid.
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
}

SDL_Vertex PicturePainter::Vertex(float x, float y, SDL_Color color) const {
    return SDL_Vertex{SDL_FPoint{x * mSide, y * mSide}, color, SDL_FPoint{0, 0}};
}

// The corners must follow the perimeter, because the two triangles share the diagonal from a to c.
// SDL interpolates the corner colours, which is how the gradients arise.
void PicturePainter::FillQuad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, SDL_Color ca,
                              SDL_Color cb, SDL_Color cc, SDL_Color cd) {
    SDL_Vertex v[4] = {Vertex(a.x, a.y, ca), Vertex(b.x, b.y, cb), Vertex(c.x, c.y, cc),
                       Vertex(d.x, d.y, cd)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(mRenderer, nullptr, v, 4, indices, 6);
}

// Draws a fan from the first point, which fills correctly only if the outline is convex. An
// outline of n points gives n - 2 triangles, so a circle of 96 points takes 94; fewer than three
// points draw nothing.
void PicturePainter::FillConvex(const std::vector<SDL_Vertex>& outline) {
    if (outline.size() < 3) return;
    std::vector<SDL_Vertex> v;
    v.reserve(outline.size());
    for (const SDL_Vertex& p : outline) v.push_back(Vertex(p.position.x, p.position.y, p.color));
    std::vector<int> indices;
    indices.reserve((outline.size() - 2) * 3);
    for (int i = 1; i + 1 < int(outline.size()); ++i) {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    SDL_RenderGeometry(mRenderer, nullptr, v.data(), int(v.size()), indices.data(), int(indices.size()));
}

void PicturePainter::FillBackground(const Background& background) {
    SDL_Color top = ToColor(background.mTop), bottom = ToColor(background.mBottom);
    FillQuad({0, 0}, {1, 0}, {1, 1}, {0, 1}, top, top, bottom, bottom);
    FillGround(background.mGround);
}

// The region under a parabola that peaks at (centerX, top), filled to the bottom edge in strips.
void PicturePainter::FillHump(float centerX, float top, float curvature, Rgb color, Rgb bottom) {
    SDL_Color ct = ToColor(color), cb = ToColor(bottom);
    // y grows downwards, so a positive curvature makes the hump fall away from its peak. With
    // centre 0.3, top 0.75 and curvature 0.6 it meets the bottom edge near x = 0.945.
    auto curve = [&](float x) { return top + curvature * (x - centerX) * (x - centerX); };
    for (int i = 0; i < kHumpSegments; ++i) {
        float x0 = float(i) / kHumpSegments, x1 = float(i + 1) / kHumpSegments;
        float y0 = curve(x0), y1 = curve(x1);
        // Both ends of this strip lie at or below the bottom edge, so nothing of it would show.
        if (y0 >= 1 && y1 >= 1) continue;
        FillQuad({x0, y0}, {x1, y1}, {x1, 1}, {x0, 1}, ct, ct, cb, cb);
    }
}

void PicturePainter::FillGround(const Ground& ground) {
    float top = ground.mTop;
    switch (ground.mKind) {
        case GroundKind::None:
            return;
        case GroundKind::Hill:
            // The far hill sits a little higher and to the right, so the pair reads as a landscape.
            FillHump(0.8f, top - 0.06f, 0.9f, ground.mColor2, MixRgb(ground.mColor2, 0x000000, 0.15f));
            // Painted second so that the near hill covers the far one.
            FillHump(0.3f, top, 0.6f, ground.mColor, MixRgb(ground.mColor, 0x000000, 0.2f));
            return;
        case GroundKind::Water: {
            SDL_Color a = ToColor(ground.mColor), b = ToColor(ground.mColor2);
            FillQuad({0, top}, {1, top}, {1, 1}, {0, 1}, a, a, b, b);
            // A few fixed ripples: enough to say "water" without drawing attention.
            const float ripples[][3] = {{0.12f, 0.25f, 0.10f}, {0.55f, 0.2f, 0.14f}, {0.3f, 0.55f, 0.12f},
                                        {0.78f, 0.6f, 0.1f},   {0.1f, 0.85f, 0.12f}, {0.6f, 0.88f, 0.14f}};
            for (const auto& r : ripples) {
                // The second ripple value is a depth within the band, not a picture position: with
                // the top at 0.75, a depth of 0.2 gives y = 0.8. Ripples therefore stay in the
                // water wherever it starts.
                float y = top + (1 - top) * r[1];
                StrokeLine(r[0], y, r[0] + r[2], y, 0.008f, 0xffffff, 0.35f);
            }
            return;
        }
        case GroundKind::Floor: {
            SDL_Color a = ToColor(ground.mColor), b = ToColor(ground.mColor2);
            FillQuad({0, top}, {1, top}, {1, 1}, {0, 1}, a, a, b, b);
            // The line is centred on the band's edge, so it has to follow the fill, which would
            // otherwise cover its lower half.
            StrokeLine(0, top, 1, top, 0.01f, MixRgb(ground.mColor, 0x000000, 0.3f), 0.8f);
            return;
        }
        case GroundKind::Horizon: {
            SDL_Color a = ToColor(ground.mColor), b = ToColor(ground.mColor2);
            FillQuad({0, top}, {1, top}, {1, 1}, {0, 1}, a, a, b, b);
            StrokeLine(0, top, 1, top, 0.006f, 0xffffff, 0.4f);
            return;
        }
    }
}

void PicturePainter::FillCircle(float x, float y, float diameter, Rgb color, float opacity) {
    SDL_Color c = ToColor(color, opacity);
    std::vector<SDL_Vertex> outline;
    outline.reserve(kCircleSegments);
    float r = diameter / 2;
    for (int i = 0; i < kCircleSegments; ++i) {
        // The first point is not repeated at the end, since the fan closes the outline itself.
        float a = 2 * kPi * float(i) / kCircleSegments;
        outline.push_back(SDL_Vertex{{x + r * std::cos(a), y + r * std::sin(a)}, c, {0, 0}});
    }
    FillConvex(outline);
}

void PicturePainter::FillRect(float x, float y, float width, float height, float radius, float degrees,
                              Rgb top, Rgb bottom, float opacity) {
    float hw = width / 2, hh = height / 2;
    // A radius above half the shorter side is cut to that half, so a square becomes a circle.
    // Width and height must not be negative, because std::clamp needs ordered bounds.
    float r = std::clamp(radius, 0.0f, std::min(hw, hh));
    // The corner arcs, clockwise from the top-left; a zero radius collapses each to its corner.
    const SDL_FPoint corners[4] = {{x - hw + r, y - hh + r},
                                   {x + hw - r, y - hh + r},
                                   {x + hw - r, y + hh - r},
                                   {x - hw + r, y + hh - r}};
    std::vector<SDL_Vertex> outline;
    SDL_FPoint centre{x, y};
    for (int corner = 0; corner < 4; ++corner) {
        // Angle pi points left, and each corner starts a quarter turn after the previous one,
        // which keeps the outline convex and in order.
        float start = kPi + corner * kPi / 2;
        int steps = r > 0 ? kCornerSegments : 0;
        for (int i = 0; i <= steps; ++i) {
            float a = start + (kPi / 2) * (steps ? float(i) / steps : 0);
            SDL_FPoint p{corners[corner].x + r * std::cos(a), corners[corner].y + r * std::sin(a)};
            // The gradient position is taken before the rotation, so the shading turns with the
            // rectangle. The check avoids dividing by a zero height.
            float t = height > 0 ? (p.y - (y - hh)) / height : 0;
            outline.push_back(
                SDL_Vertex{Rotate(p, centre, degrees), ToColor(MixRgb(top, bottom, t), opacity), {0, 0}});
        }
    }
    FillConvex(outline);
}

void PicturePainter::FillTriangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, Rgb top, Rgb bottom,
                                  float opacity) {
    float high = std::min({a.y, b.y, c.y}), low = std::max({a.y, b.y, c.y});
    auto colorAt = [&](SDL_FPoint p) {
        // When all three points are level there is no height to divide by, and the top colour is
        // used throughout.
        float t = low > high ? (p.y - high) / (low - high) : 0;
        return ToColor(MixRgb(top, bottom, t), opacity);
    };
    FillConvex({SDL_Vertex{a, colorAt(a), {0, 0}}, SDL_Vertex{b, colorAt(b), {0, 0}},
                SDL_Vertex{c, colorAt(c), {0, 0}}});
}

void PicturePainter::StrokeLine(float x1, float y1, float x2, float y2, float stroke, Rgb color,
                                float opacity) {
    float dx = x2 - x1, dy = y2 - y1;
    float len = std::sqrt(dx * dx + dy * dy);
    // A line without length has no direction to offset from, so nothing is drawn, not even a dot.
    if (len <= 0) return;
    // Half the stroke along the perpendicular, added on one side and subtracted on the other.
    float nx = -dy / len * stroke / 2, ny = dx / len * stroke / 2;
    SDL_Color c = ToColor(color, opacity);
    FillQuad({x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}, c, c, c, c);
    // Round caps: half-transparent strokes would show the overlap, so only opaque ones get them.
    if (opacity >= 1) {
        FillCircle(x1, y1, stroke, color, opacity);
        FillCircle(x2, y2, stroke, color, opacity);
    }
}

void PicturePainter::StrokeArrow(float x1, float y1, float x2, float y2, float stroke, Rgb color,
                                 float opacity) {
    float dx = x2 - x1, dy = y2 - y1;
    float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return;
    float ux = dx / len, uy = dy / len;
    // The second limit keeps a shaft visible on short arrows: with stroke 0.02, a length of 0.5
    // gives a head of 0.064, but a length of 0.05 gives 0.03.
    float head = std::min(stroke * 3.2f, len * 0.6f);
    // The shaft stops inside the head so no round cap pokes out of its tip.
    StrokeLine(x1, y1, x2 - ux * head * 0.7f, y2 - uy * head * 0.7f, stroke, color, opacity);
    float bx = x2 - ux * head, by = y2 - uy * head;
    // Half the width of the head's base, so the base is 1.5 times as wide as the head is long.
    float wx = -uy * head * 0.75f, wy = ux * head * 0.75f;
    SDL_Color c = ToColor(color, opacity);
    FillConvex({SDL_Vertex{{x2, y2}, c, {0, 0}}, SDL_Vertex{{bx + wx, by + wy}, c, {0, 0}},
                SDL_Vertex{{bx - wx, by - wy}, c, {0, 0}}});
}

}  // namespace GuessTheIdiom
