#include "tests/monkey/monkey.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <ostream>
#include <random>
#include <sstream>

#include "engine/level_engine.h"
#include "runtime/core/debug.h"
#include "shell/main_class.h"
#include "tests/monkey/fresh_start.h"
#include "tests/monkey/headless_game.h"
#include "tests/monkey/invariants.h"
#include "tests/monkey/reach.h"
#include "tests/monkey/road.h"

namespace escape::monkey {
namespace {

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A stage coordinate as the player reads it back (centres fall on halves).
std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// Debug output that reports a fault of the game rather than a note for developers.
bool reportsFault(const std::string& line) { return line.starts_with("game: ") || line.starts_with("store: "); }

class Monkey {
 public:
  Monkey(const MonkeyOptions& options, Road road) : options_(options), rng_(options.seed), road_(std::move(road)) {
    rt::Debug::setSink([this](std::string_view line) {
      log_.emplace_back(line);
      if (log_.size() > kLogLines) log_.pop_front();
      if (reportsFault(log_.back())) logFaults_.push_back(log_.back());
    });
    app_.artDir = options.artDir;
    app_.dataDir = options.dataDir;
    app_.headless = true;
    app_.levelFactory = options.levelFactory;
  }
  ~Monkey() {
    game_.reset();
    rt::Debug::setSink(nullptr);
    rt::Debug::setStrict(false);
  }

  MonkeyResult run();

 private:
  static constexpr size_t kLogLines = 20;

  // ---- the game ----
  app::Session& session() { return game_->session(); }
  MainClass& main() { return *session().game(); }
  LevelEngine* level() { return main().liveLevel(); }
  rt::Stage& stage() { return session().runtime().stage; }
  std::string screen() { return stage().root().label(); }
  bool adShowing() { return session().ads().interstitialShowing() || session().video().showing(); }
  std::string levelLabel() { return level() ? level()->levelClip().label() : std::string(); }

  // ---- choosing an input ----
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  template <class T>
  const T& pick(const std::vector<T>& v) {
    return v[static_cast<size_t>(between(0, static_cast<int>(v.size()) - 1))];
  }
  std::string chooseInput();
  std::string clipInput();
  std::string pointInput();
  bool sameAsTapOn(const rt::ClipRef& clip, rt::Point at);
  std::optional<std::string> roadInput();
  bool canCheckFreshStart();
  bool shown(const rt::ClipRef& clip);

  // ---- running it ----
  // Runs one line of the headless player and keeps it in the script when it did something.
  bool perform(const std::string& line);
  // The rules after an input; false (with failure_ set) when one is broken.
  bool checkAfter(const std::string& target);
  bool fail(const std::string& what, const std::vector<std::string>& reproduction = {});
  bool freshStart();
  void noteCoverage(const std::string& target);
  std::string targetOf(const std::string& line);

  const MonkeyOptions& options_;
  std::mt19937_64 rng_;
  Road road_;
  app::Options app_;
  std::unique_ptr<HeadlessGame> game_;

  std::vector<std::string> script_;
  int inputs_ = 0;
  std::optional<std::string> failure_;
  std::vector<std::string> reproduction_;
  std::deque<std::string> log_;
  std::vector<std::string> logFaults_;
  Coverage coverage_;

  std::deque<std::string> planned_;  // inputs that follow the one just chosen
  size_t roadAt_ = 0;
  int roadLeft_ = 0;
  bool roadMixed_ = false;
  bool deactivated_ = false, networkOff_ = false;

  std::weak_ptr<LevelEngine> lastLevel_;
  std::string lastLabel_;
  int lastLevelNum_ = 0;
};

// ---- choosing an input ------------------------------------------------------------------------

std::string Monkey::chooseInput() {
  while (!planned_.empty()) {
    const std::string line = planned_.front();
    planned_.pop_front();
    if (shown(stage().find(line.substr(line.find(' ') + 1)))) return line;
  }
  if (roadLeft_ > 0 && (!roadMixed_ || chance(0.9))) {
    --roadLeft_;
    if (auto line = roadInput()) return *line;
  }
  if (adShowing() && chance(0.6)) return "ads close";
  // Level 1 is where the road leads; the other levels are chosen here.
  if (screen() == "a4" && chance(0.3)) return chance(0.5) ? "tap L2" : "tap L3";
  if (levelLabel() == "StartPage" && chance(0.3)) {
    // Into the level: a new game, or the saved one where it is offered.
    const std::string levelPath = level()->levelClip().path();
    const bool offered = stage().find(levelPath + "/loadbtn").frame() == 1;
    return "tap " + levelPath + (offered && chance(0.5) ? "/loadbtn" : "/play_btn");
  }
  if (levelLabel() == "FinalPage" && chance(0.8)) {
    // The ways on from a level's end, in turn from one final page to the next (and from one
    // seed to the next): play again, the next level, home.
    const std::string levelPath = level()->levelClip().path();
    switch ((options_.seed + coverage_.finalPages) % 3) {
      case 0: return "tap " + levelPath + "/again_btn";
      case 1: return "tap " + levelPath + "/NextLevel";
    }
    planned_.push_back("tap " + levelPath + "/HomeMc/hmeYesBtn");
    return "tap " + levelPath + "/HOME_BTN";
  }
  if (canCheckFreshStart() && chance(0.012)) return "fresh start";
  if (canCheckFreshStart() && chance(0.01)) {
    // Home from a room, which saves the level for a continue.
    const std::string levelPath = level()->levelClip().path();
    planned_.push_back("tap " + levelPath + "/HomeMc/hmeYesBtn");
    return "tap " + levelPath + "/HOME_BTN";
  }
  static const std::vector<std::string> kAds = {
      "interstitial fill", "interstitial nofill", "interstitial fail", "video fill",   "video nofill",
      "banner fill",       "banner fail",         "closeafter never",  "closeafter 1500", "latency 0",
      "latency 300"};
  static const std::vector<int> kWaits = {50, 200, 700, 1500, 3000, 8000};
  const int roll = between(0, 99);
  if (roll < 50) return adShowing() ? "wait 500" : clipInput();
  if (roll < 58) return adShowing() ? "frames 3" : pointInput();
  if (roll < 66) {
    roadLeft_ = between(50, 900);
    roadMixed_ = chance(0.3);
    return chooseInput();
  }
  if (roll < 68) return std::string("key ") + (chance(0.5) ? "back" : chance(0.5) ? "menu" : "search");
  if (roll < 72) {
    deactivated_ = chance(deactivated_ ? 0.3 : 0.7);
    return deactivated_ ? "app deactivate" : "app activate";
  }
  if (roll < 75) {
    networkOff_ = chance(networkOff_ ? 0.3 : 0.6);
    return networkOff_ ? "network off" : "network on";
  }
  if (roll < 78) return "ads " + pick(kAds);
  if (roll < 88) return "wait " + std::to_string(pick(kWaits));
  if (roll < 99 || chance(0.85)) return "frames " + std::to_string(between(1, 12));
  return "restart";
}

std::string Monkey::clipInput() {
  const std::vector<rt::ClipRef> clips = interactiveClips(stage());
  for (int attempt = 0; attempt < 8 && !clips.empty(); ++attempt) {
    const rt::ClipRef& clip = pick(clips);
    auto at = reachablePoint(stage(), clip);
    if (!at) continue;
    // Panel items answer a press; everything else a tap, with now and then a press instead.
    const bool press = chance(clip.name().starts_with("md") ? 0.8 : 0.15);
    if (sameAsTapOn(clip, *at)) return (press ? "press " : "tap ") + clip.path();
    return (press ? "pressat " : "tapat ") + number(at->x) + " " + number(at->y);
  }
  return pointInput();
}

// Whether `tap PATH` of the clip does what a tap at `at` does: the clip's path names it, `at`
// is its centre (where the player puts the pointer), and what the hit test finds there is the
// clip or a child of it without listeners of its own.
bool Monkey::sameAsTapOn(const rt::ClipRef& clip, rt::Point at) {
  if (!(stage().find(clip.path()) == clip)) return false;
  const rt::Point origin = clip.stagePosition();
  if (at.x != origin.x + clip.width() / 2 || at.y != origin.y + clip.height() / 2) return false;
  for (rt::ClipRef c = stage().hitTest(at); !(c == clip); c = c.parent()) {
    if (!c || c.tapCount() > 0) return false;
  }
  return true;
}

std::string Monkey::pointInput() {
  const std::string x = std::to_string(between(0, stage().width() - 1)), y = std::to_string(between(0, stage().height() - 1));
  return (chance(0.2) ? "pressat " : "tapat ") + x + " " + y;
}

// The next input of level 1's road from where the game stands: the screens lead into it, a
// start page of level 1 begins it anew or continues, and in level 1's rooms it goes on from
// where it was. Steps whose clip is not there (the monkey went elsewhere) are passed over.
std::optional<std::string> Monkey::roadInput() {
  if (adShowing()) return "ads close";
  const std::string at = screen();
  if (at == "a5" && (!level() || level()->number() != 1)) {
    roadLeft_ = 0;
    return std::nullopt;
  }
  // Level 1's rooms are labelled like the screens; only its start page leads into the road.
  const std::string place = at == "a5" ? (levelLabel() == "StartPage" ? "StartPage" : "") : at;
  if (place.empty() && levelLabel() == "FinalPage") {
    // The road ends at the final page; where the player goes from there is chosen below.
    roadLeft_ = 0;
    roadAt_ = 0;
    return std::nullopt;
  }
  if (place == "StartPage") {
    const std::string load = "StartGameMc/MainGameMc1/loadbtn";
    if (stage().find(load).frame() == 1 && chance(0.5)) return "tap " + load;
  }
  if (auto entry = road_.entry(place)) roadAt_ = *entry;
  // A step passed over takes the waits that follow it along.
  bool passing = false;
  for (int passed = 0; roadAt_ < road_.size() && passed < 8;) {
    const rt::script::Command& c = road_.step(roadAt_++);
    if (c.verb == "tap" || c.verb == "press") {
      passing = !shown(stage().find(c.words[0]));
      passed += passing;
    }
    if (passing || (c.verb == "ads" && c.words[0] == "close" && !adShowing())) continue;
    ++coverage_.roadSteps;
    return c.text;
  }
  if (roadAt_ >= road_.size()) roadAt_ = 0;
  roadLeft_ = 0;
  return std::nullopt;
}

bool Monkey::shown(const rt::ClipRef& clip) {
  bool visible = clip.alive();
  for (rt::ClipRef c = clip; c && visible; c = c.parent()) visible = c.visible();
  return visible;
}

bool Monkey::canCheckFreshStart() {
  LevelEngine* lv = level();
  return screen() == "a5" && lv && main().GAME_STARTED && isRoomLabel(levelLabel());
}

// ---- running it -------------------------------------------------------------------------------

std::string Monkey::targetOf(const std::string& line) {
  rt::script::Parsed parsed = rt::script::parse(line, "monkey");
  const rt::script::Command& c = parsed.commands.front();
  if (c.verb == "tap" || c.verb == "press") return c.words[0];
  if (c.verb == "tapat" || c.verb == "pressat") {
    return stage().hitTest({std::stod(c.words[0]), std::stod(c.words[1])}).path();
  }
  return {};
}

bool Monkey::perform(const std::string& line) {
  rt::script::Parsed parsed = rt::script::parse(line, "monkey");
  if (!parsed.error.empty() || parsed.commands.size() != 1) {
    failure_ = "the monkey wrote a line the player does not take: " + line + " (" + parsed.error + ")";
    return false;
  }
  const rt::script::Command& c = parsed.commands.front();
  rt::EventLoop& loop = session().runtime().loop;
  const uint64_t framesBefore = loop.framesRun();
  const std::string error = game_->line(line);
  std::string done = line;
  if (c.verb == "until") {
    // What a wait for a condition did is a number of frame passes.
    const uint64_t frames = loop.framesRun() - framesBefore;
    if (frames == 0) return false;
    done = "frames " + std::to_string(frames);
  } else if (!error.empty()) {
    return false;  // refused without effect (a clip not there, nothing to close)
  }
  if (c.verb == "restart") deactivated_ = networkOff_ = false;  // a new app, online
  script_.push_back(done);
  ++inputs_;
  if (options_.journal) *options_.journal << done << std::endl;
  return true;
}

bool Monkey::fail(const std::string& what, const std::vector<std::string>& reproduction) {
  failure_ = what;
  reproduction_ = reproduction;
  return false;
}

bool Monkey::checkAfter(const std::string& target) {
  if (auto faults = rt::Debug::takeArtFaults(); !faults.empty()) {
    return fail("the game addressed art that is not there: " + faults.front());
  }
  if (!logFaults_.empty()) return fail("the game reported a fault: " + logFaults_.front());
  if (auto v = checkInvariants(session())) return fail(v->what, {v->expectLine});
  noteCoverage(target);
  if (session().lifecycle().finished()) {
    // The app has ended (the exit dialog, the network popup, back on the loader): the player
    // starts it again.
    ++coverage_.quits;
    perform("restart");
    return checkAfter({});
  }
  return true;
}

void Monkey::noteCoverage(const std::string& target) {
  coverage_.screens.insert(screen());
  LevelEngine* lv = level();
  const std::string label = levelLabel();
  const bool same = lv && lastLevel_.lock().get() == lv;
  if (same && lastLabel_ == "StartPage" && isRoomLabel(label)) {
    (endsWith(target, "loadbtn") ? coverage_.continues : coverage_.newGames)++;
    coverage_.levelsPlayed.insert(lv->number());
  }
  if (same && lastLabel_ != "FinalPage" && label == "FinalPage") ++coverage_.finalPages;
  if (same && lastLabel_ == "FinalPage" && label == "StartPage") ++coverage_.playAgains;
  if (endsWith(target, "NextLevel") && main().LEVEL_NUM != lastLevelNum_) ++coverage_.nextLevels;
  if (endsWith(target, "hmeYesBtn") && screen() == "a4") ++coverage_.homes;
  lastLevel_ = lv ? lv->weak_from_this() : std::weak_ptr<LevelEngine>();
  lastLabel_ = label;
  lastLevelNum_ = main().LEVEL_NUM;
}

// The app goes to the background in a room, which saves the level; then a fresh start of the
// app on the same saved games must offer that record to continue.
bool Monkey::freshStart() {
  LevelEngine* lv = level();
  const int n = lv->number();
  if (!perform("app deactivate") || !checkAfter({})) return !failure_;
  deactivated_ = true;
  lv = level();
  if (!lv) return true;
  const Record saved = lv->encode(lv->tables());
  const std::string store = "path" + std::to_string(n);
  rt::LocalStore& kept = session().stores().store(store);
  for (const auto& [key, value] : saved) {
    if (kept.get(key) != value) {
      return fail("the app went to the background in a room of level " + std::to_string(n) + " and did not save " + key +
                      ": the store holds " + kept.get(key).dump() + " instead of " + value.dump(),
                  {"expect store " + store + " " + key + " " + value.dump()});
    }
  }
  std::vector<std::string> lines;
  auto v = checkFreshStart(app_, n, saved, lines);
  if (!logFaults_.empty() && !v) v = Violation{"after a fresh start, the game reported a fault: " + logFaults_.front(), {}};
  if (v) {
    // The player's restart delivers one more deactivation first; it saves the same record again.
    std::vector<std::string> tail = {"restart"};
    for (const std::string& line : lines) {
      if (!line.starts_with("expect")) tail.push_back(line);
    }
    tail.push_back(v->expectLine);
    return fail(v->what, tail);
  }
  ++coverage_.freshStarts;
  script_.push_back("# a fresh start here offers Continue with the record just saved");
  return true;
}

MonkeyResult Monkey::run() {
  std::error_code ec;
  std::filesystem::remove_all(options_.dataDir, ec);
  std::string error;
  game_ = HeadlessGame::start(app_, error);
  MonkeyResult result;
  if (!game_) {
    result.failure = "the app did not start: " + error;
    return result;
  }
  bool ok = true;
  for (int attempts = 0; ok && inputs_ < options_.inputs && attempts < options_.inputs * 4; ++attempts) {
    const std::string line = chooseInput();
    if (line == "fresh start") {
      ok = freshStart();
      continue;
    }
    if (line == "restart") ++coverage_.restarts;
    const std::string target = targetOf(line);
    if (perform(line)) ok = checkAfter(target);
  }
  result.inputs = inputs_;
  result.coverage = coverage_;
  std::ostringstream script;
  script << "# Monkey play, seed " << options_.seed << ": " << inputs_ << " inputs.\n"
         << "# Run: escape --headless --strict --data-dir \"$(mktemp -d)\" --script FILE\n\n";
  for (const std::string& line : script_) script << line << '\n';
  if (failure_) {
    script << "\n# Here the game broke a rule: " << *failure_ << '\n';
    for (const std::string& line : reproduction_) {
      if (!line.empty()) script << line << '\n';
    }
    std::string failure = "seed " + std::to_string(options_.seed) + ", after input " + std::to_string(inputs_) + ": " + *failure_;
    if (!log_.empty()) {
      failure += "\nlast debug output:";
      for (const std::string& l : log_) failure += "\n  " + l;
    }
    result.failure = failure;
  }
  result.script = script.str();
  return result;
}

}  // namespace

std::string Coverage::summary() const {
  std::ostringstream out;
  out << "screens";
  for (const auto& s : screens) out << ' ' << s;
  out << "; levels played";
  for (int l : levelsPlayed) out << ' ' << l;
  out << "; new games " << newGames << ", continues " << continues << ", homes " << homes << ", final pages " << finalPages
      << ", next levels " << nextLevels << ", play agains " << playAgains << ", quits " << quits << ", restarts " << restarts
      << ", fresh starts " << freshStarts << ", road steps " << roadSteps;
  return out.str();
}

MonkeyResult runMonkey(const MonkeyOptions& options) {
  std::string error;
  std::optional<Road> road = Road::load(options.road, error);
  if (!road) {
    MonkeyResult result;
    result.failure = error;
    return result;
  }
  Monkey monkey(options, std::move(*road));
  return monkey.run();
}

}  // namespace escape::monkey
