/*
 * Chooses a fill by kind and derives outline and caption from it, so the three colours stay
 * consistent.
 */
#include "runtime/sdl/kind_style.h"

#include <array>
#include <utility>

namespace rt::sdl {

namespace {

SDL_Color darker(SDL_Color c) {
  return {static_cast<Uint8>(c.r / 2), static_cast<Uint8>(c.g / 2), static_cast<Uint8>(c.b / 2), 255};
}

KindStyle style(SDL_Color fill) { return {fill, darker(fill), captionOn(fill)}; }

}  // namespace

SDL_Color captionOn(SDL_Color c) {
  // The weights add up to 1000, keeping the result within 0 to 255. The screen fill gives 81 and a
  // light caption, the armed hotspot 181 and a dark one; alpha is not counted.
  const int luminance = (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
  return luminance > 140 ? SDL_Color{20, 20, 20, 255} : SDL_Color{245, 245, 245, 255};
}

SDL_Color colourOf(uint32_t rgba) {
  // Each cast keeps the low byte: 0x11223344 shifted by 16 is 0x1122, giving green 0x22.
  return {static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16), static_cast<Uint8>(rgba >> 8),
          static_cast<Uint8>(rgba)};
}

KindStyle styleOf(std::string_view kind, bool armed) {
  // Must precede the table, whose hotspot entry would otherwise match.
  if (kind == "hotspot" && !armed) return style({120, 118, 108, 120});
  // Hotspots lie over their room, so they let it show through.
  static const std::array<std::pair<std::string_view, SDL_Color>, 8> kinds{{
      {"screen", {64, 84, 112, 255}},
      {"room", {86, 128, 88, 255}},
      {"hotspot", {232, 180, 60, 150}},
      {"zoom", {178, 166, 206, 255}},
      {"button", {66, 148, 214, 235}},
      {"item", {214, 112, 56, 235}},
      {"panel", {156, 152, 128, 235}},
      {"dialog", {226, 190, 178, 255}},
  }};
  for (const auto& [name, fill] : kinds) {
    if (name == kind) return style(fill);
  }
  return style({150, 150, 150, 220});
}

}  // namespace rt::sdl
