// Line layout: clusters grouped into drawable pieces, greedy line filling at break opportunities.
#include "engine/ui/text_layout.h"

#include <bit>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/ui/text_chars.h"

namespace engine {
namespace {

// Beyond this a label would be a picture; it also keeps a bad size from asking FreeType for gigabytes.
constexpr int kMaxPixelSize = 2048;

struct Fonts {
    TTF_Font* text = nullptr;
    TTF_Font* emoji = nullptr;
    float emojiScale = 0;
};

int TextWidth(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Whole pixels, so that every piece starts on a pixel boundary and text stays crisp.
float EmojiWidth(const SDL_Surface* glyph, float scale) {
    return std::max(1.0f, std::round(glyph->w * scale));
}

// The pieces of clusters [b, e) of a paragraph, measured exactly as they will be drawn.
TextLine MakeLine(const std::vector<TextCluster>& p, size_t b, size_t e, const Fonts& f) {
    TextLine line;
    float x = 0;
    bool textOpen = false;  // the last piece is text still taking clusters; measured when closed
    auto closeText = [&] {
        if (!textOpen) return;
        line.pieces.back().width = (float)TextWidth(f.text, line.pieces.back().text);
        x += line.pieces.back().width;
        textOpen = false;
    };
    for (size_t i = b; i < e; ++i) {
        const TextCluster& c = p[i];
        const SDL_Surface* glyph = c.emoji ? FontLibrary::EmojiGlyph(c.utf8) : nullptr;
        if (glyph) {
            closeText();
            line.pieces.push_back({c.utf8, c.color, true, x, EmojiWidth(glyph, f.emojiScale)});
            x += line.pieces.back().width;
        } else if (textOpen && line.pieces.back().color == c.color) {
            line.pieces.back().text += c.utf8;
        } else {
            closeText();
            line.pieces.push_back({c.utf8, c.color, false, x, 0});
            textOpen = true;
        }
    }
    closeText();
    line.width = x;
    return line;
}

float Width(const std::vector<TextCluster>& p, size_t b, size_t e, const Fonts& f) {
    return MakeLine(p, b, e, f).width;
}

void BreakParagraph(const std::vector<TextCluster>& p, float maxWidth, const Fonts& f,
                    std::vector<TextLine>& out) {
    if (maxWidth <= 0 || p.empty()) {
        out.push_back(MakeLine(p, 0, p.size(), f));
        return;
    }
    std::vector<bool> can = BreakOpportunities(p);
    size_t lineStart = 0, lineEnd = 0, lineContentEnd = 0;
    bool lineOpen = false;
    size_t u = 0;
    while (u < p.size()) {
        // The unit [u, unitEnd) is what lies between two break opportunities; its trailing
        // spaces hang past the line's end and are not measured.
        size_t unitEnd = u + 1;
        while (unitEnd < p.size() && !can[unitEnd]) ++unitEnd;
        size_t contentEnd = unitEnd;
        while (contentEnd > u && p[contentEnd - 1].space) --contentEnd;
        if (lineOpen) {
            if (Width(p, lineStart, contentEnd, f) <= maxWidth) {
                lineEnd = unitEnd;
                lineContentEnd = contentEnd;
                u = unitEnd;
                continue;
            }
            out.push_back(MakeLine(p, lineStart, lineContentEnd, f));
        }
        lineStart = u;
        // A word wider than the whole line is cut between characters.
        while (contentEnd - lineStart > 1 && Width(p, lineStart, contentEnd, f) > maxWidth) {
            size_t k = lineStart + 1;
            while (k < contentEnd && Width(p, lineStart, k + 1, f) <= maxWidth) ++k;
            out.push_back(MakeLine(p, lineStart, k, f));
            lineStart = k;
        }
        lineEnd = unitEnd;
        lineContentEnd = contentEnd;
        lineOpen = true;
        u = unitEnd;
    }
    // Spaces the text itself ends with are kept: they were typed on purpose.
    out.push_back(MakeLine(p, lineStart, lineEnd, f));
}

}  // namespace

std::string TextLine::Text() const {
    std::string s;
    for (const TextPiece& piece : pieces) s += piece.text;
    return s;
}

TextLayout LayoutText(const std::string& text, const TextStyle& style, Color baseColor, float maxWidth) {
    TextLayout layout;
    int px = std::clamp(style.pixelSize, 1, kMaxPixelSize);
    Fonts f;
    f.text = FontLibrary::Get(style.face, px, style.bold);
    if (!f.text || text.empty()) return layout;
    f.emoji = FontLibrary::Emoji();
    f.emojiScale = (float)px / FontLibrary::kEmojiStrikeSize;

    std::vector<RichRun> runs =
        style.richText ? ParseRichText(text, baseColor) : std::vector<RichRun>{{text, baseColor}};
    GlyphCoverage coverage;
    coverage.text = [&](uint32_t cp) { return TTF_GlyphIsProvided32(f.text, cp) != 0; };
    if (f.emoji) coverage.emoji = [&](uint32_t cp) { return TTF_GlyphIsProvided32(f.emoji, cp) != 0; };
    std::vector<TextCluster> clusters = SplitClusters(runs, coverage);
    if (clusters.empty()) return layout;

    std::vector<TextCluster> paragraph;
    for (const TextCluster& c : clusters) {
        if (c.newline) {
            BreakParagraph(paragraph, maxWidth, f, layout.lines);
            paragraph.clear();
        } else {
            paragraph.push_back(c);
        }
    }
    BreakParagraph(paragraph, maxWidth, f, layout.lines);

    layout.ascent = (float)TTF_FontAscent(f.text);
    layout.lineStep = TTF_FontLineSkip(f.text) * style.lineSpacing;
    layout.emojiScale = f.emojiScale;
    layout.font = f.text;
    for (const TextLine& line : layout.lines) layout.width = std::max(layout.width, line.width);
    layout.height = std::max(0.0f, TTF_FontHeight(f.text) + (layout.lines.size() - 1) * layout.lineStep);
    return layout;
}

TextMetrics MeasureText(const std::string& text, const TextStyle& style, float maxWidth) {
    // Layouts ask for preferred sizes every frame; the answer only changes with the text, the
    // style, the width or the fonts.
    static std::unordered_map<std::string, TextMetrics> cache;
    static unsigned cacheGeneration = 0;
    if (cacheGeneration != FontLibrary::Generation()) {
        cache.clear();
        cacheGeneration = FontLibrary::Generation();
    }
    // Floats by their bits: printed, two widths a hair apart would share an entry.
    std::string key =
        Str(style.pixelSize, '|', style.bold, style.richText, (int)style.face, '|',
            std::bit_cast<uint32_t>(style.lineSpacing), '|', std::bit_cast<uint32_t>(maxWidth), '|', text);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    TextLayout layout = LayoutText(text, style, Color{}, maxWidth);
    TextMetrics m{layout.width, layout.height, (int)layout.lines.size()};
    if (cache.size() > 4096) cache.clear();
    cache.emplace(std::move(key), m);
    // The layout may have opened fonts for the first time, which counts as a change.
    cacheGeneration = FontLibrary::Generation();
    return m;
}

}  // namespace engine
