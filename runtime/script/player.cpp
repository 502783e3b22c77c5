#include <cctype>
#include <cmath>
#include <functional>
#include <ostream>
#include <regex>
#include <sstream>

#include "runtime/core/debug.h"
#include "runtime/script/script.h"

namespace rt::script {
namespace {

// The raw text that follows the first `count` words of `raw` (quoted words counted whole).
std::string restAfter(const std::string& raw, size_t count) {
  size_t i = 0;
  for (size_t k = 0; k < count; ++k) {
    while (i < raw.size() && std::isspace(static_cast<unsigned char>(raw[i]))) ++i;
    if (i < raw.size() && raw[i] == '"') {
      ++i;
      while (i < raw.size() && raw[i] != '"') i += (raw[i] == '\\') ? 2 : 1;
      ++i;
    } else {
      while (i < raw.size() && !std::isspace(static_cast<unsigned char>(raw[i]))) ++i;
    }
  }
  while (i < raw.size() && std::isspace(static_cast<unsigned char>(raw[i]))) ++i;
  return i < raw.size() ? raw.substr(i) : std::string();
}

std::optional<Value> parseValue(const std::string& text, std::string& error) {
  try {
    return Value::parse(text);
  } catch (const std::exception&) {
    error = "expected a JSON value, found " + text + " (texts need their quotes)";
    return std::nullopt;
  }
}

// Numbers compare by value, and a flag compares equal to 1 or 0.
bool looseEqual(const Value& a, const Value& b) {
  if (a.is_number() && b.is_number()) return a.get<double>() == b.get<double>();
  if (a.is_boolean() && b.is_number()) return b.get<double>() == (a.get<bool>() ? 1 : 0);
  if (b.is_boolean() && a.is_number()) return looseEqual(b, a);
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (!looseEqual(a[i], b[i])) return false;
    }
    return true;
  }
  return a == b;
}

std::optional<int> wholeNumber(const std::string& w) {
  char* end = nullptr;
  double d = std::strtod(w.c_str(), &end);
  if (!end || *end != '\0' || d != std::floor(d)) return std::nullopt;
  return static_cast<int>(d);
}

}  // namespace

std::optional<Value> indexField(const std::string& name, const std::function<std::optional<Value>(const std::string&)>& field,
                                std::string& error) {
  const size_t bracket = name.find('[');
  std::optional<Value> v = field(name.substr(0, bracket));
  if (!v) {
    error = "no field '" + name.substr(0, bracket) + "'";
    return std::nullopt;
  }
  size_t i = bracket;
  while (i != std::string::npos && i < name.size()) {
    const size_t close = name.find(']', i);
    if (name[i] != '[' || close == std::string::npos) {
      error = "malformed index in '" + name + "'";
      return std::nullopt;
    }
    auto index = wholeNumber(name.substr(i + 1, close - i - 1));
    if (!index || !v->is_array() || *index < 0 || *index >= static_cast<int>(v->size())) {
      error = "'" + name + "': index " + name.substr(i + 1, close - i - 1) + " is outside " + v->dump();
      return std::nullopt;
    }
    v = (*v)[static_cast<size_t>(*index)];
    i = close + 1;
  }
  return v;
}

std::string describeTree(const ClipRef& clip) {
  std::ostringstream out;
  std::function<void(const ClipRef&, int)> walk = [&](const ClipRef& c, int depth) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << (depth == 0 ? c.path() : c.name());
    if (c.isText()) {
      out << " text " << Value(c.text()).dump();
    } else {
      out << " [" << (c.symbol() ? c.symbol()->name : "?") << "] frame " << c.frame();
      if (!c.label().empty()) out << " (" << c.label() << ")";
    }
    if (!c.visible()) out << " hidden";
    if (c.playing()) out << " playing";
    if (c.handCursor()) out << " hand";
    if (c.glow()) out << " glow";
    out << '\n';
    for (const ClipRef& child : c.children()) walk(child, depth + 1);
  };
  if (clip) walk(clip, 0);
  return out.str();
}

Player::Player(Host& host, std::ostream& out, Options options) : host_(host), out_(out), options_(options) {}

int Player::run(const Parsed& script, const std::string& file) {
  if (!script.error.empty()) {
    out_ << script.error << '\n';
    return 1;
  }
  faults_.take();  // what came before the script is not its doing
  for (const Command& c : script.commands) {
    std::string error = execute(c);
    const std::vector<Fault> faults = faults_.take();
    if (error.empty() && options_.strict && !faults.empty()) error = faults.front().describe();
    if (!error.empty()) {
      out_ << file << ":" << c.line << ": " << c.text << ": " << error << '\n';
      return 1;
    }
  }
  return 0;
}

std::string Player::execute(const Command& c) {
  Runtime& rt = host_.runtime();
  const auto& w = c.words;
  if (c.verb == "frames") {
    const long n = std::lround(std::strtod(w[0].c_str(), nullptr));
    for (long i = 0; i < n; ++i) rt.loop.runToNextFrame();
    return {};
  }
  if (c.verb == "wait") {
    rt.loop.runFor(std::strtod(w[0].c_str(), nullptr));
    return {};
  }
  if (c.verb == "until") return waitUntil(c);
  if (c.verb == "tap" || c.verb == "press") {
    ClipRef target = rt.stage.find(w[0]);
    if (!target) return "no clip at " + w[0];
    auto d = c.verb == "tap" ? rt.stage.tap(target) : rt.stage.press(target);
    if (d != Stage::Delivery::Delivered) Debug::trace(c.verb, w[0] + " got nothing: " + Stage::describe(d));
    return {};
  }
  if (c.verb == "tapat" || c.verb == "pressat") {
    Point p{std::strtod(w[0].c_str(), nullptr), std::strtod(w[1].c_str(), nullptr)};
    auto d = c.verb == "tapat" ? rt.stage.tapAt(p) : rt.stage.pressAt(p);
    if (d != Stage::Delivery::Delivered) Debug::trace(c.verb, c.rest + " got nothing: " + Stage::describe(d));
    return {};
  }
  if (c.verb == "key") {
    host_.lifecycle().deliverKey(w[0] == "back" ? DeviceKey::Back : w[0] == "menu" ? DeviceKey::Menu : DeviceKey::Search);
    return {};
  }
  if (c.verb == "app") {
    if (w[0] == "deactivate") {
      host_.lifecycle().deliverDeactivate();
    } else {
      host_.lifecycle().deliverStageActivate();
      host_.lifecycle().deliverActivate();
    }
    return {};
  }
  if (c.verb == "network") return host_.network(w[0] == "on");
  if (c.verb == "restart") return host_.restart();
  if (c.verb == "ads") return host_.ads(w);
  if (c.verb == "expect") {
    bool holds = false;
    std::string found = condition(c, 0, holds);
    if (!holds) return found.empty() ? "it does not hold" : found;
    return {};
  }
  if (c.verb == "dump") {
    ClipRef clip = w.empty() ? rt.stage.root() : rt.stage.find(w[0]);
    if (!clip) return "no clip at " + w[0];
    out_ << describeTree(clip);
    return {};
  }
  if (c.verb == "trace") {
    Debug::setTracing(w[0] == "on");
    return {};
  }
  if (c.verb == "echo") {
    out_ << c.rest << '\n';
    return {};
  }
  return "unknown command";
}

std::string Player::waitUntil(const Command& c) {
  Runtime& rt = host_.runtime();
  double within = 10000;
  Command cond = c;
  const size_t n = c.words.size();
  if (n >= 2 && c.words[n - 2] == "within") {
    within = std::strtod(c.words[n - 1].c_str(), nullptr);
    cond.words.resize(n - 2);
    static const std::regex kWithin(R"(\s+within\s+\S+\s*$)");
    cond.rest = std::regex_replace(c.rest, kWithin, "");
  }
  const Micros deadline = rt.loop.now() + static_cast<Micros>(within * 1000);
  for (;;) {
    bool holds = false;
    std::string found = condition(cond, 0, holds);
    if (holds) return {};
    if (rt.loop.nextFrameTime() > deadline) {
      return "did not hold within " + c.words.back() + " ms: " + (found.empty() ? "it never held" : found);
    }
    rt.loop.runToNextFrame();
  }
}

// Evaluates the condition in c.words[from..]; returns a description of what was found when it
// does not hold (or an error), and sets `holds`.
std::string Player::condition(const Command& c, size_t from, bool& holds) {
  holds = false;
  const auto& w = c.words;
  const std::string& head = w[from];
  std::string error;
  if (head == "flag" || head == "level") {
    const std::string rawValue = restAfter(c.rest, from + 2);
    auto expected = parseValue(rawValue, error);
    if (!expected) return error;
    auto getter = [&](const std::string& name) {
      return head == "flag" ? host_.rootField(name) : host_.levelField(name);
    };
    auto found = indexField(w[from + 1], getter, error);
    if (!found) return error;
    holds = looseEqual(*found, *expected);
    return "found " + found->dump();
  }
  if (head == "store") {
    if (w[from + 2] == "empty" && w.size() == from + 3) {
      holds = host_.storeEmpty(w[from + 1]);
      return holds ? "" : "the store holds a record";
    }
    auto expected = parseValue(restAfter(c.rest, from + 3), error);
    if (!expected) return error;
    auto found = host_.storeValue(w[from + 1], w[from + 2]);
    if (!found) return "the store has no key " + w[from + 2];
    holds = looseEqual(*found, *expected);
    return "found " + found->dump();
  }
  if (head == "input") {
    ClipRef root = host_.runtime().stage.root();
    const bool locked = !root.mouseChildren() && !root.mouseEnabled();
    holds = locked == (w[from + 1] == "locked");
    return locked ? "input is locked" : "input is unlocked";
  }
  if (head == "sound") {
    auto playing = host_.soundPlaying(w[from + 1]);
    if (!playing) return "no sound service to ask";
    holds = *playing == (w[from + 2] == "playing");
    return *playing ? "it is playing" : "it is stopped";
  }
  if (head == "browser") {
    auto opened = host_.browserOpened();
    for (const auto& url : opened) holds = holds || url == w[from + 2];
    std::string list;
    for (const auto& url : opened) list += (list.empty() ? "" : ", ") + url;
    return "opened: " + (list.empty() ? std::string("nothing") : list);
  }
  if (head == "ad") {
    auto state = host_.adState(w[from + 1], w[from + 2], error);
    if (!state) return error;
    holds = *state;
    return "it is not " + w[from + 2];
  }
  return clipCondition(head, w, from + 1, restAfter(c.rest, from + 1), holds);
}

std::string Player::clipCondition(const std::string& path, const std::vector<std::string>& w, size_t from,
                                  const std::string& rest, bool& holds) {
  ClipRef clip = host_.runtime().stage.find(path);
  const std::string& what = w[from];
  const std::string& arg = w[from + 1];
  auto flag = [&](bool actual) {
    holds = actual == (arg == "1" || arg == "true");
    return std::string("found ") + (actual ? "1" : "0");
  };
  if (what == "exists") return flag(clip.alive());
  if (!clip) return "no clip at " + path;
  if (what == "label") {
    holds = clip.label() == arg;
    return "found label " + (clip.label().empty() ? std::string("(none)") : clip.label()) + " on frame " +
           std::to_string(clip.frame());
  }
  if (what == "frame") {
    holds = wholeNumber(arg) == clip.frame();
    return "found frame " + std::to_string(clip.frame());
  }
  if (what == "visible") return flag(clip.visible());
  if (what == "playing") return flag(clip.playing());
  if (what == "glow") return flag(clip.glow().has_value());
  if (what == "hand") return flag(clip.handCursor());
  if (what == "text") {
    if (arg == "matches" && w.size() > from + 2) {
      try {
        holds = std::regex_search(clip.text(), std::regex(restAfter(rest, 2)));
      } catch (const std::regex_error& e) {
        return std::string("bad regular expression: ") + e.what();
      }
    } else {
      holds = clip.text() == arg;
    }
    return "found text " + Value(clip.text()).dump();
  }
  if (what == "value") {
    std::string error;
    auto expected = parseValue(restAfter(rest, 2), error);
    if (!expected) return error;
    Value found = clip.value(arg);
    holds = looseEqual(found, *expected);
    return "found " + found.dump();
  }
  return "unknown condition '" + what + "'";
}

}  // namespace rt::script
