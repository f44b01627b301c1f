// Flat shapes for the idiom pictures (gradients, grounds, circles, rectangles, lines), drawn as
// triangle meshes so that one code path serves every renderer, the software one included.
#pragma once

#include <SDL.h>

#include <vector>

#include "games/challenge/guess_the_idiom/pictures/picture_model.h"

namespace GuessTheIdiom {

class PicturePainter {
  public:
    // side: the picture's side in pixels on the renderer's target; all shape coordinates given
    // to this class are fractions of it.
    PicturePainter(SDL_Renderer* renderer, float side);

    void FillBackground(const Background& background);
    void FillGround(const Ground& ground);
    void FillCircle(float x, float y, float diameter, Rgb color, float opacity);
    // A rectangle centred on (x, y), rotated clockwise by `degrees`, with rounded corners and a
    // vertical gradient from `top` to `bottom`.
    void FillRect(float x, float y, float width, float height, float radius, float degrees, Rgb top,
                  Rgb bottom, float opacity);
    // A triangle with a vertical gradient from `top` (at its highest point) to `bottom`.
    void FillTriangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, Rgb top, Rgb bottom, float opacity);
    void StrokeLine(float x1, float y1, float x2, float y2, float stroke, Rgb color, float opacity);
    void StrokeArrow(float x1, float y1, float x2, float y2, float stroke, Rgb color, float opacity);

  private:
    // Fills a convex polygon (fractions of the side) whose vertex colours are already set.
    void FillConvex(const std::vector<SDL_Vertex>& outline);
    void FillQuad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, SDL_Color ca, SDL_Color cb,
                  SDL_Color cc, SDL_Color cd);
    void FillHump(float centerX, float top, float curvature, Rgb color, Rgb bottom);
    SDL_Vertex Vertex(float x, float y, SDL_Color color) const;

    SDL_Renderer* mRenderer;
    float mSide;
};

// Colour helpers shared with the picture renderer.
SDL_Color ToColor(Rgb rgb, float opacity = 1);
Rgb MixRgb(Rgb a, Rgb b, float t);

}  // namespace GuessTheIdiom
