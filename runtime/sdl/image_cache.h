#pragma once
// The art's pictures as textures, loaded once each. A picture that cannot be loaded is reported
// once in a run and drawn as the greybox.
#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>

namespace rt::sdl {

class ImageCache {
 public:
  ImageCache(SDL_Renderer* renderer, std::filesystem::path artDir);
  ~ImageCache();
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  // The picture of a file named relative to the art folder; null when it cannot be loaded or
  // its real path leads outside the art folder.
  SDL_Texture* get(const std::string& file);

 private:
  SDL_Texture* load(const std::string& file);

  SDL_Renderer* renderer_;
  std::filesystem::path dir_;
  std::map<std::string, SDL_Texture*> textures_;
};

}  // namespace rt::sdl
