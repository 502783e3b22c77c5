#pragma once
// Rendered texts as textures, kept while they are drawn so that a frame that shows the same
// captions and text fields as the last one renders no text at all. The font is opened once and
// set to each text's pixel size as it is rendered: one face serves every size, instead of a face
// (and its glyph caches) for each size the art uses.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace rt::sdl {

inline constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct TextImage {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
};

class TextCache {
 public:
  // An empty font path means the default font. TTF must be initialised while the cache lives.
  TextCache(SDL_Renderer* renderer, std::string fontPath);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Why no text can be drawn (the font did not open); empty when all is well.
  const std::string& error() const { return error_; }

  // A text at a pixel size in a colour, wrapped at `wrapWidth` pixels (0: only at line breaks).
  // Empty text, or no font, gives an image without texture.
  TextImage get(std::string_view text, int pixelSize, SDL_Color colour, int wrapWidth = 0);

  // Called after each drawing: once the cache has grown large, drops what that drawing did not use.
  void endDrawing();

 private:
  struct Entry {
    TextImage image;
    uint64_t lastUsed = 0;
  };
  // The font at that pixel size; null when it is not open.
  TTF_Font* font(int pixelSize);

  SDL_Renderer* renderer_;
  std::string fontPath_;
  std::string error_;
  TTF_Font* font_ = nullptr;
  int fontSize_ = 0;  // the size the font is set to
  std::map<std::string, Entry, std::less<>> entries_;
  uint64_t drawing_ = 1;
};

}  // namespace rt::sdl
