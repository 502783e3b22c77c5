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
  play("until mainloadmc label a3\nuntil / label a2 within 600\ntap play_btn\nwait 400\nexpect / label a3");
  // The follow-up first: the exit dialog freezes the loader after its "a3"; the title comes 700 ms
  // after the request, and the dialog's no finds the title.
  start();
  play("until mainloadmc label a3\nkey back\nexpect flag LoadOnce 1\nexpect mainloadmc playing 0\nwait 750\nexpect / label a2\n"
       "tap ext_level/exNo\nexpect / label a2\nexpect mainloadmc exists 0");
}

TEST_F(ShellTest, TheLoaderFreezesForTheExitDialogAndTheBackgroundAndPlaysOnAfter) {
  play("until flag onLoaderStart 1\nframes 5\nkey menu\nexpect mainloadmc playing 0\nexpect input unlocked\n"
       "expect ext_level visible 1\ntap ext_level/exNo\nexpect mainloadmc playing 1\nexpect flag LoadOnce 0\n"
       "app deactivate\nexpect flag OnLoaderComplete 1\nexpect mainloadmc playing 0\napp activate\n"
       "expect mainloadmc playing 1\nuntil / label a2");
  // Before the loader's animation, back quits at once and the other keys do nothing.
  start();
  play("key search\nkey menu\nexpect ext_level visible 1\nwait 0");
  EXPECT_FALSE(session().lifecycle().finished());
  EXPECT_EQ(session().runtime().stage.find("ext_level").y(), -800);
  play("key back\nwait 0");
  EXPECT_TRUE(session().lifecycle().finished());
}

TEST_F(ShellTest, ADeviceKeyDuringPlayAsksForAnInterstitialAndOpensTheDialog700msLater) {
  toRoom();
  const int shown = interstitialsShown();
  play("key back\nexpect ad interstitial shown\nexpect flag BackPressed 1\nwait 690");
  EXPECT_EQ(session().runtime().stage.find("ext_level").y(), -800);
  play("wait 20\nexpect flag isBackground 1\nexpect flag GAME_DEACTIVE 1\nexpect sound bgSound stopped\nexpect input unlocked");
  EXPECT_EQ(session().runtime().stage.find("ext_level").y(), 0);
  EXPECT_EQ(interstitialsShown(), shown + 1);
  EXPECT_GT(session().stores().store("path1").size(), 0u);  // the dialog saved the level
  // No: the timers count again, the music stays off, the banner comes back.
  play("tap ext_level/exNo\nexpect flag GAME_DEACTIVE 0\nexpect sound bgSound stopped\nuntil ad banner shown within 1000");
  // Without an advertising service the dialog opens at once.
  start({"interstitial", "unsupported"});
  toRoom();
  play("key back\nexpect flag isBackground 1\nexpect flag ExitAdShow 0");
}

TEST_F(ShellTest, TheLevelEndsOnceForEachRunOfTheLevelEndAdvertisement) {
  // Its inner clip's end comes 500 ms after the interstitial request, the follow-up at 700 ms:
  // next level in between must not let the follow-up end level 2.
  toRoom();
  doorHandsOver();
  play("expect flag FinalAdShow 1\nexpect input locked\nuntil " + L1 + " label FinalPage within 2000\nexpect flag FinalAdShow 0\n"
       "expect nMc visible 1\nexpect nMc label a1\nexpect input unlocked\ntap " + L1 + "/NextLevel\nframes 2\ntap " +
       levelPath(2) + "/play_btn\nwait 400\nexpect flag GAME_STARTED 1\nexpect " + levelPath(2) + " label a1\nexpect flag Obj2 \"Level2\"");
  // Play again in between: the new game of the same level goes on.
  start();
  toRoom();
  doorHandsOver();
  play("until " + L1 + " label FinalPage within 2000\ntap " + L1 + "/again_btn\ntap " + L1 + "/play_btn\nwait 400\nexpect " + L1 +
       " label a1\nexpect flag GAME_STARTED 1");
  // The follow-up first, while the background froze the inner clip after its request.
  start();
  toRoom();
  doorHandsOver();
  play("until nMc/ins label a3\nexpect ad interstitial shown\napp deactivate\nexpect nMc/ins playing 0\nwait 750\nexpect " + L1 +
       " label FinalPage\nexpect flag GAME_LEVEL1_END 1\napp activate\nexpect nMc visible 1\nexpect nMc label a1");
}

TEST_F(ShellTest, AKeyBeforeTheLevelEndKeepsItsInterstitialAndTheLevelEndsAtTheInnerClipsEnd) {
  toRoom();
  const int shown = interstitialsShown();
  play("key back");
  doorHandsOver();  // the door opens while the key's follow-up is pending
  play("until nMc/ins label a3\nwait 300\nexpect flag isBackground 1\nexpect nMc/ins playing 0\nexpect " + L1 +
       " label a1\ntap ext_level/exNo\nuntil " + L1 + " label FinalPage within 1000");
  EXPECT_EQ(interstitialsShown(), shown + 1);  // none at the inner clip's "a3"
  // On the final page and after it the keys open the dialog at once.
  play("key back\nexpect flag isBackground 1\nexpect flag ExitAdShow 0\nexpect nMc visible 1\ntap ext_level/exNo");
}

TEST_F(ShellTest, KeysAndDeactivationBeforeTheLevelObjectExistsHaveNothingToSave) {
  play("until / label a2\ntap play_btn\ntap next_btns\ntap L1\nkey back\napp deactivate\napp activate\nframes 1\nexpect flag Obj1 \"Level1\"");
  EXPECT_EQ(session().stores().store("path1").size(), 0u);
}

TEST_F(ShellTest, GoingToTheBackgroundSavesStopsTheMusicAndComingBackRestartsIt) {
  toRoom();
  play("wait 1000\napp deactivate\nexpect sound bgSound stopped\nexpect flag GAME_DEACTIVE 1\nwait 3000\nexpect level Score 7\n"
       "app activate\nexpect sound bgSound playing\nwait 1000\nexpect level Score 14");
  EXPECT_EQ(session().stores().store("path1").get("Score"), 7);
  const auto plays = session().fakeSound()->plays();
  EXPECT_EQ(plays.back().name, "bgSound");
  EXPECT_EQ(plays.back().times, 2147483647);
}

TEST_F(ShellTest, TheBannerComesOnceAndIsRenewedAfterTheDialogsNoAndTheNetworksReturn) {
  toStartPage();
  EXPECT_EQ(session().ads().bannerRequests(), 1);
  play("tap " + L1 + "/play_btn\ntap " + L1 + "/HOME_BTN\ntap " + L1 + "/HomeMc/hmeYesBtn\ntap L1\nframes 2");
  EXPECT_EQ(session().ads().bannerRequests(), 1);
  play("key back\nexpect ad banner hidden\nwait 710\ntap ext_level/exNo\nuntil ad banner shown within 1000");
  EXPECT_EQ(session().ads().bannerRequests(), 2);
  play("tap " + L1 + "/play_btn\nnetwork off\nframes 1\nexpect flag gameInterPause 1\nnetwork on\nframes 1\nexpect flag gameInterPause 0");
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
  const std::string hint = "tap " + L1 + "/HINT_BTN\ntap " + L1 + "/watch_vid/vid_Btn\n";
  play("until flag RequestFilled 1 within 1000\n" + hint + "expect ad video shown\nexpect flag HINT_PRESSED 1\nwait 2000\n"
       "expect level Score 0\nads close\nwait 10\nexpect browser opened " + page + "\nexpect flag HINT_PRESSED 0\n"
       "expect flag SCREEN_DISMISS 1\nuntil flag RequestFilled 1 within 1000\n" + hint + "expect ad video hidden\n"
       "expect flag HINT_PRESSED 0");
  EXPECT_EQ(session().recordingBrowser()->opened().size(), 2u);
  // The level select resets it: the next hint shows a video again.
  play("tap " + L1 + "/HOME_BTN\ntap " + L1 + "/HomeMc/hmeYesBtn\nexpect flag SCREEN_DISMISS 0\ntap L1\nframes 2\ntap " + L1 +
       "/loadbtn\n" + hint + "expect ad video shown");
}

TEST_F(ShellTest, WithoutAReadyVideoTheHintOpensThePageAtOnceAndDuringTheNetworkPauseNothing) {
  for (const char* video : {"nofill", "unsupported"}) {
    start({"video", video});
    toRoom();
    play("tap " + L1 + "/HINT_BTN\ntap " + L1 + "/watch_vid/vid_Btn\nexpect flag HINT_PRESSED 0\nexpect browser opened "
         "https://example.org/escape/walkthrough/level1");
  }
  start();
  toRoom();
  play("until flag RequestFilled 1 within 1000\nnetwork off\nframes 1\ntap " + L1 + "/HINT_BTN\ntap " + L1 +
       "/watch_vid/vid_Btn\nexpect ad video hidden\nexpect flag HINT_PRESSED 1\nnetwork on\nwait 2000\nexpect level Score 0");
  EXPECT_TRUE(session().recordingBrowser()->opened().empty());
}

TEST_F(ShellTest, MusicSwitchedOffStaysOffThroughTheDialogsNo) {
  toRoom();
  play("tap " + L1 + "/MUTE_BTN\nexpect flag MUTE_PRESSED 1\ntap " + L1 + "/MuteMc/bg_snd\nexpect sound bgSound stopped\nexpect " +
       L1 + "/MuteMc/bg_snd frame 2\ntap " + L1 + "/MuteMc/cls\ntap " + L1 + "/HOME_BTN\ntap " + L1 +
       "/HomeMc/hmeNoBtn\nexpect sound bgSound stopped\ntap " + L1 + "/HINT_BTN\ntap " + L1 +
       "/watch_vid/vidNo_Btn\nexpect sound bgSound stopped\ntap " + L1 + "/MUTE_BTN\ntap " + L1 +
       "/MuteMc/bg_snd\nexpect sound bgSound playing");
  // Effects off: the controls make no click.
  const auto clicks = [&] {
    const auto& p = session().fakeSound()->plays();
    return std::count_if(p.begin(), p.end(), [](const rt::SoundPlay& s) { return s.name == "Button"; });
  };
  play("tap " + L1 + "/MuteMc/e_snd");
  const auto before = clicks();
  play("tap " + L1 + "/MuteMc/cls\ntap " + L1 + "/HOME_BTN\ntap " + L1 + "/HomeMc/hmeNoBtn");
  EXPECT_EQ(clicks(), before);
}

TEST_F(ShellTest, TheNetworkPopupComesAfter1000msAndAReturnWithinThatTimeShowsNone) {
  toRoom();
  play("network off\nframes 1\nexpect flag gameInterPause 1\nwait 500\nnetwork on\nframes 1\nexpect flag gameInterPause 0\n"
       "expect sound bgSound playing\nwait 1000\nexpect " + L1 + "/popUp visible 0\nnetwork off\nwait 1100\nexpect " + L1 +
       "/popUp visible 1\nexpect sound bgSound stopped\nnetwork on\nframes 1\nexpect " + L1 + "/popUp visible 0");
}

TEST_F(ShellTest, ThePopupShowsOnTheFinalPageButNotOnTheStartPage) {
  toStartPage();
  play("network off\nwait 1500\nexpect flag gameInterPause 0\nnetwork on\ntap " + L1 + "/play_btn");
  level()->REMOVE_LIST();
  level()->FINAL_PAGE_FUN();
  play("network off\nwait 1100\nexpect " + L1 + "/popUp visible 1\nnetwork on\nframes 1\nexpect " + L1 +
       "/popUp visible 0\nexpect sound bgSound stopped");
}

// A level played again stands on its start page with its network listener: neither the
// network's return nor a popup still due after a drop addresses the popup the start page lacks.
TEST_F(ShellTest, AfterPlayAgainTheStartPageTakesNetworkChangesWithoutAPopup) {
  toRoom();
  level()->REMOVE_LIST();
  level()->FINAL_PAGE_FUN();
  play("network off\nframes 1\ntap " + L1 + "/again_btn\nexpect " + L1 + " label StartPage\nwait 1100\nnetwork on\nframes 1\n" +
       "expect flag gameInterPause 0\ntap " + L1 + "/play_btn\nexpect " + L1 + "/popUp visible 0");
}

TEST_F(ShellTest, AnEmptyInterfaceListCountsAsNoNetwork) {
  toRoom();
  session().fakeNetwork()->setInterfaces({});
  play("frames 1\nexpect flag gameInterPause 1\nexpect level hasWifi false");
}

TEST_F(ShellTest, ThePopupsButtonQuitsAndTheQuitSavesAGameThatContinuesAfterARestart) {
  toRoom();
  level()->HIT_ARR[5] = 1;
  play("network off\nwait 1100\ntap " + L1 + "/popUp/okBtn\nwait 0");
  EXPECT_TRUE(session().lifecycle().finished());
  start();
  toStartPage();
  play("expect " + L1 + "/loadbtn frame 1\ntap " + L1 + "/loadbtn\nexpect level HIT_ARR[5] 1");
}

// Every rate button is armed as every other control is: the hand cursor with its listener.
TEST_F(ShellTest, EveryRateButtonShowsTheHandCursor) {
  play("until / label a2\nuntil ad interstitial hidden within 5000\nexpect rateBtn hand 1\ntap play_btn\n"
       "expect rateBtn hand 1\ntap next_btns\ntap L1\nframes 2\nexpect " + L1 + "/rateBtn hand 1\ntap " + L1 +
       "/play_btn\ntap " + L1 + "/MUTE_BTN\nexpect " + L1 + "/MuteMc/rateBtn hand 1");
}

TEST_F(ShellTest, TheExitDialogsYesSavesAndQuits) {
  toRoom();
  level()->HIT_ARR[7] = 1;
  play("key back\nwait 710\ntap ext_level/exYes\nwait 0");
  EXPECT_TRUE(session().lifecycle().finished());
  start();
  toStartPage();
  play("tap " + L1 + "/loadbtn\nexpect level HIT_ARR[7] 1");
}

}  // namespace
}  // namespace escape::testing
