// Clusters and line-break opportunities for the label texts of five languages.
#include "engine/ui/text_chars.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;
constexpr uint32_t kZwj = 0x200D;
constexpr uint32_t kEmojiStyle = 0xFE0F;
constexpr uint32_t kTextStyle = 0xFE0E;
constexpr uint32_t kKeycap = 0x20E3;

bool In(uint32_t cp, uint32_t lo, uint32_t hi) {
    return cp >= lo && cp <= hi;
}

bool IsRegionalIndicator(uint32_t cp) {
    return In(cp, 0x1F1E6, 0x1F1FF);
}
bool IsSkinTone(uint32_t cp) {
    return In(cp, 0x1F3FB, 0x1F3FF);
}
bool IsEmojiTag(uint32_t cp) {
    return In(cp, 0xE0020, 0xE007F);
}
// Control characters and zero-width format marks: fonts draw a box for them, so they are dropped
// (tabs and line ends are handled before this).
bool IsInvisible(uint32_t cp) {
    return (cp < 0x20 && cp != '\t') || In(cp, 0x7F, 0x9F) || In(cp, 0x200B, 0x200C) ||
           In(cp, 0x200E, 0x200F) || In(cp, 0x2060, 0x2064) || cp == 0xFEFF;
}

bool IsCombiningMark(uint32_t cp) {
    return In(cp, 0x0300, 0x036F) || In(cp, 0x1AB0, 0x1AFF) || In(cp, 0x1DC0, 0x1DFF) ||
           (In(cp, 0x20D0, 0x20FF) && cp != kKeycap) || In(cp, 0x3099, 0x309A) || In(cp, 0xFE20, 0xFE2F);
}

// Characters that are emoji by default even where a text font also has a glyph for them.
bool HasEmojiPresentation(uint32_t cp) {
    static constexpr uint32_t kBmp[] = {
        0x231A, 0x231B, 0x23E9, 0x23EA, 0x23EB, 0x23EC, 0x23F0, 0x23F3, 0x25FD, 0x25FE, 0x2614, 0x2615,
        0x267F, 0x2693, 0x26A1, 0x26AA, 0x26AB, 0x26BD, 0x26BE, 0x26C4, 0x26C5, 0x26CE, 0x26D4, 0x26EA,
        0x26F2, 0x26F3, 0x26F5, 0x26FA, 0x26FD, 0x2705, 0x270A, 0x270B, 0x2728, 0x274C, 0x274E, 0x2753,
        0x2754, 0x2755, 0x2757, 0x2795, 0x2796, 0x2797, 0x27B0, 0x27BF, 0x2B1B, 0x2B1C, 0x2B50, 0x2B55};
    if (In(cp, 0x2648, 0x2653)) return true;
    if (std::find(std::begin(kBmp), std::end(kBmp), cp) != std::end(kBmp)) return true;
    return In(cp, 0x1F1E6, 0x1F1FF) || In(cp, 0x1F300, 0x1F64F) || In(cp, 0x1F680, 0x1F6FF) ||
           In(cp, 0x1F900, 0x1F9FF) || In(cp, 0x1FA70, 0x1FAFF);
}

// Han, kana, CJK punctuation and full-width forms: a line may break on either side of them.
bool IsIdeographic(uint32_t cp) {
    return In(cp, 0x2E80, 0x2FDF) || In(cp, 0x3000, 0x303F) || In(cp, 0x3040, 0x30FF) ||
           In(cp, 0x3100, 0x312F) || In(cp, 0x31C0, 0x31FF) || In(cp, 0x3200, 0x33FF) ||
           In(cp, 0x3400, 0x4DBF) || In(cp, 0x4E00, 0x9FFF) || In(cp, 0xF900, 0xFAFF) ||
           In(cp, 0xFE30, 0xFE4F) || In(cp, 0xFF00, 0xFFEF) || In(cp, 0x20000, 0x3FFFF);
}

// Never at the start of a line: closing brackets, sentence and clause marks, small kana and the
// Japanese long vowel mark (kinsoku), and the Latin marks French sets after a space ("Bravo !").
bool NoBreakBefore(uint32_t cp) {
    static const std::u32string kChars =
        U"，。、！？）」』】〕〉》〗〙〛〞〟”’；：．・ー…‥々〻ゝゞヽヾ"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
        U"）］｝｣､｡，．：；！？％"
        U")]},.!?:;%»";
    return kChars.find((char32_t)cp) != std::u32string::npos || In(cp, 0x31F0, 0x31FF);
}

// Never at the end of a line: opening brackets and quotes.
bool NoBreakAfter(uint32_t cp) {
    static const std::u32string kChars = U"（「『【〔〈《〖〘〚〝“‘［｛｢([{«";
    return kChars.find((char32_t)cp) != std::u32string::npos;
}

bool IsLetter(uint32_t cp) {
    return (cp < 0x80 && std::isalpha((int)cp)) || (In(cp, 0xC0, 0x24F) && cp != 0xD7 && cp != 0xF7) ||
           In(cp, 0xAC00, 0xD7AF) || In(cp, 0x1100, 0x11FF) || In(cp, 0x3130, 0x318F);
}

bool Breakable(const TextCluster& c) {
    return c.emoji || IsIdeographic(c.cp);
}

}  // namespace

std::vector<uint32_t> DecodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    out.reserve(s.size());
    size_t i = 0, n = s.size();
    while (i < n) {
        unsigned char b = (unsigned char)s[i];
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > n) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char c = (unsigned char)s[i + k];
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are as broken as a bad byte.
        static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[len] || cp > 0x10FFFF || In(cp, 0xD800, 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += (char)cp;
    } else if (cp < 0x800) {
        out += (char)(0xC0 | (cp >> 6));
        out += (char)(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += (char)(0xE0 | (cp >> 12));
        out += (char)(0x80 | ((cp >> 6) & 0x3F));
        out += (char)(0x80 | (cp & 0x3F));
    } else {
        out += (char)(0xF0 | (cp >> 18));
        out += (char)(0x80 | ((cp >> 12) & 0x3F));
        out += (char)(0x80 | ((cp >> 6) & 0x3F));
        out += (char)(0x80 | (cp & 0x3F));
    }
}

std::vector<TextCluster> SplitClusters(const std::vector<RichRun>& runs, const GlyphCoverage& coverage) {
    auto textHas = [&](uint32_t cp) { return coverage.text && coverage.text(cp); };
    auto emojiHas = [&](uint32_t cp) { return coverage.emoji && coverage.emoji(cp); };
    std::vector<TextCluster> out;
    bool joining = false;  // the last emoji ended in a ZWJ and waits for its next part
    for (const RichRun& run : runs) {
        std::vector<uint32_t> cps = DecodeUtf8(run.text);
        for (size_t i = 0; i < cps.size(); ++i) {
            uint32_t cp = cps[i];
            TextCluster* prev = out.empty() || out.back().newline ? nullptr : &out.back();
            auto attach = [&](bool draw) {
                if (draw) AppendUtf8(prev->utf8, cp);
                ++prev->codepoints;
            };
            if (cp == '\r' && i + 1 < cps.size() && cps[i + 1] == '\n') continue;
            if (cp == '\n' || cp == '\r') {
                TextCluster nl;
                nl.cp = '\n';
                nl.newline = true;
                nl.color = run.color;
                out.push_back(nl);
                joining = false;
                continue;
            }
            if (joining && prev && prev->emoji && emojiHas(cp)) {
                attach(true);
                joining = false;
                continue;
            }
            joining = false;
            if (IsInvisible(cp)) continue;
            if (cp == kEmojiStyle) {
                // Asks for the colour form of the character before it.
                if (prev && !prev->emoji && prev->codepoints == 1 && emojiHas(prev->cp)) prev->emoji = true;
                if (prev) attach(prev->emoji);
                continue;
            }
            if (cp == kTextStyle) {
                if (prev) attach(false);
                continue;
            }
            if (cp == kZwj) {
                if (prev && prev->emoji) {
                    attach(true);
                    joining = true;
                }
                continue;
            }
            if (prev && prev->emoji && (IsSkinTone(cp) || IsEmojiTag(cp))) {
                attach(true);
                continue;
            }
            if (cp == kKeycap && prev &&
                (std::isdigit((int)prev->cp) || prev->cp == '#' || prev->cp == '*')) {
                if (emojiHas(prev->cp) && emojiHas(kKeycap)) {
                    if (!prev->emoji) {
                        // The emoji font's keycap glyphs are keyed on the full "1 FE0F 20E3" form.
                        prev->utf8.clear();
                        AppendUtf8(prev->utf8, prev->cp);
                        AppendUtf8(prev->utf8, kEmojiStyle);
                        prev->emoji = true;
                    }
                    attach(true);
                } else {
                    attach(textHas(cp));
                }
                continue;
            }
            if (IsRegionalIndicator(cp) && prev && prev->emoji && prev->codepoints == 1 &&
                IsRegionalIndicator(prev->cp)) {
                attach(true);
                continue;
            }
            if (IsCombiningMark(cp) && prev) {
                attach(prev->emoji || textHas(cp));
                continue;
            }
            TextCluster c;
            c.cp = cp == '\t' ? ' ' : cp;
            AppendUtf8(c.utf8, c.cp);
            c.codepoints = 1;
            c.color = run.color;
            c.emoji = cp >= 0x80 && emojiHas(cp) && (!textHas(cp) || HasEmojiPresentation(cp));
            c.space = c.cp == ' ' || c.cp == 0x3000;
            out.push_back(std::move(c));
        }
    }
    return out;
}

std::vector<bool> BreakOpportunities(const std::vector<TextCluster>& p) {
    std::vector<bool> can(p.size(), false);
    for (size_t i = 1; i < p.size(); ++i) {
        const TextCluster& cur = p[i];
        const TextCluster& prev = p[i - 1];
        if (cur.space || NoBreakBefore(cur.cp)) continue;
        if (prev.space) {
            // After spaces, unless they follow an opening mark ("« Bravo »" keeps "«" with its word).
            size_t k = i - 1;
            while (k > 0 && p[k].space) --k;
            can[i] = p[k].space || !NoBreakAfter(p[k].cp);
            continue;
        }
        if (NoBreakAfter(prev.cp)) continue;
        if (Breakable(prev) || Breakable(cur)) {
            can[i] = true;
            continue;
        }
        // "casse-tête" may break after its hyphen; "-50" may not.
        can[i] = prev.cp == '-' && i >= 2 && IsLetter(p[i - 2].cp) && IsLetter(cur.cp);
    }
    return can;
}

}  // namespace engine
