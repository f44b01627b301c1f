// Spells words from an idiom level's offer and sorts what it finds into fitting, reordering, decoy.
#include "offer_check.h"

#include <algorithm>
#include <sstream>
#include <unordered_map>

#include "games/challenge/guess_the_idiom/level_offer.h"

namespace IdiomOffers {

// Text is cut into UTF-8 characters before it is measured or spelled, because one Chinese
// character takes several bytes. ReadFourCharacterWords and ParseKnownAlternatives turn streams
// into a word list and a table of alternatives, and both use Characters to refuse entries of the
// wrong length. CheckTable takes those two results, adds the alternatives to the words and hands
// each level's answer and offer to CheckOffer, which counts characters to decide what can be
// spelled. Nothing is kept between calls; all data travels through arguments and results.
std::optional<std::vector<std::string>> Characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the length: 0xE7 shifted right by 4 is 0xE, so that
        // character has three bytes. A continuation byte in first place matches no pattern and
        // yields 0.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // Checked before the loop below, which would otherwise read past the end when the last
        // character is cut short.
        if (length == 0 || i + length > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return std::nullopt;
        out.emplace_back(text.substr(i, length));
        i += length;
    }
    return out;
}

namespace {

bool IsFourCharacters(std::string_view word) {
    const auto chars = Characters(word);
    return chars && chars->size() == 4;
}

// The result points into the caller's buffer, so it is good only while that string lives
// unchanged. '\r' is trimmed because getline leaves it on lines that end in "\r\n".
std::string_view Trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Makes a key that is equal for two words exactly when they use the same characters equally often.
// The order is by bytes and has no other meaning.
std::string Sorted(std::vector<std::string> chars) {
    std::sort(chars.begin(), chars.end());
    std::string joined;
    for (const std::string& c : chars) joined += c;
    return joined;
}

}  // namespace

std::vector<std::string> ReadFourCharacterWords(std::istream& in) {
    std::vector<std::string> words;
    std::set<std::string> seen;
    std::string line;
    while (std::getline(in, line)) {
        std::string_view view = Trim(line);
        if (view.empty() || view.front() == '#') continue;
        // The line is already trimmed, so the word has at least one byte; without a separator,
        // npos makes it the whole line.
        const std::string_view word = view.substr(0, view.find_first_of(" \t"));
        if (IsFourCharacters(word) && seen.emplace(word).second) words.emplace_back(word);
    }
    return words;
}

std::vector<std::string> KnownAlternatives::Words() const {
    std::set<std::string> all;
    for (const auto& [answer, alternatives] : mByAnswer) all.insert(alternatives.begin(), alternatives.end());
    return {all.begin(), all.end()};
}

bool ParseKnownAlternatives(std::istream& in, KnownAlternatives& out, std::string& error) {
    out.mByAnswer.clear();
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string_view view = Trim(line);
        if (view.empty() || view.front() == '#') continue;
        // Returns false so that a caller can report and leave in one statement. The number counts
        // skipped lines too, so it matches what an editor shows.
        const auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(number) + ": " + what;
            return false;
        };
        const std::size_t colon = view.find(':');
        if (colon == std::string_view::npos) return fail("no ':' after the answer");
        const std::string answer(Trim(view.substr(0, colon)));
        if (!IsFourCharacters(answer)) return fail("the answer '" + answer + "' is not four characters");
        // try_emplace leaves an existing entry alone and reports it through `fresh`. Entries
        // stored before an error stay in `out`, so use it only after a true result.
        auto [entry, fresh] = out.mByAnswer.try_emplace(answer);
        if (!fresh) return fail(answer + " is listed twice");
        std::istringstream rest{std::string(view.substr(colon + 1))};
        for (std::string word; rest >> word;) {
            if (!IsFourCharacters(word)) return fail("'" + word + "' is not four characters");
            if (word == answer) return fail(answer + " is listed as its own alternative");
            entry->second.insert(word);
        }
    }
    return true;
}

std::vector<Finding> CheckOffer(const std::vector<std::string>& offer, const std::string& answer,
                                const std::vector<std::string>& words, const KnownAlternatives& known) {
    std::unordered_map<std::string, int> available;
    for (const std::string& c : offer) ++available[c];
    // A malformed answer gives an empty key, which no word with characters in it can match as a
    // reordering.
    const auto answerChars = Characters(answer).value_or(std::vector<std::string>{});
    const std::string answerKey = Sorted(answerChars);
    const auto listed = known.mByAnswer.find(answer);

    std::vector<Finding> findings;
    for (const std::string& word : words) {
        if (word == answer) continue;
        const auto chars = Characters(word);
        if (!chars) continue;
        std::unordered_map<std::string, int> used;
        // Each use is counted before it is compared with the slots offered. With 一心意德 offered,
        // 一心一德 fails at its second 一: two used, one available.
        const bool spellable = std::all_of(chars->begin(), chars->end(), [&](const std::string& c) {
            const auto have = available.find(c);
            return have != available.end() && ++used[c] <= have->second;
        });
        if (!spellable) continue;
        FindingKind kind = FindingKind::Spellable;
        // Tested before the list, so a listed alternative made of the answer's own characters
        // stays a reordering.
        if (Sorted(*chars) == answerKey)
            kind = FindingKind::Reordering;
        else if (listed != known.mByAnswer.end() && listed->second.count(word))
            kind = FindingKind::FitsThePicture;
        findings.push_back({word, kind});
    }
    return findings;
}

std::vector<LevelFindings> CheckTable(const GuessTheIdiom::IdiomGrid& grid,
                                      const std::vector<std::string>& words, const KnownAlternatives& known) {
    // The known alternatives are searched even when the big list lacks them (众口皆碑 is not in
    // every list), each word once.
    std::vector<std::string> all = words;
    std::set<std::string> seen(all.begin(), all.end());
    for (const std::string& w : known.Words())
        if (seen.insert(w).second) all.push_back(w);

    std::vector<LevelFindings> table;
    // Levels count from 1 and rows from 0. A level without findings still gets its entry.
    for (int level = 1; level <= static_cast<int>(grid.size()); ++level) {
        const GuessTheIdiom::IdiomRow& row = grid[static_cast<std::size_t>(level - 1)];
        std::string answer;
        for (const std::string& c : GuessTheIdiom::SplitCharacters(row[GuessTheIdiom::ColAnswer]))
            answer += c;
        const std::vector<std::string> offer = GuessTheIdiom::LevelOffer(grid, level);
        table.push_back({level, answer, offer.size(), CheckOffer(offer, answer, all, known)});
    }
    return table;
}

}  // namespace IdiomOffers
