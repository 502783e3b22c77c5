#pragma once
// SDL's image library, loaded at the first picture drawn or screenshot written: the greybox art
// has no pictures, and the library brings the codecs of four picture formats with it.
#include <SDL.h>

#include <string>

namespace rt::sdl {

struct ImageLibrary {
  SDL_Texture* (*loadTexture)(SDL_Renderer* renderer, SDL_RWops* source, int freeSource);
  int (*savePng)(SDL_Surface* surface, const char* file);

  // The library, loaded once in a run; null when it cannot be, with the reason in `error`.
  static const ImageLibrary* get(std::string& error);
};

}  // namespace rt::sdl
