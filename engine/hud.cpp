// The head-up controls over the rooms (settings panel, home dialog, hint dialog), the level's
// music and effect sound, and the network check with its popup.
#include "engine/level_engine.h"

namespace escape {

namespace {
// The largest signed 32-bit value, so the track does not run out in any real session.
constexpr int kMusicLoops = 2147483647;
constexpr double kPopupDelayMs = 1000;
}  // namespace

// Wires the taps of the three dialogs once their clips are on the level clip. The order of the
// last two calls matters: INTERNETCHECKFUN hides the popup and registers for later changes, then
// isConnectionOn judges the connection as it stands now.
void LevelEngine::HINT_HOME_FUN() {
  // The handlers outlive this call, so fn is captured by value; a reference to it would dangle at
  // the first tap.
  auto arm = [this](rt::ClipRef control, const char* name, void (LevelEngine::*fn)()) {
    control.setHandCursor(true);
    listen(control, name, [this, fn](rt::ClipRef) { (this->*fn)(); });
  };
  rt::ClipRef mute = GAME_LEVEL.child("MuteMc"), home = GAME_LEVEL.child("HomeMc"), hint = GAME_LEVEL.child("watch_vid");
  arm(GAME_LEVEL.child("MUTE_BTN"), "MUTE_CLICK_FUN", &LevelEngine::MUTE_CLICK_FUN);
  arm(mute.child("bg_snd"), "bg_snd_FUN", &LevelEngine::bg_snd_FUN);
  arm(mute.child("e_snd"), "e_snd_FUN", &LevelEngine::e_snd_FUN);
  arm(mute.child("cls"), "cls_FUN", &LevelEngine::cls_FUN);
  mute.child("rateBtn").setHandCursor(true);
  listen(mute.child("rateBtn"), "rateBtnFun", [this](rt::ClipRef) {
    if (LevelHost* h = host()) h->rateBtnFun();
  });
  arm(GAME_LEVEL.child("HOME_BTN"), "HOME_CLICK_FUN", &LevelEngine::HOME_CLICK_FUN);
  arm(home.child("hmeYesBtn"), "HOME_YES_FUN", &LevelEngine::HOME_YES_FUN);
  arm(home.child("hmeNoBtn"), "HOME_NO_FUN", &LevelEngine::HOME_NO_FUN);
  arm(GAME_LEVEL.child("HINT_BTN"), "HINT_CLICK_FUN", &LevelEngine::HINT_CLICK_FUN);
  arm(hint.child("vid_Btn"), "HINT_YES_FUN", &LevelEngine::HINT_YES_FUN);
  arm(hint.child("vidNo_Btn"), "HINT_NO_FUN", &LevelEngine::HINT_NO_FUN);
  INTERNETCHECKFUN();
  isConnectionOn();
}

void LevelEngine::MUTE_CLICK_FUN() {
  playSound1("Button");
  if (LevelHost* r = host()) r->MUTE_PRESSED = true;
  GAME_LEVEL.child("MuteMc").setVisible(true);
}

void LevelEngine::cls_FUN() {
  playSound1("Button");
  if (LevelHost* r = host()) r->MUTE_PRESSED = false;
  GAME_LEVEL.child("MuteMc").setVisible(false);
}

// Frame 2 of the button shows music off, frame 1 music on. The flag must be cleared before
// soundFun, which returns at once while bg_mut is set.
void LevelEngine::bg_snd_FUN() {
  rt::ClipRef button = GAME_LEVEL.child("MuteMc").child("bg_snd");
  if (!bg_mut) {
    bg_mut = true;
    platform_.sound.stopAll();
    button.gotoAndStop(2);
  } else {
    bg_mut = false;
    button.gotoAndStop(1);
    soundFun();
  }
}

void LevelEngine::e_snd_FUN() {
  rt::ClipRef button = GAME_LEVEL.child("MuteMc").child("e_snd");
  // Takes effect from the next playSound1 call; an effect already sounding is not cut off.
  ef_mut = !ef_mut;
  button.gotoAndStop(ef_mut ? 2 : 1);
}

void LevelEngine::HOME_CLICK_FUN() {
  playSound1("Button");
  if (LevelHost* r = host()) r->HOME_PRESSED = true;
  GAME_LEVEL.child("HomeMc").setVisible(true);
}

void LevelEngine::HOME_NO_FUN() {
  playSound1("Button");
  soundFun();
  if (LevelHost* r = host()) r->HOME_PRESSED = false;
  GAME_LEVEL.child("HomeMc").setVisible(false);
}

void LevelEngine::HINT_CLICK_FUN() {
  playSound1("Button");
  if (LevelHost* r = host()) r->HINT_PRESSED = true;
  GAME_LEVEL.child("watch_vid").setVisible(true);
}

// Silences everything before the host's HINT_CHECK_FUN runs. Unlike HINT_NO_FUN, it neither
// restarts the music nor clears HINT_PRESSED itself.
void LevelEngine::HINT_YES_FUN() {
  playSound1("Button");
  platform_.sound.stopAll();
  if (LevelHost* r = host()) r->HINT_CHECK_FUN();
  GAME_LEVEL.child("watch_vid").setVisible(false);
}

void LevelEngine::HINT_NO_FUN() {
  playSound1("Button");
  soundFun();
  if (LevelHost* r = host()) r->HINT_PRESSED = false;
  GAME_LEVEL.child("watch_vid").setVisible(false);
}

void LevelEngine::okBtnFun() {
  playSound1("Button");
  platform_.lifecycle.quit();
}

void LevelEngine::INTERNETCHECKFUN() {
  rt::ClipRef popup = GAME_LEVEL.child("popUp");
  popup.setVisible(false);
  rt::ClipRef ok = popup.child("okBtn");
  ok.setHandCursor(true);
  listen(ok, "okBtnFun", [this](rt::ClipRef) { okBtnFun(); });
  // The listener holds the level weakly, so registering does not keep it alive, and a change
  // reported after its end does nothing.
  platform_.network.addChangeListener(networkKey_, [w = weak_from_this()] {
    if (auto self = w.lock()) self->onNetwork_ChangeHandler();
  });
}

void LevelEngine::onNetwork_ChangeHandler() { isConnectionOn(); }

void LevelEngine::isConnectionOn() {
  // Where interfaces cannot be listed, hasWifi keeps its earlier value.
  if (platform_.network.listingSupported()) {
    const auto list = platform_.network.interfaces();
    // A device that lost its only interface is not connected.
    if (list.empty()) hasWifi = false;
    // One active interface is enough: inactive then active gives false, then true, and the loop
    // stops; two inactive ones leave false.
    for (const auto& iface : list) {
      hasWifi = iface.active;
      if (hasWifi) break;
    }
  }
  LevelHost* r = host();
  if (!r) return;
  // The start page has no popup; a level played again stands there with its listener.
  const bool onStartPage = GAME_LEVEL.frame() < 2;
  if (hasWifi) {
    if (!onStartPage) GAME_LEVEL.child("popUp").setVisible(false);
    // Only a return from a recorded loss reloads the banner and restarts the music, so repeated
    // reports while connected change nothing here.
    if (r->gameInterPause) {
      r->gameInterPause = false;
      r->destroyAd();
      r->banner_new();
      if (r->GAME_STARTED) soundFun();
    }
    return;
  }
  if (onStartPage) return;
  r->gameInterPause = true;
  // The state is checked again when the delay ends. A loss at 0 ms that is over by 400 ms has
  // cleared gameInterPause, so at 1000 ms no popup appears and the sound plays on.
  after(kPopupDelayMs, "network popup", [this] {
    LevelHost* m = host();
    if (!m || !m->gameInterPause || GAME_LEVEL.frame() < 2) return;
    platform_.sound.stopAll();
    GAME_LEVEL.child("popUp").setVisible(true);
  });
}

// The music's restarts in the handlers above come through here, so the mute holds for them all.
// Stopping first keeps two copies of the track from overlapping, but also ends any effect still
// sounding.
void LevelEngine::soundFun() {
  if (bg_mut || dropped_) return;
  platform_.sound.stopAll();
  platform_.sound.play("bgSound", kMusicLoops);
}

void LevelEngine::playSound1(const std::string& name) {
  if (!ef_mut) platform_.sound.play(name, 1);
}

}  // namespace escape
