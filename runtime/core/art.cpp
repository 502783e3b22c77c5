#include "runtime/core/art.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

namespace rt {

using nlohmann::json;

std::optional<int> Symbol::frameOf(std::string_view label) const {
  for (const auto& [name, frame] : labels) {
    if (name == label) return frame;
  }
  return std::nullopt;
}

const Symbol* ArtLibrary::find(std::string_view name) const {
  auto it = symbols.find(std::string(name));
  return it == symbols.end() ? nullptr : &it->second;
}

namespace {

// Reads JSON values while keeping the file and the JSON path for error messages.
class Reader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {}

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  void fail(const std::string& path, const std::string& expected) {
    if (error_.empty()) error_ = file_ + ": at " + (path.empty() ? "/" : path) + ": " + expected;
  }

  const json* member(const json& obj, const std::string& path, const char* key, bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) {
      if (required) fail(path + "/" + key, "a value is required here");
      return nullptr;
    }
    return &*it;
  }

  bool number(const json& obj, const std::string& path, const char* key, double& out, bool required) {
    const json* v = member(obj, path, key, required);
    if (!v) return !required;
    if (!v->is_number()) {
      fail(path + "/" + key, "expected a number");
      return false;
    }
    out = v->get<double>();
    return true;
  }

  bool integer(const json& obj, const std::string& path, const char* key, int& out, bool required) {
    const json* v = member(obj, path, key, required);
    if (!v) return !required;
    if (!v->is_number_integer()) {
      fail(path + "/" + key, "expected a whole number");
      return false;
    }
    auto n = v->get<long long>();
    if (n < -1'000'000'000LL || n > 1'000'000'000LL) {
      fail(path + "/" + key, "number out of range");
      return false;
    }
    out = static_cast<int>(n);
    return true;
  }

  bool text(const json& obj, const std::string& path, const char* key, std::string& out, bool required) {
    const json* v = member(obj, path, key, required);
    if (!v) return !required;
    if (!v->is_string()) {
      fail(path + "/" + key, "expected a text");
      return false;
    }
    out = v->get<std::string>();
    return true;
  }

  bool boolean(const json& obj, const std::string& path, const char* key, bool& out) {
    const json* v = member(obj, path, key, false);
    if (!v) return true;
    if (!v->is_boolean()) {
      fail(path + "/" + key, "expected true or false");
      return false;
    }
    out = v->get<bool>();
    return true;
  }

 private:
  std::string file_;
  std::string error_;
};

// A frame number as the art writes it: a whole number within 1..frames. Wider numbers are
// refused rather than read back as other frames.
std::optional<int> frameNumber(const json& v, int frames) {
  if (!v.is_number_integer()) return std::nullopt;
  const long long n = v.get<long long>();
  if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(frames)) return std::nullopt;
  if (n < 1 || n > frames) return std::nullopt;
  return static_cast<int>(n);
}

// A file that the art names (a picture, a sound): a plain relative path that stays inside the
// art directory.
bool insideArtDirectory(const std::string& name) {
  const std::filesystem::path p(name);
  if (name.empty() || p.is_absolute() || p.has_root_name()) return false;
  for (const auto& part : p) {
    if (part == "..") return false;
  }
  return true;
}

std::string pointerEscape(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

bool readPlacement(Reader& r, const json& j, const std::string& path, int parentFrames, Placement& p) {
  if (!j.is_object()) {
    r.fail(path, "expected an object describing a child placement");
    return false;
  }
  if (!r.text(j, path, "name", p.name, true)) return false;
  if (p.name.empty() || p.name.find('/') != std::string::npos) {
    r.fail(path + "/name", "expected an instance name without '/'");
    return false;
  }
  if (j.contains("text")) {
    std::string t;
    if (!r.text(j, path, "text", t, true)) return false;
    p.text = t;
    if (!r.number(j, path, "fontSize", p.fontSize, false)) return false;
    if (j.contains("symbol")) {
      r.fail(path, "a text field has no symbol");
      return false;
    }
  } else if (!r.text(j, path, "symbol", p.symbol, true)) {
    return false;
  }
  p.first = 1;
  p.last = parentFrames;
  if (auto it = j.find("frames"); it != j.end()) {
    const std::string fpath = path + "/frames";
    const int wide = 1 << 30;  // read first, checked against the parent's frames below
    if (it->is_number_integer() && frameNumber(*it, wide)) {
      p.first = p.last = *frameNumber(*it, wide);
    } else if (it->is_array() && it->size() == 2 && frameNumber((*it)[0], wide) && frameNumber((*it)[1], wide)) {
      p.first = *frameNumber((*it)[0], wide);
      p.last = *frameNumber((*it)[1], wide);
    } else if (it->is_number_integer() || it->is_array()) {
      r.fail(fpath, "bad span: expected 1 <= first <= last <= " + std::to_string(parentFrames));
      return false;
    } else {
      r.fail(fpath, "expected a frame number or a span [first, last]");
      return false;
    }
    if (p.first < 1 || p.last > parentFrames || p.first > p.last) {
      r.fail(fpath, "bad span: expected 1 <= first <= last <= " + std::to_string(parentFrames));
      return false;
    }
  }
  if (!r.number(j, path, "x", p.x, false) || !r.number(j, path, "y", p.y, false) ||
      !r.number(j, path, "w", p.w, false) || !r.number(j, path, "h", p.h, false)) {
    return false;
  }
  if (p.w < 0 || p.h < 0) {
    r.fail(path, "expected a size that is not negative");
    return false;
  }
  if (auto it = j.find("mask"); it != j.end()) {
    std::array<double, 4> m{};
    bool ok = it->is_array() && it->size() == 4;
    for (size_t i = 0; ok && i < 4; ++i) {
      ok = (*it)[i].is_number();
      if (ok) m[i] = (*it)[i].get<double>();
    }
    if (!ok || m[2] < 0 || m[3] < 0) {
      r.fail(path + "/mask", "expected a rectangle [x, y, width, height]");
      return false;
    }
    p.mask = m;
  }
  return r.boolean(j, path, "visible", p.visible);
}

bool readSymbol(Reader& r, const json& j, const std::string& path, Symbol& s) {
  if (!j.is_object()) {
    r.fail(path, "expected an object describing a symbol");
    return false;
  }
  if (!r.text(j, path, "kind", s.kind, false)) return false;
  if (!r.integer(j, path, "frames", s.frames, false)) return false;
  if (s.frames < 1 || s.frames > 100000) {
    r.fail(path + "/frames", "expected a frame count from 1 to 100000");
    return false;
  }
  if (auto it = j.find("labels"); it != j.end()) {
    if (!it->is_object()) {
      r.fail(path + "/labels", "expected an object of label: frame");
      return false;
    }
    std::set<int> used;
    for (const auto& [name, frame] : it->items()) {
      const std::string lpath = path + "/labels/" + pointerEscape(name);
      if (!frame.is_number_integer()) {
        r.fail(lpath, "expected a frame number");
        return false;
      }
      const std::optional<int> at = frameNumber(frame, s.frames);
      if (!at) {
        r.fail(lpath, "label outside the timeline: expected a frame from 1 to " + std::to_string(s.frames));
        return false;
      }
      const int f = *at;
      if (!used.insert(f).second) {
        r.fail(lpath, "a second label on frame " + std::to_string(f));
        return false;
      }
      s.labels.emplace_back(name, f);
    }
    std::sort(s.labels.begin(), s.labels.end(), [](auto& a, auto& b) { return a.second < b.second; });
  }
  if (auto it = j.find("stops"); it != j.end()) {
    if (!it->is_array()) {
      r.fail(path + "/stops", "expected a list of frame numbers");
      return false;
    }
    for (size_t i = 0; i < it->size(); ++i) {
      const json& f = (*it)[i];
      const std::optional<int> at = frameNumber(f, s.frames);
      if (!at) {
        r.fail(path + "/stops/" + std::to_string(i), "expected a frame from 1 to " + std::to_string(s.frames));
        return false;
      }
      s.stops.insert(*at);
    }
  }
  if (auto it = j.find("image"); it != j.end()) {
    if (!it->is_string() || !insideArtDirectory(it->get<std::string>())) {
      r.fail(path + "/image", "expected a picture file name inside the art directory");
      return false;
    }
    for (int f = 1; f <= s.frames; ++f) s.images[f] = it->get<std::string>();
  }
  if (auto it = j.find("images"); it != j.end()) {
    if (!it->is_object()) {
      r.fail(path + "/images", "expected an object of frame: picture file");
      return false;
    }
    for (const auto& [key, file] : it->items()) {
      const std::string ipath = path + "/images/" + pointerEscape(key);
      int f = 0;
      try {
        size_t used = 0;
        f = std::stoi(key, &used);
        if (used != key.size()) f = 0;
      } catch (...) {
        f = 0;
      }
      if (f < 1 || f > s.frames || !file.is_string() || !insideArtDirectory(file.get<std::string>())) {
        r.fail(ipath, "expected a frame from 1 to " + std::to_string(s.frames) +
                          " naming a picture file inside the art directory");
        return false;
      }
      s.images[f] = file.get<std::string>();
    }
  }
  if (auto it = j.find("children"); it != j.end()) {
    if (!it->is_array()) {
      r.fail(path + "/children", "expected a list of child placements");
      return false;
    }
    for (size_t i = 0; i < it->size(); ++i) {
      Placement p;
      if (!readPlacement(r, (*it)[i], path + "/children/" + std::to_string(i), s.frames, p)) return false;
      for (const Placement& other : s.children) {
        if (other.name == p.name && other.first <= p.last && p.first <= other.last) {
          r.fail(path + "/children/" + std::to_string(i),
                 "overlapping names on one frame: '" + p.name + "' is already placed on frames " +
                     std::to_string(std::max(other.first, p.first)) + " to " +
                     std::to_string(std::min(other.last, p.last)));
          return false;
        }
      }
      s.children.push_back(std::move(p));
    }
  }
  return true;
}

bool readSymbols(Reader& r, const json& doc, ArtLibrary& lib) {
  auto it = doc.find("symbols");
  if (it == doc.end()) return true;
  if (!it->is_object()) {
    r.fail("/symbols", "expected an object of symbol name: symbol");
    return false;
  }
  for (const auto& [name, body] : it->items()) {
    const std::string path = "/symbols/" + pointerEscape(name);
    if (lib.symbols.count(name)) {
      r.fail(path, "symbol '" + name + "' is defined twice");
      return false;
    }
    Symbol s;
    s.name = name;
    if (!readSymbol(r, body, path, s)) return false;
    lib.symbols.emplace(name, std::move(s));
  }
  return true;
}

bool readSounds(Reader& r, const json& doc, ArtLibrary& lib) {
  auto it = doc.find("sounds");
  if (it == doc.end()) return true;
  if (!it->is_object()) {
    r.fail("/sounds", "expected an object of sound name: file");
    return false;
  }
  for (const auto& [name, file] : it->items()) {
    if (!file.is_string() || !insideArtDirectory(file.get<std::string>())) {
      r.fail("/sounds/" + pointerEscape(name), "expected a sound file name inside the art directory");
      return false;
    }
    lib.sounds[name] = file.get<std::string>();
  }
  return true;
}

std::optional<json> parseJson(std::string_view text, const std::string& file, std::string& error) {
  try {
    return json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    error = file + ": not valid JSON (byte " + std::to_string(e.byte) + "): " + e.what();
    return std::nullopt;
  } catch (const json::out_of_range& e) {
    // A number beyond what a double holds, such as 1e400.
    error = file + ": not valid JSON: " + e.what();
    return std::nullopt;
  }
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Checks what only the whole library can tell: every referenced symbol exists, and no symbol
// contains itself (which would create clips without end).
bool checkReferences(const ArtLibrary& lib, std::string& error) {
  std::vector<std::string> names;
  for (const auto& [name, _] : lib.symbols) names.push_back(name);
  std::sort(names.begin(), names.end());
  for (const auto& name : names) {
    const Symbol& s = lib.symbols.at(name);
    for (size_t i = 0; i < s.children.size(); ++i) {
      const Placement& p = s.children[i];
      if (!p.text && !lib.find(p.symbol)) {
        error = "symbol '" + name + "', child '" + p.name + "' (/symbols/" + pointerEscape(name) + "/children/" +
                std::to_string(i) + "/symbol): unknown symbol '" + p.symbol + "'";
        return false;
      }
    }
  }
  // Depth-first search for a cycle, measuring how deep each symbol's clips nest: clip trees are
  // built and walked recursively, so art that nests deeper than any screen needs is refused.
  constexpr int kMaxNesting = 256;
  std::unordered_map<std::string, int> mark;    // 1 = on the path, 2 = done
  std::unordered_map<std::string, int> height;  // levels of clips a symbol makes, its own included
  auto tooDeep = [&error](const std::string& name) {
    error = "symbol '" + name + "' nests clips more than " + std::to_string(kMaxNesting) + " deep: expected flatter art";
    return false;
  };
  std::function<bool(const std::string&, int)> visit = [&](const std::string& name, int depth) {
    if (depth > kMaxNesting) return tooDeep(name);
    mark[name] = 1;
    int below = 0;
    for (const Placement& p : lib.symbols.at(name).children) {
      if (p.text) continue;
      int m = mark[p.symbol];
      if (m == 1) {
        error = "symbol '" + name + "' contains '" + p.symbol + "', which contains it again: expected no cycle";
        return false;
      }
      if (m == 0 && !visit(p.symbol, depth + 1)) return false;
      below = std::max(below, height[p.symbol]);
    }
    mark[name] = 2;
    height[name] = below + 1;
    return height[name] <= kMaxNesting || tooDeep(name);
  };
  for (const auto& name : names) {
    if (mark[name] == 0 && !visit(name, 1)) return false;
  }
  return true;
}

ArtLoad loadManifest(const json& doc, const std::string& file, const std::filesystem::path& dir) {
  ArtLoad out;
  Reader r(file);
  if (!doc.is_object()) {
    r.fail("", "expected an object with stage, root and symbols");
    out.error = r.error();
    return out;
  }
  ArtLibrary lib;
  lib.dir = dir;
  const json* stage = r.member(doc, "", "stage", true);
  if (stage && !stage->is_object()) r.fail("/stage", "expected an object with width, height and frameRate");
  if (!r.failed()) {
    r.integer(*stage, "/stage", "width", lib.stageWidth, true);
    r.integer(*stage, "/stage", "height", lib.stageHeight, true);
    r.number(*stage, "/stage", "frameRate", lib.frameRate, true);
  }
  if (!r.failed() && (lib.stageWidth < 1 || lib.stageHeight < 1)) r.fail("/stage", "expected a positive width and height");
  if (!r.failed() && (lib.frameRate < 1 || lib.frameRate > 240)) r.fail("/stage/frameRate", "expected 1 to 240 frames a second");
  if (!r.failed()) r.text(doc, "", "root", lib.root, true);
  if (!r.failed()) readSounds(r, doc, lib);
  if (!r.failed()) readSymbols(r, doc, lib);
  if (r.failed()) {
    out.error = r.error();
    return out;
  }
  if (auto it = doc.find("include"); it != doc.end()) {
    if (!it->is_array()) {
      out.error = file + ": at /include: expected a list of file names";
      return out;
    }
    for (size_t i = 0; i < it->size(); ++i) {
      const json& name = (*it)[i];
      if (!name.is_string()) {
        out.error = file + ": at /include/" + std::to_string(i) + ": expected a file name";
        return out;
      }
      // An included file is one of the art's own: a plain name inside the art directory, and a
      // regular file (a device or a pipe could be read without end).
      const std::filesystem::path relative(name.get<std::string>());
      if (relative.empty() || relative.is_absolute() ||
          std::any_of(relative.begin(), relative.end(), [](const std::filesystem::path& part) { return part == ".."; })) {
        out.error = file + ": at /include/" + std::to_string(i) + ": expected a file name inside the art directory, found '" +
                    relative.string() + "'";
        return out;
      }
      const std::filesystem::path path = dir / relative;
      std::error_code ec;
      auto text = std::filesystem::is_regular_file(path, ec) ? readFile(path) : std::nullopt;
      if (!text) {
        out.error = file + ": at /include/" + std::to_string(i) + ": cannot read " + path.string();
        return out;
      }
      std::string error;
      auto part = parseJson(*text, path.string(), error);
      if (!part) {
        out.error = error;
        return out;
      }
      Reader pr(path.string());
      if (!part->is_object()) {
        pr.fail("", "expected an object with symbols");
      } else {
        readSounds(pr, *part, lib);
        if (!pr.failed()) readSymbols(pr, *part, lib);
      }
      if (pr.failed()) {
        out.error = pr.error();
        return out;
      }
    }
  }
  if (!lib.find(lib.root)) {
    out.error = file + ": at /root: unknown symbol '" + lib.root + "'";
    return out;
  }
  std::string error;
  if (!checkReferences(lib, error)) {
    out.error = file + ": " + error;
    return out;
  }
  out.art = std::move(lib);
  return out;
}

}  // namespace

ArtLoad loadArtFromText(std::string_view text, const std::string& file, const std::filesystem::path& dir) {
  ArtLoad out;
  auto doc = parseJson(text, file, out.error);
  if (!doc) return out;
  return loadManifest(*doc, file, dir);
}

ArtLoad loadArt(const std::filesystem::path& manifest) {
  auto text = readFile(manifest);
  if (!text) {
    ArtLoad out;
    out.error = manifest.string() + ": cannot read the art manifest";
    return out;
  }
  return loadArtFromText(*text, manifest.string(), manifest.parent_path());
}

}  // namespace rt
