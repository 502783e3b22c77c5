/*
 * Plays chosen inputs on the headless game until enough are done or a rule breaks, and hands back
 * a script that replays them. Each round of run() picks a line, performs and records it, then
 * checks the game and notes coverage. A false result has two meanings, told apart by failure_:
 * set, the run is over; unset, the line was refused and play goes on. The record is kept in
 * stretches, each from one start of the app to the next, together with the saved games it started
 * on. The rest writes the script to disk and loads the roads the play follows.
 */
#include <algorithm>
#include <fstream>
#include <sstream>

#include "runtime/core/debug.h"
#include "tests/monkey/fresh_start.h"
#include "tests/monkey/invariants.h"
#include "tests/monkey/monkey_play.h"

namespace escape::monkey {
namespace {

// Targets are paths whose front part varies with the level, so they are told by their ending. The
// size test keeps the subtraction from wrapping; an empty target matches no button.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// roadAt_ is sized from the member because the parameter has been moved from by then, which needs
// roads_ to be declared before roadAt_.
Monkey::Monkey(const MonkeyOptions& options, std::vector<Road> roads)
    : options_(options), rng_(options.seed), roads_(std::move(roads)), roadAt_(roads_.size(), 0) {
  app_.artDir = options.artDir;
  app_.dataDir = options.dataDir;
  app_.headless = true;
  app_.levelFactory = options.levelFactory;
}

// Ends the game while the monkey's other members still exist, whatever order they are declared in.
Monkey::~Monkey() { game_.reset(); }

Monkey::Stretch Monkey::stretch(SavedGames savedGames) const {
  return {std::make_shared<InputJournal>(options_.inputsInMemory), std::move(savedGames), inputs_};
}

// The path a pointer line will hit, or empty for other lines. Coordinates are looked up on the
// stage as it stands, so this has to run before the line is performed.
std::string Monkey::targetOf(const std::string& line) {
  rt::script::Parsed parsed = rt::script::parse(line, "monkey");
  if (parsed.commands.empty()) return {};
  const rt::script::Action& a = parsed.commands.front().action;
  if (const auto* p = std::get_if<rt::script::cmd::Pointer>(&a)) return p->path;
  if (const auto* p = std::get_if<rt::script::cmd::PointerAt>(&a)) return stage().hitTest({p->x, p->y}).path();
  return {};
}

bool Monkey::perform(const std::string& line) {
  rt::script::Parsed parsed = rt::script::parse(line, "monkey");
  if (!parsed.error.empty() || parsed.commands.size() != 1) {
    return fail("the monkey wrote a line the player does not take: " + line + " (" + parsed.error + ")");
  }
  const rt::script::Command& c = parsed.commands.front();
  if (std::holds_alternative<rt::script::cmd::Restart>(c.action)) return restart();
  rt::EventLoop& loop = session().runtime().loop;
  const uint64_t framesBefore = loop.framesRun();
  const std::string error = game_->line(line);
  std::string done = line;
  if (std::holds_alternative<rt::script::cmd::Until>(c.action)) {
    // What a wait for a condition did is a number of frame passes.
    const uint64_t frames = loop.framesRun() - framesBefore;
    // No frame passed, so nothing happened that a replay would have to repeat. A wait that did run
    // frames is recorded even if its condition never came true.
    if (frames == 0) return false;
    done = "frames " + std::to_string(frames);
  } else if (!error.empty()) {
    return false;  // refused without effect (a clip not there, nothing to close)
  }
  // chooseInput() weighs its next choice by these two flags, so they change only once the line has
  // been carried out.
  if (const auto* app = std::get_if<rt::script::cmd::App>(&c.action)) deactivated_ = !app->activate;
  if (const auto* network = std::get_if<rt::script::cmd::Network>(&c.action)) networkOff_ = !network->on;
  record(done);
  return true;
}

// With `input` false the line goes into the script alone and is neither counted nor sent to the
// options' journal. That journal is flushed at each line, so what was written survives a crash of
// the process.
void Monkey::record(const std::string& line, bool input) {
  script_.inputs->add(line);
  if (!input) return;
  ++inputs_;
  if (options_.journal) *options_.journal << line << std::endl;
}

// Closes the app and begins a new stretch. The "restart" line is recorded first so that it ends
// the old stretch, and the saved games are read between the two copies of the app, when neither is
// using them.
bool Monkey::restart() {
  record("restart");
  // The system deactivates the app before it closes it; the first copy has gone before the
  // second opens the saved games.
  game_->line("app deactivate");
  game_.reset();
  std::string error;
  std::optional<SavedGames> saved = SavedGames::read(options_.dataDir, error);
  if (!saved) return fail("the monkey cannot keep the saved games for its script: " + error);
  // The finished stretch stays until run() has seen the new app pass its checks. A failure during
  // the start can then be replayed from before it.
  before_ = std::move(script_);
  script_ = stretch(std::move(*saved));
  game_ = HeadlessGame::start(app_, error);
  if (!game_) return fail("the app did not start again: " + error);
  deactivated_ = networkOff_ = false;  // a new app, online
  return true;
}

// Returns false so that a caller can report and leave in one statement.
bool Monkey::fail(const std::string& what, const std::vector<std::string>& reproduction) {
  failure_ = what;
  reproduction_ = reproduction;
  return false;
}

// Faults come first, then the built-in rules, then the caller's own rule; the first one broken is
// reported. Coverage is noted only for a state that passed, and before a finished app is replaced.
bool Monkey::checkAfter(const std::string& target) {
  if (auto faults = faults_.take(); !faults.empty()) return fail(faults.front().describe());
  if (auto v = checkInvariants(session())) return fail(v->what, {v->expectLine});
  if (options_.rule) {
    if (auto v = options_.rule(session(), inputs_)) return fail(v->what, {v->expectLine});
  }
  noteCoverage(target);
  if (session().lifecycle().finished()) {
    // The app has ended (the exit dialog, the network popup, back on the loader): the player
    // starts it again.
    ++coverage_.quits;
    return perform("restart") && checkAfter({});
  }
  return true;
}

// Compares the game with how it stood after the previous check; a change of label counts only
// within the same level object.
void Monkey::noteCoverage(const std::string& target) {
  coverage_.screens.insert(screen());
  LevelEngine* lv = level();
  const std::string label = levelLabel();
  // The weak pointer does not keep an old level alive, and a new level at the same address cannot
  // pass for it.
  const bool same = lv && lastLevel_.lock().get() == lv;
  if (same && lastLabel_ == "StartPage" && isRoomLabel(label)) {
    (endsWith(target, "loadbtn") ? coverage_.continues : coverage_.newGames)++;
    coverage_.levelsPlayed.insert(lv->number());
  }
  if (same && lastLabel_ != "FinalPage" && label == "FinalPage") {
    // chooseInput() takes its way on from this count: on the first final page it is 1, giving turn
    // (1 - 1) % 3 = 0.
    ++coverage_.finalPages;
    coverage_.levelsFinished.insert(lv->number());
  }
  if (same && lastLabel_ == "FinalPage" && label == "StartPage") ++coverage_.playAgains;
  // After the last level, next level leads back to the level select.
  if (endsWith(target, "NextLevel") && (main().LEVEL_NUM != lastLevelNum_ || screen() == "a4")) ++coverage_.nextLevels;
  if (endsWith(target, "hmeYesBtn") && screen() == "a4") ++coverage_.homes;
  // Set last, since the comparisons above need the earlier values.
  lastLevel_ = lv ? lv->weak_from_this() : std::weak_ptr<LevelEngine>();
  lastLabel_ = label;
  lastLevelNum_ = main().LEVEL_NUM;
}

// The app goes to the background in a room, which saves the level; then the system closes it
// and starts it anew on the same saved games, which must offer that record to continue. The
// monkey plays on in the app started anew.
bool Monkey::freshStart() {
  // Not tested for null: chooseInput() offers a fresh start only in a room of a live level.
  LevelEngine* lv = level();
  const int n = lv->number();
  if (!perform("app deactivate") || !checkAfter({})) return !failure_;
  // Fetched again because checkAfter() may have restarted the app, which leaves the old pointer
  // dangling and perhaps no level at all.
  lv = level();
  if (!lv) return true;
  // Copied out of the level, since the restart below destroys it and the comparison comes after.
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
  if (!perform("restart")) return false;
  std::vector<std::string> done;
  auto v = checkFreshStart(*game_, n, saved, done);
  // Recorded before the violation is raised, so that the script reaches the state in which its
  // expect line fails.
  for (const std::string& line : done) record(line);
  if (v) return fail(v->what, {v->expectLine});
  if (!checkAfter({})) return false;
  ++coverage_.freshStarts;
  record("# a fresh start here offers Continue with the record just saved", false);
  return true;
}

MonkeyResult Monkey::run() {
  std::error_code ec;
  // Deletes all that the folder holds, so dataDir must be a folder given over to the run.
  std::filesystem::remove_all(options_.dataDir, ec);
  script_ = stretch({});  // on no saved games
  std::string error;
  game_ = HeadlessGame::start(app_, error);
  MonkeyResult result;
  if (!game_) {
    result.failure = "the app did not start: " + error;
    return result;
  }
  bool ok = true;
  // Refused lines do not raise inputs_, so the attempts are bounded too: 100 inputs get at most
  // 400 tries.
  for (int attempts = 0; ok && inputs_ < options_.inputs && attempts < options_.inputs * 4; ++attempts) {
    // A stretch too long for a script ends with a start of the app anew.
    const std::string line = script_.inputs->bytes() >= options_.longestScript ? "restart" : chooseInput();
    if (line == "fresh start") {
      ok = freshStart();
    } else {
      if (line == "restart") ++coverage_.restarts;
      // Taken before the line runs, as the tap itself may remove the clip or change the screen.
      const std::string target = targetOf(line);
      ok = perform(line) ? checkAfter(target) : !failure_;
    }
    // The journal drops lines silently after an error, so it is asked after every round.
    if (ok && !script_.inputs->error().empty()) ok = fail("the monkey cannot keep its inputs: " + script_.inputs->error());
    // The new app has passed a whole round, so the stretch before it is no longer needed to
    // explain a failure.
    if (ok) before_.reset();
  }
  result.inputs = inputs_;
  result.coverage = coverage_;
  const Stretch& first = before_ ? *before_ : script_;
  // If the first stretch kept began after 1200 inputs, the heading says "from input 1201 on".
  result.script.head = "# Monkey play, seed " + std::to_string(options_.seed) + ": " + std::to_string(inputs_) +
                       " inputs; here they are from input " + std::to_string(first.inputsBefore + 1) +
                       " on, from a start of the app\n# on the saved games in the folder beside this file (NAME.data "
                       "for NAME.esc). Replay on a copy of them:\n#   d=$(mktemp -d) && cp -R NAME.data/. \"$d\" && "
                       "escape --headless --strict --data-dir \"$d\" --script NAME.esc\n\n";
  if (before_) result.script.inputs.push_back(before_->inputs);
  result.script.inputs.push_back(script_.inputs);
  // These belong to the first stretch kept, the one the replay starts with, not to the latest
  // start.
  result.script.savedGames = first.savedGames;
  if (failure_) {
    std::string& tail = result.script.tail;
    tail = "\n# Here the game broke a rule: " + *failure_ + '\n';
    for (const std::string& line : reproduction_) {
      // A violation that the player has no condition for comes with an empty line.
      if (!line.empty()) tail += line + '\n';
    }
    std::string failure = "seed " + std::to_string(options_.seed) + ", after input " + std::to_string(inputs_) + ": " + *failure_;
    if (!log_.empty()) {
      failure += "\nlast debug output:";
      for (const std::string& l : log_.lines()) failure += "\n  " + l;
    }
    result.failure = failure;
  }
  return result;
}

bool MonkeyScript::writeTo(std::ostream& out) const {
  out << head;
  bool whole = true;
  // writeTo() stands left of && so that later stretches are still written after one has failed.
  for (const auto& stretch : inputs) whole = stretch->writeTo(out) && whole;
  out << tail;
  return whole;
}

std::string MonkeyScript::text() const {
  std::ostringstream out;
  writeTo(out);
  return out.str();
}

// "run7.esc" gives "run7.data", the naming that the script's heading tells the reader to expect.
std::filesystem::path savedGamesFolder(const std::filesystem::path& script) {
  return std::filesystem::path(script).replace_extension(".data");
}

bool writeReplay(const MonkeyScript& script, const std::filesystem::path& file, std::string& error) {
  if (!script.savedGames.writeTo(savedGamesFolder(file), error)) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  const bool whole = script.writeTo(out);
  // Closing flushes the buffer, so a full disk shows in the stream's state before it is tested.
  out.close();
  if (!out) error = file.string() + ": cannot be written";
  else if (!whole) error = file.string() + ": the inputs kept on disk could not be read back; it holds what could";
  return out && whole;
}

std::string Coverage::summary() const {
  std::ostringstream out;
  out << "screens";
  for (const auto& s : screens) out << ' ' << s;
  out << "; levels played";
  for (int l : levelsPlayed) out << ' ' << l;
  out << "; levels finished";
  for (int l : levelsFinished) out << ' ' << l;
  out << "; new games " << newGames << ", continues " << continues << ", homes " << homes << ", final pages " << finalPages
      << ", next levels " << nextLevels << ", play agains " << playAgains << ", quits " << quits << ", restarts " << restarts
      << ", fresh starts " << freshStarts << ", road steps " << roadSteps;
  return out.str();
}

MonkeyResult runMonkey(const MonkeyOptions& options) {
  std::vector<Road> roads;
  for (const auto& script : options.roads) {
    std::string error;
    // The level number comes from the place in the list: the first script is level 1's, the second
    // level 2's.
    std::optional<Road> road = Road::load(script, static_cast<int>(roads.size()) + 1, error);
    if (!road) {
      MonkeyResult result;
      result.failure = error;
      return result;
    }
    roads.push_back(std::move(*road));
  }
  // chooseInput() falls back on road 0 and draws from the list, so it must not be empty.
  if (roads.empty()) {
    MonkeyResult result;
    result.failure = "no road to follow: level 1's full play is needed";
    return result;
  }
  Monkey monkey(options, std::move(roads));
  return monkey.run();
}

std::vector<std::filesystem::path> levelRoads(const std::filesystem::path& scripts) {
  std::vector<std::filesystem::path> roads;
  for (int n = 1; n <= 3; ++n) {
    const auto road = scripts / ("level" + std::to_string(n) + "_full_play.esc");
    // Stops at the first gap because runMonkey() numbers by position: without level 2's script,
    // level 3's would be taken for it.
    if (!std::filesystem::exists(road)) break;
    roads.push_back(road);
  }
  return roads;
}

}  // namespace escape::monkey
