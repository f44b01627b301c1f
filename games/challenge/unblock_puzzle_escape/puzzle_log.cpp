// The settable error sink of the puzzle's rules code.
#include "games/challenge/unblock_puzzle_escape/puzzle_log.h"

#include <iostream>

namespace ChallengeUnblockPuzzleEscape {

namespace {

LogSink& Sink() {
    static LogSink sink;
    return sink;
}

}  // namespace

void SetLogSink(LogSink sink) {
    Sink() = std::move(sink);
}

void LogError(const std::string& line) {
    if (Sink()) {
        Sink()(line);
    } else {
        std::cerr << line << '\n';
    }
}

}  // namespace ChallengeUnblockPuzzleEscape
