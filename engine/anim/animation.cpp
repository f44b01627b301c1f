// The clip player component: start, stop, advance by the frame time, fire events.
#include "engine/anim/animation.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

// Holds clips as shared read-only copies and plays one at a time through mPlayback. Play finds a
// clip by name and starts it; Update advances it by the frame time, then dispatches the events
// collected on the way. Play and Stop bump mGeneration, which lets the dispatch compare it with
// the value Update took beforehand.
void Animation::AddClip(const AnimationClip& clip) {
    auto shared = std::make_shared<const AnimationClip>(clip);
    for (auto& c : mClips)
        if (c->name() == clip.name()) {
            c = std::move(shared);
            return;
        }
    mClips.push_back(std::move(shared));
}

std::shared_ptr<const AnimationClip> Animation::FindClip(const std::string& name) const {
    for (auto& c : mClips)
        if (c->name() == name) return c;
    return nullptr;
}

bool Animation::Play(const std::string& name) {
    auto clip = FindClip(name);
    if (!clip) {
        Log::Error(Str("Animation.Play: no clip named ", name, " on ",
                       gameObject() ? gameObject()->Path() : std::string("?")));
        return false;
    }
    // Bumped only once the clip is found, so a failed Play does not count as overtaking the
    // current one.
    ++mGeneration;
    mPlayback.Begin(std::move(clip));
    return true;
}

void Animation::Stop() {
    ++mGeneration;
    mPlayback.Clear();
}

bool Animation::IsPlaying(const std::string& name) const {
    return mPlayback.playing() && mPlayback.clip()->name() == name;
}

std::string Animation::currentClipName() const {
    return mPlayback.clip() ? mPlayback.clip()->name() : "";
}

void Animation::OnEnable() {
    if (!mPlayOnEnable.empty()) Play(mPlayOnEnable);
}

void Animation::Update() {
    if (!mPlayback.playing()) return;
    // A member buffer would be overwritten if an event re-entered Update; take it out for the call.
    std::vector<std::string> events = std::move(mEventScratch);
    // A moved-from vector has unspecified contents, so it is emptied before Advance fills it.
    events.clear();
    unsigned generation = mGeneration;
    mPlayback.Advance(Time::deltaTime(), gameObject(), events);
    DispatchAnimationEvents(*this, events, mGeneration, generation, mReportedNoReceiver);
    // Hands the buffer back so its capacity serves the next frame.
    mEventScratch = std::move(events);
}

}  // namespace engine
