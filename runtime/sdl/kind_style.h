#pragma once
// The greybox colour of each kind of symbol, so that a person tells screens, rooms, hotspots
// and the rest apart at a glance.
#include <SDL.h>

#include <string_view>

namespace rt::sdl {

struct KindStyle {
  SDL_Color fill;     // drawn with its alpha over what lies below
  SDL_Color outline;  // opaque
  SDL_Color caption;  // readable on the fill
};

// Known kinds: screen, room, hotspot, zoom, button, item, panel, dialog; any other kind (or
// none) gets a neutral grey.
KindStyle styleOf(std::string_view kind);

}  // namespace rt::sdl
