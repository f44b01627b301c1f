// Audio player component: the main voice, the one-shot voices and their lifecycle with the object.
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == mClip) return;
    mMain.Stop();
    mClip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    mVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    mMain.SetGain(MainGain());
}

void AudioSource::SetPitch(float pitch) {
    mPitch = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 3.0f) : 0.0f;
    mMain.SetPitch(mPitch);
    for (auto& s : mOneShots) s.voice.SetPitch(mPitch);
}

void AudioSource::SetLoop(bool loop) {
    mLoop = loop;
    mMain.SetLoop(loop);
}

void AudioSource::SetMute(bool mute) {
    mMute = mute;
    mMain.SetGain(MainGain());
    for (auto& s : mOneShots) s.voice.SetGain(mute ? 0 : s.gain);
}

void AudioSource::Play() {
    if (!mClip || !isActiveAndEnabled()) return;
    mMain.Play(mClip, MainGain(), mPitch, mLoop);
}

void AudioSource::Stop() {
    mMain.Stop();
    mOneShots.clear();  // each voice gives its source back as it goes
}

void AudioSource::Pause() {
    mMain.Pause();
    for (auto& s : mOneShots) s.voice.Pause();
}

void AudioSource::UnPause() {
    mMain.Resume();
    for (auto& s : mOneShots) s.voice.Resume();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Error(
            Str("AudioSource.PlayOneShot on ", gameObject() ? gameObject()->Path() : "?", ": no clip"));
        return;
    }
    if (!isActiveAndEnabled()) return;
    ReapOneShots();
    if ((int)mOneShots.size() >= kMaxOneShots) mOneShots.erase(mOneShots.begin());
    float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
    OneShot shot{Voice(), std::min(mVolume * scale, 1.0f), clip};
    shot.voice.Play(std::move(clip), mMute ? 0 : shot.gain, mPitch, false);
    mOneShots.push_back(std::move(shot));
}

int AudioSource::oneShotsPlaying() const {
    ReapOneShots();
    int n = 0;
    for (auto& s : mOneShots)
        if (s.voice.playing()) ++n;
    return n;
}

std::vector<std::shared_ptr<AudioClip>> AudioSource::oneShotClips() const {
    ReapOneShots();
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (auto& s : mOneShots)
        if (s.voice.playing()) clips.push_back(s.clip);
    return clips;
}

void AudioSource::ReapOneShots() const {
    std::erase_if(mOneShots, [](OneShot& s) { return !s.voice.busy(); });
}

void AudioSource::OnEnable() {
    if (mPlayOnAwake) Play();
}

void AudioSource::OnDisable() {
    // A hidden or destroyed object falls silent at once and its sources go back to the pool.
    Stop();
}

void AudioSource::Update() {
    // Finished sounds hand their sources and clips back promptly, so a toy's clips can be
    // released with the toy and other sources find free voices.
    if (!mOneShots.empty()) ReapOneShots();
    if (mMain.onDevice()) mMain.playing();
}

}  // namespace engine
