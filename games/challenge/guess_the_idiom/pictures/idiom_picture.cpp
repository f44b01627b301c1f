// Draws idiom pictures: background and shapes as meshes, emoji and text as scaled glyph textures,
// all through a software renderer at twice the size and then averaged down for smooth edges.
#include "games/challenge/guess_the_idiom/pictures/idiom_picture.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "games/challenge/guess_the_idiom/pictures/idiom_pictures.h"
#include "games/challenge/guess_the_idiom/pictures/picture_painter.h"

namespace GuessTheIdiom {

namespace {

// Drawing at twice the size and averaging 2x2 blocks smooths mesh edges, which the software
// renderer does not antialias. Past this size the picture is already large enough not to need it.
constexpr int kSupersample = 2;
constexpr int kMaxSupersampledSide = 2400;

// The first code point of a UTF-8 string (0 when there is none or it is malformed).
Uint32 FirstCodepoint(const std::string& s) {
    if (s.empty()) return 0;
    auto b = [&](size_t i) { return Uint32(static_cast<unsigned char>(s[i])); };
    Uint32 c = b(0);
    if (c < 0x80) return c;
    // Sorts the lead byte by how many continuation bytes follow it. 0x80 to 0xbf is a continuation
    // byte, which cannot start a character, so it gives -1 and is refused on the next line, as is
    // a string cut short.
    int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : -1;
    if (extra < 0 || s.size() < size_t(extra) + 1) return 0;
    // The mask keeps only the payload bits of the lead byte. For F0 9F 90 84, extra is 3 and the
    // mask is 0x07, leaving 0; the loop then adds six bits a byte: 0x1f, 0x7d0, 0x1f404.
    Uint32 cp = c & (0x3f >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((b(i) & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (b(i) & 0x3f);
    }
    return cp;
}

// Averages each 2x2 block of `src` (ARGB8888, twice the size of the result) into one pixel.
SDL_Surface* Downsample(SDL_Surface* src, int factor) {
    int side = src->w / factor;
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) return nullptr;
    const int n = factor * factor;
    for (int y = 0; y < side; ++y) {
        // The pitch is in bytes and may exceed the width of the pixels, so rows are found on a
        // byte pointer before the cast.
        Uint32* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch);
        for (int x = 0; x < side; ++x) {
            Uint32 sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                const Uint32* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                                   (y * factor + dy) * src->pitch);
                for (int dx = 0; dx < factor; ++dx) {
                    Uint32 p = in[x * factor + dx];
                    for (int c = 0; c < 4; ++c) sum[c] += (p >> (c * 8)) & 0xff;
                }
            }
            Uint32 p = 0;
            // Adding half of n rounds to nearest instead of down: channel values 10, 10, 11, 11
            // sum to 42, and (42 + 2) / 4 gives 11. The result cannot pass 255, so no channel
            // spills into its neighbour.
            for (int c = 0; c < 4; ++c) p |= ((sum[c] + n / 2) / n) << (c * 8);
            out[x] = p | 0xff000000u;  // pictures are opaque
        }
    }
    return dst;
}

// Draws one picture onto one renderer and owns the emoji textures made for it. It keeps references
// to the picture and the fonts, so both must outlive it, and it must be destroyed before the
// renderer its textures belong to.
class PictureRenderer {
  public:
    PictureRenderer(const IdiomPicture& picture, const PictureFonts& fonts, SDL_Renderer* renderer,
                    float side)
        : mPicture(picture), mFonts(fonts), mRenderer(renderer), mSide(side), mPainter(renderer, side) {}

    ~PictureRenderer() {
        // Entries can be null, because Glyph also stores its failures.
        for (auto& [text, texture] : mGlyphs) {
            if (texture) SDL_DestroyTexture(texture);
        }
    }

    void Draw() {
        mPainter.FillBackground(mPicture.mBackground);
        // List order is stacking order: a later element paints over an earlier one.
        for (const Element& e : mPicture.mElements) DrawElement(e);
        // SDL may queue drawing commands; presenting carries them out, so that the target surface
        // holds the finished picture when RenderPicture reads it.
        SDL_RenderPresent(mRenderer);
    }

  private:
    void DrawElement(const Element& e) {
        switch (e.mKind) {
            case ElementKind::Emoji:
                DrawEmoji(e);
                return;
            case ElementKind::Text:
                DrawText(e);
                return;
            case ElementKind::Circle:
                mPainter.FillCircle(e.mX, e.mY, e.mSize, e.mColor, e.mOpacity);
                return;
            case ElementKind::Rect:
                // A rectangle with no height of its own is a square of side mSize.
                mPainter.FillRect(e.mX, e.mY, e.mSize, e.mHeight > 0 ? e.mHeight : e.mSize, e.mRadius,
                                  e.mRotation, e.mColor, e.mColor2, e.mOpacity);
                return;
            case ElementKind::Line:
                mPainter.StrokeLine(e.mX, e.mY, e.mX2, e.mY2, e.mSize, e.mColor, e.mOpacity);
                return;
            case ElementKind::Arrow:
                mPainter.StrokeArrow(e.mX, e.mY, e.mX2, e.mY2, e.mSize, e.mColor, e.mOpacity);
                return;
            case ElementKind::Triangle:
                mPainter.FillTriangle({e.mX, e.mY}, {e.mX2, e.mY2}, {e.mX3, e.mY3}, e.mColor, e.mColor2,
                                      e.mOpacity);
                return;
        }
    }

    void Warn(const char* what, const std::string& text) {
        std::fprintf(stderr, "RenderIdiomPicture: picture %s: %s \"%s\", skipped\n", mPicture.mId.c_str(),
                     what, text.c_str());
    }

    // The glyph's texture, rendered once per picture whatever the number of copies.
    SDL_Texture* Glyph(const std::string& text) {
        auto found = mGlyphs.find(text);
        if (found != mGlyphs.end()) return found->second;
        SDL_Texture* texture = nullptr;
        Uint32 first = FirstCodepoint(text);
        // FirstCodepoint gives 0 for empty or malformed text, which therefore never reaches the
        // font. Only the first code point is looked up, so a joined sequence is accepted on the
        // strength of its first emoji.
        if (first == 0 || !TTF_GlyphIsProvided32(mFonts.mEmoji, first)) {
            Warn("the emoji font has no glyph for", text);
        } else if (SDL_Surface* s =
                       TTF_RenderUTF8_Blended(mFonts.mEmoji, text.c_str(), {255, 255, 255, 255})) {
            texture = SDL_CreateTextureFromSurface(mRenderer, s);
            SDL_FreeSurface(s);
        } else {
            Warn("could not draw emoji", text);
        }
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
        // A failure is stored as null too, so an emoji that cannot be drawn is tried and reported
        // once per picture, not once per copy.
        mGlyphs[text] = texture;
        return texture;
    }

    // Draws a texture centred on the element's position. Positions are fractions of the side while
    // width and height are pixels: with mX 0.5, a side of 1120 and a width of 448, the left edge
    // is 560 - 224 = 336.
    void Blit(SDL_Texture* texture, const Element& e, float width, float height) {
        SDL_FRect dst{e.mX * mSide - width / 2, e.mY * mSide - height / 2, width, height};
        SDL_Color tint = ToColor(e.mColor, e.mOpacity);
        // The modulation multiplies the texture's colours, so white leaves them unchanged. It
        // stays set on the texture, and copies of an emoji share one, so it has to be set for each
        // element.
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_RenderCopyExF(mRenderer, texture, nullptr, &dst, e.mRotation, nullptr,
                          e.mFlip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }

    void DrawEmoji(const Element& e) {
        SDL_Texture* texture = Glyph(e.mText);
        if (!texture) return;
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        if (w <= 0 || h <= 0) return;
        // An emoji's size is its width as a fraction of the side, and the height follows the
        // bitmap's proportions: 0.4 of 1120 is 448 px wide, and a 100 x 50 bitmap would be 224 px
        // high.
        float width = e.mSize * mSide;
        Blit(texture, e, width, width * float(h) / float(w));
    }

    void DrawText(const Element& e) {
        if (!mFonts.mText) {
            Warn("no text font for", e.mText);
            return;
        }
        if (e.mText.empty()) return;
        TTF_Font* font = mFonts.mText;
        // The font is the caller's and may arrive with an outline set. That is remembered, cleared
        // for the fill, and put back before the first return that follows.
        int previousOutline = TTF_GetFontOutline(font);
        TTF_SetFontOutline(font, 0);
        SDL_Surface* fill = TTF_RenderUTF8_Blended(font, e.mText.c_str(), ToColor(e.mColor));
        // The outline is a fraction of the font's line height, in font pixels, so it scales along
        // with the text: 0.05 of a 180 px line is 9 px.
        int outline = int(std::lround(e.mOutlineWidth * TTF_FontHeight(font)));
        // Stays an alias of fill unless an outlined surface is made, hence the comparison before
        // freeing below. If the outline cannot be rendered, the plain text is still drawn.
        SDL_Surface* combined = fill;
        if (fill && outline > 0) {
            TTF_SetFontOutline(font, outline);
            SDL_Surface* back = TTF_RenderUTF8_Blended(font, e.mText.c_str(), ToColor(e.mOutline));
            if (back) {
                // The outlined rendering extends beyond the plain one by the outline on each side,
                // so this offset lays the fill in its middle.
                SDL_Rect at{outline, outline, fill->w, fill->h};
                SDL_BlitSurface(fill, nullptr, back, &at);
                combined = back;
            }
        }
        TTF_SetFontOutline(font, previousOutline);
        if (!fill) {
            Warn("could not draw text", e.mText);
            return;
        }
        // The size is the height of a digit, and the digits (not the line box with its room for
        // accents and descenders) are what gets centred on the element's position.
        int minY = 0, maxY = 0;
        float digit = 0, digitMiddle = 0;
        if (TTF_GlyphMetrics32(font, '0', nullptr, nullptr, &minY, &maxY, nullptr) == 0 && maxY > minY) {
            digit = float(maxY - minY);
            // Measured down from the top of the line box: with an ascent of 100 and a digit
            // reaching from 0 to 70 above the baseline, the middle is at 100 - 35 = 65.
            digitMiddle = float(TTF_FontAscent(font)) - float(maxY + minY) / 2;
        } else {
            // Without usable metrics for '0', the digit height is estimated from the line box and
            // the box itself is centred.
            digit = 0.55f * float(fill->h);
            digitMiddle = float(fill->h) / 2;
        }
        float scale = e.mSize * mSide / digit;
        if (SDL_Texture* texture = SDL_CreateTextureFromSurface(mRenderer, combined)) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            // A copy, since the element is const and Blit reads position, tint, opacity, rotation
            // and flip from it.
            Element placed = e;
            placed.mColor = 0xffffff;  // the colours are in the surface already
            // Rotation turns about the box centre; the nudge that centres the digits is small
            // enough for that not to show.
            placed.mY -= (digitMiddle - float(fill->h) / 2) * scale / mSide;
            Blit(texture, placed, float(combined->w) * scale, float(combined->h) * scale);
            SDL_DestroyTexture(texture);
        }
        if (combined != fill) SDL_FreeSurface(combined);
        SDL_FreeSurface(fill);
    }

    const IdiomPicture& mPicture;
    const PictureFonts& mFonts;
    SDL_Renderer* mRenderer;
    float mSide;
    PicturePainter mPainter;
    std::map<std::string, SDL_Texture*> mGlyphs;
};

}  // namespace

// Draws on a work surface, enlarged when supersampling applies, and hands over either that surface
// or its reduced copy. Each failure path frees what was made before it.
SDL_Surface* RenderPicture(const IdiomPicture& picture, int sizePx, const PictureFonts& fonts) {
    if (sizePx < 1) {
        std::fprintf(stderr, "RenderIdiomPicture: picture %s: size %d is not a positive size\n",
                     picture.mId.c_str(), sizePx);
        return nullptr;
    }
    if (!fonts.mEmoji) {
        std::fprintf(stderr, "RenderIdiomPicture: picture %s: no emoji font given\n", picture.mId.c_str());
        return nullptr;
    }
    // The limit applies to the enlarged side: 560 is drawn at 1120 and 1200 at exactly 2400, while
    // 1500 would need 3000 and is drawn directly.
    int factor = sizePx * kSupersample <= kMaxSupersampledSide ? kSupersample : 1;
    int side = sizePx * factor;
    SDL_Surface* work = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!work) {
        std::fprintf(stderr, "RenderIdiomPicture: picture %s: no surface of %d px: %s\n", picture.mId.c_str(),
                     side, SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(work, nullptr, SDL_MapRGBA(work->format, 0, 0, 0, 255));
    // Glyph textures get linear filtering through their own scale mode rather than the global
    // SDL_HINT_RENDER_SCALE_QUALITY, which belongs to the engine.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(work);
    if (!renderer) {
        std::fprintf(stderr, "RenderIdiomPicture: picture %s: no software renderer: %s\n",
                     picture.mId.c_str(), SDL_GetError());
        SDL_FreeSurface(work);
        return nullptr;
    }
    {
        // The inner scope ends the drawing, and with it the cached textures, before the renderer
        // is destroyed.
        PictureRenderer drawing(picture, fonts, renderer, float(side));
        drawing.Draw();
    }
    SDL_DestroyRenderer(renderer);
    // At factor 1 the work surface is itself the result and passes to the caller, so it must not
    // be freed here.
    if (factor == 1) return work;
    SDL_Surface* result = Downsample(work, factor);
    SDL_FreeSurface(work);
    if (!result) {
        std::fprintf(stderr, "RenderIdiomPicture: picture %s: no surface of %d px\n", picture.mId.c_str(),
                     sizePx);
    }
    return result;
}

SDL_Surface* RenderIdiomPicture(const std::string& id, int sizePx, const PictureFonts& fonts) {
    const IdiomPicture* picture = FindIdiomPicture(id);
    if (!picture) {
        std::fprintf(stderr, "RenderIdiomPicture: unknown picture id \"%s\"\n", id.c_str());
        return nullptr;
    }
    return RenderPicture(*picture, sizePx, fonts);
}

}  // namespace GuessTheIdiom
