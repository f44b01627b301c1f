// Content checks of the idiom level table against a separately typed list of its levels.
#include "games/challenge/guess_the_idiom/idiom_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using GuessTheIdiom::IdiomData;
using GuessTheIdiom::IdiomGrid;
using GuessTheIdiom::IdiomRow;

// Every level's picture id and answer, typed apart from the table so that a slip in either shows
// up as a mismatch.
struct ExpectedLevel {
    int level;
    const char* pictureId;
    const char* idiom;
};

// clang-format off
const ExpectedLevel kExpectedLevels[] = {
    {1, "001", "一刀两断"}, {2, "026", "十全十美"}, {3, "002", "一日千里"}, {4, "027", "十万火急"}, {5, "004", "一目了然"},
    {6, "066", "七手八脚"}, {7, "030", "三头六臂"}, {8, "005", "一目十行"}, {9, "031", "口是心非"}, {10, "033", "大同小异"},
    {11, "038", "心灰意冷"}, {12, "035", "六亲不认"}, {13, "008", "一见钟情"}, {14, "044", "水落石出"}, {15, "045", "火上浇油"},
    {16, "032", "大刀阔斧"}, {17, "049", "出口成章"}, {18, "051", "目不识丁"}, {19, "062", "一言九鼎"}, {20, "056", "百无一失"},
    {21, "052", "目瞪口呆"}, {22, "063", "一知半解"}, {23, "053", "名落孙山"}, {24, "024", "入木三分"}, {25, "054", "有勇无谋"},
    {26, "055", "有备无患"}, {27, "061", "一五一十"}, {28, "040", "支离破碎"}, {29, "065", "一诺千金"}, {30, "067", "九牛一毛"},
    {31, "069", "才高八斗"}, {32, "060", "杯弓蛇影"}, {33, "070", "五光十色"}, {34, "006", "一帆风顺"}, {35, "007", "一心一意"},
    {36, "034", "不二法门"}, {37, "011", "一针见血"}, {38, "012", "一败涂地"}, {39, "015", "一网打尽"}, {40, "042", "木已成舟"},
    {41, "017", "一盘散沙"}, {42, "021", "七上八下"}, {43, "022", "七嘴八舌"}, {44, "036", "切肤之痛"}, {45, "023", "人山人海"},
    {46, "071", "五花八门"}, {47, "073", "平分秋色"}, {48, "025", "力不从心"}, {49, "074", "百依百顺"}, {50, "075", "伯仲之间"},
    {51, "029", "三缄其口"}, {52, "077", "狗急跳墙"}, {53, "079", "雨后春笋"}, {54, "016", "一模一样"}, {55, "081", "垂涎三尺"},
    {56, "082", "美中不足"}, {57, "037", "反目成仇"}, {58, "083", "迫在眉睫"}, {59, "084", "风烛残年"}, {60, "028", "三长两短"},
    {61, "085", "笑里藏刀"}, {62, "088", "画蛇添足"}, {63, "041", "日落西山"}, {64, "089", "万无一失"}, {65, "091", "隔墙有耳"},
    {66, "087", "脱口而出"}, {67, "092", "寿比南山"}, {68, "094", "对牛弹琴"}, {69, "046", "以怨报德"}, {70, "095", "漏网之鱼"},
    {71, "096", "熟能生巧"}, {72, "129", "物以类聚"}, {73, "097", "积少成多"}, {74, "098", "螳臂挡车"}, {75, "047", "以管窥天"},
    {76, "099", "点石成金"}, {77, "104", "十拿九稳"}, {78, "093", "寿终正寝"}, {79, "106", "少年老成"}, {80, "110", "左右逢源"},
    {81, "048", "以貌取人"}, {82, "111", "平步青云"}, {83, "112", "空中楼阁"}, {84, "019", "一举两得"}, {85, "113", "旁观者清"},
    {86, "115", "顺水推舟"}, {87, "058", "沉默是金"}, {88, "119", "瞒天过海"}, {89, "125", "心直口快"}, {90, "003", "一丘之貉"},
    {91, "126", "出人头地"}, {92, "127", "四海为家"}, {93, "059", "见异思迁"}, {94, "128", "目中无人"}, {95, "131", "因小失大"},
    {96, "014", "一叶知秋"}, {97, "133", "沧海一粟"}, {98, "135", "祸不单行"}, {99, "064", "一鸣惊人"}, {100, "137", "声东击西"},
    {101, "140", "听天由命"}, {102, "020", "一掷千金"}, {103, "141", "一手遮天"}, {104, "144", "人去楼空"}, {105, "068", "九死一生"},
    {106, "145", "口蜜腹剑"}, {107, "146", "山穷水尽"}, {108, "039", "心花怒放"}, {109, "147", "心旷神怡"}, {110, "149", "打草惊蛇"},
    {111, "076", "夜以继日"}, {112, "150", "本末倒置"}, {113, "152", "海底捞月"}, {114, "043", "比比皆是"}, {115, "153", "草木皆兵"},
    {116, "156", "落井下石"}, {117, "078", "花天酒地"}, {118, "157", "学富五车"}, {119, "159", "鸡犬升天"}, {120, "050", "四分五裂"},
    {121, "161", "一贫如洗"}, {122, "162", "一触即发"}, {123, "086", "酒池肉林"}, {124, "163", "十室九空"}, {125, "164", "口若悬河"},
    {126, "057", "妙语如珠"}, {127, "165", "大海捞针"}, {128, "166", "不翼而飞"}, {129, "101", "一语道破"}, {130, "167", "心血来潮"},
    {131, "168", "毛骨悚然"}, {132, "072", "心心相印"}, {133, "170", "四面八方"}, {134, "171", "乳臭未干"}, {135, "103", "八拜之交"},
    {136, "172", "忠言逆耳"}, {137, "175", "马到成功"}, {138, "080", "雨过天晴"}, {139, "177", "闻鸡起舞"}, {140, "178", "机不可失"},
    {141, "105", "三顾茅芦"}, {142, "179", "滥竽充数"}, {143, "181", "一意孤行"}, {144, "100", "礼尚往来"}, {145, "182", "人云亦云"},
    {146, "184", "三番两次"}, {147, "118", "缘木求鱼"}, {148, "185", "大功告成"}, {149, "186", "寸步不离"}, {150, "102", "人面兽心"},
    {151, "189", "半信半疑"}, {152, "191", "有口皆碑"}, {153, "130", "流芳百世"}, {154, "192", "南辕北辙"}, {155, "193", "赴汤蹈火"},
    {156, "109", "出尔反尔"}, {157, "194", "鹿死谁手"}, {158, "196", "红颜祸水"}, {159, "154", "画虎成犬"}, {160, "197", "断尾求生"},
    {161, "200", "骄兵必败"},
};
// clang-format on

const std::set<int> kNormalLevels = {6,  16, 24,  32,  40,  48,  54,  60,  66,  72,  78,  84,
                                     90, 96, 102, 108, 114, 120, 126, 132, 138, 144, 150, 156};
const std::set<int> kHardLevels = {12, 20, 28,  36,  44,  51,  57,  63,  69,  75,  81,  87,
                                   93, 99, 105, 111, 117, 123, 129, 135, 141, 147, 153, 159};

// Rows whose every column is fixed content, character for character (level 7 really has an ASCII
// comma and level 13 no closing full stop).
struct ExactRow {
    int level;
    IdiomRow row;
};

// clang-format off
const ExactRow kExactRows[] = {
    {1, {"简单", "001", "剑,切,割,分,炳,把,快,斩,乱,麻,借,杀,人,宝,不,老,双,面,三,砍", "一,刀,两,断", "比喻断绝关系。形容行事干脆爽快。"}},
    {2, {"简单", "026", "完,成,型,字,多,少,和,平,爱,花,好,月,圆,不,胜,收,双,喜,临,门", "十,全,十,美", "比喻圆满美好毫无缺陷的境界。"}},
    {6, {"一般", "066", "急,躁,焦,虑,挥,腿,嘴,报,以,谊,意,舌,妖,魔,鬼,怪,上,下,领,要", "七,手,八,脚", "形容人多动作纷乱又没条理。"}},
    {7, {"简单", "030", "多,怪,物,手,佛,祖,妖,魔,鬼,神,通,广,大,牛,蛇,闻,起,舞,啼,异", "三,头,六,臂", "比喻人神通广大,力强可畏。"}},
    {12, {"困难", "035", "兄,弟,子,女,孝,顺,骨,肉,至,远,近,邻,至,亲,好,友,不,通,人,情", "六,亲,不,认", "形容不留情面或不讲情义。"}},
    {13, {"简单", "008", "射,开,心,胆,略,斑,倾,轻,箭,爱,字,中,穿,比,思,眼,睛,看,清,二", "一,见,钟,情", "喻男女双方第一次见面便互相喜爱"}},
    {161, {"简单", "200", "输,闪,腰,痛,跪,傲,一,鼓,作,气,自,满,屡,战,屡,败,丢,盔,弃,甲", "骄,兵,必,败", "骄傲的人往往会因大意而遭到挫败。"}},
};
// clang-format on

const IdiomRow& RowOf(int level) {
    return IdiomData::getIdiomList().at(static_cast<std::size_t>(level - 1));
}

// Code points of a UTF-8 text; nullopt when the bytes are not well-formed UTF-8, so that a broken
// literal fails loudly instead of being miscounted.
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            length = 1, cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, cp = lead & 0x07;
        } else {
            return std::nullopt;
        }
        if (i + length > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

std::vector<std::string> SplitComma(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

// A cell of the grid meant to hold one Chinese character: a single code point among the CJK
// unified ideographs. Catches a full-width "，" used as separator, a stray space or a
// two-character cell.
bool IsOneHanzi(const std::string& cell) {
    const auto cps = DecodeUtf8(cell);
    return cps && cps->size() == 1 && (*cps)[0] >= 0x4E00 && (*cps)[0] <= 0x9FFF;
}

int DifficultyNumber(std::string_view label) {
    if (label == "简单") return 1;
    if (label == "一般") return 2;
    return 3;
}

// The characters a level offers before shuffling: its answer, then its own candidates, then the
// next row's, each candidate skipped when it is one of this level's answer characters, until
// 20 + 4 x difficulty slots are full or the lists run out. The game's rules object does the same;
// this copy only checks that the content feeds it.
std::vector<std::string> OfferedChars(int level) {
    const IdiomGrid& grid = IdiomData::getIdiomList();
    const IdiomRow& row = RowOf(level);
    const std::size_t slots = 20 + 4 * static_cast<std::size_t>(DifficultyNumber(row[0]));
    const std::vector<std::string> answer = SplitComma(row[GuessTheIdiom::ColAnswer]);
    const std::set<std::string> excluded(answer.begin(), answer.end());

    std::vector<std::string> offered = answer;
    auto offerFrom = [&](std::string_view list) {
        for (const std::string& c : SplitComma(list)) {
            if (offered.size() == slots) return;
            if (!excluded.contains(c)) offered.push_back(c);
        }
    };
    offerFrom(row[GuessTheIdiom::ColCandidates]);
    if (static_cast<std::size_t>(level) < grid.size())
        offerFrom(RowOf(level + 1)[GuessTheIdiom::ColCandidates]);
    return offered;
}

TEST(IdiomDataTest, EveryRowKeepsTheColumnFormat) {
    const IdiomGrid& grid = IdiomData::getIdiomList();
    ASSERT_EQ(grid.size(), 161u);
    for (std::size_t r = 0; r < grid.size(); ++r) {
        SCOPED_TRACE("level " + std::to_string(r + 1));
        const IdiomRow& row = grid[r];

        // The printer and any later export are tab- and line-separated.
        for (std::string_view cell : row) {
            EXPECT_EQ(cell.find_first_of("\t\n\r"), std::string_view::npos) << cell;
        }

        const std::string_view label = row[GuessTheIdiom::ColDiffLabel];
        EXPECT_TRUE(label == "简单" || label == "一般" || label == "困难") << label;

        const std::string_view id = row[GuessTheIdiom::ColPictureId];
        EXPECT_TRUE(id.size() == 3 &&
                    std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
            << id;

        const std::vector<std::string> candidates = SplitComma(row[GuessTheIdiom::ColCandidates]);
        EXPECT_EQ(candidates.size(), 20u) << row[GuessTheIdiom::ColCandidates];
        for (const std::string& c : candidates) EXPECT_TRUE(IsOneHanzi(c)) << "candidate '" << c << "'";

        const std::vector<std::string> answer = SplitComma(row[GuessTheIdiom::ColAnswer]);
        EXPECT_EQ(answer.size(), 4u) << row[GuessTheIdiom::ColAnswer];
        for (const std::string& c : answer) EXPECT_TRUE(IsOneHanzi(c)) << "answer '" << c << "'";

        // The hint dialog is sized for 30 characters; bytes would count each hanzi three times.
        const auto explanation = DecodeUtf8(row[GuessTheIdiom::ColExplanation]);
        ASSERT_TRUE(explanation.has_value()) << "explanation is not UTF-8";
        EXPECT_FALSE(explanation->empty());
        EXPECT_LE(explanation->size(), 30u) << row[GuessTheIdiom::ColExplanation];
    }
}

TEST(IdiomDataTest, DifficultyLabelsSitAtTheirLevels) {
    const IdiomGrid& grid = IdiomData::getIdiomList();
    int counts[4] = {0, 0, 0, 0};
    for (std::size_t r = 0; r < grid.size(); ++r) {
        const int level = static_cast<int>(r) + 1;
        const char* expected = kNormalLevels.contains(level) ? "一般"
                               : kHardLevels.contains(level) ? "困难"
                                                             : "简单";
        EXPECT_EQ(grid[r][GuessTheIdiom::ColDiffLabel], expected) << "level " << level;
        ++counts[DifficultyNumber(grid[r][GuessTheIdiom::ColDiffLabel])];
    }
    EXPECT_EQ(counts[1], 113);
    EXPECT_EQ(counts[2], 24);
    EXPECT_EQ(counts[3], 24);
}

TEST(IdiomDataTest, PictureIdsAndAnswersFollowTheLevelList) {
    const IdiomGrid& grid = IdiomData::getIdiomList();
    ASSERT_EQ(std::size(kExpectedLevels), grid.size());
    std::set<std::string_view> seenIds;
    for (std::size_t r = 0; r < grid.size(); ++r) {
        const ExpectedLevel& expected = kExpectedLevels[r];
        ASSERT_EQ(expected.level, static_cast<int>(r) + 1) << "the expected list itself is out of order";
        SCOPED_TRACE("level " + std::to_string(expected.level));

        const std::string_view id = grid[r][GuessTheIdiom::ColPictureId];
        EXPECT_EQ(id, std::string_view(expected.pictureId));
        EXPECT_TRUE(id >= "001" && id <= "200") << id;
        EXPECT_TRUE(seenIds.insert(id).second) << "picture " << id << " used twice";

        std::string idiom;
        for (const std::string& c : SplitComma(grid[r][GuessTheIdiom::ColAnswer])) idiom += c;
        EXPECT_EQ(idiom, std::string_view(expected.idiom));
    }
}

TEST(IdiomDataTest, FixedRowsMatchCharacterForCharacter) {
    for (const ExactRow& exact : kExactRows) {
        SCOPED_TRACE("level " + std::to_string(exact.level));
        const IdiomRow& row = RowOf(exact.level);
        for (std::size_t c = 0; c < row.size(); ++c) EXPECT_EQ(row[c], exact.row[c]) << "column " << c;
    }
}

// The worked cases pin the local copy of the offer rule down before it judges the whole table.
TEST(IdiomOfferTest, KnownLevelsOfferTheExpectedCharacters) {
    // Level 1, easy and without overlap: its answer and exactly its own 20 candidates.
    std::vector<std::string> level1 = SplitComma("一,刀,两,断");
    for (const std::string& c : SplitComma(RowOf(1)[GuessTheIdiom::ColCandidates])) level1.push_back(c);
    EXPECT_EQ(OfferedChars(1), level1);

    // Level 6, normal: after its own 20, four from level 7, skipping 手 (its own answer) but
    // keeping 怪 although level 6 already offers it.
    const std::vector<std::string> level6 = OfferedChars(6);
    ASSERT_EQ(level6.size(), 28u);
    EXPECT_EQ(std::vector<std::string>(level6.end() - 4, level6.end()),
              (std::vector<std::string>{"多", "怪", "物", "佛"}));

    // Level 12, hard: 亲 and 不 dropped, 至 offered twice, the last ten from level 13.
    const std::vector<std::string> level12 = OfferedChars(12);
    ASSERT_EQ(level12.size(), 32u);
    EXPECT_EQ(std::count(level12.begin(), level12.end(), "至"), 2);
    EXPECT_EQ(std::count(level12.begin(), level12.end(), "亲"), 1);
    EXPECT_EQ(std::count(level12.begin(), level12.end(), "不"), 1);
    EXPECT_EQ(std::vector<std::string>(level12.end() - 10, level12.end()),
              SplitComma("射,开,心,胆,略,斑,倾,轻,箭,爱"));

    // The last level has no next row to borrow from: 败 is dropped and one slot stays empty.
    EXPECT_EQ(OfferedChars(161).size(), 23u);
}

TEST(IdiomOfferTest, EveryLevelButTheLastIsFilledCompletely) {
    const IdiomGrid& grid = IdiomData::getIdiomList();
    for (int level = 1; level < static_cast<int>(grid.size()); ++level) {
        const std::size_t slots = 20 + 4 * static_cast<std::size_t>(DifficultyNumber(RowOf(level)[0]));
        EXPECT_EQ(OfferedChars(level).size(), slots) << "level " << level << " runs short of characters";
    }
}

}  // namespace
