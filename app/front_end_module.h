#pragma once
// The desktop front end's module (escape_desktop.so, beside the program), loaded at the first
// call and kept for the rest of the run.
#include <string>

#include "runtime/sdl/front_end.h"

namespace escape::app {

// The front end; null when the module cannot be loaded, with the reason in `error`.
rt::sdl::FrontEnd* desktopFrontEnd(std::string& error);

}  // namespace escape::app
