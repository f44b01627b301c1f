// Finds the four-character idioms, other than the answer, that an idiom level's offer can spell.
#pragma once

#include <istream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "games/challenge/guess_the_idiom/idiom_data.h"

namespace IdiomOffers {

// The UTF-8 characters of a text, one string each; nothing for malformed UTF-8.
std::optional<std::vector<std::string>> Characters(std::string_view text);

// A word list: one entry a line, the word before the first tab or space (a frequency may follow,
// as in Rime's essay); blank lines and lines starting with '#' are skipped. Keeps the entries of
// exactly four characters, each once, in the order read.
std::vector<std::string> ReadFourCharacterWords(std::istream& in);

// The idioms that fit a level's picture as well as its answer, keyed by the answer.
struct KnownAlternatives {
    std::map<std::string, std::set<std::string>> mByAnswer;
    // Every alternative once, in no particular order: words a check must look for.
    std::vector<std::string> Words() const;
};

// Reads lines of "answer: alternative alternative ..." ('#' comments, blank lines). An answer
// listed twice, a word that is not four characters or an answer listed as its own alternative is
// an error: false, with the line number in `error`.
bool ParseKnownAlternatives(std::istream& in, KnownAlternatives& out, std::string& error);

enum class FindingKind {
    FitsThePicture,  // listed as an alternative of this answer: the player is wrongly rejected
    Reordering,      // the answer's own characters in another order: no data change can help
    Spellable,       // some other word; a decoy unless a reader finds it fits the picture
};

struct Finding {
    std::string mWord;
    FindingKind mKind = FindingKind::Spellable;
};

// Every word of `words` other than `answer` that `offer` can spell, using each offered slot at
// most once, in the order of `words`.
std::vector<Finding> CheckOffer(const std::vector<std::string>& offer, const std::string& answer,
                                const std::vector<std::string>& words, const KnownAlternatives& known);

struct LevelFindings {
    int mLevel = 0;
    std::string mAnswer;
    std::size_t mOffered = 0;
    std::vector<Finding> mFindings;
};

// The findings of every level of the table, with the offer the game builds for it; `words` is
// searched together with the known alternatives.
std::vector<LevelFindings> CheckTable(const GuessTheIdiom::IdiomGrid& grid,
                                      const std::vector<std::string>& words, const KnownAlternatives& known);

}  // namespace IdiomOffers
