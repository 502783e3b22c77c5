/*
 * Turns the text of a script into commands ready to run, or into one error message that names the
 * file and line. parse() walks the lines, cuts off comments, takes the first word as the verb and
 * hands the remainder, both split into words and as written, to action(). That picks the command
 * by its verb and calls condition() for what expect and until test. Bad input in a line ends in a
 * thrown Malformed, which parse() catches; the first one stops the reading and drops the commands
 * gathered so far, so a script is accepted whole or not at all.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "runtime/core/printable.h"
#include "runtime/script/command.h"

namespace rt::script {
namespace {

// The cast is needed because std::isspace is undefined for negative values other than EOF, and a
// signed char is negative for bytes above 127.
bool blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view trim(std::string_view s) {
  // In an all-blank text a runs up to b, the second loop then stops at once, and the result is
  // empty.
  size_t a = 0, b = s.size();
  while (a < b && blank(s[a])) ++a;
  while (b > a && blank(s[b - 1])) --b;
  return s.substr(a, b - a);
}

// The line without its comment: '#' starts one unless it stands inside a quoted text.
std::string_view stripComment(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    // A backslash escapes only inside quotes; skipping the character after it keeps an escaped
    // quote from ending the quoted text.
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

// A word of a line and where it stands in it, so that JSON values and patterns, which may hold
// blanks, are taken from the line as written.
struct Word {
  std::string text;  // a quoted word as its JSON text reads
  // Offsets into the text given to split(); end is one past the last character, and the range of a
  // quoted word includes both its quotes.
  size_t begin = 0, end = 0;
  // Tells a keyword from the same word meant as a text: matches and within are not keywords when
  // quoted.
  bool quoted = false;
};

// What a malformed line gets: the reason, with the script's words quoted printably.
struct Malformed {
  std::string why;
};

std::string quote(std::string_view word) { return "'" + printable(word) + "'"; }

// Splits at blanks; a word that starts with '"' runs to its closing quote and is read as a
// JSON text.
std::vector<Word> split(std::string_view s) {
  std::vector<Word> words;
  size_t i = 0;
  while (i < s.size()) {
    if (blank(s[i])) {
      ++i;
      continue;
    }
    Word w;
    w.begin = i;
    // A quote opens a quoted word only at the word's start. ["a b"] starts with a bracket, so it
    // is split at its blank, and Line::raw() later gives it back in one piece.
    if (s[i] == '"') {
      // A backslash moves j by two, past the character it escapes, so j can end up beyond the
      // size; hence the >= in the test for a missing closing quote.
      size_t j = i + 1;
      while (j < s.size() && s[j] != '"') j += (s[j] == '\\') ? 2 : 1;
      if (j >= s.size()) throw Malformed{"a quoted text is not closed"};
      const std::string_view json = s.substr(i, j - i + 1);
      try {
        // The quotes stay in the text because the JSON parser needs them. It throws its own
        // exceptions, which must become Malformed here, since parse() catches nothing else.
        w.text = Value::parse(json).get<std::string>();
      } catch (const std::exception&) {
        throw Malformed{"a quoted text is malformed: " + printable(json)};
      }
      w.quoted = true;
      // Reading goes on right after the closing quote and asks for no blank there: "a"b gives the
      // two words a and b.
      i = j + 1;
    } else {
      size_t j = i;
      while (j < s.size() && !blank(s[j])) ++j;
      w.text = s.substr(i, j - i);
      i = j;
    }
    w.end = i;
    words.push_back(std::move(w));
  }
  return words;
}

// The largest number of frames a script may run, and of a stage coordinate (kMaxMs bounds its
// times): beyond these a script is surely mistaken, and the player would have to turn the number
// into a whole one that does not fit.
constexpr double kMaxFrames = 1e7, kMaxCoordinate = 1e6;
// The largest index into a table, and frame number, a condition may name.
constexpr double kMaxIndex = 1e6;

// Judges the value and not the spelling: 3.0 gives 3 and 1e3 gives 1000, while 2.5 and -1 give
// nullopt. hi must fit in a long for the cast to be defined.
std::optional<long> wholeNumber(const std::string& w, double hi) {
  auto d = number(w, 0, hi);
  if (!d || *d != std::floor(*d)) return std::nullopt;
  return static_cast<long>(*d);
}

// The words of one line (after the verb) and the text they were read from.
class Line {
 public:
  // The text must be the one the words were split from, since raw() cuts it by their offsets. It
  // is held as a view, so a Line must not outlive it.
  Line(std::string_view text, std::vector<Word> words) : text_(text), words_(std::move(words)) {}

  size_t size() const { return words_.size(); }
  // Indexes are not checked, here or in quoted(); callers compare size() first.
  const std::string& operator[](size_t i) const { return words_[i].text; }
  bool quoted(size_t i) const { return words_[i].quoted; }
  // The text of words [from, to) as written.
  std::string raw(size_t from, size_t to) const {
    if (from >= to) return {};
    // The value [1, 2] is split into the words [1, and 2]; cutting from the first one's begin to
    // the last one's end restores it with its blank.
    return std::string(text_.substr(words_[from].begin, words_[to - 1].end - words_[from].begin));
  }

 private:
  std::string_view text_;
  std::vector<Word> words_;
};

Value jsonValue(const std::string& text) {
  try {
    // The whole text must be one value: 1 2 is malformed, not read as 1.
    return Value::parse(text);
  } catch (const std::exception&) {
    throw Malformed{"expected a JSON value, found " + printable(text) + " (texts need their quotes)"};
  }
}

// One of `choices`, by its word; the index of the one written (the choices stand in the order
// of the enum they name, where there is one).
size_t oneOf(const std::string& word, std::initializer_list<const char*> choices, const std::string& shape) {
  size_t i = 0;
  for (const char* c : choices) {
    if (word == c) return i;
    ++i;
  }
  throw Malformed{"expected " + shape + ", found " + quote(word)};
}

// The words for false have the indexes 0 and 1, those for true 2 and 3, so the order of the list
// decides the result.
bool flagValue(const std::string& word) { return oneOf(word, {"0", "false", "1", "true"}, "0 or 1") >= 2; }

// NAME, NAME[i] or NAME[i][j] and on, with whole numbers.
FieldPath fieldPath(const std::string& written) {
  const Malformed bad{"expected a field NAME, NAME[i] or NAME[i][j] with whole numbers, found " + quote(written)};
  FieldPath path;
  const size_t bracket = written.find('[');
  path.name = written.substr(0, bracket);
  if (path.name.empty()) throw bad;
  // For grid[2][3] the name is grid and i starts at 4: the first pass reads 2 and moves i to 7,
  // the second reads 3 and moves it to 10, the size, which ends the loop. Without a bracket i is
  // npos and the path has no indexes. Anything but a bracket after a closing one is refused, and
  // so are empty brackets.
  for (size_t i = bracket; i != std::string::npos && i < written.size();) {
    const size_t close = written.find(']', i);
    if (written[i] != '[' || close == std::string::npos) throw bad;
    auto index = wholeNumber(written.substr(i + 1, close - i - 1), kMaxIndex);
    if (!index) throw bad;
    path.indexes.push_back(static_cast<size_t>(*index));
    i = close + 1;
  }
  return path;
}

// The condition in words [from, to).
Condition condition(const Line& w, size_t from, size_t to) {
  const size_t n = to - from;
  if (n == 0) throw Malformed{"a condition is missing"};
  // The words tested first are reserved: a clip whose path is just flag, level, store, input,
  // sound, browser or ad cannot be named here, as its condition would be read as one of those.
  const std::string& head = w[from];
  auto need = [&](bool ok, const char* shape) {
    if (!ok) throw Malformed{std::string("expected ") + shape};
  };
  if (head == "flag" || head == "level") {
    need(n >= 3, head == "flag" ? "flag NAME VALUE" : "level NAME VALUE");
    // Everything from the third word on is one JSON value, so it may hold blanks without quotes
    // around the whole.
    return cond::Field{head == "level", fieldPath(w[from + 1]), jsonValue(w.raw(from + 2, to))};
  }
  if (head == "store") {
    // Exactly three words make this the test for an empty store; with a fourth, empty is an
    // ordinary key: store S empty 1 compares the value under that key.
    if (n == 3 && w[from + 2] == "empty") return cond::StoreEmpty{w[from + 1]};
    need(n >= 4, "store NAME KEY JSON or store NAME empty");
    return cond::StoreValue{w[from + 1], w[from + 2], jsonValue(w.raw(from + 3, to))};
  }
  if (head == "input") {
    need(n == 2, "input locked|unlocked");
    // In these two-word choices the word for true stands second, so index 1 means true; swapping
    // the words would invert the condition.
    return cond::Input{oneOf(w[from + 1], {"unlocked", "locked"}, "input locked|unlocked") == 1};
  }
  if (head == "sound") {
    need(n == 3, "sound NAME playing|stopped");
    return cond::Sound{w[from + 1], oneOf(w[from + 2], {"stopped", "playing"}, "sound NAME playing|stopped") == 1};
  }
  if (head == "browser") {
    need(n == 3 && w[from + 1] == "opened", "browser opened URL");
    return cond::Browser{w[from + 2]};
  }
  if (head == "ad") {
    const char* shape = "ad interstitial|video|banner shown|hidden|loaded";
    need(n == 3, shape);
    // The index is cast straight to the enum, so these lists and the enumerators must keep the
    // same order; a mismatch would compile and test another unit or state.
    return cond::Ad{static_cast<AdUnit>(oneOf(w[from + 1], {"interstitial", "video", "banner"}, shape)),
                    static_cast<AdState>(oneOf(w[from + 2], {"shown", "hidden", "loaded"}, shape))};
  }
  // Must come before the reads of w[from + 1] and w[from + 2] below.
  need(n >= 3, "PATH label|frame|visible|exists|playing|glow|hand|text|value ...");
  const std::string& path = head;
  const std::string& what = w[from + 1];
  const std::string& arg = w[from + 2];
  if (what == "label") {
    need(n == 3, "PATH label L");
    return cond::Label{path, arg};
  }
  if (what == "frame") {
    need(n == 3, "PATH frame N");
    auto frame = wholeNumber(arg, kMaxIndex);
    if (!frame) throw Malformed{"expected a whole frame number, found " + quote(arg)};
    return cond::Frame{path, static_cast<int>(*frame)};
  }
  static const std::pair<const char*, ClipFlag> kFlags[] = {{"visible", ClipFlag::Visible},
                                                            {"exists", ClipFlag::Exists},
                                                            {"playing", ClipFlag::Playing},
                                                            {"glow", ClipFlag::Glow},
                                                            {"hand", ClipFlag::Hand}};
  for (const auto& [word, flag] : kFlags) {
    if (what != word) continue;
    need(n == 3, "PATH visible|exists|playing|glow|hand 0|1");
    return cond::Flag{path, flag, flagValue(arg)};
  }
  if (what == "text") {
    // With nothing after it, or in quotes, matches is itself the text to compare with. The pattern
    // is taken as written, so blanks and quotes in it belong to the pattern.
    if (n >= 4 && arg == "matches" && !w.quoted(from + 2)) {
      std::string error;
      auto pattern = Pattern::compile(w.raw(from + 3, to), error);
      if (!pattern) throw Malformed{"bad pattern: " + error};
      return cond::TextMatches{path, std::move(*pattern)};
    }
    // An unquoted text must be a single word; one with blanks makes n larger than 3 and needs
    // quotes.
    need(n == 3, "PATH text \"T\" or PATH text matches PATTERN");
    return cond::Text{path, arg};
  }
  if (what == "value") {
    need(n >= 4, "PATH value NAME V");
    return cond::ClipValue{path, arg, jsonValue(w.raw(from + 3, to))};
  }
  throw Malformed{"unknown condition " + quote(what) + " of a clip"};
}

PointerKind pointerKind(std::string_view verb) {
  return verb == "tap" || verb == "tapat" ? PointerKind::Tap : PointerKind::Press;
}

Action action(std::string_view verb, const Line& w, std::string_view rest) {
  auto need = [&](bool ok, const std::string& shape) {
    if (!ok) throw Malformed{"expected " + shape};
  };
  if (verb == "frames") {
    // The size is tested before w[0] is read; a wrong count and a bad number both end as nullopt
    // and share one message.
    auto n = w.size() == 1 ? wholeNumber(w[0], kMaxFrames) : std::nullopt;
    // The cast to long makes the message say 10000000 and not 10000000.000000.
    need(n.has_value(), "frames followed by a whole number from 0 to " + std::to_string(static_cast<long>(kMaxFrames)));
    return cmd::Frames{*n};
  }
  if (verb == "wait") {
    auto ms = w.size() == 1 ? number(w[0], 0, kMaxMs) : std::nullopt;
    need(ms.has_value(), "wait followed by a number from 0 to " + std::to_string(static_cast<long>(kMaxMs)));
    return cmd::Wait{*ms};
  }
  if (verb == "tap" || verb == "press") {
    need(w.size() == 1 || (w.size() == 2 && w[1] == "refused"), "one clip path, then refused or nothing");
    return cmd::Pointer{pointerKind(verb), w[0], w.size() == 2};
  }
  if (verb == "tapat" || verb == "pressat") {
    auto x = w.size() == 2 ? number(w[0], -kMaxCoordinate, kMaxCoordinate) : std::nullopt;
    auto y = w.size() == 2 ? number(w[1], -kMaxCoordinate, kMaxCoordinate) : std::nullopt;
    need(x && y, "two numbers X Y");
    return cmd::PointerAt{pointerKind(verb), *x, *y};
  }
  if (verb == "key") {
    need(w.size() == 1, "key back|menu|search");
    const size_t k = oneOf(w[0], {"back", "menu", "search"}, "key back|menu|search");
    return cmd::Key{k == 0 ? DeviceKey::Back : k == 1 ? DeviceKey::Menu : DeviceKey::Search};
  }
  if (verb == "app") {
    need(w.size() == 1, "app deactivate|activate");
    return cmd::App{oneOf(w[0], {"deactivate", "activate"}, "app deactivate|activate") == 1};
  }
  if (verb == "network") {
    need(w.size() == 1, "network off|on");
    return cmd::Network{oneOf(w[0], {"off", "on"}, "network off|on") == 1};
  }
  if (verb == "restart") {
    need(w.size() == 0, "restart alone");
    return cmd::Restart{};
  }
  if (verb == "browser") {
    need(w.size() == 1, "browser opener|noopener");
    return cmd::Opener{oneOf(w[0], {"noopener", "opener"}, "browser opener|noopener") == 1};
  }
  if (verb == "ads") {
    need(w.size() > 0, "what the advertising stand-ins should do");
    std::vector<std::string> words;
    // The words are passed on unchecked; Host::ads() judges them when the command runs.
    for (size_t i = 0; i < w.size(); ++i) words.push_back(w[i]);
    return cmd::Ads{std::move(words)};
  }
  if (verb == "expect") return cmd::Expect{condition(w, 0, w.size())};
  if (verb == "until") {
    const size_t n = w.size();
    // The limit is recognized only as the last two words. In until flag done true within 500, n is
    // 5, words 0 to 2 are the condition and 500 is the limit. In until flag "within" 500 the
    // quotes make within the field's name.
    if (n >= 2 && w[n - 2] == "within" && !w.quoted(n - 2)) {
      auto ms = number(w[n - 1], 0, kMaxMs);
      need(ms.has_value(), "a number of milliseconds after within");
      return cmd::Until{condition(w, 0, n - 2), *ms};
    }
    return cmd::Until{condition(w, 0, n)};
  }
  if (verb == "dump") {
    need(w.size() <= 1, "dump or dump PATH");
    return cmd::Dump{w.size() == 1 ? w[0] : std::string()};
  }
  if (verb == "trace") {
    need(w.size() == 1, "trace on|off");
    return cmd::Trace{oneOf(w[0], {"off", "on"}, "trace on|off") == 1};
  }
  // Takes the text as written, so quotes and inner blanks are printed too; its words have still
  // been through split(), which refuses an unclosed quoted word.
  if (verb == "echo") return cmd::Echo{std::string(rest)};
  throw Malformed{"unknown command " + quote(verb)};
}

}  // namespace

std::optional<double> number(const std::string& w, double lo, double hi) {
  // strtod would skip leading blanks, so they are refused first.
  if (w.empty() || blank(w[0])) return std::nullopt;
  char* end = nullptr;
  const double d = std::strtod(w.c_str(), &end);
  // The whole word must be used up, which refuses 12px; isfinite refuses inf and nan, which strtod
  // accepts. Both bounds are allowed values.
  if (end != w.c_str() + w.size() || !std::isfinite(d) || d < lo || d > hi) return std::nullopt;
  return d;
}

Parsed parse(const std::string& text, const std::string& file) {
  Parsed out;
  out.commands.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  const std::string_view all = text;
  int line = 0;
  for (size_t start = 0; start < all.size();) {
    // The last line may lack its newline: find() then gives npos and min() turns that into the
    // size.
    const size_t end = std::min(all.find('\n', start), all.size());
    const std::string_view raw = all.substr(start, end - start);
    start = end + 1;
    // Counted before empty lines are skipped, so that the numbers in messages match the file.
    ++line;
    const std::string_view written = trim(stripComment(raw));
    if (written.empty()) continue;
    Command c;
    c.line = line;
    c.text = std::string(written);
    const size_t space = written.find_first_of(" \t\n\v\f\r");
    const std::string_view verb = written.substr(0, std::min(space, written.size()));
    // A verb alone has no blank after it, so space is npos, which substr() would reject by
    // throwing.
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : trim(written.substr(space));
    try {
      c.action = action(verb, Line(rest, split(rest)), rest);
    } catch (const Malformed& m) {
      out.error = printable(file) + ":" + std::to_string(line) + ": " + printable(c.text) + ": " + m.why;
      out.commands.clear();
      return out;
    }
    out.commands.push_back(std::move(c));
  }
  return out;
}

}  // namespace rt::script
