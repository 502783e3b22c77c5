#include <cctype>
#include <cmath>
#include <map>
#include <sstream>

#include "runtime/script/script.h"

namespace rt::script {
namespace {

std::string trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

// The line without its comment: '#' starts one unless it stands inside a quoted text.
std::string stripComment(const std::string& line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && quoted) {
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == '#' && !quoted) {
      return line.substr(0, i);
    }
  }
  return line;
}

// Splits at blanks; a word that starts with '"' runs to its closing quote and is read as a
// JSON text. Returns an error text for an unclosed or malformed quote.
std::string split(const std::string& s, std::vector<std::string>& words) {
  size_t i = 0;
  while (i < s.size()) {
    if (std::isspace(static_cast<unsigned char>(s[i]))) {
      ++i;
      continue;
    }
    if (s[i] == '"') {
      size_t j = i + 1;
      while (j < s.size() && s[j] != '"') j += (s[j] == '\\') ? 2 : 1;
      if (j >= s.size()) return "a quoted text is not closed";
      try {
        words.push_back(Value::parse(s.substr(i, j - i + 1)).get<std::string>());
      } catch (const std::exception&) {
        return "a quoted text is malformed: " + s.substr(i, j - i + 1);
      }
      i = j + 1;
    } else {
      size_t j = i;
      while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j]))) ++j;
      words.push_back(s.substr(i, j - i));
      i = j;
    }
  }
  return {};
}

// The largest time a script may wait for (about eleven days of play), of frames it may run, and
// of a stage coordinate: beyond these a script is surely mistaken, and the player would have to
// turn the number into a whole one that does not fit.
constexpr double kMaxMs = 1e9, kMaxFrames = 1e7, kMaxCoordinate = 1e6;

// A finite decimal number from lo to hi, written as the whole word.
bool isNumber(const std::string& w, double lo, double hi) {
  if (w.empty()) return false;
  char* end = nullptr;
  const double d = std::strtod(w.c_str(), &end);
  return end == w.c_str() + w.size() && std::isfinite(d) && d >= lo && d <= hi;
}

// What a condition must look like; empty when it does.
std::string checkCondition(const std::vector<std::string>& w, size_t from) {
  const size_t n = w.size() - from;
  if (n == 0) return "a condition is missing";
  const std::string& head = w[from];
  auto need = [&](size_t count, const char* shape) -> std::string {
    return n >= count ? std::string() : std::string("expected ") + shape;
  };
  if (head == "flag" || head == "level") return need(3, (head + " NAME VALUE").c_str());
  if (head == "store") {
    if (n == 3 && w[from + 2] == "empty") return {};
    return need(4, "store NAME KEY JSON or store NAME empty");
  }
  if (head == "input") {
    return (n == 2 && (w[from + 1] == "locked" || w[from + 1] == "unlocked")) ? "" : "expected input locked|unlocked";
  }
  if (head == "sound") {
    return (n == 3 && (w[from + 2] == "playing" || w[from + 2] == "stopped")) ? "" : "expected sound NAME playing|stopped";
  }
  if (head == "browser") return (n == 3 && w[from + 1] == "opened") ? "" : "expected browser opened URL";
  if (head == "ad") return n == 3 ? "" : "expected ad interstitial|video|banner shown|hidden|loaded";
  if (n < 3) return "expected PATH label|frame|visible|exists|playing|glow|hand|text|value ...";
  static const std::map<std::string, int> kClipWords = {{"label", 3}, {"frame", 3}, {"visible", 3}, {"exists", 3},
                                                        {"playing", 3}, {"glow", 3}, {"hand", 3}, {"text", 3},
                                                        {"value", 4}};
  auto it = kClipWords.find(w[from + 1]);
  if (it == kClipWords.end()) return "unknown condition '" + w[from + 1] + "' of a clip";
  if (static_cast<int>(n) < it->second) return "expected PATH value NAME V";
  return {};
}

std::string checkCommand(const Command& c) {
  const auto& w = c.words;
  auto arity = [&](size_t count, const char* shape) -> std::string {
    return w.size() == count ? std::string() : std::string("expected ") + shape;
  };
  if (c.verb == "frames" || c.verb == "wait") {
    const double most = c.verb == "frames" ? kMaxFrames : kMaxMs;
    if (w.size() != 1 || !isNumber(w[0], 0, most)) {
      return "expected " + c.verb + " followed by a number from 0 to " + std::to_string(static_cast<long long>(most));
    }
    return {};
  }
  if (c.verb == "tap" || c.verb == "press") return arity(1, "one clip path");
  if (c.verb == "tapat" || c.verb == "pressat") {
    const bool ok = w.size() == 2 && isNumber(w[0], -kMaxCoordinate, kMaxCoordinate) &&
                    isNumber(w[1], -kMaxCoordinate, kMaxCoordinate);
    return ok ? "" : "expected two numbers X Y";
  }
  if (c.verb == "key") {
    return (w.size() == 1 && (w[0] == "back" || w[0] == "menu" || w[0] == "search")) ? "" : "expected key back|menu|search";
  }
  if (c.verb == "app") {
    return (w.size() == 1 && (w[0] == "deactivate" || w[0] == "activate")) ? "" : "expected app deactivate|activate";
  }
  if (c.verb == "network") return (w.size() == 1 && (w[0] == "on" || w[0] == "off")) ? "" : "expected network off|on";
  if (c.verb == "ads") return w.empty() ? "expected what the advertising stand-ins should do" : "";
  if (c.verb == "expect") return checkCondition(w, 0);
  if (c.verb == "until") {
    size_t end = w.size();
    if (end >= 2 && w[end - 2] == "within") {
      if (!isNumber(w[end - 1], 0, kMaxMs)) return "expected a number of milliseconds after within";
      end -= 2;
    }
    return checkCondition(std::vector<std::string>(w.begin(), w.begin() + static_cast<long>(end)), 0);
  }
  if (c.verb == "dump") return w.size() <= 1 ? "" : "expected dump or dump PATH";
  if (c.verb == "trace") return (w.size() == 1 && (w[0] == "on" || w[0] == "off")) ? "" : "expected trace on|off";
  if (c.verb == "echo") return {};
  if (c.verb == "restart") return arity(0, "restart alone");
  return "unknown command '" + c.verb + "'";
}

}  // namespace

Parsed parse(const std::string& text, const std::string& file) {
  Parsed out;
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    Command c;
    c.line = line;
    c.text = trim(stripComment(raw));
    if (c.text.empty()) continue;
    size_t space = c.text.find_first_of(" \t");
    c.verb = c.text.substr(0, space);
    c.rest = space == std::string::npos ? "" : trim(c.text.substr(space));
    std::string error = split(c.rest, c.words);
    if (error.empty()) error = checkCommand(c);
    if (!error.empty()) {
      out.error = file + ":" + std::to_string(line) + ": " + c.text + ": " + error;
      out.commands.clear();
      return out;
    }
    out.commands.push_back(std::move(c));
  }
  return out;
}

}  // namespace rt::script
