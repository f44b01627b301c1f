// A state machine of clips driven by bool parameters ("Pressed", "IsPop", "TurnStatus").
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_playback.h"
#include "engine/core/component.h"

namespace engine {

class Animator;

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be null: a state that poses nothing
    float speed = 1;
};

struct AnimatorCondition {
    std::string parameter;
    bool value = true;
};

// A way out of a state (or out of any state) into another, taken as soon as every condition
// holds and, with an exit time, once the state has played that far. Switches are instant.
class AnimatorTransition {
  public:
    // Requires the bool `parameter` to equal `value`; declares the parameter (false) if new.
    AnimatorTransition& When(const std::string& parameter, bool value = true);
    // Only once the state's normalized time reaches `normalized` (1: the clip has finished).
    AnimatorTransition& ExitTime(float normalized = 1);
    // For any-state transitions: whether one may restart the state it leads to. Off by default,
    // or a held condition would restart the target every frame.
    AnimatorTransition& CanTransitionToSelf(bool can = true);

    bool fromAnyState() const { return mFromAny; }
    const std::string& from() const { return mFrom; }
    const std::string& to() const { return mTo; }
    const std::vector<AnimatorCondition>& conditions() const { return mConditions; }
    bool hasExitTime() const { return mHasExitTime; }
    float exitTime() const { return mExitTime; }

  private:
    friend class Animator;
    AnimatorTransition(Animator* owner, bool fromAny, std::string from, std::string to)
        : mOwner(owner), mFromAny(fromAny), mFrom(std::move(from)), mTo(std::move(to)) {}

    Animator* mOwner;
    bool mFromAny;
    std::string mFrom, mTo;
    std::vector<AnimatorCondition> mConditions;
    bool mHasExitTime = false;
    float mExitTime = 1;
    bool mToSelf = false;
};

class Animator : public Component {
  public:
    // Adds a state playing `clip` at `speed` times the frame time. The first state added is the
    // default one unless SetDefaultState says otherwise. A repeated name replaces the state.
    AnimatorState& AddState(const std::string& name, const AnimationClip& clip, float speed = 1);
    AnimatorState& AddState(const std::string& name);  // no clip
    void SetDefaultState(const std::string& name);

    // Transitions are checked in the order added, any-state ones before the current state's;
    // at most one is taken per frame. Unknown state names are reported when first reached.
    AnimatorTransition& AddTransition(const std::string& from, const std::string& to);
    AnimatorTransition& AddAnyStateTransition(const std::string& to);

    // Declares a bool parameter with its initial value.
    void AddBool(const std::string& name, bool initial = false);
    // Setting an undeclared parameter logs an error and changes nothing.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    // Jumps to the state, its clip from the beginning. An unknown name logs and changes nothing.
    bool Play(const std::string& stateName);
    // "" until the first state is entered (the default one, at the first frame).
    const std::string& currentStateName() const;
    // Of the current state's clip: passes played plus the fraction of the current one. A state
    // without a clip counts as done (1) so exit-time transitions still leave it.
    float normalizedTime() const;
    // The current state's clip is still running (a looping one always is).
    bool isPlaying() const { return mPlayback.playing(); }

    void Start() override;
    void Update() override;

  private:
    friend class AnimatorTransition;

    const AnimatorState* FindState(const std::string& name) const;
    void Enter(const AnimatorState& state);
    bool Ready(const AnimatorTransition& t) const;
    void TakeTransition();

    std::deque<AnimatorState> mStates;  // deque: references handed out stay valid
    std::deque<AnimatorTransition> mTransitions;
    std::unordered_map<std::string, bool> mBools;
    std::string mDefaultState;
    const AnimatorState* mCurrent = nullptr;
    ClipPlayback mPlayback;
    unsigned mGeneration = 0;
    std::unordered_set<std::string> mReportedNoReceiver;
    std::unordered_set<std::string> mReportedMistakes;
};

}  // namespace engine
