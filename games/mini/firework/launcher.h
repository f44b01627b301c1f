// One firework: while its object is active it sends up a shell every couple of seconds, each
// rising on a trail of sparks and bursting into its shape and colours with a bang.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "games/mini/firework/burst_shapes.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace MiniFirework {

class Launcher : public engine::Component {
  public:
    static constexpr const char* kLaunchRecipe = "firework_launch";
    static constexpr const char* kBurstRecipe = "firework";
    static constexpr int kLaunchTakes = 3, kBurstTakes = 4;

    // Where the shells draw (set by the scene). They live outside the firework's own object, so
    // sparks already in the air fade out naturally when the switch turns it off.
    engine::ParticleSystem* sparks = nullptr;
    engine::ParticleSystem* trail = nullptr;
    engine::AudioSource* audio = nullptr;  // on this object: its bangs stop with it

    BurstShape shape = BurstShape::Peony;
    engine::Color colour, secondColour;
    // Shells leave from about here (hidden behind the rooftops) and burst between these heights,
    // their sparks flying out at `burstSpeed`.
    engine::Vec2 launchPoint;
    float burstLow = 1, burstHigh = 3;
    float burstSpeed = 2.5f;
    // Seconds from switching on to the first shell, and between shells.
    float firstDelay = 0.15f;
    float intervalMin = 1.7f, intervalMax = 2.7f;

    // Shells sent up since the toy opened, and bursts seen.
    int launches() const { return mLaunches; }
    int bursts() const { return mBursts; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    struct Shell {
        engine::Vec2 from, to;
        float age = 0, rise = 1;
    };
    void Launch();
    void Fly(Shell& shell, float dt);
    void Burst(const Shell& shell);
    static float Between(float lo, float hi);

    std::vector<Shell> mShells;
    float mWait = 0;
    int mLaunches = 0, mBursts = 0;
    std::vector<std::shared_ptr<engine::AudioClip>> mLaunchClips, mBurstClips;
};

}  // namespace MiniFirework
