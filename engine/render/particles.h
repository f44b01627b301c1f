// A small particle emitter for bursts: fireworks, hit sparks, splashes.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer2d.h"
#include "engine/render/sprite.h"

namespace engine {

class ParticleSystem : public Renderer2D {
  public:
    std::shared_ptr<Sprite> sprite;  // nullptr: a soft round dot
    float lifetime = 1.2f;
    float speedMin = 2, speedMax = 5;              // world units per second
    float angleDegrees = 90, spreadDegrees = 360;  // emission cone around angleDegrees
    Vec2 gravity{0, -4};
    float drag = 0.6f;  // fraction of speed lost per second
    float startSize = 0.25f, endSize = 0.05f;
    std::vector<Color> palette{Color::RGB(0xffd54f)};  // each particle picks one
    float endAlpha = 0;
    // 0: steady; up to 1: each particle's brightness flickers that deep, each in its own rhythm
    // (glitter, crackle).
    float twinkle = 0;

    // Emits `count` particles from the object's position (plus `offset`).
    void Emit(int count, Vec2 offset = {});
    // Emits one particle at a world point with its own velocity and colour, living `life` seconds
    // (0: `lifetime`, give or take as Emit does) at `size` times startSize and endSize: for shaped
    // bursts (rings, hearts), a rocket's head, a flash.
    void EmitParticle(Vec2 worldPosition, Vec2 velocity, Color color, float life = 0, float size = 1);
    int aliveCount() const { return (int)mParticles.size(); }

    void Update() override;
    void Draw(const Camera& camera) override;

    struct Particle {
        Vec2 pos, vel;
        float age, life;
        Color color;
        float size = 1;   // times the system's sizes
        float phase = 0;  // where in its twinkle it started
    };
    const std::vector<Particle>& particles() const { return mParticles; }

  private:
    float NewLife() const;
    float NextPhase();
    std::vector<Particle> mParticles;
    int mEmitted = 0;
    std::shared_ptr<Sprite> mDot;  // the shared soft dot, when `sprite` is not set
};

}  // namespace engine
