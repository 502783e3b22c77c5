// The app going to the background and coming back, the device keys, and the exit dialog.
#include "engine/level_engine.h"
#include "shell/main_class.h"

namespace escape {

namespace {
rt::ClipRef loader(const rt::ClipRef& root) { return root.find("mainloadmc"); }
}  // namespace

bool MainClass::adClipRunning() const { return GAME_MC.find("nMc").label() == "a2"; }

// What is stopped here onResume sets going again: the ad clip if it still stands at its running
// label, the loader only if OnLoaderComplete was set.
void MainClass::handleDeactivate() {
  GAME_DEACTIVE = true;
  disposeInterstitial();
  if (onScreen("a5") && adClipRunning()) ADS_SUBCLIP.stop();
  if (onScreen("a1") && loader(GAME_MC).label() == "a2") {
    OnLoaderComplete = true;
    loader(GAME_MC).stop();
  }
  if (onScreen("a5")) {
    // In the pass before the level object exists, and after it was dropped, there is nothing
    // to save.
    if (LevelEngine* level = liveLevel()) level->SAVE_FUN();
    platform_.sound.stopAll();
  }
}

void MainClass::onResume() {
  GAME_DEACTIVE = isBackground = BackPressed = false;
  if (onScreen("a5") && adClipRunning()) ADS_SUBCLIP.play();
  // addisposed is cleared before the request, so one disposal leads to one new request. When a
  // condition fails, the flag stays set for ETween3 or the level select screen to act on.
  if (onScreen("a5") && !adClipRunning() && addisposed && !LevelCompletbg) {
    addisposed = false;
    preloadInterstitialAd();
  }
  if (onScreen("a1") && OnLoaderComplete) {
    OnLoaderComplete = false;
    loader(GAME_MC).play();
  }
  if (onScreen("a5") && GAME_STARTED) {
    if (LevelEngine* level = liveLevel()) {
      platform_.sound.stopAll();
      level->soundFun();
    }
  }
}

// Until loader_FUN2 has set onLoaderStart, Back quits at once, without the dialog. ETween2 clears
// the flag, so Back after a yes takes this short way too.
void MainClass::handleKeys(rt::KeyPress& key) {
  const bool deviceKey = key.key == rt::DeviceKey::Back || key.key == rt::DeviceKey::Menu || key.key == rt::DeviceKey::Search;
  if (!onLoaderStart) {
    if (key.key == rt::DeviceKey::Back) platform_.lifecycle.quit();
    return;
  }
  if (!deviceKey) return;
  key.preventDefault();
  destroyAd();
  ExitAdFun();
}

void MainClass::ExitAdFun() {
  BackPressed = true;
  if (onScreen("a5") && !LevelCompletbg && !FinalAdShow) {
    // Raised before the request, so that it already stands while the request is handled. If no
    // interstitial goes ahead, it is taken back and the dialog opens at once.
    ExitAdShow = true;
    if (!showPendingInterstitial()) {
      ExitAdShow = false;
      disposeInterstitial();
      ETween1();
    }
    return;
  }
  disposeInterstitial();
  ETween1();
}

void MainClass::ETween1() {
  rt::ClipRef l = loader(GAME_MC);
  if (onScreen("a1") && l.frame() != 1) {
    LoadOnce = true;
    l.stop();
  }
  if (onScreen("a5") && adClipRunning()) ADS_SUBCLIP.stop();
  if (onScreen("a5")) {
    if (LevelEngine* level = liveLevel()) level->SAVE_FUN();
  }
  isBackground = true;
  GAME_DEACTIVE = true;
  platform_.sound.stopAll();
  rt::ClipRef dialog = GAME_MC.child("ext_level");
  dialog.setPosition(0, 0);
  // loader_FUN2 locks the root clip's input, and the dialog lies inside that clip: without this,
  // its buttons could not be tapped over a running loader.
  Main_EnabledFunc();
  rt::ClipRef yes = dialog.child("exYes"), no = dialog.child("exNo");
  yes.setHandCursor(true);
  no.setHandCursor(true);
  yes.addTap(tap("ETween2", [this](rt::ClipRef) { ETween2(); }));
  no.addTap(tap("ETween3", [this](rt::ClipRef) { ETween3(); }));
}

void MainClass::ETween2() {
  isBackground = onLoaderStart = BackPressed = false;
  abandonLevelEnd();
  rt::ClipRef dialog = GAME_MC.child("ext_level");
  dialog.child("exYes").removeTap("ETween2");
  // The dialog is put away by moving it, not by hiding it; ETween1 brings it back to 0, 0.
  dialog.setPosition(0, -800);
  if (onScreen("a5")) {
    // Whichever slots hold a level object save, not just the live level's.
    for (const auto* s : {&Obj1, &Obj2, &Obj3}) {
      if (*s) (*s)->SAVE_FUN();
    }
  }
  platform_.lifecycle.quit();
}

void MainClass::ETween3() {
  // The flags fall first, because no banner or interstitial is requested while isBackground is
  // set.
  GAME_DEACTIVE = isBackground = BackPressed = false;
  if (onScreen("a4") || onScreen("a5")) banner_new();
  if (onScreen("a5") && !adClipRunning() && addisposed && !LevelCompletbg) {
    addisposed = false;
    preloadInterstitialAd();
  }
  if (onScreen("a1") && LoadOnce) {
    LoadOnce = false;
    loader(GAME_MC).play();
  }
  if (onScreen("a5") && adClipRunning()) ADS_SUBCLIP.play();
  rt::ClipRef dialog = GAME_MC.child("ext_level");
  dialog.child("exNo").removeTap("ETween3");
  dialog.setPosition(0, -800);
}

void MainClass::handleActivate() { platform_.lifecycle.keepAwake(true); }

void MainClass::onInvoke() { platform_.lifecycle.onInvoke = nullptr; }

}  // namespace escape
