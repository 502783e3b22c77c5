// Fuzzes the art loader with arbitrary text. Each input is read twice: as a whole manifest, and
// as the symbols of a manifest whose stage and root are sound, so that mutations reach the symbol
// and placement checks without first having to get the stage right. Either the library loads and
// holds what the clip runtime relies on, or there is an error naming the file that quotes the
// input as one line of printable text. The loader's JSON reader is also held against a second,
// independent one: both take the same texts as JSON, but for what it refuses on purpose.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "runtime/core/art.h"
#include "runtime/core/json_document.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace fs = std::filesystem;
using escape::fuzz::require;

constexpr const char* kManifestName = "fuzz.json";
constexpr const char* kPartName = "part.json";

// A part file that manifests may include: the root the wrapped inputs name and two symbols for
// their placements to use.
constexpr const char* kPart = R"({
  "sounds": {"Button": "sounds/button.wav"},
  "symbols": {
    "Root": {"kind": "screen", "frames": 2, "labels": {"a1": 1, "a2": 2}, "stops": [1, 2]},
    "Button": {"kind": "button", "frames": 2, "stops": [1],
               "children": [{"name": "caption", "text": "Play", "fontSize": 12, "w": 60, "h": 20}]},
    "Spot": {"kind": "hotspot"}
  }
})";

constexpr std::string_view kWrapperHead =
    R"({"stage": {"width": 800, "height": 480, "frameRate": 30}, "root": "Root", "include": ["part.json"], "symbols": )";
constexpr std::string_view kWrapperTail = "}";

// The directory included files are read from, made once per process and removed at its end.
class ArtDirectory {
 public:
  ArtDirectory() : dir_(fs::temp_directory_path() / ("escape-fuzz-art-" + std::to_string(getpid()))) {
    fs::create_directories(dir_);
    std::ofstream(dir_ / kPartName) << kPart;
  }
  ~ArtDirectory() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  const fs::path& path() const { return dir_; }

 private:
  fs::path dir_;
};

const fs::path& artDirectory() {
  static const ArtDirectory dir;
  return dir.path();
}

void checkLibrary(const rt::ArtLibrary& art) {
  require(art.stageWidth >= 1 && art.stageHeight >= 1, "a loaded stage has a size");
  require(art.find(art.root) != nullptr, "the root symbol of a loaded library exists");
  for (const auto& [name, symbol] : art.symbols) {
    require(symbol.frames >= 1, "symbol " + name + " has frames");
    for (const auto& [label, frame] : symbol.labels) {
      require(frame >= 1 && frame <= symbol.frames, "label " + label + " of " + name + " is on its timeline");
    }
    for (const rt::Placement& p : symbol.children) {
      require(p.first >= 1 && p.first <= p.last && p.last <= symbol.frames,
              "child " + p.name + " of " + name + " spans frames of its parent");
      require(p.text || art.find(p.symbol) != nullptr, "child " + p.name + " of " + name + " names a known symbol");
    }
  }
}

void compareReaders(std::string_view input) {
  // The other reader takes a zero byte for the end of the text: both read up to the first one.
  const std::string_view text = input.substr(0, input.find('\0'));
  const rt::json::Document doc(text);
  const bool json = nlohmann::json::accept(text.begin(), text.end());
  if (doc.ok() == json) return;
  // Refused on purpose: values nested deeper than the reader descends, numbers that no double
  // holds (the other reader makes 1e-400 a zero).
  const bool deliberate = doc.error().find("nested at most") != std::string::npos ||
                          doc.error().find("a number that a double holds") != std::string::npos;
  require(json && deliberate, doc.ok() ? "the art's JSON reader takes a text that is not JSON"
                                       : "the art's JSON reader refuses JSON: " + doc.error());
}

void load(std::string_view text) {
  const rt::ArtLoad result = rt::loadArtFromText(text, kManifestName, artDirectory());
  if (result.art) {
    checkLibrary(*result.art);
    return;
  }
  // The error starts with the manifest's name, or with the included file it is about.
  require(std::all_of(result.error.begin(), result.error.end(), [](char c) { return c >= 0x20 && c < 0x7F; }),
          "an error is one line of printable text");
  require(result.error.size() < 4000, "an error quotes the input cut short");
  const std::string file = result.error.substr(0, result.error.find(": "));
  std::error_code ec;
  const bool namesFile = file == kManifestName || fs::exists(file, ec);
  require(namesFile, "a rejected manifest has an error that starts with its file: " + result.error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  compareReaders(input);
  load(input);
  std::string wrapped;
  wrapped.reserve(kWrapperHead.size() + size + kWrapperTail.size());
  wrapped.append(kWrapperHead).append(input).append(kWrapperTail);
  load(wrapped);
  return 0;
}
