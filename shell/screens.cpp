// The five screens on the root clip's labels: loader, title, instructions, level select and the
// game screen, which creates a fresh level object on every entry.
#include "build_settings.h"
#include "engine/art_names.h"
#include "engine/level_engine.h"
#include "shell/main_class.h"

namespace escape {

namespace {
rt::ClipRef loader(const rt::ClipRef& root) { return root.find("mainloadmc"); }
}  // namespace

// The loader clip drives itself from here: each label it reaches runs its hook, and the one at
// "a4" moves the root clip on to the title.
void MainClass::MAIN_LOADER_FUN() {
  GAME_MC.gotoAndStop("a1");
  rt::ClipRef l = GAME_MC.child("mainloadmc");
  hook(l, "a1", "loader_FUN1", &MainClass::loader_FUN1);
  hook(l, "a2", "loader_FUN2", &MainClass::loader_FUN2);
  hook(l, "a3", "loader_FUN3", &MainClass::loader_FUN3);
  hook(l, "a4", "loader_FUN4", &MainClass::loader_FUN4);
}

void MainClass::loader_FUN1() {
  preloadInterstitialAd();
  rt::ClipRef l = loader(GAME_MC);
  l.gotoAndStop("a1");
  if (!onLoaderStart) {
    // Without the onLoaderStart check, a later pass through "a1" would arm a second hold. The
    // callback keeps a copy of the clip handle and not `this`, so it does not depend on the shell
    // object.
    platform_.runtime.loop.setTimeout(1000, "loader hold", [l]() mutable { l.gotoAndPlay("a2"); });
  }
}

// The lock set here lasts until loader_FUN4 lifts it, or ETween1 does for the exit dialog.
void MainClass::loader_FUN2() {
  onLoaderStart = true;
  Main_DisabledFunc();
}

void MainClass::loader_FUN3() {
  if (!isBackground && !BackPressed && !GAME_DEACTIVE) showPendingInterstitial();
}

void MainClass::loader_FUN4() {
  Main_EnabledFunc();
  disposeInterstitial();
  GAME_MC.gotoAndStop("a2");
  InterstitialAdFun();
}

void MainClass::PLAY_PAGE_FUN() {
  GAME_MC.gotoAndStop("a2");
  disposeInterstitial();
  Main_EnabledFunc();
  rt::ClipRef play = GAME_MC.child("play_btn");
  play.setHandCursor(true);
  play.addTap(tap("PLAY_FUN", [this](rt::ClipRef) { PLAY_FUN(); }));
  armRateButton();
}

void MainClass::armRateButton() {
  rt::ClipRef rate = GAME_MC.child("rateBtn");
  rate.setHandCursor(true);
  rate.addTap(tap("rateBtnFun", [this](rt::ClipRef) { rateBtnFun(); }));
}

void MainClass::PLAY_FUN() {
  playSound("Button");
  GAME_MC.child("play_btn").removeTap("PLAY_FUN");
  GAME_MC.gotoAndStop("a3");
}

void MainClass::INSTRUCTION_PAGE_FUN() {
  GAME_MC.gotoAndStop("a3");
  rt::ClipRef next = GAME_MC.child("next_btns");
  next.setHandCursor(true);
  next.addTap(tap("NEXT_FUN", [this](rt::ClipRef) { NEXT_FUN(); }));
  armRateButton();
  rt::ClipRef privacy = GAME_MC.child("PrivacyClip");
  privacy.setHandCursor(true);
  privacy.addTap(tap("PrivacyBtnFun", [this](rt::ClipRef) { PrivacyBtnFun(); }));
}

void MainClass::NEXT_FUN() {
  // stopAll comes before the button sound; the other way round it would cut that sound off.
  platform_.sound.stopAll();
  playSound("Button");
  GAME_MC.child("next_btns").removeTap("NEXT_FUN");
  GAME_MC.gotoAndStop("a4");
}

void MainClass::PrivacyBtnFun() {
  playSound("Button");
  platform_.browser.open(settings::kPrivacyUrl);
}

void MainClass::LEVEL_SELECT_PAGE_FUN() {
  GAME_MC.gotoAndStop("a4");
  abandonLevelEnd();
  // While this flag is set, HINT_CHECK_FUN goes straight to the walkthrough page; clearing it lets
  // the next hint be a video again.
  SCREEN_DISMISS = false;
  GAME_STARTED = false;
  if (!GAME_ONCE) {
    GAME_ONCE = true;
    banner_new();
  }
  if (addisposed) {
    addisposed = false;
    preloadInterstitialAd();
  }
  for (int k = 1; k <= 3; ++k) {
    rt::ClipRef button = GAME_MC.child(art::levelButton(k));
    button.setHandCursor(true);
    // The number lets one handler serve the three buttons: SELECT_LEVEL_FUN reads it back from the
    // button that was tapped.
    button.setValue("num", k);
    button.addTap(tap("SELECT_LEVEL_FUN", [this](rt::ClipRef b) { SELECT_LEVEL_FUN(b); }));
  }
}

void MainClass::SELECT_LEVEL_FUN(rt::ClipRef button) {
  SELECT_CLIP = button;
  // LEVEL_NUM has to be set before the jump to "a5", because GAMELEVEL_START_FUN picks the frame
  // of StartGameMc by it.
  LEVEL_NUM = button.intValue("num");
  GAME_MC.gotoAndStop("a5");
}

void MainClass::GAME_PROCESS_FUN() {
  GAME_MC.gotoAndStop("a5");
  GAME_MC.child("Loadpan_mc").gotoAndStop("a1");
  GAME_MC_SUB = GAME_MC.child("StartGameMc");
  GAMELEVEL_START_FUN();
  GAME_AD_FUN();
}

void MainClass::GAMELEVEL_START_FUN() {
  // The jump comes before the hooks, so no hook runs during it; the hook of the frame now shown
  // runs by the deferred hook run on the next pass.
  GAME_MC_SUB.gotoAndStop(LEVEL_NUM);
  // All three hooks are set whatever the level, and the frame shown decides which one runs: with
  // LEVEL_NUM 2 the clip stands on frame 2, and LEVEL_FUN(2) makes the level.
  for (int n = 1; n <= 3; ++n) {
    GAME_MC_SUB.setHook(art::label(n), "LEVEL_" + std::to_string(n) + "_FUN", [this, n] { LEVEL_FUN(n); });
  }
}

void MainClass::LEVEL_FUN(int n) {
  GAME_MC_SUB.gotoAndStop(art::label(n));
  rt::ClipRef levelClip = GAME_MC_SUB.child(art::levelClip(n));
  (n == 1 ? GAME_MC_SUB_LEVEL1 : n == 2 ? GAME_MC_SUB_LEVEL2 : GAME_MC_SUB_LEVEL3) = levelClip;
  std::shared_ptr<LevelEngine>& s = slot(n);
  // The slot lets go of the old level before the new one is made. With the assignment alone, the
  // slot would still hold the old object while the factory builds its successor on the same clips.
  s.reset();
  s = factory_(n, *this, platform_, levelClip);
  // The object is in its slot before begin runs, so host code that looks there during begin finds
  // it. A factory that gives nothing leaves the slot empty.
  if (s) s->begin();
}

void MainClass::Level_next() {
  GAME_MC.gotoAndStop("a4");
  // The level button that chose the level was left behind with the level select screen; its
  // number always equals LEVEL_NUM.
  const int next = LEVEL_NUM + 1;
  // After level 3, next is 4 and the player stays on the level select screen. After level 1, next
  // is 2: LEVEL_NUM and the button's number both become 2 and the game screen opens.
  if (next > 3) return;
  LEVEL_NUM = next;
  SELECT_CLIP = GAME_MC.child(art::levelButton(next));
  SELECT_CLIP.setValue("num", LEVEL_NUM);
  GAME_MC.gotoAndStop("a5");
}

void MainClass::showLevelSelect() { GAME_MC.gotoAndStop("a4"); }

}  // namespace escape
