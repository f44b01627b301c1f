// Burst shapes: balls jittered at random, rings, a heart and a star drawn along their outlines.
#include "games/mini/firework/burst_shapes.h"

#include <cmath>
#include <numbers>

#include "app/utils.h"

namespace MiniFirework {
using namespace engine;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Random01() {
    return App::Utils::GetRandom();
}

Vec2 Turned(Vec2 v, float degrees) {
    const float a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// A ball seen from the side: directions all round, speeds mostly near the edge (the shell's
// outer layer of stars) with some inside.
void Ball(std::vector<BurstSpark>& out, int count, float speed, float inner, bool second) {
    for (int i = 0; i < count; ++i) {
        const float a = 2 * kPi * (i + Random01()) / count;
        const float k = inner + (1 - inner) * std::sqrt(Random01());
        out.push_back({Vec2{std::cos(a), std::sin(a)} * (speed * k), second && i % 2 == 1});
    }
}

void Ring(std::vector<BurstSpark>& out, int count, float speed, bool second) {
    for (int i = 0; i < count; ++i) {
        const float a = 2 * kPi * i / count;
        out.push_back({Vec2{std::cos(a), std::sin(a)} * (speed * (0.97f + 0.03f * Random01())), second});
    }
}

// Points spread evenly along a closed outline given as a function of t in [0, 1).
template <typename F>
void Outline(std::vector<BurstSpark>& out, int count, float speed, F at) {
    for (int i = 0; i < count; ++i) out.push_back({at((float)i / count) * speed, i % 3 == 0});
}

Vec2 HeartAt(float t) {
    // The classic heart curve, scaled to about one unit across its lobes.
    const float a = 2 * kPi * t, s = std::sin(a);
    const float x = 16 * s * s * s;
    const float y = 13 * std::cos(a) - 5 * std::cos(2 * a) - 2 * std::cos(3 * a) - std::cos(4 * a);
    return Vec2{x, y + 2} * (1.0f / 17);
}

Vec2 StarAt(float t) {
    // Ten corners, outer and inner by turns, the sparks laid along the straight edges.
    constexpr float kInner = 0.45f;
    const float f = t * 10;
    const int k = (int)f % 10;
    const float u = f - std::floor(f);
    auto corner = [&](int j) {
        const float a = kPi / 2 + 2 * kPi * j / 10;
        const float r = j % 2 == 0 ? 1 : kInner;
        return Vec2{std::cos(a), std::sin(a)} * r;
    };
    return Vec2::Lerp(corner(k), corner((k + 1) % 10), u);
}

}  // namespace

std::vector<BurstSpark> BurstSparks(BurstShape shape, float speed, float turn) {
    std::vector<BurstSpark> out;
    switch (shape) {
        case BurstShape::Peony:
            Ball(out, 120, speed, 0.65f, true);
            break;
        case BurstShape::Ring:
            Ring(out, 64, speed, false);
            Ring(out, 28, speed * 0.45f, true);
            break;
        case BurstShape::Willow:
            Ball(out, 90, speed * 0.8f, 0.55f, true);
            break;
        case BurstShape::Chrysanthemum:
            Ball(out, 140, speed, 0.5f, true);
            break;
        case BurstShape::Heart:
            Outline(out, 80, speed, HeartAt);
            break;
        case BurstShape::Star:
            Outline(out, 80, speed, StarAt);
            break;
    }
    for (BurstSpark& s : out) s.velocity = Turned(s.velocity, turn);
    return out;
}

}  // namespace MiniFirework
