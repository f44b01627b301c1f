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
    float speedMin = 2, speedMax = 5;  // world units per second
    float angleDegrees = 90, spreadDegrees = 360;  // emission cone around angleDegrees
    Vec2 gravity{0, -4};
    float drag = 0.6f;  // fraction of speed lost per second
    float startSize = 0.25f, endSize = 0.05f;
    std::vector<Color> palette{Color::RGB(0xffd54f)};  // each particle picks one
    float endAlpha = 0;

    // Emits `count` particles from the object's position (plus `offset`).
    void Emit(int count, Vec2 offset = {});
    int aliveCount() const { return (int)mParticles.size(); }

    void Update() override;
    void Draw(const Camera& camera) override;

private:
    struct Particle {
        Vec2 pos, vel;
        float age, life;
        Color color;
    };
    std::vector<Particle> mParticles;
};

}  // namespace engine
