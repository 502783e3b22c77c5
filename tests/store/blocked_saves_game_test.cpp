// The game started on saved games it cannot write, as the player meets it: the saved game is
// still offered and continued, one line tells the player that progress will not be saved and
// why, and the saved game is left as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "runtime/store/local_store.h"
#include "tests/store/child_process.h"
#include "tests/support/temp_dir.h"

namespace store_test {
namespace {

namespace fs = std::filesystem;

const std::string kToStartPage =
    "until / label a2\nuntil ad interstitial hidden within 5000\ntap play_btn\ntap next_btns\ntap L1\nframes 2\n";
const std::string kLevel = "StartGameMc/MainGameMc1";

// Three seconds of level 1, then the app goes to the background, which saves.
const std::string kSaveScript = kToStartPage + "tap " + kLevel + "/play_btn\nwait 3000\napp deactivate\napp activate\n";
// The saved game continued, two seconds more, and the background again.
const std::string kContinueScript = kToStartPage + "expect " + kLevel + "/loadbtn frame 1\ntap " + kLevel +
                                    "/loadbtn\nframes 2\nexpect level Score 21\nwait 2000\napp deactivate\napp activate\n";

void useRollbackJournal(const fs::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

struct GameRun {
  int status = -1;
  std::string output;
  std::vector<std::string> errorLines;
};

class BlockedSaves : public ::testing::Test {
 protected:
  fs::path dataDir() const { return dir_ / "data"; }
  fs::path storeFile() const { return dataDir() / rt::StoreDatabase::kFileName; }

  GameRun play(const std::string& script) {
    const fs::path scriptFile = dir_ / "script.esc", errors = dir_ / "errors.txt";
    std::ofstream(scriptFile) << script;
    ChildProcess game;
    GameRun run;
    if (!game.start({ESCAPE_BINARY, "--headless", "--data-dir", dataDir().string(), "--script", scriptFile.string()}, errors)) {
      return run;
    }
    run.output = game.readAll();
    run.status = game.finish();
    std::ifstream in(errors);
    for (std::string line; std::getline(in, line);) run.errorLines.push_back(line);
    return run;
  }

  rt::Value savedScore() {
    rt::StoreDatabase db(storeFile());
    return db.store("path1").get("Score");
  }

  escape::testing::TempDir temp_{"escape-blocked-saves"};
  fs::path dir_ = temp_.path();
};

TEST_F(BlockedSaves, TheSavedGameIsContinuedAndThePlayerToldOnceThatNothingIsSaved) {
  struct Case {
    std::string name;
    std::vector<std::string> holder;  // the helper's arguments after the file
    bool rollbackJournal;             // the file on its rollback journal, which a writer holds against others
    std::string why;
  };
  const std::vector<Case> cases = {
      {"a second copy of the game", {"copy", "100"}, false, "another copy of the program is using the folder"},
      {"another program writing the file", {"write"}, true, "another program is using the file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    fs::remove_all(dataDir(), ec);
    const GameRun saved = play(kSaveScript);
    ASSERT_EQ(saved.status, 0) << saved.output;
    ASSERT_EQ(savedScore(), 21);
    if (c.rollbackJournal) useRollbackJournal(storeFile());

    ChildProcess holder;
    std::vector<std::string> argv = {STORE_HOLDER_HELPER, storeFile().string()};
    argv.insert(argv.end(), c.holder.begin(), c.holder.end());
    ASSERT_TRUE(holder.start(argv) && holder.receive('r')) << "the helper did not start";

    const GameRun continued = play(kContinueScript);
    EXPECT_EQ(continued.status, 0) << "the saved game was not continued:\n" << continued.output;
    const std::vector<std::string> told = {"Progress will not be saved: " + c.why + " (" + dataDir().string() + ")."};
    EXPECT_EQ(continued.errorLines, told) << "the player is not told exactly this one line";
    EXPECT_EQ(holder.finish(), 0);
    EXPECT_EQ(savedScore(), 21) << "the blocked save was written";
  }
}

}  // namespace
}  // namespace store_test
