// Particle simulation and drawing.
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {
// Shared by every particle system alive, and let go with the last of them, so a game that used
// particles leaves nothing loaded behind it.
std::shared_ptr<Sprite> SoftDot() {
    static std::weak_ptr<Sprite> shared;
    if (auto dot = shared.lock()) return dot;
    auto dot = std::make_shared<Sprite>("SoftDot", 64.0f, 64.0f, [](int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) return s;
        auto* px = (uint32_t*)s->pixels;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                a = a * a * (3 - 2 * a);
                px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 255, 255, 255, (uint8_t)(a * 255));
            }
        return s;
    });
    shared = dot;
    return dot;
}
}  // namespace

float ParticleSystem::NextPhase() {
    // The golden angle apart: neighbours in a burst never flicker together, and no random draw
    // is spent on it.
    mEmitted = (mEmitted + 1) % 1024;
    return mEmitted * 2.39996f;
}

float ParticleSystem::NewLife() const {
    return lifetime * (0.7f + 0.3f * Random::Value());
}

void ParticleSystem::Emit(int count, Vec2 offset) {
    Vec2 origin = gameObject()->transform().position().xy() + offset;
    for (int i = 0; i < count; ++i) {
        float a = (angleDegrees + (Random::Value() - 0.5f) * spreadDegrees) * kDeg2Rad;
        float sp = speedMin + (speedMax - speedMin) * Random::Value();
        Color c = palette.empty() ? Color{} : palette[Random::Range(0, (int)palette.size() - 1)];
        float life = NewLife();
        mParticles.push_back({origin, {std::cos(a) * sp, std::sin(a) * sp}, 0, life, c, 1, NextPhase()});
    }
}

void ParticleSystem::EmitParticle(Vec2 worldPosition, Vec2 velocity, Color color, float life, float size) {
    if (!(life > 0)) life = NewLife();
    mParticles.push_back({worldPosition, velocity, 0, life, color, size, NextPhase()});
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime();
    float keep = std::max(0.0f, 1.0f - drag * dt);
    for (auto& p : mParticles) {
        p.vel = (p.vel + gravity * dt) * keep;
        p.pos += p.vel * dt;
        p.age += dt;
    }
    std::erase_if(mParticles, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::Draw(const Camera& cam) {
    // The system keeps the shared dot while it lives, so it is drawn from one cached texture.
    if (!sprite && !mDot) mDot = SoftDot();
    Sprite& spr = sprite ? *sprite : *mDot;
    float z = gameObject()->transform().position().z;
    for (auto& p : mParticles) {
        float t = p.age / p.life;
        Vec3 s = cam.WorldToScreenPoint({p.pos.x, p.pos.y, z});
        float size = (startSize + (endSize - startSize) * t) * p.size * cam.PixelsPerUnit(s.z);
        Color c = p.color;
        c.a *= 1 + (endAlpha - 1) * t;
        // A flicker some twenty times a second, each particle at its own phase.
        if (twinkle > 0) c.a *= 1 - twinkle * (0.5f + 0.5f * std::sin(p.phase + p.age * 24));
        DrawSpriteQuad(spr, {s.x - size / 2, Screen::height() - s.y - size / 2, size, size}, 0,
                       {size / 2, size / 2}, c);
    }
}

}  // namespace engine
