// Building clips and sampling their tracks onto a tree of objects.
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <type_traits>

#include "engine/anim/animatable.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// The Mix overloads give Sample one name for blending, and the type of the key value picks the
// version. A new blendable key type needs an overload here. Strings and bools have none, because
// kStepped keeps them away from the call.
Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
// The factor is not limited to 0..1: from 0 to 100 with t = 1.1 this gives 110, which is how an
// overshooting ease carries a value past its key.
float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return engine::Color::Lerp(a, b, t);
}

// Value types that cannot be blended. Sample tests this with if constexpr, so the Mix call is not
// even compiled for them.
template <typename T>
constexpr bool kStepped = std::is_same_v<T, std::string> || std::is_same_v<T, bool>;

// The value of a sorted key list at time t. Before the first key and after the last one the
// end values hold, so the last frame of a clip lands exactly on its last key.
template <typename T>
const T& KeyAt(const std::vector<Keyframe<T>>& keys, float t) {
    // Finds the first key strictly later than t, so the one before it is the last key at or before
    // t. With keys at 0 and 0.5, t = 0.4 gives the key at 0 and t = 0.5 already gives the second.
    // The list must not be empty, or the next line would read past its end.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const Keyframe<T>& k) { return time < k.time; });
    return next == keys.begin() ? next->value : std::prev(next)->value;
}

// Needs a sorted, non-empty list, which AddTrack guarantees for stored tracks. A single key gives
// a constant value through the two end checks.
template <typename T>
T Sample(const std::vector<Keyframe<T>>& keys, float t, Ease ease) {
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    if constexpr (kStepped<T>) {
        return KeyAt(keys, t);
    } else {
        if (ease == Ease::Step) return KeyAt(keys, t);
        // The end checks leave only times strictly between the first and last key, so next is
        // neither begin nor end and both neighbours below exist.
        auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                     [](float time, const Keyframe<T>& k) { return time < k.time; });
        const Keyframe<T>& a = *std::prev(next);
        const Keyframe<T>& b = *next;
        float u = (t - a.time) / (b.time - a.time);  // b.time > a.time: b is the first key past t
        // The ease shapes each segment on its own, not the track as a whole. With keys 10 at 0.25
        // and -10 at 0.75, t = 0.5 gives u = 0.5, and a linear ease gives 0.
        return Mix(a.value, b.value, ApplyEase(ease, u));
    }
}

const char* PropertyName(TrackProperty p) {
    switch (p) {
        case TrackProperty::Position:
            return "position";
        case TrackProperty::Rotation:
            return "rotation";
        case TrackProperty::Scale:
            return "scale";
        case TrackProperty::Color:
            return "colour";
        case TrackProperty::Sprite:
            return "sprite";
        case TrackProperty::Active:
            return "active";
    }
    return "?";
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length) : mName(std::move(name)), mLength(length) {
    // Written as a negated test so that NaN, which fails every comparison, is caught along with
    // negative lengths. Apply relies on mLength being at least 0, since std::clamp needs its lower
    // bound not to exceed its upper one.
    if (!(mLength >= 0)) {
        Log::Error(Str("AnimationClip ", mName, ": length ", length, " is not a duration; using 0"));
        mLength = 0;
    }
}

AnimationClip& AnimationClip::Loop(bool loop) {
    mLoop = loop;
    return *this;
}

// The track builders all end here, so the rules Sample depends on, at least one key and ascending
// times, are set up in one place.
template <typename T>
AnimationClip& AnimationClip::AddTrack(const std::string& path, TrackProperty property,
                                       std::vector<Keyframe<T>> keys, Ease ease) {
    // An empty list must not be stored, because Sample reads the front and back keys without
    // checking.
    if (keys.empty()) {
        Log::Error(Str("AnimationClip ", mName, ": ", PropertyName(property), " track of '", path,
                       "' has no keys; it is left out"));
        return *this;
    }
    // Keys written out of order are still meant as a timeline; equal times keep their order so
    // two keys at one time make an instant jump.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    AnimationTrack track;
    track.path = path;
    track.property = property;
    track.ease = ease;
    // T decides which alternative the variant holds. It must match the property, because Apply
    // picks the alternative by property and std::get throws on a mismatch.
    track.keys = std::move(keys);
    mTracks.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::Position(const std::string& path, std::vector<Keyframe<Vec2>> keys, Ease ease) {
    return AddTrack(path, TrackProperty::Position, std::move(keys), ease);
}

AnimationClip& AnimationClip::Rotation(const std::string& path, std::vector<Keyframe<float>> keys,
                                       Ease ease) {
    return AddTrack(path, TrackProperty::Rotation, std::move(keys), ease);
}

AnimationClip& AnimationClip::Scale(const std::string& path, std::vector<Keyframe<Vec2>> keys, Ease ease) {
    return AddTrack(path, TrackProperty::Scale, std::move(keys), ease);
}

AnimationClip& AnimationClip::Color(const std::string& path, std::vector<Keyframe<engine::Color>> keys,
                                    Ease ease) {
    // The ease is replaced before the track is stored, so tracks() reports the curve that is
    // really played.
    if (ease == Ease::BackOut) {
        Log::Error(
            Str("AnimationClip ", mName, ": colour track of '", path, "' cannot overshoot; easing in-out"));
        ease = Ease::InOut;
    }
    return AddTrack(path, TrackProperty::Color, std::move(keys), ease);
}

// Sample steps strings because of their type; the Step passed here keeps the stored ease in
// agreement with that.
AnimationClip& AnimationClip::Sprite(const std::string& path, std::vector<Keyframe<std::string>> keys) {
    return AddTrack(path, TrackProperty::Sprite, std::move(keys), Ease::Step);
}

AnimationClip& AnimationClip::Active(const std::string& path, std::vector<Keyframe<bool>> keys) {
    return AddTrack(path, TrackProperty::Active, std::move(keys), Ease::Step);
}

AnimationClip& AnimationClip::Event(float time, std::string function) {
    // The negated range test also catches NaN. NaN is not greater than mLength, so it moves to 0.
    // In a clip of length 1, an event at 3 moves to 1 and one at -1 moves to 0.
    if (!(time >= 0 && time <= mLength)) {
        float moved = time > mLength ? mLength : 0;
        Log::Error(Str("AnimationClip ", mName, ": event ", function, " at ", time, " lies outside 0..",
                       mLength, "; it fires at ", moved));
        time = moved;
    }
    AnimationEvent ev{time, std::move(function)};
    // Inserting after events of equal time keeps the order of adding. D at 1, B at 0.5, A at 0 and
    // C at 0.5 end up as A, B, C, D.
    auto at = std::upper_bound(mEvents.begin(), mEvents.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    mEvents.insert(at, std::move(ev));
    return *this;
}

// Tracks are written in the order they were added, so if two drive the same property of one
// object, the later one wins. Events are not fired from here.
void AnimationClip::Apply(GameObject* root, float time, const MissingTarget& onMissing) const {
    if (!root) return;
    time = std::clamp(time, 0.0f, mLength);
    for (const AnimationTrack& track : mTracks) {
        // The path is looked up on every call, so no pointer to a child is kept between calls.
        GameObject* target = root->FindChild(track.path);
        if (!target) {
            // The callback may be empty, and calling an empty std::function throws. The remaining
            // tracks are still applied.
            if (onMissing) onMissing(track);
            continue;
        }
        Transform& tf = target->transform();
        switch (track.property) {
            case TrackProperty::Position: {
                Vec2 v = Sample(std::get<std::vector<Keyframe<Vec2>>>(track.keys), time, track.ease);
                // The keys hold only x and y, so the present z is read back and written again.
                tf.SetLocalPosition({v.x, v.y, tf.localPosition().z});
                break;
            }
            case TrackProperty::Rotation:
                tf.SetLocalEulerZ(
                    Sample(std::get<std::vector<Keyframe<float>>>(track.keys), time, track.ease));
                break;
            case TrackProperty::Scale: {
                Vec2 v = Sample(std::get<std::vector<Keyframe<Vec2>>>(track.keys), time, track.ease);
                tf.SetLocalScale({v.x, v.y, tf.localScale().z});
                break;
            }
            case TrackProperty::Color:
            case TrackProperty::Sprite: {
                auto* drawn = target->GetComponent<Animatable>();
                if (!drawn) {
                    if (onMissing) onMissing(track);
                    break;
                }
                if (track.property == TrackProperty::Color)
                    drawn->SetAnimatedColor(
                        Sample(std::get<std::vector<Keyframe<engine::Color>>>(track.keys), time, track.ease));
                else
                    drawn->SetAnimatedSprite(
                        Sample(std::get<std::vector<Keyframe<std::string>>>(track.keys), time, track.ease));
                break;
            }
            case TrackProperty::Active:
                // The loop does not look at this flag, so later tracks are still processed in the
                // same call after an object is switched off.
                target->SetActive(
                    Sample(std::get<std::vector<Keyframe<bool>>>(track.keys), time, track.ease));
                break;
        }
    }
}

}  // namespace engine
