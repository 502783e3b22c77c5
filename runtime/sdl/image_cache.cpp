#include "runtime/sdl/image_cache.h"

#include <mutex>
#include <set>

#include "runtime/core/art.h"
#include "runtime/core/debug.h"
#include "runtime/core/file_read.h"
#include "runtime/core/printable.h"
#include "runtime/sdl/image_library.h"
#include "runtime/sdl/image_png.h"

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
  // Pictures belong to the art: one whose real path leads out of the art folder is refused, and
  // so is anything but a regular file.
  const std::filesystem::path path = dir_ / file;
  const FileRead read = readRegularFile(path, kArtMediaLimit, dir_);
  if (!read.text) {
    reportOnce(path.string(), "art picture " + printable(path.string()) + ": cannot be read: " + read.error);
    return nullptr;
  }
  std::string error;
  const ImageLibrary* images = ImageLibrary::get(error);
  if (!images) {
    reportOnce(path.string(), "art picture " + printable(path.string()) + ": cannot be loaded (" + error + ")");
    return nullptr;
  }
  SDL_Texture* texture = nullptr;
  if (const SurfaceHandle pixels = decodePng(*images, *read.text, error)) {
    texture = SDL_CreateTextureFromSurface(renderer_, pixels.get());
    if (!texture) error = std::string("cannot be drawn: ") + SDL_GetError();
  }
  if (!texture) reportOnce(path.string(), "art picture " + printable(path.string()) + ": " + error);
  return texture;
}

}  // namespace rt::sdl
