// The idiom offer check: its speller and parsers on small cases, then the whole shipped table.
#include "offer_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace IdiomOffers {
// Failures name the kind instead of printing its bytes.
void PrintTo(FindingKind kind, std::ostream* out) {
    *out << (kind == FindingKind::FitsThePicture ? "fits the picture"
             : kind == FindingKind::Reordering   ? "reordering"
                                                 : "spellable");
}
}  // namespace IdiomOffers

namespace {

using IdiomOffers::Finding;
using IdiomOffers::FindingKind;
using IdiomOffers::KnownAlternatives;

// Uses EXPECT_TRUE because a fatal assertion cannot be used in a function that returns a value.
// After a parse error the test therefore goes on with the entries read so far.
KnownAlternatives Parse(const std::string& text) {
    KnownAlternatives known;
    std::istringstream in(text);
    std::string error;
    EXPECT_TRUE(IdiomOffers::ParseKnownAlternatives(in, known, error)) << error;
    return known;
}

// The stream is checked separately: a file that did not open yields no lines, which the parser
// accepts as an empty list.
KnownAlternatives ShippedList() {
    std::ifstream in(ZORVI_KNOWN_IDIOMS_FILE);
    EXPECT_TRUE(in) << "cannot read " << ZORVI_KNOWN_IDIOMS_FILE;
    KnownAlternatives known;
    std::string error;
    EXPECT_TRUE(IdiomOffers::ParseKnownAlternatives(in, known, error))
        << ZORVI_KNOWN_IDIOMS_FILE << ": " << error;
    return known;
}

// value() throws on malformed UTF-8, so a broken literal ends the test instead of passing as an
// empty offer.
std::vector<std::string> Chars(const std::string& text) {
    return IdiomOffers::Characters(text).value();
}

// Turns findings into one string, so that a single comparison covers words, kinds and order. Each
// entry ends with a space, which the expected strings must repeat; no findings give an empty
// string.
std::string Describe(const std::vector<Finding>& findings) {
    std::string out;
    for (const Finding& f : findings) {
        out += f.mWord;
        out += f.mKind == FindingKind::FitsThePicture ? "(fits) "
               : f.mKind == FindingKind::Reordering   ? "(reordering) "
                                                      : "(spellable) ";
    }
    return out;
}

TEST(IdiomOfferCheckTest, SpellsWithEachOfferedSlotOnceAndSortsWhatItFinds) {
    const KnownAlternatives known =
        Parse("火上浇油: 火上加油 雪上加霜\n夜以继日: 日以继夜\n一心一意: 专心一意 一心一德\n");
    struct Case {
        const char* name;
        const char* offer;
        const char* answer;
        std::vector<std::string> words;
        const char* expected;
    };
    // All cases share the list above, so the answer decides what counts as listed. 专心一意 is listed
    // under 一心一意, but with 三心二意 as the answer it is merely spellable. The two 一心一德 cases differ by
    // a single offered 一.
    const Case cases[] = {
        {"a listed variant is flagged", "火上浇油加水", "火上浇油", {"火上加油"}, "火上加油(fits) "},
        {"the answer itself is never a finding", "火上浇油", "火上浇油", {"火上浇油"}, ""},
        {"a character needed twice but offered once is not spellable",
         "一心意德",
         "一心一意",
         {"一心一德"},
         ""},
        {"offered twice, it is", "一心一意德", "一心一意", {"一心一德"}, "一心一德(fits) "},
        {"a reordering stays a reordering even when listed",
         "夜以继日",
         "夜以继日",
         {"日以继夜"},
         "日以继夜(reordering) "},
        {"an alternative of another answer is only spellable here",
         "专心一意",
         "三心二意",
         {"专心一意"},
         "专心一意(spellable) "},
        {"a missing character spells nothing", "火上浇油", "火上浇油", {"雪上加霜"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Describe(IdiomOffers::CheckOffer(Chars(c.offer), c.answer, c.words, known)), c.expected);
    }
}

// The input mixes tab and space separators, outer blanks, a repeat and a "\r\n" ending. 一日 is
// dropped for its length. The escaped bytes are three whole characters followed by the first byte
// of a fourth, so that line is dropped as malformed.
TEST(IdiomOfferCheckTest, ReadsWordListsInEitherFormAndKeepsFourCharacterWordsOnce) {
    std::istringstream in(
        "# comment\n火上加油\t491\n\n一日\t12\n 日行千里 "
        "\n火上加油\n\xE7\x81\xAB\xE4\xB8\x8A\xE5\x8A\xA0\xE6\n"
        "水中捞月 426 extra\r\n");
    EXPECT_EQ(IdiomOffers::ReadFourCharacterWords(in),
              (std::vector<std::string>{"火上加油", "日行千里", "水中捞月"}));
}

TEST(IdiomOfferCheckTest, AMalformedKnownListIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"# ok\n火上浇油 火上加油\n", "line 2: no ':'"},
        {"火上浇油: 火上加\n", "line 1: '火上加' is not four characters"},
        {"火上浇: 火上加油\n", "line 1: the answer"},
        {"火上浇油: 火上加油\n\n火上浇油: 火上添油\n", "line 3: 火上浇油 is listed twice"},
        {"火上浇油: 火上浇油\n", "line 1: 火上浇油 is listed as its own"},
    };
    for (const auto& [text, expected] : cases) {
        KnownAlternatives known;
        std::string error;
        std::istringstream in(text);
        EXPECT_FALSE(IdiomOffers::ParseKnownAlternatives(in, known, error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << "got: " << error;
    }
}

// The check must see what the game offers, borrowed characters of the next row included.
TEST(IdiomOfferCheckTest, FindsAlternativesInTheOwnRowAndInTheBorrowedOne) {
    GuessTheIdiom::IdiomGrid grid = GuessTheIdiom::IdiomData::getIdiomList();
    // Level 15 (easy) with 加 among its own candidates.
    grid[14][GuessTheIdiom::ColCandidates] = "炎,烧,燃,下,止,加,枷,柴,水,汤,由,抽,怒,气,仲,天,雪,霜,救,烟";
    // Level 20 (hard) takes the first eight candidates of level 21; put 万 among them.
    grid[20][GuessTheIdiom::ColCandidates] = "自,日,眼,万,登,橙,吕,品,保,果,惊,吓,愣,征,住,傻,木,账,洁,舌";
    // 万无一失 shares 无, 一 and 失 with 百无一失, so 万 is the one character that has to come from the
    // borrowed candidates. Likewise 火上加油 needs only 加 besides the characters of 火上浇油.
    const KnownAlternatives known = Parse("火上浇油: 火上加油\n百无一失: 万无一失\n");
    // Words are appended per level and the whole map is compared, so an extra fitting word or an
    // unexpected level fails the test too.
    std::map<int, std::string> fitting;
    for (const IdiomOffers::LevelFindings& level : IdiomOffers::CheckTable(grid, {}, known))
        for (const Finding& f : level.mFindings)
            if (f.mKind == FindingKind::FitsThePicture) fitting[level.mLevel] += f.mWord;
    EXPECT_EQ(fitting, (std::map<int, std::string>{{15, "火上加油"}, {20, "万无一失"}}));
}

// CheckOffer looks alternatives up by the exact answer. A mistyped key would match no level, and
// its alternatives would pass as merely spellable without this test.
TEST(IdiomOfferTableTest, TheKnownListNamesOnlyAnswersOfTheTable) {
    std::set<std::string> answers;
    for (const GuessTheIdiom::IdiomRow& row : GuessTheIdiom::IdiomData::getIdiomList()) {
        std::string answer;
        // Commas separate the characters in the table's cell, while the list's keys are written
        // without them.
        for (const std::string& c : Chars(std::string(row[GuessTheIdiom::ColAnswer])))
            if (c != ",") answer += c;
        answers.insert(answer);
    }
    // The loop's range is a member of the temporary list, which keeps the whole list alive until
    // the loop ends.
    for (const auto& [answer, alternatives] : ShippedList().mByAnswer)
        EXPECT_TRUE(answers.count(answer))
            << answer << " in " << ZORVI_KNOWN_IDIOMS_FILE << " is no answer of the table";
}

// No level offers the characters of an idiom that fits its picture as well as the answer.
// Reorderings of the answer's own characters cannot be kept out and are only reported.
TEST(IdiomOfferTableTest, NoLevelOffersASecondFittingIdiom) {
    const KnownAlternatives known = ShippedList();
    // With an empty list nothing could be classed as fitting, and the loop below would pass
    // without having checked anything.
    ASSERT_FALSE(known.mByAnswer.empty());
    // No extra words are passed, so the search covers just the listed alternatives.
    const auto table = IdiomOffers::CheckTable(GuessTheIdiom::IdiomData::getIdiomList(), {}, known);
    ASSERT_EQ(table.size(), GuessTheIdiom::kIdiomLevelCount);
    for (const IdiomOffers::LevelFindings& level : table)
        for (const Finding& f : level.mFindings)
            EXPECT_NE(f.mKind, FindingKind::FitsThePicture)
                << "level " << level.mLevel << " (" << level.mAnswer << ") offers " << f.mWord;
}

}  // namespace
