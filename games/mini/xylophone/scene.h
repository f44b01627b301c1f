// The xylophone's scene: a wooden xylophone on the table, seen in perspective, and its mallet.
#pragma once

#include "games/module.h"

namespace MiniXylophone {

// Eight bars, C5 (left, longest) to C6 (right, shortest).
inline constexpr int kBarCount = 8;
inline constexpr float kBarSpacing = 0.8f;  // centre to centre, along x
inline constexpr float kBarWidth = 0.66f;
inline constexpr float kBarThickness = 0.18f;
inline constexpr float kBarTop = 0.6f;  // height of the bars' top faces
inline constexpr float kLongestBar = 3.5f;
inline constexpr float kBarShortening = 0.16f;  // each bar this much shorter than the one before
inline constexpr float kMalletRadius = 0.16f;

// Centre of bar i's top face, and its length along z.
inline float BarX(int i) {
    return (i - (kBarCount - 1) * 0.5f) * kBarSpacing;
}
inline float BarLength(int i) {
    return kLongestBar - i * kBarShortening;
}

void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace MiniXylophone
