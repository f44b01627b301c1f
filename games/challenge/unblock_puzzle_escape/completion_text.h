// What the player reads after the last level: every level is solved and there is no next one.
#pragma once

#include <string>

namespace ChallengeUnblockPuzzleEscape {

struct CompletionText {
    std::string title;
    std::string desc;
};

// In the current region's language (English where the app has no text of its own for it);
// `levelCount` is the number of levels the player has come through.
CompletionText GetCompletionText(int levelCount);

}  // namespace ChallengeUnblockPuzzleEscape
