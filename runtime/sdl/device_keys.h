#pragma once
// The keyboard keys that stand for the device's back, menu and search keys.
#include <SDL.h>

#include <optional>

#include "runtime/services/lifecycle.h"

namespace rt::sdl {

// Escape or the system back key is back, F1 or the menu key is menu, F3 or the search key is
// search; every other key is none of them.
std::optional<DeviceKey> deviceKeyFor(SDL_Keycode key);

}  // namespace rt::sdl
