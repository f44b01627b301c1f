// The state machine: entering states, checking transitions each frame, playing the state's clip.
#include "engine/anim/animator.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

// Conditions add up: Ready wants every one of them to hold. Calls can be chained because each
// returns the same transition.
AnimatorTransition& AnimatorTransition::When(const std::string& parameter, bool value) {
    mConditions.push_back({parameter, value});
    // Only a missing name is added, so a parameter declared earlier with AddBool(name, true) keeps
    // its value.
    if (!mOwner->mBools.count(parameter)) mOwner->mBools[parameter] = false;
    return *this;
}

// Compared with normalizedTime(), which counts whole passes too, so 1.5 on a looping clip means
// half way through the second pass.
AnimatorTransition& AnimatorTransition::ExitTime(float normalized) {
    mHasExitTime = true;
    mExitTime = normalized;
    return *this;
}

AnimatorTransition& AnimatorTransition::CanTransitionToSelf(bool can) {
    mToSelf = can;
    return *this;
}

// The overload below handles repeated names and the default state; this one then fills in clip and
// speed.
AnimatorState& Animator::AddState(const std::string& name, const AnimationClip& clip, float speed) {
    AnimatorState& state = AddState(name);
    // The state keeps its own constant copy, so the caller may change or drop its clip afterwards.
    state.clip = std::make_shared<const AnimationClip>(clip);
    // The negated test catches NaN as well as negative speeds.
    if (!(speed >= 0)) {
        Log::Error(Str("Animator state ", name, ": speed ", speed, " cannot run backwards; using 0"));
        speed = 0;
    }
    state.speed = speed;
    return state;
}

AnimatorState& Animator::AddState(const std::string& name) {
    for (AnimatorState& s : mStates)
        if (s.name == name) {
            Log::Error(Str("Animator: state ", name, " is defined twice; the later one is kept"));
            // The entry is reset in place, not removed, so mCurrent and references handed out
            // earlier still point at a live state.
            s.clip = nullptr;
            s.speed = 1;
            return s;
        }
    mStates.push_back({name, nullptr, 1});
    if (mDefaultState.empty()) mDefaultState = name;
    return mStates.back();
}

void Animator::SetDefaultState(const std::string& name) {
    if (!FindState(name)) {
        Log::Error(Str("Animator.SetDefaultState: no state named ", name));
        return;
    }
    mDefaultState = name;
}

// The names are not checked here, so transitions may be added before the states they join.
// TakeTransition reports an unknown target.
AnimatorTransition& Animator::AddTransition(const std::string& from, const std::string& to) {
    mTransitions.push_back(AnimatorTransition(this, false, from, to));
    return mTransitions.back();
}

AnimatorTransition& Animator::AddAnyStateTransition(const std::string& to) {
    mTransitions.push_back(AnimatorTransition(this, true, "", to));
    return mTransitions.back();
}

void Animator::AddBool(const std::string& name, bool initial) {
    mBools[name] = initial;
}

void Animator::SetBool(const std::string& name, bool value) {
    auto it = mBools.find(name);
    if (it == mBools.end()) {
        Log::Error(Str("Animator.SetBool: no parameter named ", name, " on ",
                       gameObject() ? gameObject()->Path() : std::string("?")));
        return;
    }
    it->second = value;
}

// An undeclared parameter reads as false and logs nothing, unlike SetBool.
bool Animator::GetBool(const std::string& name) const {
    auto it = mBools.find(name);
    return it != mBools.end() && it->second;
}

const AnimatorState* Animator::FindState(const std::string& name) const {
    for (const AnimatorState& s : mStates)
        if (s.name == name) return &s;
    return nullptr;
}

// Goes straight to Enter, so neither conditions nor exit times are consulted, and naming the
// current state restarts it.
bool Animator::Play(const std::string& stateName) {
    const AnimatorState* state = FindState(stateName);
    if (!state) {
        Log::Error(Str("Animator.Play: no state named ", stateName, " on ",
                       gameObject() ? gameObject()->Path() : std::string("?")));
        return false;
    }
    Enter(*state);
    return true;
}

const std::string& Animator::currentStateName() const {
    // A static string, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    return mCurrent ? mCurrent->name : kNone;
}

float Animator::normalizedTime() const {
    if (mCurrent && !mPlayback.clip()) return 1;
    return mPlayback.normalizedTime();
}

// The counter rises on every entry, even into the same state, so comparing it with an earlier
// value tells whether a state was entered since.
void Animator::Enter(const AnimatorState& state) {
    ++mGeneration;
    // Points into mStates. States are only ever appended to that deque, which leaves existing
    // elements where they are.
    mCurrent = &state;
    mPlayback.Begin(state.clip);
}

void Animator::Start() {
    // Code may already have chosen a state (Play before the first frame); that one stands.
    if (!mCurrent && !mDefaultState.empty()) Play(mDefaultState);
}

// Checks the source state first, then the conditions, then the exit time. A transition with
// neither conditions nor an exit time is ready as soon as its source state is current.
bool Animator::Ready(const AnimatorTransition& t) const {
    if (t.mFromAny) {
        if (!t.mToSelf && mCurrent && mCurrent->name == t.mTo) return false;
    } else if (!mCurrent || mCurrent->name != t.mFrom) {
        return false;
    }
    for (const AnimatorCondition& c : t.mConditions)
        if (GetBool(c.parameter) != c.value) return false;
    return !t.mHasExitTime || normalizedTime() >= t.mExitTime;
}

void Animator::TakeTransition() {
    // Any-state transitions win over the current state's own: "popped" beats whatever was going on.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : mTransitions) {
            // Pass 0 lets through only any-state transitions and pass 1 only the others, each in
            // the order added.
            if (t.mFromAny != (pass == 0) || !Ready(t)) continue;
            const AnimatorState* to = FindState(t.mTo);
            if (!to) {
                std::string key = (t.mFromAny ? std::string("*") : t.mFrom) + "->" + t.mTo;
                // The insert succeeds only the first time for a key, so a broken transition that
                // stays ready is logged once, not every frame. The search then goes on to the next
                // candidate.
                if (mReportedMistakes.insert(key).second)
                    Log::Error(Str("Animator on ", gameObject()->Path(), ": transition ", key,
                                   " leads to no state; it is skipped"));
                continue;
            }
            Enter(*to);
            // Stopping after one entry keeps chained transitions from running through several
            // states in a single frame.
            return;
        }
}

void Animator::Update() {
    if (!mCurrent) {
        // There may have been no state to enter when Start ran, so entering the default one is
        // tried again here.
        Start();
        if (!mCurrent) return;
    }
    // Runs before the clip advances, so exit times are judged on the time reached last frame, and
    // a newly entered clip already moves in this one.
    TakeTransition();
    if (!mPlayback.playing()) return;
    std::vector<std::string> events;
    // Taken before any event handler runs, so that a handler entering another state can be noticed
    // by the changed counter.
    unsigned generation = mGeneration;
    // The state's speed scales the frame time: at speed 0.5, a frame of 0.02 s moves the clip by
    // 0.01 s. Events are only collected here.
    mPlayback.Advance(Time::deltaTime() * mCurrent->speed, gameObject(), events);
    // Dispatching after Advance has returned means a handler that calls Play does not change
    // mPlayback while it is still advancing.
    DispatchAnimationEvents(*this, events, mGeneration, generation, mReportedNoReceiver);
}

}  // namespace engine
