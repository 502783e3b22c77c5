#pragma once
// The app shell: the root object of the app. It starts the app, runs the five screens on the
// root clip's labels, creates a level object on every entry to the game screen, answers the
// app's lifecycle and device keys with the exit dialog, runs the advertisements and the hint
// flow, and is the level objects' host: it holds the flags and slots they share
// (engine/level_host.h) and answers their calls.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/level_host.h"
#include "runtime/core/event_loop.h"
#include "runtime/platform.h"

namespace escape {

using rt::Value;

class MainClass : public LevelHost {
 public:
  // Makes the level object of level n around its level clip; the default makes the game's own
  // levels (levels/make_level.h), tests give levels of their own.
  using LevelFactory =
      std::function<std::shared_ptr<LevelEngine>(int level, MainClass& main, rt::Platform& platform, rt::ClipRef levelClip)>;

  explicit MainClass(rt::Platform& platform, LevelFactory factory = {});
  ~MainClass();

  rt::Platform& platform() { return platform_; }

  // ---- flags and slots of the shell (those it shares with the level objects are LevelHost's) ----
  int LEVEL_NUM = 0;        // the level being played, 0 before the first choice
  rt::ClipRef SELECT_CLIP;  // the level button that chose it; its `num` is LEVEL_NUM
  bool GAME_ONCE = false;   // the banner has been created (first entry to the level select screen)
  bool onLoaderStart = false;   // the loader animation has started: the device keys open the exit dialog
  bool SCREEN_DISMISS = false;  // a hint's video has closed since the last visit to the level select screen
  // lifecycle
  bool isBackground = false;  // the exit dialog is open: no interstitial or banner is requested
  bool BackPressed = false;   // a device key is not answered yet: the loader and the ad clip ask for no interstitial
  bool ExitAdShow = false;    // a device key during play asked for an interstitial; its follow-up opens the exit dialog
  bool OnLoaderComplete = false;  // the loader was frozen by the background: no interstitial is requested
  bool LoadOnce = false;          // the loader was frozen by the exit dialog
  // advertising
  bool OnAdComplete = false;  // an interstitial was asked for or disposed: InterstitialAdFun requests a new one
  bool addisposed = false;    // the interstitial was disposed and none has been requested since
  bool FinalAdShow = false;   // the level-end advertisement runs
  // hint flow
  bool RequestFilled = false;  // a hint video is ready to show
  std::optional<rt::Video> interstitialVideoAd;  // the hint video last offered for the game's zone

  rt::ClipRef GAME_MC;      // the root clip
  rt::ClipRef GAME_MC_SUB;  // the game screen's StartGameMc, taken at each entry
  // The level clip handed to the level object last made for level 1, 2, 3.
  rt::ClipRef GAME_MC_SUB_LEVEL1, GAME_MC_SUB_LEVEL2, GAME_MC_SUB_LEVEL3;
  rt::ClipRef ADSCLIP;      // the game screen's ad clip, nMc
  rt::ClipRef ADS_SUBCLIP;  // its inner clip ins, which runs the level-end advertisement

  // ---- start-up and screens ----
  void StageInit();       // start-up, once the root clip is on the stage
  void GAME_START_FUN();  // hooks the five screens on the root clip's labels
  void MAIN_LOADER_FUN();  // the loader screen
  // The loader clip's labels: the hold of its first frame, its start, its interstitial, its end.
  void loader_FUN1();
  void loader_FUN2();
  void loader_FUN3();
  void loader_FUN4();
  void PLAY_PAGE_FUN();  // the title screen
  void PLAY_FUN();       // the title's play button
  void rateBtnFun() override;
  void INSTRUCTION_PAGE_FUN();  // the instructions screen
  void NEXT_FUN();              // its next button
  void PrivacyBtnFun();         // its privacy-policy button
  void LEVEL_SELECT_PAGE_FUN();
  void SELECT_LEVEL_FUN(rt::ClipRef button);
  void GAME_PROCESS_FUN();     // the game screen
  void GAMELEVEL_START_FUN();  // readies StartGameMc to make the level object on the next pass
  void LEVEL_FUN(int level);   // LEVEL_1_FUN to LEVEL_3_FUN: makes the level object
  void Level_next() override;
  void playSound(const std::string& name);  // the button sound, regardless of the effects switch
  // The input lock: the root clip's two input flags, the same lock as the level's.
  void Main_DisabledFunc();
  void Main_EnabledFunc();

  // ---- lifecycle, device keys, exit dialog ----
  void handleDeactivate();  // the app goes to the background: save, freeze
  void onResume();          // the app comes back
  void handleKeys(rt::KeyPress& key);
  void ExitAdFun();  // a device key: during play an interstitial first, else the exit dialog at once
  void ETween1();    // opens the exit dialog
  void ETween2();    // the exit dialog's yes: saves and quits
  void ETween3();    // the exit dialog's no: closes it and resumes
  void handleActivate();  // keeps the screen awake
  void onInvoke();        // stops listening for further invocations

  // ---- advertising ----
  void AdServiceSetup();
  void LOAD_BANNER();      // sets the banner unit up, without a request
  void showSmartBanner();  // requests a banner
  void banner_new() override;
  void destroyAd() override;
  void preloadInterstitialAd() override;
  bool showPendingInterstitial();  // true when the request went ahead
  void disposeInterstitial() override;
  void InterstitialAdFun();  // after a show or a dispose: input unlocked and a new interstitial requested
  void PlayGoFun();          // the ad follow-up, 700 ms after a show request
  void GAME_AD_FUN();        // readies the ad clip on every entry to the game screen
  void onAdEvent(const rt::AdEvent& e);

  // ---- hint flow ----
  void VideoAdSetup();
  void VideoRequestFun();
  void VideoAdShowFun();
  void HINT_CHECK_FUN() override;
  void handleInterstitialEvent(const rt::VideoEvent& e);  // the video network's events
  void openWalkthrough();
  // The notice over the stage that the walkthrough page could not be opened: it changes nothing
  // in the hint flow and closes by itself after kPageNoticeMs, or at a tap on it.
  static constexpr double kPageNoticeMs = 4000;
  void showPageNotice();
  void closePageNotice();

  // ---- the rest of what a level object asks of its host ----
  rt::ClipRef rootClip() const override { return GAME_MC; }
  void showLevelSelect() override;
  void showAdClipAtRest() override;
  void startLevelEndAd() override;

  // The flags and slots the headless player can read with `flag NAME`.
  std::optional<Value> field(const std::string& name) const;

 private:
  bool onScreen(const char* label) const;
  void armRateButton();  // the title's and the instructions' rate button
  bool adClipRunning() const;  // nMc stands at "a2": the level-end advertisement runs
  void endLevelAfterAd(LevelEngine* level);
  void showFinalPage(LevelEngine* level);
  void abandonLevelEnd();
  void cancelLevelEndFollowUp();
  void hook(rt::ClipRef clip, std::string_view label, std::string name, void (MainClass::*fn)());
  rt::Listener tap(std::string name, std::function<void(rt::ClipRef)> fn);

  rt::Platform& platform_;
  LevelFactory factory_;
  bool stageInitDone_ = false;
  // The pending follow-up of the level-end advertisement, or 0.
  rt::EventLoop::TimerId levelEndFollowUp_ = 0;
  rt::EventLoop::TimerId pageNoticeClose_ = 0;  // the page notice's own close, or 0
};

}  // namespace escape
