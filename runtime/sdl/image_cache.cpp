#include "runtime/sdl/image_cache.h"

#include <SDL_image.h>

#include <mutex>
#include <set>

#include "runtime/core/debug.h"

namespace rt::sdl {

namespace {
// A faulty picture is reported once in a run, however many windows and screenshots draw it.
void reportOnce(const std::string& file, const std::string& line) {
  static std::mutex mutex;
  static std::set<std::string> reported;
  const std::lock_guard<std::mutex> lock(mutex);
  if (reported.insert(file).second) Debug::log(line);
}
}  // namespace

ImageCache::ImageCache(SDL_Renderer* renderer, std::filesystem::path artDir)
    : renderer_(renderer), dir_(std::move(artDir)) {}

ImageCache::~ImageCache() {
  for (auto& [file, texture] : textures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
}

SDL_Texture* ImageCache::get(const std::string& file) {
  auto it = textures_.find(file);
  if (it == textures_.end()) it = textures_.emplace(file, load(file)).first;
  return it->second;
}

SDL_Texture* ImageCache::load(const std::string& file) {
  const std::filesystem::path name(file);
  // Pictures belong to the art: a name that is absolute or climbs out of the art folder is refused.
  bool inside = !name.empty() && name.is_relative();
  for (const auto& part : name) inside = inside && part != "..";
  if (!inside) {
    reportOnce(file, "art picture '" + file + "': expected a file name inside the art folder " + dir_.string());
    return nullptr;
  }
  const std::filesystem::path path = dir_ / name;
  SDL_Texture* texture = IMG_LoadTexture(renderer_, path.string().c_str());
  if (!texture) reportOnce(path.string(), "art picture " + path.string() + ": cannot be loaded (" + IMG_GetError() + ")");
  return texture;
}

}  // namespace rt::sdl
