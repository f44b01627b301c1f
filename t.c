/*
 * Draws t.svg into RGBA pixels and prints two alpha bytes, at column 0, row 0 and column 30, row
 * 20.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
int main(){ SDL_Init(0); SDL_RWops* rw=SDL_RWFromFile("t.svg","rb"); SDL_Surface* s=IMG_LoadSVG_RW(rw);
 SDL_Surface* c=SDL_ConvertSurfaceFormat(s,SDL_PIXELFORMAT_RGBA32,0); unsigned char* p=c->pixels;
 printf("corner alpha %d center alpha %d\n", p[3], p[(20*c->pitch)+30*4+3]); return 0;}
