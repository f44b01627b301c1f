// A named, timed set of keyframed tracks and events that poses an object and its children.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;

template <typename T>
struct Keyframe {
    float time = 0;
    T value{};
};

enum class TrackProperty {
    Position,  // local x, y (z is left alone); a UI element's anchored position
    Rotation,  // local Euler z, degrees
    Scale,     // local x, y (z is left alone)
    Color,     // through the target's Animatable
    Sprite,    // resource path, through the target's Animatable; always stepped
    Active,    // the target's active flag; always stepped
};

struct AnimationTrack {
    std::string path;  // relative to the animated object; "" is the object itself
    TrackProperty property = TrackProperty::Position;
    Ease ease = Ease::Linear;
    // Sorted by time. Position and Scale use Vec2, Rotation float, Active bool.
    std::variant<std::vector<Keyframe<Vec2>>, std::vector<Keyframe<float>>,
                 std::vector<Keyframe<engine::Color>>, std::vector<Keyframe<std::string>>,
                 std::vector<Keyframe<bool>>>
        keys;
};

// At `time` the clip calls the method of that name on the animated object (SendMessage).
struct AnimationEvent {
    float time = 0;
    std::string function;
};

class AnimationClip {
  public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length);

    // Builder for scene code:
    //   AnimationClip::Make("KnobOn", 0.2f)
    //       .Position("Knob", {{0, {-40, 0}}, {0.2f, {40, 0}}}, Ease::InOut)
    //       .Color("Bg", {{0, off}, {0.2f, on}});
    static AnimationClip Make(std::string name, float length) {
        return AnimationClip(std::move(name), length);
    }

    AnimationClip& Loop(bool loop = true);
    AnimationClip& Position(const std::string& path, std::vector<Keyframe<Vec2>> keys,
                            Ease ease = Ease::Linear);
    AnimationClip& Rotation(const std::string& path, std::vector<Keyframe<float>> keys,
                            Ease ease = Ease::Linear);
    AnimationClip& Scale(const std::string& path, std::vector<Keyframe<Vec2>> keys, Ease ease = Ease::Linear);
    // Colours cannot overshoot: BackOut is refused (logged) and played as InOut.
    AnimationClip& Color(const std::string& path, std::vector<Keyframe<engine::Color>> keys,
                         Ease ease = Ease::Linear);
    AnimationClip& Sprite(const std::string& path, std::vector<Keyframe<std::string>> keys);
    AnimationClip& Active(const std::string& path, std::vector<Keyframe<bool>> keys);
    // Events outside 0..length are logged and moved to the nearest end, so they still fire.
    AnimationClip& Event(float time, std::string function);

    const std::string& name() const { return mName; }
    float length() const { return mLength; }
    bool loop() const { return mLoop; }
    const std::vector<AnimationTrack>& tracks() const { return mTracks; }
    // Sorted by time; events of equal time keep the order they were added in.
    const std::vector<AnimationEvent>& events() const { return mEvents; }

    // Called with the track whose target is missing: no object at its path, or, for colour and
    // sprite tracks, no Animatable on the object.
    using MissingTarget = std::function<void(const AnimationTrack&)>;
    // Poses `root`'s tree as the clip stands at `time` seconds (clamped to 0..length).
    void Apply(GameObject* root, float time, const MissingTarget& onMissing) const;

  private:
    template <typename T>
    AnimationClip& AddTrack(const std::string& path, TrackProperty property, std::vector<Keyframe<T>> keys,
                            Ease ease);

    std::string mName;
    float mLength = 0;
    bool mLoop = false;
    std::vector<AnimationTrack> mTracks;
    std::vector<AnimationEvent> mEvents;
};

}  // namespace engine
