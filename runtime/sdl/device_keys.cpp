/*
 * Folds each keyboard key and its system counterpart into one DeviceKey; an empty result makes
 * AppEvents::keyDown deliver nothing.
 */
#include "runtime/sdl/device_keys.h"

namespace rt::sdl {

std::optional<DeviceKey> deviceKeyFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return DeviceKey::Back;
    case SDLK_F1:
    case SDLK_MENU: return DeviceKey::Menu;
    case SDLK_F3:
    case SDLK_AC_SEARCH: return DeviceKey::Search;
    default: return std::nullopt;
  }
}

}  // namespace rt::sdl
