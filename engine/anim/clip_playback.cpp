// Advancing a clip's play head: loops, events crossed, the final pose, missing-target logging.
#include "engine/anim/clip_playback.h"

#include <cmath>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

// Moves a play head through a clip, poses the object tree at the new time and hands back the names
// of the events it passed. Begin resets the head, and Advance then runs once per step until a
// one-shot clip is done. Events are only collected during Advance; DispatchAnimationEvents calls
// them separately, so a handler may start another clip. The record of logged mistakes survives
// Begin, so replaying a clip does not log them again.
void ClipPlayback::Begin(std::shared_ptr<const AnimationClip> clip) {
    mClip = std::move(clip);
    mTime = 0;
    mPasses = 0;
    mNextEvent = 0;
    mDone = false;
}

float ClipPlayback::normalizedTime() const {
    if (!mClip) return 0;
    // A clip of zero length has no fraction to divide by, so it reads 0 before its first advance
    // and 1 after it.
    if (mDone || mClip->length() <= 0) return mDone ? 1.0f : 0.0f;
    return (float)mPasses + mTime / mClip->length();
}

void ClipPlayback::CollectEvents(float upTo, std::vector<std::string>& events) {
    const auto& all = mClip->events();
    // The cursor stops at the first event later than upTo, so the list must be in time order. An
    // event exactly at upTo is included.
    while (mNextEvent < all.size() && all[mNextEvent].time <= upTo)
        events.push_back(all[mNextEvent++].function);
}

void ClipPlayback::Advance(float delta, GameObject* root, std::vector<std::string>& events) {
    if (!playing()) return;
    auto clip = mClip;  // keeps the clip alive if an owner replaces it while we pose
    const float length = clip->length();
    if (delta > 0) mTime += delta;
    if (clip->loop() && length > 0) {
        int passes = 0;
        // With a length of 0.5, a head at 0.4 and a delta of 0.7, the time goes 1.1, 0.6, 0.1: two
        // full passes of events, then those up to 0.1.
        while (mTime >= length) {
            CollectEvents(length, events);
            mTime -= length;
            mNextEvent = 0;
            ++mPasses;
            // At the limit the remaining whole passes are dropped, with neither their events nor
            // their count, and the loop ends.
            if (++passes >= kMaxPassesPerAdvance) mTime = std::fmod(mTime, length);
        }
    } else if (mTime >= length) {
        mTime = length;
        mDone = true;
    }
    CollectEvents(mTime, events);
    clip->Apply(root, mTime, [&](const AnimationTrack& track) { ReportMissing(*clip, track, root); });
}

void ClipPlayback::ReportMissing(const AnimationClip& clip, const AnimationTrack& track, GameObject* root) {
    bool noObject = root->FindChild(track.path) == nullptr;
    // The suffix keeps a missing object and a missing component on the same path as two separate
    // mistakes, each logged once.
    std::string key = clip.name() + "\n" + track.path + (noObject ? "" : "\n#drawn");
    if (!mReported.insert(key).second) return;
    if (noObject)
        Log::Error(
            Str("Animation ", clip.name(), " on ", root->Path(), ": no object at path '", track.path, "'"));
    else
        Log::Error(Str("Animation ", clip.name(), " on ", root->Path(), ": '", track.path,
                       "' has no component that takes an animated colour or sprite"));
}

void DispatchAnimationEvents(Component& owner, const std::vector<std::string>& events,
                             const unsigned& generation, unsigned expected,
                             std::unordered_set<std::string>& reportedNoReceiver) {
    GameObject* obj = owner.gameObject();
    for (const std::string& name : events) {
        // Checked before each event because the previous handler may have changed any of this. The
        // generation is passed by reference so that such a change is seen here.
        if (generation != expected || !obj || obj->destroyPending() || !owner.isActiveAndEnabled()) return;
        if (!obj->SendMessage(name) && reportedNoReceiver.insert(name).second)
            Log::Error(Str("Animation event ", name, " on ", obj->Path(), ": no component has that method"));
    }
}

}  // namespace engine
