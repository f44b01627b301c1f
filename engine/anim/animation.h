// Plays named clips on its object, one at a time, started by name from code.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_playback.h"
#include "engine/core/component.h"

namespace engine {

class Animation : public Component {
  public:
    // Adds a clip; one of the same name is replaced (a playing copy finishes its pass as it was).
    void AddClip(const AnimationClip& clip);
    bool HasClip(const std::string& name) const { return FindClip(name) != nullptr; }

    // Starts the named clip from its beginning, replacing whatever was playing. An unknown name
    // logs an error and leaves the current playback alone.
    bool Play(const std::string& name);
    // Stops where it is: the pose stays as the last frame left it.
    void Stop();
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const { return mPlayback.playing(); }
    // Name of the clip last started, playing or finished; "" after Stop.
    std::string currentClipName() const;

    // A clip started every time this component becomes enabled, e.g. a star that pops in when
    // it is shown. "" for none.
    void SetPlayOnEnable(const std::string& name) { mPlayOnEnable = name; }

    void OnEnable() override;
    void Update() override;

  private:
    std::shared_ptr<const AnimationClip> FindClip(const std::string& name) const;

    std::vector<std::shared_ptr<const AnimationClip>> mClips;
    ClipPlayback mPlayback;
    std::string mPlayOnEnable;
    unsigned mGeneration = 0;  // bumped by Play and Stop, so events know they were overtaken
    std::unordered_set<std::string> mReportedNoReceiver;
    std::vector<std::string> mEventScratch;
};

}  // namespace engine
