// Build tool: rasterises the app icon's SVG to a square PNG with the same SVG rasteriser the
// engine draws its art with, so the installed bitmaps match what the app shows.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: zorvi_icon_png ICON.svg SIZE OUT.png\n");
        return 2;
    }
    int size = std::atoi(argv[2]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "zorvi_icon_png: SIZE must be 16 to 1024, not %s\n", argv[2]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream svg;
    svg << in.rdbuf();
    std::string text = svg.str();
    if (!in || text.empty()) {
        std::fprintf(stderr, "zorvi_icon_png: cannot read %s\n", argv[1]);
        return 1;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), (int)text.size());
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    if (!s || s->w != size || s->h != size) {
        std::fprintf(stderr, "zorvi_icon_png: %s does not rasterise at %d px: %s\n", argv[1], size,
                     IMG_GetError());
        return 1;
    }
    int rc = IMG_SavePNG(s, argv[3]);
    SDL_FreeSurface(s);
    if (rc != 0) {
        std::fprintf(stderr, "zorvi_icon_png: cannot write %s: %s\n", argv[3], IMG_GetError());
        return 1;
    }
    return 0;
}
