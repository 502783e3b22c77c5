#pragma once
// One run of the game: the art, the display runtime, the platform services and the app shell
// on top. The desktop game uses the real services; the headless player and the tests use the
// deterministic doubles on a virtual clock.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/runtime.h"
#include "runtime/platform.h"
#include "runtime/sdl/front_end.h"
#include "runtime/services/fake_network.h"
#include "runtime/services/fake_sound.h"
#include "runtime/services/recording_browser.h"
#include "runtime/services/stand_in_ads.h"
#include "runtime/services/stand_in_video_ads.h"
#include "runtime/store/local_store.h"

namespace escape {

class MainClass;
class LevelEngine;

namespace app {

enum class NetworkMode { System, On, Off };

struct Options {
  std::filesystem::path artDir;   // holds game.json
  std::filesystem::path dataDir;  // where the stores live
  bool headless = false;          // doubles and a virtual clock
  // Otherwise the real sound and browser come from the desktop front end.
  rt::sdl::FrontEnd* frontEnd = nullptr;
  bool withGame = true;           // false: the art alone, with no game code
  NetworkMode network = NetworkMode::System;
  std::vector<std::string> adSettings;  // words as the `ads` command takes them, applied at start
  // Makes the level objects; empty for the game's own levels (tests put a level of their own here).
  std::function<std::shared_ptr<LevelEngine>(int, MainClass&, rt::Platform&, rt::ClipRef)> levelFactory;
};

class Session {
 public:
  static std::unique_ptr<Session> create(const Options& options, std::string& error);
  ~Session();

  rt::Runtime& runtime() { return *runtime_; }
  rt::Platform& platform() { return *platform_; }
  rt::Lifecycle& lifecycle() { return *lifecycle_; }
  rt::StoreDatabase& stores() { return *stores_; }
  rt::StandInAds& ads() { return *ads_; }
  rt::StandInVideoAds& video() { return *video_; }
  MainClass* game() { return game_.get(); }
  const rt::ArtLibrary& art() const { return art_; }

  // The doubles, in a headless session (null otherwise).
  rt::FakeSound* fakeSound() { return fakeSound_; }
  rt::FakeNetwork* fakeNetwork() { return fakeNetwork_; }
  rt::RecordingBrowser* recordingBrowser() { return recordingBrowser_; }

 private:
  Session() = default;
  rt::ArtLibrary art_;
  std::unique_ptr<rt::Runtime> runtime_;
  std::unique_ptr<rt::StoreDatabase> stores_;
  std::unique_ptr<rt::SoundService> sound_;
  std::unique_ptr<rt::NetworkService> network_;
  std::unique_ptr<rt::BrowserService> browser_;
  std::unique_ptr<rt::StandInAds> ads_;
  std::unique_ptr<rt::StandInVideoAds> video_;
  std::unique_ptr<rt::Lifecycle> lifecycle_;
  std::unique_ptr<rt::Platform> platform_;
  std::unique_ptr<MainClass> game_;
  rt::FakeSound* fakeSound_ = nullptr;
  rt::FakeNetwork* fakeNetwork_ = nullptr;
  rt::RecordingBrowser* recordingBrowser_ = nullptr;
};

// Drives the advertising stand-ins: "interstitial fill|nofill|fail|unsupported",
// "video fill|nofill|unsupported", "banner fill|fail", "latency MS", "closeafter MS|never",
// "close". Returns an empty text when done, else what is wrong.
std::string applyAdCommand(rt::StandInAds& ads, rt::StandInVideoAds& video, const std::vector<std::string>& words);

}  // namespace app
}  // namespace escape
