// The hit sound of the physics toys: a collision faster than a threshold, louder the harder it is.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace MiniCommon {

// Contacts at this relative speed or slower are silent (resting bodies jostling); at
// kHitFullVolumeSpeed and above a hit plays at full volume.
inline constexpr float kHitMinSpeed = 5;
inline constexpr float kHitFullVolumeSpeed = 30;

// The volume of a hit at `relativeSpeed`, or 0 for one too soft to sound.
float HitVolume(float relativeSpeed);

// Plays a hit on `audio`: one of `variants` takes of the synth recipe `recipe` ("clink#2"), so that
// a run of hits does not repeat one sample, at HitVolume(relativeSpeed), restarting whatever the
// player was sounding. False (and no change) when the hit is too soft or there is no player.
bool PlayHitSound(engine::AudioSource* audio, float relativeSpeed, const std::string& recipe, int variants);

// The part of PlayHitSound after the volume is known, for toys whose hits follow another curve
// (stones set down gently still clack softly): one random take of `recipe` at `volume`.
bool PlayHitTake(engine::AudioSource* audio, float volume, const std::string& recipe, int variants);

// Makes every take of a hit sound up front (so the first hard hit does not wait for the synth)
// and keeps them alive for as long as the toy holds the result.
std::vector<std::shared_ptr<engine::AudioClip>> PreloadHitSounds(const std::string& recipe, int variants);

// The clip of take `variant` of a synth recipe, loaded once and cached like any clip.
std::string SynthClipPath(const std::string& recipe, int variant);

}  // namespace MiniCommon
