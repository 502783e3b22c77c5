// Saves under kills: the real game plays level 1 and saves at every trip to the background, and
// is killed at random moments, 200 times (or as many as ESCAPE_KILLS says). After every kill the
// store opens without complaint and holds either nothing yet or one whole record of one moment
// of play, never older than the last save the game reported done; and a fresh start offers that
// game to continue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>

#include "engine/level_record.h"
#include "levels/level1/level1.h"
#include "runtime/store/local_store.h"
#include "tests/kills/game_process.h"
#include "tests/services/debug_capture.h"
#include "tests/support/temp_dir.h"

namespace escape::kills {
namespace {

namespace fs = std::filesystem;
using Clock = GameProcess::Clock;

constexpr int kRandomKills = 200;  // unless ESCAPE_KILLS says how many
constexpr int kSaves = 400;            // one a second: the countdown of 480 seconds never runs out
constexpr int kCalibrationSaves = 20;  // how far the first run goes; its time sets when the others die
constexpr int kCountdownStart = 480;
constexpr int kScorePerSecond = 7;
constexpr auto kPatience = std::chrono::seconds(60);  // for a run that has to get somewhere

const std::string kLevel = "StartGameMc/MainGameMc1";
const std::string kToStartPage =
    "until / label a2\nuntil ad interstitial hidden within 5000\ntap play_btn\ntap next_btns\ntap L1\nframes 2\n";

// How many runs die at random moments: ESCAPE_KILLS when it is set (a longer run needs no
// rebuild), else kRandomKills; nullopt when the variable holds no whole number from 1.
std::optional<int> randomKills() {
  const char* text = std::getenv("ESCAPE_KILLS");
  if (!text || !*text) return kRandomKills;
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(text, &end, 10);
  if (errno || *end || n < 1 || n > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(n);
}

std::string savedLine(int n) { return "saved " + std::to_string(n); }

// Level 1 from its start, then a second of play and a trip to the background, again and again;
// the line after each trip says that its save is done.
std::string saveLoopScript() {
  std::string script = kToStartPage + "tap " + kLevel + "/play_btn\n";
  for (int n = 1; n <= kSaves; ++n) script += "wait 1000\napp deactivate\napp activate\necho " + savedLine(n) + "\n";
  return script;
}

// A fresh start offers the saved game, with the score and countdown of that second of play.
std::string continueScript(int seconds) {
  return kToStartPage + "expect " + kLevel + "/loadbtn frame 1\nexpect level Score " +
         std::to_string(kScorePerSecond * seconds) + "\nexpect level TIMECNT " + std::to_string(kCountdownStart - seconds) + "\n";
}

// The end of a run's output, for failure messages: its last lines tell where the game got to.
std::string endOf(const std::string& output) {
  constexpr int kLines = 20;
  size_t start = output.size();
  for (int lines = 0; start > 0 && lines <= kLines;) {
    if (output[--start] == '\n') ++lines;
  }
  return start == 0 ? output : "..." + output.substr(start);
}

// The last save a run reported done; 0 when none.
int lastReportedSave(const GameProcess& game) {
  int last = 0;
  for (const std::string& line : game.lines()) {
    if (line.rfind("saved ", 0) == 0) last = std::max(last, std::stoi(line.substr(6)));
  }
  return last;
}

// What the store holds: nothing (no seconds), or the seconds of play of a whole record of
// level 1; or what is wrong with it.
struct Stored {
  std::optional<int> seconds;
  std::string problem;
};

Stored readStore(const fs::path& dataDir) {
  rt::testing::DebugCapture log;
  Stored found;
  {
    rt::StoreDatabase db(dataDir / rt::StoreDatabase::kFileName);
    const rt::LocalStore& store = db.store("path1");
    const LevelTables& tables = Level1::kTables();
    std::string why;
    const std::optional<LevelRecord> record = LevelRecord::decode(tables, store, why);
    if (store.keys().empty()) {
      // nothing saved yet
    } else if (store.keys() != LevelRecord::keys(tables)) {
      found.problem = "the keys are not those of a whole level record (" + std::to_string(store.keys().size()) + " keys)";
    } else if (!record) {
      found.problem = "the level record is refused: " + why;
    } else if (record->TIMECNT >= kCountdownStart || record->Score != kScorePerSecond * (kCountdownStart - record->TIMECNT)) {
      found.problem = "Score " + std::to_string(record->Score) + " and TIMECNT " + std::to_string(record->TIMECNT) +
                      " are not of one second of play";
    } else {
      found.seconds = kCountdownStart - record->TIMECNT;
    }
  }
  if (!log.empty()) found.problem = "opening the store reported: " + log.lines().front();
  for (const auto& entry : fs::directory_iterator(dataDir)) {
    if (entry.path().filename().string().find(".unreadable-") != std::string::npos) {
      found.problem = "the database was moved aside as unreadable: " + entry.path().string();
    }
  }
  return found;
}

class SavesUnderKills : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dataDir());
    std::ofstream(saveLoop()) << saveLoopScript();
  }

  fs::path dataDir() const { return dir_ / "data"; }
  fs::path saveLoop() const { return dir_ / "save_loop.esc"; }

  std::unique_ptr<GameProcess> start(const fs::path& script) const {
    return std::make_unique<GameProcess>(
        std::vector<std::string>{ESCAPE_BINARY, "--headless", "--data-dir", dataDir().string(), "--script", script.string()});
  }

  // Runs the save loop until `beforeKill` returns, kills the game and checks what it left:
  // nothing yet only while no save of this run was reported; else a whole record of the last
  // reported save or of the one after it (done, but killed before it said so); and when this
  // run reported none, the record it found or the one of its first save.
  void killRun(const std::function<void(GameProcess&)>& beforeKill) {
    std::unique_ptr<GameProcess> game = start(saveLoop());
    ASSERT_TRUE(game->started()) << game->error();
    beforeKill(*game);
    game->killNow();
    ++runs_;
    const std::string context = "run " + std::to_string(runs_) + ", which ended " + game->ending() + " after:\n" + endOf(game->output());
    ASSERT_TRUE(game->ending() == "killed" || game->ending() == "exit status 0") << context;
    ASSERT_EQ(game->output().find("store:"), std::string::npos) << "the game reported a store problem in " << context;

    const Stored found = readStore(dataDir());
    ASSERT_EQ(found.problem, "") << context;
    const int reported = lastReportedSave(*game);
    if (!found.seconds) {
      ASSERT_EQ(reported, 0) << "the store is empty after save " << reported << " was reported, in " << context;
    } else if (reported > 0) {
      ASSERT_TRUE(*found.seconds == reported || *found.seconds == reported + 1)
          << "the store holds second " << *found.seconds << " of play after save " << reported << ", in " << context;
    } else {
      ASSERT_TRUE(*found.seconds == 1 || found.seconds == held_)
          << "the store holds second " << *found.seconds << " of play before this run's first save, in " << context;
    }
    (reported > 0 ? whileSaving_ : beforeFirstSave_)++;
    if (!found.seconds) ++foundEmpty_;
    held_ = found.seconds;
  }

  testing::TempDir dir_{"escape-kills"};
  std::optional<int> held_;  // the seconds of play of the record in the store, if any
  int runs_ = 0, beforeFirstSave_ = 0, whileSaving_ = 0, foundEmpty_ = 0;
};

TEST_F(SavesUnderKills, LeaveNothingYetOrOneWholeRecordAndTheSavedGameCanBeContinued) {
  const std::optional<int> kills = randomKills();
  ASSERT_TRUE(kills) << "ESCAPE_KILLS must be a whole number from 1, not \"" << std::getenv("ESCAPE_KILLS") << '"';
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  SCOPED_TRACE("kills at random moments of the run with seed " + std::to_string(seed));

  // The first run goes on to its 20th save; it tells how long a start takes up to the first
  // save, and how long a save takes. Half of the other runs die during start-up or while level 1
  // starts; the others once their game has saved a few times, at any point of a save's cycle.
  Clock::duration toFirstSave{}, perSave{};
  killRun([&](GameProcess& game) {
    const Clock::time_point began = Clock::now();
    ASSERT_TRUE(game.readUntil(began + kPatience, savedLine(1))) << "the game did not report a save:\n" << game.output();
    toFirstSave = Clock::now() - began;
    ASSERT_TRUE(game.readUntil(began + kPatience, savedLine(kCalibrationSaves)))
        << "the game did not report save " << kCalibrationSaves << ":\n" << game.output();
    perSave = (Clock::now() - began - toFirstSave) / (kCalibrationSaves - 1);
  });
  if (HasFatalFailure()) return;
  using Micros = std::chrono::microseconds;
  std::uniform_int_distribution<long long> duringStart(0, std::chrono::duration_cast<Micros>(toFirstSave).count());
  std::uniform_int_distribution<long long> duringSaves(0, 2 * std::chrono::duration_cast<Micros>(perSave).count());
  std::uniform_int_distribution<int> save(1, kCalibrationSaves);
  std::bernoulli_distribution early(0.5);

  for (int kill = 0; kill < *kills; ++kill) {
    killRun([&](GameProcess& game) {
      const bool atStart = early(random);
      if (!atStart) game.readUntil(Clock::now() + kPatience, savedLine(save(random)));
      game.readUntil(Clock::now() + Micros(atStart ? duringStart(random) : duringSaves(random)));
    });
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(whileSaving_, 0) << "no run was killed after a save";
  EXPECT_GT(beforeFirstSave_, 0) << "no run was killed before its first save";

  // The last run dies right after a reported save; a fresh start must offer that game.
  const int last = std::uniform_int_distribution<int>(1, kCalibrationSaves)(random);
  killRun([&](GameProcess& game) { game.readUntil(Clock::now() + kPatience, savedLine(last)); });
  ASSERT_TRUE(held_.has_value());
  const fs::path check = dir_ / "continue.esc";
  std::ofstream(check) << continueScript(*held_);
  std::unique_ptr<GameProcess> game = start(check);
  ASSERT_TRUE(game->started()) << game->error();
  ASSERT_TRUE(game->waitForExit(Clock::now() + kPatience)) << "the fresh start did not end:\n" << game->output();
  EXPECT_EQ(game->ending(), "exit status 0") << "the fresh start did not offer the saved game:\n" << game->output();
  std::cout << runs_ << " runs killed: " << beforeFirstSave_ << " before their first save, " << whileSaving_
            << " after it; " << foundEmpty_ << " found the store empty (first save after "
            << std::chrono::duration_cast<std::chrono::milliseconds>(toFirstSave).count() << " ms, then one every "
            << std::chrono::duration_cast<Micros>(perSave).count() << " us)\n";
}

}  // namespace
}  // namespace escape::kills
