// The app shell around play: interstitials and their follow-ups, the level-end advertisement,
// device keys and the exit dialog, going to the background, the banner, the hint flow, and the
// network check with its popup.
#include "tests/game/game_test.h"

namespace escape::testing {
namespace {

class ShellTest : public GameTest {
 protected:
  const std::string L1 = levelPath(1);
  // What the exit door does when it hands over to the level-end advertisement.
  void doorHandsOver() {
    main().LevelCompletbg = true;
    main().Main_DisabledFunc();
    rt::ClipRef ad = main().GAME_MC.child("nMc");
    ad.setVisible(true);
    ad.gotoAndStop("a2");
    main().ADS_SUBCLIP.gotoAndPlay("a2");
  }
  int interstitialsShown() { return session().ads().interstitialsShown(); }
};

TEST_F(ShellTest, TheLoadersFollowUpAndItsEndBringTheTitleOnceInEitherOrder) {
  // The end first (0.5 s after the request): the late follow-up leaves the player where he is.
  play({"until mainloadmc label a3", "until / label a2 within 600", "tap play_btn", "wait 400", "expect / label a3"});
  // The follow-up first: the exit dialog freezes the loader after its "a3"; the title comes 700 ms
  // after the request, and the dialog's no finds the title.
  start();
  play({
      "until mainloadmc label a3",
      "key back",
      "expect flag LoadOnce 1",
      "expect mainloadmc playing 0",
      "wait 750",
      "expect / label a2",
      "tap ext_level/exNo",
      "expect / label a2",
      "expect mainloadmc exists 0",
  });
}

TEST_F(ShellTest, TheLoaderFreezesForTheExitDialogAndTheBackgroundAndPlaysOnAfter) {
  play({
      "until flag onLoaderStart 1",
      "frames 5",
      "key menu",
      "expect mainloadmc playing 0",
      "expect input unlocked",
      "expect ext_level visible 1",
      "tap ext_level/exNo",
      "expect mainloadmc playing 1",
      "expect flag LoadOnce 0",
      "app deactivate",
      "expect flag OnLoaderComplete 1",
      "expect mainloadmc playing 0",
      "app activate",
      "expect mainloadmc playing 1",
      "until / label a2",
  });
  // Before the loader's animation, back quits at once and the other keys do nothing.
  start();
  play({"key search", "key menu", "expect ext_level visible 1", "wait 0"});
  EXPECT_FALSE(session().lifecycle().finished());
  EXPECT_EQ(session().runtime().stage.find("ext_level").y(), -800);
  play({"key back", "wait 0"});
  EXPECT_TRUE(session().lifecycle().finished());
}

TEST_F(ShellTest, ADeviceKeyDuringPlayAsksForAnInterstitialAndOpensTheDialog700msLater) {
  toRoom();
  const int shown = interstitialsShown();
  play({"key back", "expect ad interstitial shown", "expect flag BackPressed 1", "wait 690"});
  EXPECT_EQ(session().runtime().stage.find("ext_level").y(), -800);
  play({
      "wait 20",
      "expect flag isBackground 1",
      "expect flag GAME_DEACTIVE 1",
      "expect sound bgSound stopped",
      "expect input unlocked",
  });
  EXPECT_EQ(session().runtime().stage.find("ext_level").y(), 0);
  EXPECT_EQ(interstitialsShown(), shown + 1);
  EXPECT_GT(session().stores().store("path1").size(), 0u);  // the dialog saved the level
  // No: the timers count again, the music stays off, the banner comes back.
  play({
      "tap ext_level/exNo",
      "expect flag GAME_DEACTIVE 0",
      "expect sound bgSound stopped",
      "until ad banner shown within 1000",
  });
  // Without an advertising service the dialog opens at once.
  start({"interstitial", "unsupported"});
  toRoom();
  play({"key back", "expect flag isBackground 1", "expect flag ExitAdShow 0"});
}

TEST_F(ShellTest, TheLevelEndsOnceForEachRunOfTheLevelEndAdvertisement) {
  // Its inner clip's end comes 500 ms after the interstitial request, the follow-up at 700 ms:
  // next level in between must not let the follow-up end level 2.
  toRoom();
  doorHandsOver();
  play({
      "expect flag FinalAdShow 1",
      "expect input locked",
      untilLabel(L1, "FinalPage", 2000),
      "expect flag FinalAdShow 0",
      "expect nMc visible 1",
      "expect nMc label a1",
      "expect input unlocked",
      tap(L1 + "/NextLevel"),
      "frames 2",
      tap(levelPath(2) + "/play_btn"),
      "wait 400",
      "expect flag GAME_STARTED 1",
      expectLabel(levelPath(2), "a1"),
      "expect flag Obj2 \"Level2\"",
  });
  // Play again in between: the new game of the same level goes on.
  start();
  toRoom();
  doorHandsOver();
  play({
      untilLabel(L1, "FinalPage", 2000),
      tap(L1 + "/again_btn"),
      tap(L1 + "/play_btn"),
      "wait 400",
      expectLabel(L1, "a1"),
      "expect flag GAME_STARTED 1",
  });
  // The follow-up first, while the background froze the inner clip after its request.
  start();
  toRoom();
  doorHandsOver();
  play({
      "until nMc/ins label a3",
      "expect ad interstitial shown",
      "app deactivate",
      "expect nMc/ins playing 0",
      "wait 750",
      expectLabel(L1, "FinalPage"),
      "expect flag GAME_LEVEL1_END 1",
      "app activate",
      "expect nMc visible 1",
      "expect nMc label a1",
  });
}

TEST_F(ShellTest, AKeyBeforeTheLevelEndKeepsItsInterstitialAndTheLevelEndsAtTheInnerClipsEnd) {
  toRoom();
  const int shown = interstitialsShown();
  play("key back");
  doorHandsOver();  // the door opens while the key's follow-up is pending
  play({
      "until nMc/ins label a3",
      "wait 300",
      "expect flag isBackground 1",
      "expect nMc/ins playing 0",
      expectLabel(L1, "a1"),
      "tap ext_level/exNo",
      untilLabel(L1, "FinalPage"),
  });
  EXPECT_EQ(interstitialsShown(), shown + 1);  // none at the inner clip's "a3"
  // On the final page and after it the keys open the dialog at once.
  play({
      "key back",
      "expect flag isBackground 1",
      "expect flag ExitAdShow 0",
      "expect nMc visible 1",
      "tap ext_level/exNo",
  });
}

TEST_F(ShellTest, KeysAndDeactivationBeforeTheLevelObjectExistsHaveNothingToSave) {
  play({
      "until / label a2",
      "tap play_btn",
      "tap next_btns",
      "tap L1",
      "key back",
      "app deactivate",
      "app activate",
      "frames 1",
      "expect flag Obj1 \"Level1\"",
  });
  EXPECT_EQ(session().stores().store("path1").size(), 0u);
}

TEST_F(ShellTest, GoingToTheBackgroundSavesStopsTheMusicAndComingBackRestartsIt) {
  toRoom();
  play({
      "wait 1000",
      "app deactivate",
      "expect sound bgSound stopped",
      "expect flag GAME_DEACTIVE 1",
      "wait 3000",
      "expect level Score 7",
      "app activate",
      "expect sound bgSound playing",
      "wait 1000",
      "expect level Score 14",
  });
  EXPECT_EQ(session().stores().store("path1").get("Score"), 7);
  const auto plays = session().fakeSound()->plays();
  EXPECT_EQ(plays.back().name, "bgSound");
  EXPECT_EQ(plays.back().times, 2147483647);
}

TEST_F(ShellTest, TheBannerComesOnceAndIsRenewedAfterTheDialogsNoAndTheNetworksReturn) {
  toStartPage();
  EXPECT_EQ(session().ads().bannerRequests(), 1);
  play({tap(L1 + "/play_btn"), tap(L1 + "/HOME_BTN"), tap(L1 + "/HomeMc/hmeYesBtn"), "tap L1", "frames 2"});
  EXPECT_EQ(session().ads().bannerRequests(), 1);
  play({"key back", "expect ad banner hidden", "wait 710", "tap ext_level/exNo", "until ad banner shown within 1000"});
  EXPECT_EQ(session().ads().bannerRequests(), 2);
  play({
      tap(L1 + "/play_btn"),
      "network off",
      "frames 1",
      "expect flag gameInterPause 1",
      "network on",
      "frames 1",
      "expect flag gameInterPause 0",
  });
  EXPECT_EQ(session().ads().bannerRequests(), 3);
}

TEST_F(ShellTest, AFailingBannerIsRequestedAgainAtOnceWithoutEnd) {
  start({"banner", "fail", "latency", "1"});
  toStartPage();
  const int before = session().ads().bannerRequests();
  play("wait 100");
  EXPECT_GT(session().ads().bannerRequests(), before + 50);  // one a loop turn, and the loop goes on
  EXPECT_FALSE(session().ads().bannerShown());
}

TEST_F(ShellTest, AHintPlaysAReadyVideoThenOpensThePageAndLaterHintsOpenItAtOnce) {
  const std::string page = "https://example.org/escape/walkthrough/level1";
  toRoom();
  play("ads closeafter never");  // the hint's video stays until its close button
  const std::string hint = L1 + "/HINT_BTN", watch = L1 + "/watch_vid/vid_Btn";
  play({
      "until flag RequestFilled 1 within 1000",
      tap(hint),
      tap(watch),
      "expect ad video shown",
      "expect flag HINT_PRESSED 1",
      "wait 2000",
      "expect level Score 0",
      "ads close",
      "wait 10",
      "expect browser opened " + page,
      "expect flag HINT_PRESSED 0",
      "expect flag SCREEN_DISMISS 1",
      "until flag RequestFilled 1 within 1000",
      tap(hint),
      tap(watch),
      "expect ad video hidden",
      "expect flag HINT_PRESSED 0",
  });
  EXPECT_EQ(session().recordingBrowser()->opened().size(), 2u);
  // The level select resets it: the next hint shows a video again.
  play({
      tap(L1 + "/HOME_BTN"),
      tap(L1 + "/HomeMc/hmeYesBtn"),
      "expect flag SCREEN_DISMISS 0",
      "tap L1",
      "frames 2",
      tap(L1 + "/loadbtn"),
      tap(hint),
      tap(watch),
      "expect ad video shown",
  });
}

TEST_F(ShellTest, WithoutAReadyVideoTheHintOpensThePageAtOnceAndDuringTheNetworkPauseNothing) {
  for (const char* video : {"nofill", "unsupported"}) {
    start({"video", video});
    toRoom();
    play({
        tap(L1 + "/HINT_BTN"),
        tap(L1 + "/watch_vid/vid_Btn"),
        "expect flag HINT_PRESSED 0",
        "expect browser opened https://example.org/escape/walkthrough/level1",
    });
  }
  start();
  toRoom();
  play({
      "until flag RequestFilled 1 within 1000",
      "network off",
      "frames 1",
      tap(L1 + "/HINT_BTN"),
      tap(L1 + "/watch_vid/vid_Btn"),
      "expect ad video hidden",
      "expect flag HINT_PRESSED 1",
      "network on",
      "wait 2000",
      "expect level Score 0",
  });
  EXPECT_TRUE(session().recordingBrowser()->opened().empty());
}

TEST_F(ShellTest, MusicSwitchedOffStaysOffThroughTheDialogsNo) {
  toRoom();
  play({
      tap(L1 + "/MUTE_BTN"),
      "expect flag MUTE_PRESSED 1",
      tap(L1 + "/MuteMc/bg_snd"),
      "expect sound bgSound stopped",
      expectFrame(L1 + "/MuteMc/bg_snd", 2),
      tap(L1 + "/MuteMc/cls"),
      tap(L1 + "/HOME_BTN"),
      tap(L1 + "/HomeMc/hmeNoBtn"),
      "expect sound bgSound stopped",
      tap(L1 + "/HINT_BTN"),
      tap(L1 + "/watch_vid/vidNo_Btn"),
      "expect sound bgSound stopped",
      tap(L1 + "/MUTE_BTN"),
      tap(L1 + "/MuteMc/bg_snd"),
      "expect sound bgSound playing",
  });
  // Effects off: the controls make no click.
  const auto clicks = [&] {
    const auto& p = session().fakeSound()->plays();
    return std::count_if(p.begin(), p.end(), [](const rt::SoundPlay& s) { return s.name == "Button"; });
  };
  play(tap(L1 + "/MuteMc/e_snd"));
  const auto before = clicks();
  play({tap(L1 + "/MuteMc/cls"), tap(L1 + "/HOME_BTN"), tap(L1 + "/HomeMc/hmeNoBtn")});
  EXPECT_EQ(clicks(), before);
}

TEST_F(ShellTest, TheNetworkPopupComesAfter1000msAndAReturnWithinThatTimeShowsNone) {
  toRoom();
  play({
      "network off",
      "frames 1",
      "expect flag gameInterPause 1",
      "wait 500",
      "network on",
      "frames 1",
      "expect flag gameInterPause 0",
      "expect sound bgSound playing",
      "wait 1000",
      expectVisible(L1 + "/popUp", 0),
      "network off",
      "wait 1100",
      expectVisible(L1 + "/popUp", 1),
      "expect sound bgSound stopped",
      "network on",
      "frames 1",
      expectVisible(L1 + "/popUp", 0),
  });
}

TEST_F(ShellTest, ThePopupShowsOnTheFinalPageButNotOnTheStartPage) {
  toStartPage();
  play({"network off", "wait 1500", "expect flag gameInterPause 0", "network on", tap(L1 + "/play_btn")});
  level()->REMOVE_LIST();
  level()->FINAL_PAGE_FUN();
  play({
      "network off",
      "wait 1100",
      expectVisible(L1 + "/popUp", 1),
      "network on",
      "frames 1",
      expectVisible(L1 + "/popUp", 0),
      "expect sound bgSound stopped",
  });
}

// A level played again stands on its start page with its network listener: neither the
// network's return nor a popup still due after a drop addresses the popup the start page lacks.
TEST_F(ShellTest, AfterPlayAgainTheStartPageTakesNetworkChangesWithoutAPopup) {
  toRoom();
  level()->REMOVE_LIST();
  level()->FINAL_PAGE_FUN();
  play({
      "network off",
      "frames 1",
      tap(L1 + "/again_btn"),
      expectLabel(L1, "StartPage"),
      "wait 1100",
      "network on",
      "frames 1",
      "expect flag gameInterPause 0",
      tap(L1 + "/play_btn"),
      expectVisible(L1 + "/popUp", 0),
  });
}

TEST_F(ShellTest, AnEmptyInterfaceListCountsAsNoNetwork) {
  toRoom();
  session().fakeNetwork()->setInterfaces({});
  play({"frames 1", "expect flag gameInterPause 1", "expect level hasWifi false"});
}

TEST_F(ShellTest, ThePopupsButtonQuitsAndTheQuitSavesAGameThatContinuesAfterARestart) {
  toRoom();
  level()->HIT_ARR[5] = 1;
  play({"network off", "wait 1100", tap(L1 + "/popUp/okBtn"), "wait 0"});
  EXPECT_TRUE(session().lifecycle().finished());
  start();
  toStartPage();
  play({expectFrame(L1 + "/loadbtn", 1), tap(L1 + "/loadbtn"), "expect level HIT_ARR[5] 1"});
}

// Every rate button is armed as every other control is: the hand cursor with its listener.
TEST_F(ShellTest, EveryRateButtonShowsTheHandCursor) {
  play({
      "until / label a2",
      "until ad interstitial hidden within 5000",
      "expect rateBtn hand 1",
      "tap play_btn",
      "expect rateBtn hand 1",
      "tap next_btns",
      "tap L1",
      "frames 2",
      expectHand(L1 + "/rateBtn", 1),
      tap(L1 + "/play_btn"),
      tap(L1 + "/MUTE_BTN"),
      expectHand(L1 + "/MuteMc/rateBtn", 1),
  });
}

TEST_F(ShellTest, TheExitDialogsYesSavesAndQuits) {
  toRoom();
  level()->HIT_ARR[7] = 1;
  play({"key back", "wait 710", "tap ext_level/exYes", "wait 0"});
  EXPECT_TRUE(session().lifecycle().finished());
  start();
  toStartPage();
  play({tap(L1 + "/loadbtn"), "expect level HIT_ARR[7] 1"});
}

}  // namespace
}  // namespace escape::testing
