#include "runtime/sdl/image_library.h"

#include <SDL_image.h>
#include <dlfcn.h>

#include <mutex>

namespace rt::sdl {
namespace {

// The files of the libraries that the build's SDL_image.h and png.h belong to.
constexpr const char* kImageFile = "libSDL2_image-2.0.so.0";
constexpr const char* kPngFile = "libpng16.so.16";

struct Loaded {
  ImageLibrary library{};
  std::string error;  // empty when they loaded
};

// A library, kept for the rest of the run (SDL itself may still call into it); null, with why and
// the Debian package that brings it, when it cannot be loaded.
void* open(const char* file, const char* what, const char* package, std::string& error) {
  void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    error = std::string("cannot load ") + what + " (" + dlerror() + "); it comes with Debian's package " + package;
  }
  return handle;
}

template <typename Function>
bool find(void* handle, const char* file, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (function == nullptr) error = std::string(file) + " has no " + name;
  return function != nullptr;
}

Loaded load() {
  Loaded loaded;
  ImageLibrary& l = loaded.library;
  std::string& error = loaded.error;
  static_assert(std::is_same_v<decltype(&IMG_SavePNG), decltype(l.savePng)>);
  void* image = open(kImageFile, "SDL's image library", "libsdl2-image-2.0-0", error);
  if (image == nullptr || !find(image, kImageFile, "IMG_SavePNG", l.savePng, error)) return loaded;
  void* png = open(kPngFile, "libpng", "libpng16-16", error);
  if (png != nullptr && find(png, kPngFile, "png_image_begin_read_from_memory", l.pngBeginRead, error) &&
      find(png, kPngFile, "png_image_finish_read", l.pngFinishRead, error)) {
    find(png, kPngFile, "png_image_free", l.pngFree, error);
  }
  return loaded;
}

}  // namespace

const ImageLibrary* ImageLibrary::get(std::string& error) {
  static std::once_flag once;
  static Loaded loaded;
  std::call_once(once, [] { loaded = load(); });
  error = loaded.error;
  return loaded.error.empty() ? &loaded.library : nullptr;
}

}  // namespace rt::sdl
