#include "runtime/sdl/image_png.h"

#include <cstdint>
#include <optional>

#include "runtime/core/art.h"
#include "runtime/core/printable.h"
#include "runtime/sdl/image_library.h"

namespace rt::sdl {
namespace {

struct PictureSize {
  uint32_t width = 0, height = 0;
};

// A PNG file opens with its signature, then its header chunk: the chunk's length, "IHDR", and the
// width and height as four-byte numbers, most significant byte first.
std::optional<PictureSize> headerSize(std::string_view file) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1A\n", 8);
  if (file.size() < 24 || file.substr(0, 8) != kSignature || file.substr(12, 4) != "IHDR") return std::nullopt;
  const auto number = [&](size_t at) {
    uint32_t n = 0;
    for (size_t i = at; i < at + 4; ++i) n = n << 8 | static_cast<unsigned char>(file[i]);
    return n;
  };
  return PictureSize{number(16), number(20)};
}

std::string cannotDecode(const png_image& image) { return "cannot be decoded: " + printable(image.message); }

}  // namespace

SurfaceHandle decodePng(const ImageLibrary& library, std::string_view file, std::string& error) {
  const std::optional<PictureSize> size = headerSize(file);
  if (!size) {
    error = "is not a PNG picture";
    return nullptr;
  }
  const uint64_t pixels = uint64_t{size->width} * size->height;
  if (pixels == 0 || pixels > kArtPicturePixelLimit) {
    error = "holds " + std::to_string(size->width) + " x " + std::to_string(size->height) +
            " pixels: expected from 1 to " + std::to_string(kArtPicturePixelLimit);
    return nullptr;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // The header again, as libpng reads it (it checks what the size above does not).
  if (library.pngBeginRead(&image, file.data(), file.size()) == 0) {
    error = cannotDecode(image);
    return nullptr;
  }
  image.format = PNG_FORMAT_RGBA;
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height),
                                                       32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    library.pngFree(&image);
    error = std::string("cannot be decoded: ") + SDL_GetError();
    return nullptr;
  }
  // Rows of four bytes a pixel, one after the other as the surface lays them out.
  if (library.pngFinishRead(&image, nullptr, surface->pixels, surface->pitch, nullptr) == 0) {
    error = cannotDecode(image);
    return nullptr;
  }
  return surface;
}

}  // namespace rt::sdl
