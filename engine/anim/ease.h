// Easing curves that shape the motion between two keyframes.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    Step,     // holds each key's value until the next key
    InOut,    // smoothstep: starts and ends at rest
    BackOut,  // overshoots the target a little and settles back: pop-ins
};

// Maps the fraction u (0..1) of a segment to the fraction of the value change. BackOut rises
// above 1 on the way, which is the overshoot.
inline float ApplyEase(Ease ease, float u) {
    switch (ease) {
        case Ease::Linear:
            return u;
        case Ease::Step:
            return u >= 1 ? 1.0f : 0.0f;
        case Ease::InOut:
            return u * u * (3 - 2 * u);
        case Ease::BackOut: {
            // The usual "back" constant: about 10% overshoot, peaking a little past halfway.
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            float v = u - 1;
            return 1 + c3 * v * v * v + c1 * v * v;
        }
    }
    return u;
}

}  // namespace engine
