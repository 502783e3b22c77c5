#pragma once
// A small host for level objects without the app shell: the shared flags and slots of
// LevelHost, and a log of the shell's calls that the level objects make.
#include <string>
#include <vector>

#include "engine/level_host.h"

namespace escape::testing {

class FakeHost : public LevelHost {
 public:
  explicit FakeHost(rt::ClipRef root) : root_(root) {}

  rt::ClipRef rootClip() const override { return root_; }
  void rateBtnFun() override { log("rateBtnFun"); }
  void HINT_CHECK_FUN() override { log("HINT_CHECK_FUN"); }
  void destroyAd() override { log("destroyAd"); }
  void banner_new() override { log("banner_new"); }
  void preloadInterstitialAd() override { log("preloadInterstitialAd"); }
  void disposeInterstitial() override { log("disposeInterstitial"); }
  void Level_next() override { leave("Level_next"); }
  void showLevelSelect() override { leave("showLevelSelect"); }
  void showAdClipAtRest() override { log("showAdClipAtRest"); }
  void startLevelEndAd() override { log("startLevelEndAd"); }

  std::vector<std::string> calls;
  // Whether a level object was still in its slot when the shell was asked to leave the game screen.
  bool leftWithALiveLevel = false;

 private:
  void log(const char* call) { calls.emplace_back(call); }
  void leave(const char* call) {
    leftWithALiveLevel = leftWithALiveLevel || liveLevel() != nullptr;
    log(call);
  }
  rt::ClipRef root_;
};

}  // namespace escape::testing
