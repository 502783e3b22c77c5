#include "runtime/core/art.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <functional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/core/file_read.h"
#include "runtime/core/json_document.h"
#include "runtime/core/printable.h"

namespace rt {

using json::Node;

std::optional<int> Symbol::frameOf(std::string_view label) const {
  for (const auto& [name, frame] : labels) {
    if (name == label) return frame;
  }
  return std::nullopt;
}

const Symbol* ArtLibrary::find(std::string_view name) const {
  auto it = symbols.find(name);
  return it == symbols.end() ? nullptr : &it->second;
}

namespace {

// A name from the art as a message quotes it.
std::string named(std::string_view name) { return "'" + printable(name) + "'"; }

using json::Path;

// The symbols and child placements of the whole art, counted as its files are read (side by
// side): a library grows with them, so art beyond its limit is refused before it is held.
class ArtSize {
 public:
  explicit ArtSize(size_t limit, size_t held = 0) : limit_(limit), held_(held) {}
  size_t limit() const { return limit_; }
  // Counts `n` more; false once the art holds more than its limit.
  bool add(size_t n) { return held_.fetch_add(n, std::memory_order_relaxed) + n <= limit_; }
  bool full() const { return held_.load(std::memory_order_relaxed) > limit_; }

 private:
  const size_t limit_;
  std::atomic<size_t> held_;
};

// Reads JSON values while keeping the file and the JSON path for error messages. A reader given
// the art's size counts the symbols and placements it reads into it.
class Reader {
 public:
  explicit Reader(const std::string& file, ArtSize* size = nullptr) : file_(printable(file)), size_(size) {}

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // What this reader counted, and whether it stopped because the whole art was full.
  size_t counted() const { return counted_; }
  bool full() const { return full_; }

  bool fail(const Path& path, const std::string& expected) {
    if (error_.empty()) error_ = file_ + ": at " + path.text() + ": " + expected;
    return false;
  }

  // Counts `n` more symbols or placements, read at `path`.
  bool count(const Path& path, size_t n) {
    counted_ += n;
    if (!size_ || size_->add(n)) return true;
    full_ = true;
    return fail(path, "the art holds more than " + std::to_string(size_->limit()) +
                          " symbols and child placements in all: expected smaller art");
  }

  Node member(Node obj, const Path& path, const char* key, bool required) {
    Node v = obj.find(key);
    if (!v && required) fail(Path(path, key), "a value is required here");
    return v;
  }

  bool number(Node obj, const Path& path, const char* key, double& out, bool required) {
    Node v = member(obj, path, key, required);
    if (!v) return !required;
    if (!v.isNumber()) return fail(Path(path, key), "expected a number");
    out = v.number();
    return true;
  }

  bool integer(Node obj, const Path& path, const char* key, int& out, bool required) {
    Node v = member(obj, path, key, required);
    if (!v) return !required;
    if (!v.isInteger()) return fail(Path(path, key), "expected a whole number");
    const long long n = v.integer();
    if (n < -1'000'000'000LL || n > 1'000'000'000LL) return fail(Path(path, key), "number out of range");
    out = static_cast<int>(n);
    return true;
  }

  bool text(Node obj, const Path& path, const char* key, std::string& out, bool required) {
    Node v = member(obj, path, key, required);
    if (!v) return !required;
    if (!v.isString()) return fail(Path(path, key), "expected a text");
    out = v.text();
    return true;
  }

  bool boolean(Node obj, const Path& path, const char* key, bool& out) {
    Node v = member(obj, path, key, false);
    if (!v) return true;
    if (!v.isBoolean()) return fail(Path(path, key), "expected true or false");
    out = v.boolean();
    return true;
  }

 private:
  std::string file_;
  std::string error_;
  ArtSize* size_;
  size_t counted_ = 0;
  bool full_ = false;
};

// A frame number as the art writes it: a whole number within 1..frames. Wider numbers are
// refused rather than read back as other frames.
std::optional<int> frameNumber(Node v, int frames) {
  if (!v.isInteger() || v.integer() < 1 || v.integer() > frames) return std::nullopt;
  return static_cast<int>(v.integer());
}

// A file that the art names (a picture, a sound, an included file): a plain relative path that
// stays inside the art directory. Where it really leads is checked when it is read.
bool insideArtDirectory(std::string_view name) {
  const std::filesystem::path p(name);
  if (name.empty() || p.is_absolute() || p.has_root_name()) return false;
  return std::none_of(p.begin(), p.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

bool readSpan(Reader& r, Node frames, const Path& path, int parentFrames, Placement& p) {
  if (!frames.isInteger() && !frames.isArray()) return r.fail(path, "expected a frame number or a span [first, last]");
  const bool pair = frames.isArray() && frames.size() == 2;
  const auto first = frames.isInteger() ? frameNumber(frames, parentFrames) : pair ? frameNumber(frames[0], parentFrames) : std::nullopt;
  const auto last = frames.isInteger() ? first : pair ? frameNumber(frames[1], parentFrames) : std::nullopt;
  if (!first || !last || *first > *last) {
    return r.fail(path, "bad span: expected 1 <= first <= last <= " + std::to_string(parentFrames));
  }
  p.first = *first;
  p.last = *last;
  return true;
}

// A colour as the art writes it: "#RRGGBB" (opaque) or "#RRGGBBAA".
std::optional<uint32_t> colourOf(Node v) {
  if (!v.isString()) return std::nullopt;
  const std::string_view s = v.text();
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
  uint32_t c = 0;
  for (size_t i = 1; i < s.size(); ++i) {
    const char d = s[i];
    const int n = d >= '0' && d <= '9' ? d - '0' : d >= 'a' && d <= 'f' ? d - 'a' + 10 : d >= 'A' && d <= 'F' ? d - 'A' + 10 : -1;
    if (n < 0) return std::nullopt;
    c = c << 4 | static_cast<uint32_t>(n);
  }
  return s.size() == 7 ? c << 8 | 0xFF : c;
}

bool readColour(Reader& r, Node obj, const Path& path, const char* key, std::optional<uint32_t>& out) {
  Node v = obj.find(key);
  if (!v) return true;
  out = colourOf(v);
  return out || r.fail(Path(path, key), "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
}

bool readPlacement(Reader& r, Node j, const Path& path, int parentFrames, Placement& p) {
  if (!j.isObject()) return r.fail(path, "expected an object describing a child placement");
  if (!r.text(j, path, "name", p.name, true)) return false;
  if (p.name.empty()) return r.fail(Path(path, "name"), "expected an instance name, found an empty one");
  if (p.name.find('/') != std::string::npos) return r.fail(Path(path, "name"), "expected an instance name without '/'");
  if (j.find("text")) {
    std::string t;
    if (!r.text(j, path, "text", t, true)) return false;
    p.text = std::move(t);
    if (!r.number(j, path, "fontSize", p.fontSize, false)) return false;
    if (!readColour(r, j, path, "color", p.textColour) || !readColour(r, j, path, "fill", p.textFill)) return false;
    std::string align = "left";
    if (!r.text(j, path, "align", align, false)) return false;
    if (align != "left" && align != "center") return r.fail(Path(path, "align"), "expected \"left\" or \"center\"");
    p.centred = align == "center";
    if (j.find("symbol")) return r.fail(path, "a text field has no symbol");
  } else if (!r.text(j, path, "symbol", p.symbol, true)) {
    return false;
  }
  p.first = 1;
  p.last = parentFrames;
  if (Node frames = j.find("frames"); frames && !readSpan(r, frames, Path(path, "frames"), parentFrames, p)) return false;
  if (!r.number(j, path, "x", p.x, false) || !r.number(j, path, "y", p.y, false) ||
      !r.number(j, path, "w", p.w, false) || !r.number(j, path, "h", p.h, false)) {
    return false;
  }
  if (p.w < 0 || p.h < 0) return r.fail(path, "expected a size that is not negative");
  if (Node mask = j.find("mask")) {
    std::array<double, 4> m{};
    bool ok = mask.isArray() && mask.size() == 4;
    if (ok) {
      size_t i = 0;
      for (Node v : mask.elements()) {
        ok = ok && v.isNumber();
        if (ok) m[i++] = v.number();
      }
    }
    if (!ok || m[2] < 0 || m[3] < 0) return r.fail(Path(path, "mask"), "expected a rectangle [x, y, width, height]");
    p.mask = m;
  }
  return r.boolean(j, path, "visible", p.visible);
}

bool readLabels(Reader& r, Node labels, const Path& path, Symbol& s) {
  if (!labels.isObject()) return r.fail(path, "expected an object of label: frame");
  std::set<int> used;
  std::set<std::string_view> names;
  for (const json::Member& m : labels.members()) {
    const Path lpath(path, m.key);
    if (!m.value.isInteger()) return r.fail(lpath, "expected a frame number");
    const std::optional<int> at = frameNumber(m.value, s.frames);
    if (!at) return r.fail(lpath, "label outside the timeline: expected a frame from 1 to " + std::to_string(s.frames));
    if (!used.insert(*at).second) return r.fail(lpath, "a second label on frame " + std::to_string(*at));
    if (!names.insert(m.key).second) return r.fail(lpath, "a second frame for the label " + named(m.key));
    s.labels.emplace_back(m.key, *at);
  }
  std::sort(s.labels.begin(), s.labels.end(), [](auto& a, auto& b) { return a.second < b.second; });
  return true;
}

bool readStops(Reader& r, Node stops, const Path& path, Symbol& s) {
  if (!stops.isArray()) return r.fail(path, "expected a list of frame numbers");
  size_t i = 0;
  for (Node f : stops.elements()) {
    const std::optional<int> at = frameNumber(f, s.frames);
    if (!at) return r.fail(Path(path, i), "expected a frame from 1 to " + std::to_string(s.frames));
    s.stops.insert(*at);
    ++i;
  }
  return true;
}

bool readImages(Reader& r, Node images, const Path& path, Symbol& s) {
  if (!images.isObject()) return r.fail(path, "expected an object of frame: picture file");
  for (const json::Member& m : images.members()) {
    int f = 0;
    const auto [end, ec] = std::from_chars(m.key.data(), m.key.data() + m.key.size(), f);
    if (ec != std::errc() || end != m.key.data() + m.key.size()) f = 0;
    if (f < 1 || f > s.frames || !m.value.isString() || !insideArtDirectory(m.value.text())) {
      return r.fail(Path(path, m.key), "expected a frame from 1 to " + std::to_string(s.frames) +
                                            " naming a picture file inside the art directory");
    }
    s.images[f] = m.value.text();
  }
  return true;
}

// Two placements of one instance name on one frame: of such pairs, the one whose later
// placement comes first in the art, or nothing. Only placements of one name are compared: sorted
// by their first frames, each with the next one (a span that meets a later one meets the one
// right after it).
std::optional<std::pair<size_t, size_t>> overlappingNames(const std::vector<Placement>& children) {
  constexpr size_t kNone = SIZE_MAX;
  std::unordered_map<std::string_view, size_t> last;  // name -> its last placement
  std::vector<size_t> previous(children.size(), kNone);  // the placement of the same name before
  last.reserve(children.size());
  for (size_t i = 0; i < children.size(); ++i) {
    auto [it, added] = last.try_emplace(children[i].name, i);
    if (!added) previous[i] = std::exchange(it->second, i);
  }
  std::optional<std::pair<size_t, size_t>> found;  // (earlier, later)
  std::vector<size_t> group;
  for (const auto& [name, tail] : last) {
    if (previous[tail] == kNone) continue;
    group.clear();
    for (size_t i = tail; i != kNone; i = previous[i]) group.push_back(i);
    std::sort(group.begin(), group.end(), [&](size_t a, size_t b) { return children[a].first < children[b].first; });
    for (size_t k = 1; k < group.size(); ++k) {
      if (children[group[k - 1]].last < children[group[k]].first) continue;
      const auto pair = std::minmax(group[k - 1], group[k]);
      if (!found || pair.second < found->second) found = pair;
    }
  }
  return found;
}

// The children of a symbol, in depth order. One instance name may be placed several times, on
// frame spans that do not meet.
bool readChildren(Reader& r, Node children, const Path& path, Symbol& s) {
  if (!children.isArray()) return r.fail(path, "expected a list of child placements");
  if (!r.count(path, children.size())) return false;
  s.children.reserve(children.size());
  size_t i = 0;
  for (Node child : children.elements()) {
    Placement& p = s.children.emplace_back();
    if (!readPlacement(r, child, Path(path, i++), s.frames, p)) return false;
  }
  if (const auto overlap = overlappingNames(s.children)) {
    const Placement &earlier = s.children[overlap->first], &later = s.children[overlap->second];
    return r.fail(Path(path, overlap->second),
                  "overlapping names on one frame: " + named(later.name) + " is already placed on frames " +
                      std::to_string(std::max(earlier.first, later.first)) + " to " +
                      std::to_string(std::min(earlier.last, later.last)));
  }
  return true;
}

bool readSymbol(Reader& r, Node j, const Path& path, Symbol& s) {
  if (!j.isObject()) return r.fail(path, "expected an object describing a symbol");
  if (!r.text(j, path, "kind", s.kind, false)) return false;
  if (!readColour(r, j, path, "fill", s.fill) || !readColour(r, j, path, "outline", s.outline)) return false;
  if (!r.number(j, path, "outlineWidth", s.outlineWidth, false)) return false;
  if (s.outlineWidth < 0 || s.outlineWidth > 64) {
    return r.fail(Path(path, "outlineWidth"), "expected an outline width from 0 to 64");
  }
  if (!r.integer(j, path, "frames", s.frames, false)) return false;
  if (s.frames < 1 || s.frames > 100000) return r.fail(Path(path, "frames"), "expected a frame count from 1 to 100000");
  if (Node v = j.find("labels"); v && !readLabels(r, v, Path(path, "labels"), s)) return false;
  if (Node v = j.find("stops"); v && !readStops(r, v, Path(path, "stops"), s)) return false;
  if (Node v = j.find("image")) {
    if (!v.isString() || !insideArtDirectory(v.text())) {
      return r.fail(Path(path, "image"), "expected a picture file name inside the art directory");
    }
    for (int f = 1; f <= s.frames; ++f) s.images[f] = v.text();
  }
  if (Node v = j.find("images"); v && !readImages(r, v, Path(path, "images"), s)) return false;
  if (Node v = j.find("children"); v && !readChildren(r, v, Path(path, "children"), s)) return false;
  return true;
}

bool definedTwice(Reader& r, std::string_view name) {
  return r.fail(Path(Path(Path(), "symbols"), name), "symbol " + named(name) + " is defined twice");
}

// Reads the file's symbols into `lib`; `order`, when given, gets their names in the file's order
// (up to and including the one that failed).
bool readSymbols(Reader& r, Node doc, ArtLibrary& lib, std::vector<std::string_view>* order = nullptr) {
  Node symbols = doc.find("symbols");
  if (!symbols) return true;
  const Path whole, all(whole, "symbols");
  if (!symbols.isObject()) return r.fail(all, "expected an object of symbol name: symbol");
  for (const json::Member& m : symbols.members()) {
    const Path path(all, m.key);
    if (!r.count(path, 1)) return false;
    auto [it, added] = lib.symbols.try_emplace(std::string(m.key));
    if (!added) return definedTwice(r, m.key);
    if (order) order->push_back(it->first);
    it->second.name = m.key;
    if (!readSymbol(r, m.value, path, it->second)) return false;
  }
  return true;
}

bool readSounds(Reader& r, Node doc, ArtLibrary& lib) {
  Node sounds = doc.find("sounds");
  if (!sounds) return true;
  const Path whole, all(whole, "sounds");
  if (!sounds.isObject()) return r.fail(all, "expected an object of sound name: file");
  for (const json::Member& m : sounds.members()) {
    if (!m.value.isString() || !insideArtDirectory(m.value.text())) {
      return r.fail(Path(all, m.key), "expected a sound file name inside the art directory");
    }
    lib.sounds[std::string(m.key)] = m.value.text();
  }
  return true;
}

// The most clips one instance of `s` makes at once, given what each of its child placements makes
// (`made`, each at most a symbol's limit, so that the sums stay far inside 64 bits): itself and,
// on its fullest frame, the children placed there. The count changes only where a span starts or
// ends: a timeline no longer than twice the children is counted frame by frame, a longer one at
// its changes in order.
size_t clipsAtOnce(const Symbol& s, const std::vector<size_t>& made) {
  long long now = 0, most = 0;
  if (static_cast<size_t>(s.frames) <= 2 * s.children.size()) {
    std::vector<long long> change(static_cast<size_t>(s.frames) + 2);
    for (size_t i = 0; i < made.size(); ++i) {
      change[s.children[i].first] += static_cast<long long>(made[i]);
      change[s.children[i].last + 1] -= static_cast<long long>(made[i]);
    }
    for (int f = 1; f <= s.frames; ++f) most = std::max(most, now += change[f]);
    return 1 + static_cast<size_t>(most);
  }
  std::vector<std::pair<int, long long>> changes;  // (frame, clips that arrive there, or leave as less)
  changes.reserve(2 * made.size());
  for (size_t i = 0; i < made.size(); ++i) {
    changes.emplace_back(s.children[i].first, static_cast<long long>(made[i]));
    changes.emplace_back(s.children[i].last + 1, -static_cast<long long>(made[i]));
  }
  std::sort(changes.begin(), changes.end());  // at one frame, those that leave before those that arrive
  for (const auto& [frame, change] : changes) most = std::max(most, now += change);
  return 1 + static_cast<size_t>(most);
}

// Checks what only the whole library can tell: every referenced symbol exists, no symbol
// contains itself (which would create clips without end), and none makes more than `clipLimit`
// clips at once: all before a single clip is made.
bool checkReferences(const ArtLibrary& lib, size_t clipLimit, std::string& error) {
  std::vector<std::string_view> names;
  names.reserve(lib.symbols.size());
  for (const auto& [name, _] : lib.symbols) names.push_back(name);
  std::sort(names.begin(), names.end());
  for (std::string_view name : names) {
    const Symbol& s = *lib.find(name);
    for (size_t i = 0; i < s.children.size(); ++i) {
      const Placement& p = s.children[i];
      if (!p.text && !lib.find(p.symbol)) {
        error = "symbol " + named(name) + ", child " + named(p.name) + " (/symbols" + Path(Path(), name).text() + "/children/" +
                std::to_string(i) + "/symbol): unknown symbol " + named(p.symbol);
        return false;
      }
    }
  }
  // Depth-first search for a cycle, measuring how deep each symbol's clips nest and how many it
  // makes at once: clip trees are built and walked recursively, so art that nests deeper than any
  // screen needs is refused, and so is a symbol that makes more clips than `clipLimit`.
  constexpr int kMaxNesting = 256;
  struct Visit {
    int mark = 0;      // 1 = on the path, 2 = done
    int height = 0;    // levels of clips the symbol makes, its own included
    size_t clips = 0;  // clips it makes at once, its own included
  };
  std::unordered_map<const Symbol*, Visit> seen;
  auto tooDeep = [&error](std::string_view name) {
    error = "symbol " + named(name) + " nests clips more than " + std::to_string(kMaxNesting) + " deep: expected flatter art";
    return false;
  };
  std::function<bool(const Symbol&, int)> visit = [&](const Symbol& s, int depth) {
    if (depth > kMaxNesting) return tooDeep(s.name);
    Visit& own = seen[&s];
    own.mark = 1;
    int below = 0;
    std::vector<size_t> made;  // by each child placement
    made.reserve(s.children.size());
    for (const Placement& p : s.children) {
      size_t clips = 1;
      if (!p.text) {
        const Symbol* child = lib.find(p.symbol);
        const Visit& inner = seen[child];
        if (inner.mark == 1) {
          error = "symbol " + named(s.name) + " contains " + named(p.symbol) + ", which contains it again: expected no cycle";
          return false;
        }
        if (inner.mark == 0 && !visit(*child, depth + 1)) return false;
        below = std::max(below, inner.height);
        clips = inner.clips;
      }
      made.push_back(clips);
    }
    own.mark = 2;
    own.height = below + 1;
    if (own.height > kMaxNesting) return tooDeep(s.name);
    own.clips = clipsAtOnce(s, made);
    if (own.clips <= clipLimit) return true;
    error = "symbol " + named(s.name) + " makes " + std::to_string(own.clips) +
            " clips at once (itself and, on its fullest frame, all it places): expected at most " +
            std::to_string(clipLimit);
    return false;
  };
  for (std::string_view name : names) {
    const Symbol* s = lib.find(name);
    if (seen[s].mark == 0 && !visit(*s, 1)) return false;
  }
  return true;
}

// The art directory as a read of its files checks it.
std::filesystem::path artRoot(const std::filesystem::path& dir) { return dir.empty() ? "." : dir; }

// A file of the art, read whole.
FileRead readArtFile(const std::filesystem::path& path, const std::filesystem::path& dir) {
  return readRegularFile(path, kArtFileLimit, artRoot(dir));
}

// One included file, read on its own: where the manifest names it, its sounds and symbols, the
// names of its symbols in the file's order, and the first fault found in it (which names the file
// and the JSON path), or in its name.
struct IncludedFile {
  std::string where;  // the manifest and the place that names the file, as a message starts
  std::string path;
  ArtLibrary part;
  std::vector<std::string_view> order;  // keys of part.symbols
  std::string error;
  size_t counted = 0;  // symbols and placements read
  bool full = false;   // the reading stopped because the whole art was full
};

// Reads an included file whose name has been judged sound, counting what it holds into `size`.
// Once the whole art is full, it is not read.
void readInclude(const std::filesystem::path& dir, ArtSize& size, IncludedFile& out) {
  if (size.full()) {
    out.full = true;
    return;
  }
  const FileRead read = readArtFile(out.path, dir);
  if (!read.text) {
    out.error = out.where + "cannot read " + printable(out.path) + ": " + read.error;
    return;
  }
  const json::Document doc(*read.text);
  if (!doc.ok()) {
    out.error = printable(out.path) + ": not valid JSON at " + doc.error();
    return;
  }
  Reader r(out.path, &size);
  if (!doc.root().isObject()) {
    r.fail(Path(), "expected an object with symbols");
  } else if (readSounds(r, doc.root(), out.part)) {
    readSymbols(r, doc.root(), out.part, &out.order);
  }
  out.error = r.error();
  out.counted = r.counted();
  out.full = r.full();
}

// The file a name leads to, as far as a look at it without reading tells: its device and inode,
// or for a name that leads to nothing (yet), the name itself.
std::string fileIdentity(const std::filesystem::path& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return "name " + path.lexically_normal().string();
  return "file " + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

// The included files the manifest names, in its order, each with its path or the fault of its
// name: not a text, outside the art directory, or a file included already (under this name or
// another), which is refused before anything is read.
std::vector<IncludedFile> namedFiles(Node include, const std::string& file, const std::filesystem::path& dir) {
  std::vector<IncludedFile> files;
  files.reserve(include.size());
  std::unordered_map<std::string, size_t> firstPlace;  // a file's identity -> the first place that names it
  for (Node name : include.elements()) {
    const size_t at = files.size();
    IncludedFile& f = files.emplace_back();
    f.where = printable(file) + ": at /include/" + std::to_string(at) + ": ";
    if (!name.isString()) {
      f.error = f.where + "expected a file name";
      continue;
    }
    if (!insideArtDirectory(name.text())) {
      f.error = f.where + "expected a file name inside the art directory, found " + named(name.text());
      continue;
    }
    const std::filesystem::path path = dir / name.text();
    f.path = path.string();
    const auto [first, added] = firstPlace.try_emplace(fileIdentity(path), at);
    if (!added) {
      f.error = f.where + named(name.text()) + " is included already at /include/" + std::to_string(first->second) +
                ": expected each file once";
    }
  }
  return files;
}

// Adds an included file to the library, as if it had been read after the files before it: a
// symbol that an earlier file defines is reported before any later fault of this file.
bool addInclude(IncludedFile& file, ArtLibrary& lib, std::string& error) {
  for (std::string_view name : file.order) {
    if (lib.symbols.contains(name)) {
      Reader r(file.path);
      definedTwice(r, name);
      error = r.error();
      return false;
    }
  }
  if (!file.error.empty()) {
    error = std::move(file.error);
    return false;
  }
  for (auto& [sound, path] : file.part.sounds) lib.sounds[sound] = std::move(path);
  lib.symbols.merge(file.part.symbols);
  return true;
}

// Reads the included files on a few threads (the level files are most of the art), and adds them
// to the library in the manifest's order. Where no thread can be started, this one reads them all.
// `held`: the symbols and placements the manifest holds itself, counted in `size` already.
bool readIncludes(Node include, const std::string& file, ArtLibrary& lib, ArtSize& size, size_t held, std::string& error) {
  std::vector<IncludedFile> files = namedFiles(include, file, lib.dir);
  if (files.empty()) return true;
  std::atomic<size_t> next = 0;
  auto readRest = [&] {
    for (size_t i; (i = next++) < files.size();) {
      if (files[i].error.empty()) readInclude(lib.dir, size, files[i]);
    }
  };
  {
    const size_t helpers = std::min<size_t>(files.size(), std::max(1u, std::thread::hardware_concurrency())) - 1;
    std::vector<std::jthread> readers;
    try {
      while (readers.size() < helpers) readers.emplace_back(readRest);
    } catch (const std::system_error&) {
    }
    readRest();
  }
  for (IncludedFile& f : files) {
    // Where the art fills up, the files read beside this one may have filled it first: this one
    // is read again with the room that the files before it leave, as reading them in turn would.
    if (f.full || held + f.counted > size.limit()) {
      ArtSize room(size.limit(), held);
      IncludedFile again;
      again.where = std::move(f.where);
      again.path = std::move(f.path);
      readInclude(lib.dir, room, again);
      f = std::move(again);
    }
    if (!addInclude(f, lib, error)) return false;
    held += f.counted;
  }
  return true;
}

ArtLoad loadManifest(Node doc, const std::string& file, const std::filesystem::path& dir, const ArtLimits& limits) {
  ArtLoad out;
  ArtSize size(limits.entries);
  Reader r(file, &size);
  const Path whole, stagePath(whole, "stage"), rate(stagePath, "frameRate");
  if (!doc.isObject()) {
    r.fail(whole, "expected an object with stage, root and symbols");
    out.error = r.error();
    return out;
  }
  ArtLibrary lib;
  lib.dir = dir;
  Node stage = r.member(doc, whole, "stage", true);
  if (stage && !stage.isObject()) r.fail(stagePath, "expected an object with width, height and frameRate");
  if (!r.failed()) {
    r.integer(stage, stagePath, "width", lib.stageWidth, true);
    r.integer(stage, stagePath, "height", lib.stageHeight, true);
    r.number(stage, stagePath, "frameRate", lib.frameRate, true);
  }
  if (!r.failed() && (lib.stageWidth < 1 || lib.stageHeight < 1)) r.fail(stagePath, "expected a positive width and height");
  if (!r.failed() && (lib.frameRate < 1 || lib.frameRate > 240)) r.fail(rate, "expected 1 to 240 frames a second");
  if (!r.failed()) r.text(doc, whole, "root", lib.root, true);
  if (!r.failed()) readSounds(r, doc, lib);
  if (!r.failed()) readSymbols(r, doc, lib);
  if (r.failed()) {
    out.error = r.error();
    return out;
  }
  if (Node include = doc.find("include")) {
    if (!include.isArray()) {
      out.error = printable(file) + ": at /include: expected a list of file names";
      return out;
    }
    if (!readIncludes(include, file, lib, size, r.counted(), out.error)) return out;
  }
  if (!lib.find(lib.root)) {
    out.error = printable(file) + ": at /root: unknown symbol " + named(lib.root);
    return out;
  }
  std::string error;
  if (!checkReferences(lib, limits.symbolClips, error)) {
    out.error = printable(file) + ": " + error;
    return out;
  }
  out.art = std::move(lib);
  return out;
}

}  // namespace

ArtLoad loadArtFromText(std::string_view text, const std::string& file, const std::filesystem::path& dir,
                        const ArtLimits& limits) {
  const json::Document doc(text);
  if (!doc.ok()) {
    ArtLoad out;
    out.error = printable(file) + ": not valid JSON at " + doc.error();
    return out;
  }
  return loadManifest(doc.root(), file, dir, limits);
}

ArtLoad loadArt(const std::filesystem::path& manifest, const ArtLimits& limits) {
  const FileRead read = readArtFile(manifest, manifest.parent_path());
  if (!read.text) {
    ArtLoad out;
    out.error = printable(manifest.string()) + ": cannot read the art manifest: " + read.error;
    return out;
  }
  return loadArtFromText(*read.text, manifest.string(), manifest.parent_path(), limits);
}

}  // namespace rt
