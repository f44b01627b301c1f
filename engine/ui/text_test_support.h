// Shared set-up of the text tests: SDL with the dummy video driver, SDL_ttf and the fonts.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/ui/text_layout.h"

namespace engine::testing {

class TextTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        if (!TTF_WasInit()) {
            ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        }
        FontLibrary::Init();
    }
};

// Where a surface has ink (alpha above a threshold), and what colour it is.
struct Ink {
    int pixels = 0;
    int minX = 0, minY = 0, maxX = -1, maxY = -1;
    float centreX() const { return (minX + maxX) / 2.0f; }
    float centreY() const { return (minY + maxY) / 2.0f; }
    int colourful = 0;  // inked pixels whose channels differ clearly (not white, grey or black)
};

inline Ink InkOf(const SDL_Surface* s, int alphaAbove = 64) {
    Ink ink;
    if (!s) return ink;
    ink.minX = s->w;
    ink.minY = s->h;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint32 v = *(const Uint32*)((const Uint8*)s->pixels + y * s->pitch + x * 4);
            Uint8 r, g, b, a;
            SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
            if (a <= alphaAbove) continue;
            ++ink.pixels;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
            if (std::max({r, g, b}) - std::min({r, g, b}) > 60) ++ink.colourful;
        }
    return ink;
}

}  // namespace engine::testing
