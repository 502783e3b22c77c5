#pragma once
// A picture of the art, a PNG file, decoded to pixels. Its size is read from its header and held
// against kArtPicturePixelLimit before anything is decoded, so that a small file cannot ask for
// more memory than that; every fault is one line, and libpng writes nothing of its own.
#include <string>
#include <string_view>

#include "runtime/sdl/sdl_handles.h"

namespace rt::sdl {

struct ImageLibrary;

// The picture in `file` (the file's bytes) as RGBA pixels; null, with what is wrong with it (one
// line, to follow the file's name: "is not a PNG picture", ...), when it cannot be had.
SurfaceHandle decodePng(const ImageLibrary& library, std::string_view file, std::string& error);

}  // namespace rt::sdl
