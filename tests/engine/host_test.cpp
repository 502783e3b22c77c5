// The level object and its host, the app shell, seen through a fake host on the test level:
// which shared flags and shell calls each control and each stage of a level's life use, and
// that a level object leaves its host alone once dropped or away from the host's root clip.
#include <utility>

#include "tests/engine/engine_test.h"
#include "tests/engine/fake_host.h"

namespace escape::testing {
namespace {

using Calls = std::vector<std::string>;
using Names = std::vector<std::string>;

const std::pair<const char*, bool LevelHost::*> kFlags[] = {
    {"GAME_STARTED", &LevelHost::GAME_STARTED},       {"GAME_DEACTIVE", &LevelHost::GAME_DEACTIVE},
    {"HOME_PRESSED", &LevelHost::HOME_PRESSED},       {"HINT_PRESSED", &LevelHost::HINT_PRESSED},
    {"MUTE_PRESSED", &LevelHost::MUTE_PRESSED},       {"gameInterPause", &LevelHost::gameInterPause},
    {"GAME_LEVEL1_END", &LevelHost::GAME_LEVEL1_END}, {"GAME_LEVEL2_END", &LevelHost::GAME_LEVEL2_END},
    {"GAME_LEVEL3_END", &LevelHost::GAME_LEVEL3_END}, {"LevelCompletbg", &LevelHost::LevelCompletbg},
};

class HostTest : public EngineTest {
 protected:
  bool withGame() const override { return false; }

  void SetUp() override {
    EngineTest::SetUp();
    host_ = std::make_unique<FakeHost>(root());
    showGameScreen();
  }

  rt::ClipRef root() { return session().runtime().stage.root(); }
  rt::ClipRef levelClip() { return session().runtime().stage.find(levelPath()); }
  FakeHost& host() { return *host_; }

  // The game screen made afresh with level 1's clip on it, as the shell shows it.
  void showGameScreen() {
    root().gotoAndStop("a4");
    root().gotoAndStop("a5");
    root().child("StartGameMc").gotoAndStop(1);
  }
  // A new level object of level 1 in its slot, on its start page.
  LevelEngine& newLevel() {
    host().Obj1 = std::make_shared<TestLevel>(host(), session().platform(), levelClip());
    host().Obj1->begin();
    play("frames 1");
    return *host().Obj1;
  }
  // A new level object in room 1 after New game, with the host's log emptied.
  LevelEngine& newGame() {
    LevelEngine& level = newLevel();
    play(tap(L("play_btn")));
    host().calls.clear();
    return level;
  }
  // The end of play and the final page, the way the exit door's last label goes there.
  void toFinalPage(LevelEngine& level) {
    level.REMOVE_LIST();
    levelClip().gotoAndStop("FinalPage");
  }
  Names flagsSet() const {
    Names set;
    for (const auto& [name, flag] : kFlags) {
      if ((*host_).*flag) set.emplace_back(name);
    }
    return set;
  }
  void tapAll(const std::vector<std::string>& paths) {
    for (const std::string& p : paths) play(tap(L(p)));
  }

  std::unique_ptr<FakeHost> host_;
};

TEST_F(HostTest, NewGameStartsPlayAndClearsThisLevelsEndMarksAndAsksForAnInterstitial) {
  host().LevelCompletbg = host().GAME_LEVEL1_END = host().GAME_LEVEL2_END = true;
  newLevel();
  play(tap(L("rateBtn")));
  EXPECT_EQ(host().calls, Calls{"rateBtnFun"});
  host().calls.clear();
  play(tap(L("play_btn")));
  EXPECT_EQ(flagsSet(), (Names{"GAME_STARTED", "GAME_LEVEL2_END"}));
  EXPECT_EQ(host().calls, Calls{"preloadInterstitialAd"});
}

struct Control {
  const char* name;
  std::vector<std::string> taps;  // on the level clip, in a room after New game
  Names flags;                    // the host's flags set afterwards
  Calls calls;                    // the shell calls made
};

class ControlTest : public HostTest, public ::testing::WithParamInterface<Control> {};

TEST_P(ControlTest, SetsTheSharedFlagsAndCallsTheShellAsItShould) {
  newGame();
  tapAll(GetParam().taps);
  Names flags = GetParam().flags;
  flags.insert(flags.begin(), "GAME_STARTED");
  EXPECT_EQ(flagsSet(), flags);
  EXPECT_EQ(host().calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    HeadUpControls, ControlTest,
    ::testing::Values(Control{"SettingsPanel", {"MUTE_BTN"}, {"MUTE_PRESSED"}, {}},
                      Control{"SettingsPanelClosed", {"MUTE_BTN", "MuteMc/cls"}, {}, {}},
                      Control{"RateButton", {"MUTE_BTN", "MuteMc/rateBtn"}, {"MUTE_PRESSED"}, {"rateBtnFun"}},
                      Control{"HomeDialog", {"HOME_BTN"}, {"HOME_PRESSED"}, {}},
                      Control{"HomeDialogsNo", {"HOME_BTN", "HomeMc/hmeNoBtn"}, {}, {}},
                      Control{"HintDialog", {"HINT_BTN"}, {"HINT_PRESSED"}, {}},
                      Control{"HintDialogsNo", {"HINT_BTN", "watch_vid/vidNo_Btn"}, {}, {}},
                      Control{"HintDialogsYes", {"HINT_BTN", "watch_vid/vid_Btn"}, {"HINT_PRESSED"}, {"HINT_CHECK_FUN"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostTest, TheFinalPageMarksTheLevelFinishedDisposesTheInterstitialAndShowsTheAdClip) {
  toFinalPage(newGame());
  EXPECT_EQ(flagsSet(), (Names{"GAME_LEVEL1_END", "LevelCompletbg"}));
  EXPECT_EQ(host().calls, (Calls{"disposeInterstitial", "showAdClipAtRest", "preloadInterstitialAd"}));
  play(tap(L("rateBtn")));
  EXPECT_EQ(host().calls.back(), "rateBtnFun");
}

TEST_F(HostTest, NextLevelAndHomeDropTheLevelObjectBeforeTheShellLeavesTheGameScreen) {
  const std::pair<const char*, std::vector<std::string>> ways[] = {
      {"Level_next", {"NextLevel"}},
      {"showLevelSelect", {"HOME_BTN", "HomeMc/hmeYesBtn"}},
  };
  for (const auto& [call, taps] : ways) {
    SCOPED_TRACE(call);
    showGameScreen();
    LevelEngine& level = newGame();
    if (taps.front() == "NextLevel") {
      toFinalPage(level);
      host().calls.clear();
    }
    std::shared_ptr<LevelEngine> kept = host().Obj1;
    tapAll(taps);
    EXPECT_TRUE(kept->dropped());
    EXPECT_EQ(host().liveLevel(), nullptr);
    EXPECT_FALSE(host().leftWithALiveLevel);
    ASSERT_FALSE(host().calls.empty());
    EXPECT_EQ(host().calls.back(), call);
    EXPECT_FALSE(host().GAME_STARTED);
    EXPECT_FALSE(host().HOME_PRESSED);
  }
}

TEST_F(HostTest, ContinueIsOfferedForASavedGameUnlessTheHostMarksTheLevelFinished) {
  newGame();
  tapAll({"HOME_BTN", "HomeMc/hmeYesBtn"});  // saves the game
  for (bool finished : {false, true}) {
    SCOPED_TRACE(finished ? "finished" : "not finished");
    showGameScreen();
    host().GAME_LEVEL1_END = finished;
    newLevel();
    play(expectFrame(L("loadbtn"), finished ? 2 : 1));
  }
}

TEST_F(HostTest, LosingTheNetworkPausesPlayAndItsReturnRenewsTheBanner) {
  newGame();
  play({"network off", "frames 1", "wait 1000", expectVisible(L("popUp"), 1)});
  EXPECT_EQ(flagsSet(), (Names{"GAME_STARTED", "gameInterPause"}));
  EXPECT_TRUE(host().calls.empty());
  play({"network on", "frames 1", expectVisible(L("popUp"), 0)});
  EXPECT_EQ(flagsSet(), Names{"GAME_STARTED"});
  EXPECT_EQ(host().calls, (Calls{"destroyAd", "banner_new"}));
}

TEST_F(HostTest, ADroppedLevelObjectLeavesItsHostAlone) {
  newGame();
  std::shared_ptr<LevelEngine> level = host().Obj1;
  tapAll({"HOME_BTN", "HomeMc/hmeYesBtn"});
  ASSERT_TRUE(level->dropped());
  host().calls.clear();
  // Its level clip still shows (the fake host stays on the game screen), and whatever may still
  // run on it runs: its controls, a network change, the level's own ways through its life.
  for (void (LevelEngine::*op)() : {&LevelEngine::PLAYBTN_FUN, &LevelEngine::MUTE_CLICK_FUN, &LevelEngine::HOME_CLICK_FUN,
                                    &LevelEngine::HINT_CLICK_FUN, &LevelEngine::HINT_YES_FUN, &LevelEngine::REMOVE_LIST,
                                    &LevelEngine::NextLevelFun, &LevelEngine::HOME_YES_FUN}) {
    (level.get()->*op)();
  }
  play({"network off", "frames 1", "wait 1100"});
  level->levelClip().gotoAndStop("FinalPage");
  play(tap(L("rateBtn")));
  EXPECT_EQ(flagsSet(), Names{});
  EXPECT_EQ(host().calls, Calls{});
}

TEST_F(HostTest, ALevelObjectActsOnItsHostOnlyWhileItsClipHangsTwoParentsBelowTheHostsRoot) {
  // A host whose root clip is not the level clip's grandparent.
  FakeHost elsewhere(root().child("ext_level"));
  auto stranger = std::make_shared<TestLevel>(elsewhere, session().platform(), levelClip());
  stranger->begin();
  play({"frames 1", tap(L("play_btn"))});
  EXPECT_EQ(stranger->CFRAME, 1);  // it plays
  EXPECT_EQ(stranger->host(), nullptr);
  EXPECT_FALSE(elsewhere.GAME_STARTED);
  EXPECT_EQ(elsewhere.calls, Calls{});

  showGameScreen();
  LevelEngine& level = newGame();
  EXPECT_EQ(level.host(), &host());
  root().gotoAndStop("a4");  // the level clip is gone with the game screen
  EXPECT_EQ(level.host(), nullptr);
}

}  // namespace
}  // namespace escape::testing
