// A firework's shells: launch, flight on a trail, burst.
#include "games/mini/firework/launcher.h"

#include <algorithm>
#include <cmath>

#include "app/utils.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/particles.h"
#include "engine/resources/resources.h"
#include "games/mini/common/hit_sound.h"

namespace MiniFirework {
using namespace engine;

namespace {
// The rocket's own glow and its trail.
const Color kHeadColour = Color::RGB(0xfff6d8);
const Color kTrailColour = Color::RGB(0xffc46b);
}  // namespace

float Launcher::Between(float lo, float hi) {
    return lo + (hi - lo) * App::Utils::GetRandom();
}

void Launcher::Start() {
    // Every take made up front, so the first shell does not wait for the synth.
    mLaunchClips = MiniCommon::PreloadHitSounds(kLaunchRecipe, kLaunchTakes);
    mBurstClips = MiniCommon::PreloadHitSounds(kBurstRecipe, kBurstTakes);
}

void Launcher::OnEnable() {
    // Switched on, the first shell goes up at once: the switch answers.
    mWait = firstDelay;
}

void Launcher::OnDisable() {
    // Switched off, shells in the air are gone; their trails fade on their own.
    mShells.clear();
}

void Launcher::Update() {
    const float dt = Time::deltaTime();
    mWait -= dt;
    if (mWait <= 0) {
        Launch();
        mWait = Between(intervalMin, intervalMax);
    }
    for (Shell& s : mShells) Fly(s, dt);
    for (const Shell& s : mShells)
        if (s.age >= s.rise) Burst(s);
    std::erase_if(mShells, [](const Shell& s) { return s.age >= s.rise; });
}

void Launcher::Launch() {
    Shell s;
    s.from = launchPoint + Vec2{Between(-0.35f, 0.35f), 0};
    s.to = {s.from.x + Between(-0.4f, 0.4f), Between(burstLow, burstHigh)};
    s.rise = Between(1.0f, 1.3f);
    mShells.push_back(s);
    ++mLaunches;
    if (audio && !mLaunchClips.empty())
        audio->PlayOneShot(mLaunchClips[App::Utils::GetRandomInt((int)mLaunchClips.size())], 0.45f);
}

void Launcher::Fly(Shell& s, float dt) {
    s.age = std::min(s.age + dt, s.rise);
    // Fast off the ground, slowing toward the top like a real shell.
    const float t = s.age / s.rise, eased = 1 - (1 - t) * (1 - t);
    const Vec2 at = Vec2::Lerp(s.from, s.to, eased);
    if (!trail) return;
    trail->EmitParticle(at, {0, 0}, kHeadColour, 0.08f, 1.6f);
    for (int i = 0; i < 2; ++i)
        trail->EmitParticle(at, {Between(-0.15f, 0.15f), Between(-0.8f, -0.3f)}, kTrailColour,
                            Between(0.35f, 0.6f));
}

void Launcher::Burst(const Shell& s) {
    ++mBursts;
    if (sparks) {
        // A flash where it breaks, then the sparks of its shape.
        sparks->EmitParticle(s.to, {0, 0}, Color{1, 1, 0.92f, 0.85f}, 0.22f, 6);
        for (const BurstSpark& b : BurstSparks(shape, burstSpeed, Between(-20, 20)))
            sparks->EmitParticle(s.to, b.velocity, b.second ? secondColour : colour);
    }
    if (audio && !mBurstClips.empty())
        audio->PlayOneShot(mBurstClips[App::Utils::GetRandomInt((int)mBurstClips.size())], 0.85f);
}

}  // namespace MiniFirework
