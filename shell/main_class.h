#pragma once
// The app shell: the root object of the app. It starts the app, runs the five screens on the
// root clip's labels, creates a level object on every entry to the game screen, answers the
// app's lifecycle and device keys with the exit dialog, runs the advertisements and the hint
// flow, and holds the flags and slots that the level objects share.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/event_loop.h"
#include "runtime/platform.h"

namespace escape {

class LevelEngine;
using rt::Value;

class MainClass {
 public:
  // Makes the level object of level n around its level clip (the default makes Level1 to Level3).
  using LevelFactory =
      std::function<std::shared_ptr<LevelEngine>(int level, MainClass& main, rt::Platform& platform, rt::ClipRef levelClip)>;

  explicit MainClass(rt::Platform& platform, LevelFactory factory = {});
  ~MainClass();
  MainClass(const MainClass&) = delete;
  MainClass& operator=(const MainClass&) = delete;

  rt::Platform& platform() { return platform_; }

  // ---- shared flags and slots ----
  int LEVEL_NUM = 0;
  rt::ClipRef SELECT_CLIP;
  std::shared_ptr<LevelEngine> Obj1, Obj2, Obj3;
  bool GAME_STARTED = false;
  bool GAME_DEACTIVE = false, HOME_PRESSED = false, HINT_PRESSED = false, MUTE_PRESSED = false, gameInterPause = false;
  bool GAME_LEVEL1_END = false, GAME_LEVEL2_END = false, GAME_LEVEL3_END = false;
  bool LevelCompletbg = false;
  bool GAME_ONCE = false;
  bool onLoaderStart = false;
  bool SCREEN_DISMISS = false;
  // lifecycle
  bool isBackground = false, BackPressed = false, ExitAdShow = false, OnLoaderComplete = false, LoadOnce = false;
  // advertising
  bool OnAdComplete = false, addisposed = false, FinalAdShow = false;
  // hint flow
  bool RequestFilled = false;
  std::optional<rt::Video> interstitialVideoAd;

  rt::ClipRef GAME_MC, GAME_MC_SUB, GAME_MC_SUB_LEVEL1, GAME_MC_SUB_LEVEL2, GAME_MC_SUB_LEVEL3;
  rt::ClipRef ADSCLIP, ADS_SUBCLIP;

  std::shared_ptr<LevelEngine>& slot(int level);
  bool& finishedFlag(int level);
  // The live level object: the first set slot.
  LevelEngine* liveLevel() const;

  // ---- start-up and screens ----
  void StageInit();
  void GAME_START_FUN();
  void MAIN_LOADER_FUN();
  void loader_FUN1();
  void loader_FUN2();
  void loader_FUN3();
  void loader_FUN4();
  void PLAY_PAGE_FUN();
  void PLAY_FUN();
  void rateBtnFun();
  void INSTRUCTION_PAGE_FUN();
  void NEXT_FUN();
  void PrivacyBtnFun();
  void LEVEL_SELECT_PAGE_FUN();
  void SELECT_LEVEL_FUN(rt::ClipRef button);
  void GAME_PROCESS_FUN();
  void GAMELEVEL_START_FUN();
  void LEVEL_FUN(int level);  // LEVEL_1_FUN to LEVEL_3_FUN
  void Level_next();
  void playSound(const std::string& name);
  void Main_DisabledFunc();
  void Main_EnabledFunc();

  // ---- lifecycle, device keys, exit dialog ----
  void handleDeactivate();
  void onResume();
  void handleKeys(rt::KeyPress& key);
  void ExitAdFun();
  void ETween1();
  void ETween2();
  void ETween3();
  void handleActivate();
  void onInvoke();

  // ---- advertising ----
  void AdServiceSetup();
  void LOAD_BANNER();
  void showSmartBanner();
  void banner_new();
  void destroyAd();
  void preloadInterstitialAd();
  bool showPendingInterstitial();  // true when the request went ahead
  void disposeInterstitial();
  void InterstitialAdFun();
  void PlayGoFun();
  void GAME_AD_FUN();
  void onAdEvent(const rt::AdEvent& e);

  // ---- hint flow ----
  void VideoAdSetup();
  void VideoRequestFun();
  void VideoAdShowFun();
  void HINT_CHECK_FUN();
  void handleInterstitialEvent(const rt::VideoEvent& e);
  void openWalkthrough();

  // The flags and slots the headless player can read with `flag NAME`.
  std::optional<Value> field(const std::string& name) const;

 private:
  bool onScreen(const char* label) const;
  void armRateButton();  // the title's and the instructions' rate button
  bool adClipRunning() const;  // nMc stands at "a2": the level-end advertisement runs
  void endLevelAfterAd(uint64_t run);
  void hook(rt::ClipRef clip, std::string_view label, std::string name, void (MainClass::*fn)());
  rt::Listener tap(std::string name, std::function<void(rt::ClipRef)> fn);

  rt::Platform& platform_;
  LevelFactory factory_;
  bool stageInitDone_ = false;
  uint64_t levelEndRun_ = 0;  // counts the runs of the level-end advertisement
  bool levelEndedThisRun_ = false;
};

}  // namespace escape
