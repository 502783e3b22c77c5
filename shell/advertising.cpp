// The banner, the interstitial with its follow-up 700 ms after each show request, and the
// level-end advertisement of the game screen's ad clip.
#include "build_settings.h"
#include "engine/level_engine.h"
#include "shell/main_class.h"

namespace escape {

namespace {
constexpr double kAdFollowUpMs = 700;
}

void MainClass::AdServiceSetup() {
  if (!platform_.ads.supported()) return;
  platform_.ads.initialise(settings::kAdAppId);
  platform_.ads.setListener([this](const rt::AdEvent& e) { onAdEvent(e); });
  LOAD_BANNER();
}

void MainClass::LOAD_BANNER() {
  if (platform_.ads.supported()) platform_.ads.bannerSetup(settings::kBannerUnit);
}

void MainClass::showSmartBanner() {
  if (platform_.ads.supported() && !isBackground) platform_.ads.bannerRequest();
}

void MainClass::banner_new() {
  LOAD_BANNER();
  showSmartBanner();
}

void MainClass::destroyAd() { platform_.ads.bannerDispose(); }

void MainClass::preloadInterstitialAd() {
  if (!platform_.ads.supported()) return;
  platform_.ads.interstitialSetup(settings::kInterstitialUnit);
  if (!OnLoaderComplete && !isBackground && !GAME_DEACTIVE) platform_.ads.interstitialRequest();
}

bool MainClass::showPendingInterstitial() {
  if (!platform_.ads.supported() || isBackground || GAME_DEACTIVE) return false;
  platform_.ads.interstitialShow();
  OnAdComplete = true;
  PlayGoFun();
  return true;
}

void MainClass::disposeInterstitial() {
  addisposed = true;
  OnAdComplete = true;
  if (platform_.ads.supported()) platform_.ads.interstitialDispose();
}

void MainClass::InterstitialAdFun() {
  Main_EnabledFunc();
  if (OnAdComplete || addisposed) {
    OnAdComplete = addisposed = false;
    preloadInterstitialAd();
  }
}

void MainClass::PlayGoFun() {
  rt::EventLoop& loop = platform_.runtime.loop;
  if (onScreen("a1") && onLoaderStart && GAME_MC.find("mainloadmc").label() == "a3") {
    loop.setTimeout(kAdFollowUpMs, "ad follow-up: title", [this] {
      OnAdComplete = OnLoaderComplete = false;
      // The loader's "a4" may have come first and the player moved on: the title comes only
      // while the loader screen still shows.
      if (onScreen("a1")) GAME_MC.gotoAndStop("a2");
    });
  }
  if (onScreen("a5") && FinalAdShow) {
    // It belongs to the level object whose level end it finishes: it ends that object only, and
    // leaving the level cancels it (see abandonLevelEnd).
    cancelLevelEndFollowUp();
    levelEndFollowUp_ = loop.setTimeout(kAdFollowUpMs, "ad follow-up: level end", [this, level = std::weak_ptr(slot(LEVEL_NUM))] {
      levelEndFollowUp_ = 0;
      OnAdComplete = false;
      endLevelAfterAd(level.lock().get());
    });
  }
  if (onScreen("a5") && ExitAdShow) {
    ExitAdShow = OnAdComplete = false;
    loop.setTimeout(kAdFollowUpMs, "ad follow-up: exit dialog", [this] { ETween1(); });
  }
}

// The level ends once for each run of the level-end advertisement: by the follow-up or by the
// inner clip's "a4", whichever comes first; the one that comes first cancels the other.
void MainClass::endLevelAfterAd(LevelEngine* level) {
  rt::ClipRef ad = GAME_MC.find("nMc");
  ad.gotoAndStop("a1");
  ad.setVisible(false);
  FinalAdShow = false;
  showFinalPage(level);
}

// The level's own clips leave the stage and its final page shows, provided the level object is
// still the live one of LEVEL_NUM and the app has not quit (the quit's save stands).
void MainClass::showFinalPage(LevelEngine* level) {
  if (!level || level != slot(LEVEL_NUM).get() || platform_.lifecycle.finished()) return;
  level->REMOVE_LIST();
  level->FINAL_PAGE_FUN();
}

// The level is left (the level select, a quit) while its level end runs: that level end is over
// and its pending follow-up is cancelled, so that it never ends the next level entered.
void MainClass::abandonLevelEnd() {
  cancelLevelEndFollowUp();
  FinalAdShow = false;
}

void MainClass::cancelLevelEndFollowUp() {
  platform_.runtime.loop.cancel(levelEndFollowUp_);
  levelEndFollowUp_ = 0;
}

void MainClass::GAME_AD_FUN() {
  ADSCLIP = GAME_MC.child("nMc");
  ADSCLIP.gotoAndStop("a1");
  ADSCLIP.setHook("a1", "ADSCLIP_1", [this] { ADSCLIP.gotoAndStop("a1"); });
  ADSCLIP.setHook("a2", "ADSCLIP_2", [this] {
    ADSCLIP.gotoAndStop("a2");
    ADS_SUBCLIP = ADSCLIP.child("ins");
    ADS_SUBCLIP.setHook("a1", "ADS_SUBCLIP_1", [this] { ADS_SUBCLIP.gotoAndStop("a1"); });
    ADS_SUBCLIP.setHook("a2", "ADS_SUBCLIP_2", [this] {
      Main_DisabledFunc();
      FinalAdShow = true;
      ADS_SUBCLIP.play();
    });
    ADS_SUBCLIP.setHook("a3", "ADS_SUBCLIP_3", [this] {
      if (!isBackground && !BackPressed && !GAME_DEACTIVE) showPendingInterstitial();
    });
    ADS_SUBCLIP.setHook("a4", "ADS_SUBCLIP_4", [this] {
      Main_EnabledFunc();
      const bool running = FinalAdShow;
      FinalAdShow = false;
      cancelLevelEndFollowUp();
      ADS_SUBCLIP.gotoAndStop("a4");
      ADSCLIP.gotoAndStop("a1");
      if (running) showFinalPage(slot(LEVEL_NUM).get());
      InterstitialAdFun();
    });
  });
}

void MainClass::showAdClipAtRest() {
  rt::ClipRef ad = GAME_MC.child("nMc");
  ad.gotoAndStop("a1");
  ad.setVisible(true);
}

// The ad clip's "a2" hook (GAME_AD_FUN) sets ADS_SUBCLIP during the jump, before it is played here.
void MainClass::startLevelEndAd() {
  rt::ClipRef ad = GAME_MC.child("nMc");
  ad.setVisible(true);
  ad.gotoAndStop("a2");
  ADS_SUBCLIP.gotoAndPlay("a2");
}

void MainClass::onAdEvent(const rt::AdEvent& e) {
  using T = rt::AdEventType;
  if (e.unit == rt::AdUnit::Interstitial) {
    if (e.type == T::Closed) {
      if (onScreen("a5")) GAME_MC.find("nMc").gotoAndStop("a1");
      preloadInterstitialAd();
    } else if (e.type == T::Failed) {
      preloadInterstitialAd();
    }
    return;
  }
  if (e.type == T::Failed) {
    destroyAd();
    LOAD_BANNER();
    showSmartBanner();
  } else if (e.type == T::Loaded) {
    platform_.ads.bannerPosition(0, platform_.runtime.stage.height() - e.height);
  }
}

}  // namespace escape
