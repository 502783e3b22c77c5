// The level-end advertisement's follow-up belongs to the level that set it: leaving that level
// cancels it, so that it never ends the next level entered nor erases a saved game. Each level
// is played along its whole road to the exit door (tests/scripts/level<n>_full_play.esc), then
// left in each way while the follow-up is pending.
#include <fstream>

#include "tests/game/game_test.h"

namespace escape::testing {
namespace {

// Level n's road from its level button to the start of its level-end advertisement (the ad clip
// on "a2"), as its full play writes it.
std::string roadToTheDoor(int level) {
  const std::string file = std::string(ESCAPE_SCRIPTS_DIR) + "/level" + std::to_string(level) + "_full_play.esc";
  std::ifstream in(file);
  std::string line, road;
  while (std::getline(in, line)) {
    if (road.empty() && line != tap("L" + std::to_string(level))) continue;
    road += line + '\n';
    if (line == expectLabel("nMc", "a2")) return road;
  }
  ADD_FAILURE() << file << ": no road from the level button to the level-end advertisement";
  return road;
}

enum class WayOut { Home, NextLevel, Quit };

struct Case {
  int level;
  WayOut way;
  const char* what;
};

const Case kCases[] = {
    {1, WayOut::Home, "level 1, home from the room, then level 2"},
    {2, WayOut::Home, "level 2, home from the room, then level 3"},
    {3, WayOut::Home, "level 3, home from the room, then level 1"},
    {1, WayOut::NextLevel, "level 1, the final page's next level"},
    {2, WayOut::NextLevel, "level 2, the final page's next level"},
    {3, WayOut::NextLevel, "level 3, the final page's next level, to the level select, then level 1"},
    {1, WayOut::Quit, "level 1, the exit dialog's yes"},
    {2, WayOut::Quit, "level 2, the exit dialog's yes"},
    {3, WayOut::Quit, "level 3, the exit dialog's yes"},
};

class LevelEndFollowUpTest : public GameTest {
 protected:
  void toLevelSelect() {
    play({"until / label a2", "until ad interstitial hidden within 5000", "tap play_btn", "tap next_btns",
          "expect / label a4"});
  }
  // Three seconds of a new game of the level, kept by going home: its saved score is 21.
  void saveAGame(int level) {
    const std::string at = levelPath(level);
    play({tap("L" + std::to_string(level)), "frames 2", tap(at + "/play_btn"), "frames 2", "wait 3000",
          tap(at + "/HOME_BTN"), tap(at + "/HomeMc/hmeYesBtn"), "expect / label a4", storeScore(level, 21)});
  }
  // The level's start page shows after the follow-up's time, with its saved game offered.
  void expectItsSavedGameOffered(int level) {
    const std::string at = levelPath(level);
    play({"frames 2", "wait 1000", "frames 2", expectLabel(at, "StartPage"), expectFrame(at + "/loadbtn", 1)});
  }
  static std::string storeScore(int level, int score) {
    return "expect store path" + std::to_string(level) + " Score " + std::to_string(score);
  }
};

TEST_F(LevelEndFollowUpTest, LeavingTheLevelCancelsItsLevelEndFollowUp) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    start();
    const int other = c.level % 3 + 1;  // the next level, which has a saved game of its own
    const std::string at = levelPath(c.level);
    toLevelSelect();
    saveAGame(other);
    play(roadToTheDoor(c.level));
    if (c.way == WayOut::NextLevel) {
      // The inner clip's end shows the final page 200 ms before the follow-up is due.
      play({untilLabel(at, "FinalPage", 2000), tap(at + "/NextLevel")});
      if (c.level == 3) play({"expect / label a4", tap("L" + std::to_string(other))});
      expectItsSavedGameOffered(other);
      play(storeScore(other, 21));
      continue;
    }
    // The interstitial asked for and closed at once: the close stops the ad clip, so the level
    // is to end by the follow-up alone; a device key opens the exit dialog, with input unlocked.
    play({"until nMc/ins label a3 within 2000", "until ad interstitial shown within 500", "ads close", "frames 1",
          expectLabel("nMc", "a1"), "key back", "expect input unlocked"});
    if (c.way == WayOut::Home) {
      play({"tap ext_level/exNo", tap(at + "/HOME_BTN"), tap(at + "/HomeMc/hmeYesBtn"), "expect / label a4",
            tap("L" + std::to_string(other))});
      expectItsSavedGameOffered(other);
      play(storeScore(other, 21));
    } else {
      // The quit saved the level with its door open; after a new start it is offered again.
      play({"tap ext_level/exYes", "wait 1000", "restart"});
      toLevelSelect();
      play(tap("L" + std::to_string(c.level)));
      expectItsSavedGameOffered(c.level);
    }
  }
}

}  // namespace
}  // namespace escape::testing
