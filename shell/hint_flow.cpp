// The hint flow: a video advertisement, or the level's walkthrough page in the browser (with a
// notice over the stage when the page could not be opened).
#include "build_settings.h"
#include "shell/main_class.h"

namespace escape {

// The listener is set before configure, so an event raised while the network is being configured
// already finds its handler.
void MainClass::VideoAdSetup() {
  rt::VideoOptions options{true, "0"};
  if (!platform_.video.supported()) return;
  platform_.video.setListener([this](const rt::VideoEvent& e) { handleInterstitialEvent(e); });
  platform_.video.configure(options, settings::kVideoAppId, settings::kVideoZone);
}

void MainClass::VideoRequestFun() { platform_.video.request(settings::kVideoZone); }

// Shows nothing until an event has brought a video for the game's zone.
void MainClass::VideoAdShowFun() {
  if (interstitialVideoAd) platform_.video.show(*interstitialVideoAd);
}

void MainClass::openWalkthrough() {
  if (LEVEL_NUM < 1 || LEVEL_NUM > 3) return;
  if (!platform_.browser.open(settings::kWalkthrough[LEVEL_NUM])) showPageNotice();
}

void MainClass::HINT_CHECK_FUN() {
  // HINT_PRESSED stays set while the video shows: the Close event needs it to open the page.
  if (platform_.video.supported() && !SCREEN_DISMISS && RequestFilled) {
    // During the network pause nothing happens at all, and the hint stays pending.
    if (!gameInterPause) VideoAdShowFun();
  } else if (!SCREEN_DISMISS && HINT_PRESSED && !RequestFilled) {
    HINT_PRESSED = false;
    openWalkthrough();
  } else if (SCREEN_DISMISS) {
    HINT_PRESSED = false;
    openWalkthrough();
  }
}

void MainClass::handleInterstitialEvent(const rt::VideoEvent& e) {
  // An event for another zone, or without a video, keeps the video recorded earlier.
  if (e.video && e.video->zone == settings::kVideoZone) interstitialVideoAd = e.video;
  switch (e.type) {
    case rt::VideoEventType::Close:
      // Cleared before the request, so that an answer given during the call is not overwritten.
      RequestFilled = false;
      VideoRequestFun();
      if (HINT_PRESSED && !SCREEN_DISMISS) {
        SCREEN_DISMISS = true;
        HINT_PRESSED = false;
        openWalkthrough();
      }
      break;
    case rt::VideoEventType::RequestFilled:
      // Without a recorded video VideoAdShowFun could show nothing, so the hint would never reach
      // its page.
      if (interstitialVideoAd) RequestFilled = true;
      break;
    case rt::VideoEventType::RequestNotFilled:
      RequestFilled = false;
      VideoRequestFun();
      break;
    default:
      break;
  }
}

}  // namespace escape
