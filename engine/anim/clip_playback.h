// The play head of one clip on one object: time, loops, events due, and the pose it leaves.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

class Component;

class ClipPlayback {
  public:
    // Starts `clip` from its beginning; nullptr stops.
    void Begin(std::shared_ptr<const AnimationClip> clip);
    void Clear() { Begin(nullptr); }

    const AnimationClip* clip() const { return mClip.get(); }
    // A clip is set and has not reached the end (looping clips never do).
    bool playing() const { return mClip && !mDone; }
    // Seconds into the current pass.
    float time() const { return mTime; }
    // Passes completed plus the fraction of the current one; 1 once a one-shot clip is done.
    float normalizedTime() const;

    // Moves the play head by `delta` seconds, poses `root`'s tree and appends the events passed
    // on the way, in order: each event once per pass, also when the delta jumps over it, and
    // again on every loop. A one-shot clip's last pose is applied exactly once at its end and
    // nothing more is written afterwards, so code may move the object freely again.
    void Advance(float delta, GameObject* root, std::vector<std::string>& events);

    // A looping clip covers at most this many passes in one advance; a stall does not make a
    // frame replay hundreds of loops of events.
    static constexpr int kMaxPassesPerAdvance = 16;

  private:
    void CollectEvents(float upTo, std::vector<std::string>& events);
    void ReportMissing(const AnimationClip& clip, const AnimationTrack& track, GameObject* root);

    std::shared_ptr<const AnimationClip> mClip;
    float mTime = 0;
    int mPasses = 0;
    size_t mNextEvent = 0;
    bool mDone = false;
    // Clip and path of each missing target already logged: one line per mistake, not per frame.
    std::unordered_set<std::string> mReported;
};

// Calls each event's method on `owner`'s object by name. Stops early when the object is being
// destroyed or deactivated, or when `generation` moves away from `expected` (an event started
// another clip or state): the rest of the old pass no longer applies.
void DispatchAnimationEvents(Component& owner, const std::vector<std::string>& events,
                             const unsigned& generation, unsigned expected,
                             std::unordered_set<std::string>& reportedNoReceiver);

}  // namespace engine
