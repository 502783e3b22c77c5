/*
 * Starts SDL and then the font library, noting each success in a flag, so that the destructor
 * stops only what this session started, in reverse order.
 */
#include <SDL_ttf.h>

#include "runtime/sdl/sdl_handles.h"

namespace rt::sdl {

SdlSession::SdlSession(Uint32 subsystems) : subsystems_(subsystems) {
  if (SDL_InitSubSystem(subsystems) != 0) {
    error_ = std::string("cannot start SDL: ") + SDL_GetError();
    return;
  }
  sdl_ = true;
  if (TTF_Init() != 0) {
    error_ = std::string("cannot start the font library: ") + TTF_GetError();
    return;
  }
  fonts_ = true;
}

SdlSession::~SdlSession() {
  if (fonts_) TTF_Quit();
  if (sdl_) SDL_QuitSubSystem(subsystems_);
}

}  // namespace rt::sdl
