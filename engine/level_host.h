#pragma once
// What a level object needs from the app shell: the flags and slots the two share, and the
// shell's calls that a level's controls and its end make. The app shell (MainClass) implements
// it; the engine's tests give a small fake.
//
// A level object uses its host only while it has not been dropped and its level clip hangs two
// parents below the host's root clip (LevelEngine::host()).
#include <memory>

#include "runtime/core/clip.h"

namespace escape {

class LevelEngine;

class LevelHost {
 public:
  LevelHost(const LevelHost&) = delete;
  LevelHost& operator=(const LevelHost&) = delete;

  // ---- shared flags and slots (none is saved) ----
  bool GAME_STARTED = false;  // play in progress: from New game or Continue to the end of play
  // The pause flags: while any one is set, the level's score and countdown stand still.
  bool GAME_DEACTIVE = false;   // the app is in the background or its exit dialog is open
  bool HOME_PRESSED = false;    // the home dialog is open
  bool HINT_PRESSED = false;    // a hint is pending
  bool MUTE_PRESSED = false;    // the settings panel is open
  bool gameInterPause = false;  // no network during play
  // Level n was finished in this run and not started anew since: its start page offers no Continue.
  bool GAME_LEVEL1_END = false, GAME_LEVEL2_END = false, GAME_LEVEL3_END = false;
  bool LevelCompletbg = false;  // an exit door has opened or a final page shows
  // The live level object of level 1, 2, 3, or empty; at most one is set.
  std::shared_ptr<LevelEngine> Obj1, Obj2, Obj3;

  std::shared_ptr<LevelEngine>& slot(int level);  // Obj<level>
  bool& finishedFlag(int level);                  // GAME_LEVEL<level>_END
  LevelEngine* liveLevel() const;                 // the first set slot

  // ---- the shell's calls ----
  // The root clip: a level object whose level clip's grandparent is another clip leaves the host alone.
  virtual rt::ClipRef rootClip() const = 0;
  // Every rate button: the button sound, nothing else.
  virtual void rateBtnFun() = 0;
  // The hint dialog's yes: the hint's video, or the level's walkthrough page.
  virtual void HINT_CHECK_FUN() = 0;
  // The network is back during play: the banner is disposed (destroyAd), then made and asked for anew.
  virtual void destroyAd() = 0;
  virtual void banner_new() = 0;
  // Every reset of a level record: a new interstitial is prepared and requested.
  virtual void preloadInterstitialAd() = 0;
  // The final page: the interstitial is disposed.
  virtual void disposeInterstitial() = 0;
  // Next level, called once the level object has dropped itself.
  virtual void Level_next() = 0;
  // Home, called once the level object has dropped itself: the level select screen.
  virtual void showLevelSelect() = 0;
  // The final page: the game screen's ad clip stands at rest, visible.
  virtual void showAdClipAtRest() = 0;
  // The exit door has opened: the level-end advertisement runs and then ends the level.
  virtual void startLevelEndAd() = 0;

 protected:
  LevelHost() = default;
  ~LevelHost() = default;
};

}  // namespace escape
