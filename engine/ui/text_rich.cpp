// Colour-tag parser: tokens first, then open and close tags paired, so an unpaired tag stays text.
#include "engine/ui/text_rich.h"

#include <cctype>
#include <utility>

namespace engine {
namespace {

// Turns a label string into coloured runs in stages. Tokenize cuts the input into text, opening
// and closing tokens, and ParseRichText first marks the tags that have a partner, then walks the
// tokens again with a stack of colours to build the runs. ParseColorValue judges a tag's value, so
// a bad colour already fails in ReadTag and its characters become text. Each token keeps its
// source characters, so the tokens' texts joined together give back the input.
struct NamedColor {
    const char* name;
    uint32_t rgb;
};

// The names label texts may use; the values are the usual web ones, with green the dark #008000
// as in the web table (lime is the bright one).
constexpr NamedColor kNamedColors[] = {
    {"white", 0xffffff},    {"black", 0x000000},  {"red", 0xff0000},    {"green", 0x008000},
    {"blue", 0x0000ff},     {"yellow", 0xffff00}, {"orange", 0xffa500}, {"gray", 0x808080},
    {"grey", 0x808080},     {"cyan", 0x00ffff},   {"aqua", 0x00ffff},   {"magenta", 0xff00ff},
    {"fuchsia", 0xff00ff},  {"purple", 0x800080}, {"brown", 0xa52a2a},  {"pink", 0xffc0cb},
    {"gold", 0xffd700},     {"lime", 0x00ff00},   {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},    {"teal", 0x008080},   {"silver", 0xc0c0c0}, {"lightblue", 0xadd8e6},
    {"darkblue", 0x0000a0},
};

// tolower is undefined for negative values other than EOF, so a char above 0x7f must pass through
// unsigned char first.
std::string Lower(std::string s) {
    for (char& c : s) c = (char)std::tolower((unsigned char)c);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = (char)std::tolower((unsigned char)c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

enum class TokenKind { Text, Open, Close };

struct Token {
    TokenKind kind;
    std::string text;  // the source characters (what a literal shows)
    Color color;       // for Open
    // Set by ParseRichText when both halves are found; a tag still false then is output as its
    // source text.
    bool paired = false;
};

// Recognises "<color=VALUE>" or "</color>" starting at text[pos] == '<'. A tag holds no '<', so
// the search stops at the next '<' as well as at '>': scanning to a far '>' from every '<' made
// a long run of '<' quadratic.
std::optional<Token> ReadTag(const std::string& text, size_t pos) {
    size_t close = text.find_first_of("<>", pos + 1);
    if (close == std::string::npos || text[close] == '<') return std::nullopt;
    std::string inner = text.substr(pos + 1, close - pos - 1);
    std::string whole = text.substr(pos, close - pos + 1);
    if (Lower(inner) == "/color") return Token{TokenKind::Close, whole, {}};
    // "color=" is six characters, so an inner text of six or fewer has no value to read.
    if (inner.size() <= 6 || Lower(inner.substr(0, 6)) != "color=") return std::nullopt;
    std::string value = inner.substr(6);
    // The size check keeps a lone quote from matching itself as both ends, which would make size()
    // - 2 wrap around.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    std::optional<Color> color = ParseColorValue(value);
    if (!color) return std::nullopt;
    return Token{TokenKind::Open, whole, *color};
}

std::vector<Token> Tokenize(const std::string& text) {
    std::vector<Token> tokens;
    auto addText = [&](const std::string& s) {
        if (s.empty()) return;
        // A refused tag arrives in pieces, "<b>" as "<" and then "b>", and joins the text before
        // it here.
        if (!tokens.empty() && tokens.back().kind == TokenKind::Text)
            tokens.back().text += s;
        else
            tokens.push_back({TokenKind::Text, s, {}});
    };
    size_t pos = 0;
    while (pos < text.size()) {
        size_t lt = text.find('<', pos);
        if (lt == std::string::npos) {
            addText(text.substr(pos));
            break;
        }
        addText(text.substr(pos, lt - pos));
        if (std::optional<Token> tag = ReadTag(text, lt)) {
            // The length is read before the move below takes the token's text away.
            pos = lt + tag->text.size();
            tokens.push_back(std::move(*tag));
        } else {
            addText("<");
            // Steps over the '<' alone, so a good tag further on is still found: in
            // "<color=yellow<color=red>" the second one is read.
            pos = lt + 1;
        }
    }
    return tokens;
}

}  // namespace

std::optional<Color> ParseColorValue(const std::string& value) {
    if (!value.empty() && value[0] == '#') {
        size_t n = value.size() - 1;
        if (n != 6 && n != 8) return std::nullopt;
        // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" fills 255, 128, 0
        // and leaves the last byte.
        uint8_t bytes[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < n / 2; ++i) {
            int hi = HexDigit(value[1 + 2 * i]), lo = HexDigit(value[2 + 2 * i]);
            if (hi < 0 || lo < 0) return std::nullopt;
            bytes[i] = (uint8_t)(hi * 16 + lo);
        }
        return Color{bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
    }
    std::string name = Lower(value);
    for (const NamedColor& c : kNamedColors)
        if (name == c.name) return Color::RGB(c.rgb);
    return std::nullopt;
}

std::vector<RichRun> ParseRichText(const std::string& text, Color baseColor) {
    std::vector<Token> tokens = Tokenize(text);
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == TokenKind::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == TokenKind::Close && !open.empty()) {
            // A close takes the innermost open tag still waiting, so pairs nest and an extra open
            // tag on the outside stays unpaired.
            tokens[i].paired = tokens[open.back()].paired = true;
            open.pop_back();
        }
    }
    std::vector<RichRun> runs;
    // The base colour sits at the bottom and is not popped, because each paired close follows its
    // own paired open.
    std::vector<Color> stack{baseColor};
    for (const Token& t : tokens) {
        if (t.paired && t.kind == TokenKind::Open) {
            stack.push_back(t.color);
        } else if (t.paired && t.kind == TokenKind::Close) {
            stack.pop_back();
        } else if (!t.text.empty()) {
            if (!runs.empty() && runs.back().color == stack.back())
                runs.back().text += t.text;
            else
                runs.push_back({t.text, stack.back()});
        }
    }
    return runs;
}

}  // namespace engine
