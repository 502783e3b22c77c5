#pragma once
// The greybox colour of each kind of symbol, so that a person tells screens, rooms, hotspots
// and the rest apart at a glance.
#include <SDL.h>

#include <cstdint>
#include <string_view>

namespace rt::sdl {

struct KindStyle {
  SDL_Color fill;     // drawn with its alpha over what lies below
  SDL_Color outline;  // opaque
  SDL_Color caption;  // readable on the fill
};

// Known kinds: screen, room, hotspot, zoom, button, item, panel, dialog; any other kind (or
// none) gets a neutral grey. A hotspot that takes no tap now (`armed` false: done, or not open
// yet) is muted, so that the spots a player can open stand out.
KindStyle styleOf(std::string_view kind, bool armed = true);

// A colour of the art (0xRRGGBBAA).
SDL_Color colourOf(uint32_t rgba);
// The caption colour readable on a fill.
SDL_Color captionOn(SDL_Color fill);

}  // namespace rt::sdl
