// Where the puzzle's rules code writes its diagnostic lines; stderr until the game routes it elsewhere.
#pragma once

#include <functional>
#include <string>

namespace ChallengeUnblockPuzzleEscape {

using LogSink = std::function<void(const std::string& line)>;

// An empty sink restores the default (a line on stderr).
void SetLogSink(LogSink sink);
void LogError(const std::string& line);

}  // namespace ChallengeUnblockPuzzleEscape
