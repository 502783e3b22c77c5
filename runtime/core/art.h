#pragma once
// The art as data: a symbol library loaded from JSON files under art/.
//
// A manifest names the stage size and frame rate, the root symbol, the library sounds and the
// files that hold the symbols. A symbol is a timeline of frames (numbered from 1) with optional
// labels, the editor's stop actions, and child placements, each of which exists on a span of
// the symbol's frames.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

// The most a file of the art may hold: a manifest or an included file of symbols, and a picture or
// a sound. Each is far beyond what the game's own art needs.
inline constexpr size_t kArtFileLimit = size_t{8} << 20;
inline constexpr size_t kArtMediaLimit = size_t{32} << 20;
// The most pixels a picture of the art may hold: decoded, each takes four bytes (64 MiB at most,
// from a file that may be a thousand times smaller).
inline constexpr size_t kArtPicturePixelLimit = size_t{1} << 24;

// How large the art may be. A symbol's clips: the most that one instance of it may make at once,
// itself and, on its fullest frame, every child placed there with all that child makes in turn
// (children multiply, so that a small file could otherwise ask for more clips than memory holds).
// The art's entries: the symbols and child placements of all its files together.
struct ArtLimits {
  size_t symbolClips = 250'000;
  size_t entries = 1'000'000;
};

struct Placement {
  std::string name;           // instance name
  std::string symbol;         // symbol of the child; empty for a text field
  int first = 1, last = 1;    // frame span on the parent's timeline, inclusive
  double x = 0, y = 0;        // position in the parent
  double w = 0, h = 0;        // size of the area that takes taps and is drawn
  bool visible = true;
  std::optional<std::string> text;  // set for a text field
  double fontSize = 16;
  // A mask in the parent's coordinates: the child and everything below it are drawn, and take
  // taps, only inside it (the inventory panel shows one page of its content this way).
  std::optional<std::array<double, 4>> mask;
  // A text field's look (colours as 0xRRGGBBAA): its text colour, its background (none: the
  // greybox's default for a sized field) and whether its lines are centred in its area.
  std::optional<uint32_t> textColour, textFill;
  bool centred = false;

  bool holds(int frame) const { return frame >= first && frame <= last; }
};

struct Symbol {
  std::string name;
  std::string kind;  // what the greybox draws it as: screen, room, hotspot, zoom, button, item, ...
  int frames = 1;
  std::vector<std::pair<std::string, int>> labels;  // sorted by frame
  std::set<int> stops;                               // frames that carry the editor's stop action
  std::map<int, std::string> images;                 // frame -> picture file, relative to the art dir
  std::vector<Placement> children;                   // in depth order: later ones are drawn on top
  // The greybox look the art gives the symbol over its kind's colours (0xRRGGBBAA); a look
  // that changes with the frame is a child placed on those frames.
  std::optional<uint32_t> fill, outline;
  double outlineWidth = 0;  // 0: the greybox's thin outline

  std::optional<int> frameOf(std::string_view label) const;
};

// Looks symbols up by any kind of text without making a string of it.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct ArtLibrary {
  std::filesystem::path dir;
  int stageWidth = 0, stageHeight = 0;
  double frameRate = 30;
  std::string root;
  std::unordered_map<std::string, Symbol, NameHash, std::equal_to<>> symbols;
  std::map<std::string, std::filesystem::path> sounds;  // library sound name -> file

  const Symbol* find(std::string_view name) const;
};

struct ArtLoad {
  std::optional<ArtLibrary> art;
  std::string error;  // names the file, the JSON path and what was expected
};

// Loads a manifest file and the files it includes.
ArtLoad loadArt(const std::filesystem::path& manifest, const ArtLimits& limits = {});
// Loads a manifest given as text (fixtures, fuzzing); `file` names it in errors, and included
// files are looked up relative to `dir`.
ArtLoad loadArtFromText(std::string_view text, const std::string& file, const std::filesystem::path& dir = {},
                        const ArtLimits& limits = {});

}  // namespace rt
