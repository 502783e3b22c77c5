#pragma once
// The picture libraries, loaded at the first picture drawn or screenshot written: the greybox art
// has no pictures. SDL's image library writes the screenshots (it brings the codecs of four
// picture formats with it); libpng reads the art's pictures, through its simplified reading, which
// keeps its faults in the image it reads instead of writing them to standard error.
#include <SDL.h>
#include <png.h>

#include <string>

namespace rt::sdl {

struct ImageLibrary {
  int (*savePng)(SDL_Surface* surface, const char* file);
  decltype(&png_image_begin_read_from_memory) pngBeginRead;
  decltype(&png_image_finish_read) pngFinishRead;
  decltype(&png_image_free) pngFree;

  // The libraries, loaded once in a run; null when they cannot be, with the reason in `error`.
  static const ImageLibrary* get(std::string& error);
};

}  // namespace rt::sdl
