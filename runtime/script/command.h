#pragma once
// A script for the headless player, parsed once into typed commands: every verb, word and number
// is checked here, so that the player only runs what it is given.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/core/clip.h"
#include "runtime/services/lifecycle.h"

namespace re2 {
class RE2;
}

namespace rt::script {

// The largest time in milliseconds a script may give (about eleven days of play): beyond it a
// script is surely mistaken, and the clock would have to turn it into a whole number of
// microseconds that does not fit.
inline constexpr double kMaxMs = 1e9;

// A finite decimal number from lo to hi, written as the whole word (no blank before it); nullopt
// for anything else, infinities and NaN among them.
std::optional<double> number(const std::string& word, double lo, double hi);

// A `text matches` pattern, compiled when the script is read. Matching takes time linear in the
// text and a bounded stack, whatever the pattern and the text.
class Pattern {
 public:
  // Null, with `error` saying why, for a pattern that does not compile.
  static std::optional<Pattern> compile(std::string_view source, std::string& error);
  // Whether the pattern matches somewhere in the text.
  bool search(std::string_view text) const;
  const std::string& source() const { return source_; }
  bool operator==(const Pattern& o) const { return source_ == o.source_; }

 private:
  std::string source_;
  std::shared_ptr<const re2::RE2> re_;
};

// A field of the app shell or of the level object, with its indexes into tables: HIT_ARR[2].
struct FieldPath {
  std::string name;
  std::vector<size_t> indexes;
  bool operator==(const FieldPath&) const = default;
};

enum class ClipFlag { Visible, Exists, Playing, Glow, Hand };
enum class AdUnit { Interstitial, Video, Banner };
enum class AdState { Shown, Hidden, Loaded };

namespace cond {
struct Label {
  std::string path, label;
  bool operator==(const Label&) const = default;
};
struct Frame {
  std::string path;
  int frame = 0;
  bool operator==(const Frame&) const = default;
};
struct Flag {
  std::string path;
  ClipFlag flag = ClipFlag::Visible;
  bool on = false;
  bool operator==(const Flag&) const = default;
};
struct Text {
  std::string path, text;
  bool operator==(const Text&) const = default;
};
struct TextMatches {
  std::string path;
  Pattern pattern;
  bool operator==(const TextMatches&) const = default;
};
struct ClipValue {
  std::string path, name;
  Value value;
  bool operator==(const ClipValue&) const = default;
};
// `flag NAME V` reads the app shell, `level NAME V` the live level object.
struct Field {
  bool ofLevel = false;
  FieldPath field;
  Value value;
  bool operator==(const Field&) const = default;
};
struct StoreValue {
  std::string store, key;
  Value value;
  bool operator==(const StoreValue&) const = default;
};
struct StoreEmpty {
  std::string store;
  bool operator==(const StoreEmpty&) const = default;
};
struct Input {
  bool locked = false;
  bool operator==(const Input&) const = default;
};
struct Sound {
  std::string name;
  bool playing = false;
  bool operator==(const Sound&) const = default;
};
struct Browser {
  std::string url;
  bool operator==(const Browser&) const = default;
};
struct Ad {
  AdUnit unit = AdUnit::Interstitial;
  AdState state = AdState::Shown;
  bool operator==(const Ad&) const = default;
};
}  // namespace cond

using Condition =
    std::variant<cond::Label, cond::Frame, cond::Flag, cond::Text, cond::TextMatches, cond::ClipValue, cond::Field,
                 cond::StoreValue, cond::StoreEmpty, cond::Input, cond::Sound, cond::Browser, cond::Ad>;

enum class PointerKind { Tap, Press };

namespace cmd {
struct Frames {
  long count = 0;
  bool operator==(const Frames&) const = default;
};
struct Wait {
  double ms = 0;
  bool operator==(const Wait&) const = default;
};
struct Until {
  Condition condition;
  double withinMs = 10000;
  bool operator==(const Until&) const = default;
};
// `tap PATH` / `press PATH`, and with `refused` a tap that must not reach the clip.
struct Pointer {
  PointerKind kind = PointerKind::Tap;
  std::string path;
  bool refused = false;
  bool operator==(const Pointer&) const = default;
};
struct PointerAt {
  PointerKind kind = PointerKind::Tap;
  double x = 0, y = 0;
  bool operator==(const PointerAt&) const = default;
};
struct Key {
  DeviceKey key = DeviceKey::Back;
  bool operator==(const Key&) const = default;
};
struct App {
  bool activate = false;
  bool operator==(const App&) const = default;
};
struct Network {
  bool on = false;
  bool operator==(const Network&) const = default;
};
struct Restart {
  bool operator==(const Restart&) const = default;
};
// `browser opener|noopener`: whether the machine has a program that opens web pages.
struct Opener {
  bool present = true;
  bool operator==(const Opener&) const = default;
};
// The advertising stand-ins' settings, as words: the host knows them.
struct Ads {
  std::vector<std::string> words;
  bool operator==(const Ads&) const = default;
};
struct Expect {
  Condition condition;
  bool operator==(const Expect&) const = default;
};
struct Dump {
  std::string path;  // empty: the whole tree
  bool operator==(const Dump&) const = default;
};
struct Trace {
  bool on = false;
  bool operator==(const Trace&) const = default;
};
struct Echo {
  std::string text;
  bool operator==(const Echo&) const = default;
};
}  // namespace cmd

using Action = std::variant<cmd::Frames, cmd::Wait, cmd::Until, cmd::Pointer, cmd::PointerAt, cmd::Key, cmd::App,
                            cmd::Network, cmd::Restart, cmd::Opener, cmd::Ads, cmd::Expect, cmd::Dump, cmd::Trace, cmd::Echo>;

struct Command {
  int line = 0;
  std::string text;  // the line as written, without its comment
  Action action;
  bool operator==(const Command&) const = default;
};

struct Parsed {
  std::vector<Command> commands;
  std::string error;  // "FILE:LINE: ...", for the first malformed line
};

Parsed parse(const std::string& text, const std::string& file);

}  // namespace rt::script
