#include "runtime/sdl/image_library.h"

#include <SDL_image.h>
#include <dlfcn.h>

#include <mutex>

namespace rt::sdl {
namespace {

// The file of the library that the build's SDL_image.h belongs to.
constexpr const char* kLibraryFile = "libSDL2_image-2.0.so.0";

struct Loaded {
  ImageLibrary library{};
  std::string error;  // empty when it loaded
};

template <typename Function>
bool find(void* handle, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (function == nullptr) error = std::string(kLibraryFile) + " has no " + name;
  return function != nullptr;
}

Loaded load() {
  Loaded loaded;
  // Kept for the rest of the run: textures and SDL itself may still call into it.
  void* handle = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    loaded.error = std::string("cannot load SDL's image library (") + dlerror() +
                   "); it comes with Debian's package libsdl2-image-2.0-0";
    return loaded;
  }
  static_assert(std::is_same_v<decltype(&IMG_LoadTexture_RW), decltype(loaded.library.loadTexture)>);
  static_assert(std::is_same_v<decltype(&IMG_SavePNG), decltype(loaded.library.savePng)>);
  if (!find(handle, "IMG_LoadTexture_RW", loaded.library.loadTexture, loaded.error)) return loaded;
  find(handle, "IMG_SavePNG", loaded.library.savePng, loaded.error);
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
