// Monkey play in CTest: seeded runs of random inputs on the real game with its rules checked
// after every input, and a game with a planted fault or a planted rule, which the monkey must
// catch and hand back as a script that reproduces it. Longer runs: the program escape_monkey.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "levels/make_level.h"
#include "tests/monkey/headless_game.h"
#include "tests/monkey/monkey.h"
#include "tests/support/temp_dir.h"

namespace escape {
namespace monkey {
namespace {

constexpr int kInputs = 3000;

// A directory of the test's own, gone afterwards.
class MonkeyTest : public ::testing::Test {
 protected:
  MonkeyOptions options(uint64_t seed) const {
    MonkeyOptions o;
    o.seed = seed;
    o.inputs = kInputs;
    o.artDir = ESCAPE_ART_DIR;
    o.roads = levelRoads(ESCAPE_SCRIPTS_DIR);
    o.dataDir = dir_ / "data";
    return o;
  }
  testing::TempDir dir_{"escape-monkey"};
};

TEST_F(MonkeyTest, SeededRunsKeepTheRulesOfTheGameAndGetEverywhere) {
  Coverage all;
  for (uint64_t seed : {1, 2, 3}) {
    MonkeyOptions o = options(seed);
    // A crash leaves the inputs that led to it behind, in the test's directory.
    std::ofstream journal(dir_ / ("monkey-seed-" + std::to_string(seed) + ".esc"));
    o.journal = &journal;
    ::testing::internal::CaptureStderr();
    const MonkeyResult result = runMonkey(o);
    // Each start of the app comes after the one before has gone, as a restart by the system
    // does: none finds the saved games held by another copy.
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(told.find("Progress will not be saved"), std::string::npos) << "seed " << seed << ":\n" << told;
    ASSERT_FALSE(result.failure) << *result.failure << "\n\nThe inputs, as a script for the headless player:\n"
                                 << result.script.text();
    EXPECT_EQ(result.inputs, kInputs);
    const Coverage& c = result.coverage;
    all.screens.insert(c.screens.begin(), c.screens.end());
    all.levelsPlayed.insert(c.levelsPlayed.begin(), c.levelsPlayed.end());
    all.levelsFinished.insert(c.levelsFinished.begin(), c.levelsFinished.end());
    for (auto field : {&Coverage::newGames, &Coverage::continues, &Coverage::homes, &Coverage::finalPages,
                       &Coverage::nextLevels, &Coverage::playAgains, &Coverage::quits, &Coverage::freshStarts}) {
      all.*field += c.*field;
    }
  }
  // Runs that never got somewhere checked nothing there.
  SCOPED_TRACE(all.summary());
  EXPECT_EQ(all.screens, (std::set<std::string>{"a1", "a2", "a3", "a4", "a5"}));
  EXPECT_EQ(all.levelsPlayed, (std::set<int>{1, 2, 3}));
  EXPECT_TRUE(all.levelsFinished.count(1));
  for (auto field : {&Coverage::newGames, &Coverage::continues, &Coverage::homes, &Coverage::finalPages,
                     &Coverage::nextLevels, &Coverage::playAgains, &Coverage::quits, &Coverage::freshStarts}) {
    EXPECT_GT(all.*field, 0);
  }
}

TEST_F(MonkeyTest, CatchesAPlantedFaultAndItsScriptReproducesIt) {
  // Level 1, when made, lands in the slot of level 2 as well.
  MainClass::LevelFactory faulty = [](int n, MainClass& main, rt::Platform& platform, rt::ClipRef clip) {
    auto level = makeLevel(n, main, platform, clip);
    if (n == 1) main.Obj2 = level;
    return level;
  };
  MonkeyOptions o = options(5);
  o.levelFactory = faulty;
  o.inputsInMemory = 2;  // most of the script comes back from the journal's file
  const MonkeyResult result = runMonkey(o);
  ASSERT_TRUE(result.failure) << result.coverage.summary();
  ASSERT_FALSE(result.script.inputs.empty());
  ASSERT_GT(result.script.inputs.back()->size(), 4 * o.inputsInMemory);
  EXPECT_NE(result.failure->find("seed 5,"), std::string::npos) << *result.failure;
  EXPECT_NE(result.failure->find("more than one level slot is set: Obj1, Obj2"), std::string::npos) << *result.failure;

  // The script, played on a start of the same game on its saved games, runs every input and
  // fails on its last line, which checks the broken rule.
  app::Options replay;
  replay.artDir = o.artDir;
  replay.dataDir = dir_ / "replay";
  replay.headless = true;
  replay.levelFactory = faulty;
  std::string error;
  ASSERT_TRUE(result.script.savedGames.writeTo(replay.dataDir, error)) << error;
  auto game = HeadlessGame::start(replay, error);
  ASSERT_TRUE(game) << error;
  const std::string text = result.script.text();
  const rt::script::Parsed script = rt::script::parse(text, "monkey.esc");
  ASSERT_TRUE(script.error.empty()) << script.error;
  EXPECT_EQ(script.commands.back().text, "expect flag Obj2 null");
  EXPECT_EQ(game->play(text, "monkey.esc"),
            "monkey.esc:" + std::to_string(script.commands.back().line) + ": expect flag Obj2 null: found \"Level1\"\n");
  game->session().game()->Obj2.reset();
}

// A rule the real game breaks once the run is long: no level reaches its final page after input
// `after`. Its check is a clip that only the final page has.
std::optional<Violation> noLevelEndsAfter(app::Session& session, int inputs, int after) {
  const LevelEngine* level = session.game() ? session.game()->liveLevel() : nullptr;
  if (inputs <= after || !level || level->levelClip().label() != "FinalPage") return std::nullopt;
  return Violation{"a level reached its final page after input " + std::to_string(after),
                   "expect " + level->levelClip().path() + "/NextLevel exists 0"};
}

// The replay a failing run's script says, as a person types it in the folder that holds it; the
// program is this build's.
constexpr const char* kReplay =
    "d=$(mktemp -d) && cp -R monkey-failure.data/. \"$d\" && "
    "build/dev/app/escape --headless --strict --data-dir \"$d\" --script monkey-failure.esc";

TEST_F(MonkeyTest, ALongRunsFailureReplaysThroughTheProgramFromTheAppsLastStart) {
  constexpr int kAfter = 6000;
  MonkeyOptions o = options(7);
  o.inputs = 5 * kAfter;
  o.longestScript = 16 << 10;  // far less than the run's inputs take
  o.rule = [](app::Session& session, int inputs) { return noLevelEndsAfter(session, inputs, kAfter); };
  const MonkeyResult result = runMonkey(o);
  ASSERT_TRUE(result.failure) << result.coverage.summary();
  EXPECT_NE(result.failure->find("a level reached its final page after input " + std::to_string(kAfter)),
            std::string::npos)
      << *result.failure;
  ASSERT_GT(result.inputs, kAfter);

  const std::filesystem::path script = dir_ / "monkey-failure.esc";
  std::string error;
  ASSERT_TRUE(writeReplay(result.script, script, error)) << error;
  // Whatever the run's length, the script holds the inputs from a start of the app on, and the
  // saved games that start found are beside it.
  EXPECT_LT(std::filesystem::file_size(script), o.longestScript + 4096);
  EXPECT_TRUE(std::filesystem::exists(savedGamesFolder(script) / rt::StoreDatabase::kFileName));
  const std::string text = result.script.text();
  const rt::script::Parsed parsed = rt::script::parse(text, "monkey-failure.esc");
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  const rt::script::Command& last = parsed.commands.back();
  ASSERT_TRUE(last.text.ends_with("/NextLevel exists 0")) << last.text;

  // The program, replaying as the script says, plays every input and fails on the last line
  // with the level on its final page.
  std::string command = kReplay;
  command.replace(command.find("build/dev/app/escape"), std::string("build/dev/app/escape").size(), ESCAPE_BINARY);
  std::filesystem::create_directories(dir_ / "tmp");
  command = "cd '" + dir_.path().string() + "' && TMPDIR='" + (dir_ / "tmp").string() + "' sh -c '" + command + "' 2>&1";
  FILE* p = popen(command.c_str(), "r");
  ASSERT_TRUE(p);
  std::string out;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, p)) out += buffer;
  const int status = pclose(p);
  ASSERT_TRUE(WIFEXITED(status)) << out;
  EXPECT_EQ(WEXITSTATUS(status), 1) << out;
  EXPECT_NE(out.find("monkey-failure.esc:" + std::to_string(last.line) + ": " + last.text + ": "), std::string::npos)
      << out;
}

}  // namespace
}  // namespace monkey
}  // namespace escape
