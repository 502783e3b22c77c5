#include "app/session.h"

#include <future>
#include <iostream>
#include <system_error>

#include "runtime/core/printable.h"
#include "runtime/script/command.h"
#include "runtime/services/forced_network.h"
#include "runtime/services/linux_network.h"
#include "shell/main_class.h"

namespace escape::app {

namespace {

// The art, read on a thread of its own while the saved games are opened (or at `get`, where no
// thread can be started): each takes a few milliseconds at every start, and neither needs the other.
std::future<rt::ArtLoad> loadArtAside(const std::filesystem::path& manifest) {
  // The path is captured by copy: the caller passes a temporary that is gone while the thread may
  // still be reading.
  auto load = [manifest] { return rt::loadArt(manifest); };
  try {
    return std::async(std::launch::async, load);
  } catch (const std::system_error&) {
    // The first try was given a copy of load, so it is still whole for this one.
    return std::async(std::launch::deferred, load);
  }
}

std::string found(const std::string& word) { return ", found '" + rt::printable(word) + "'"; }

}  // namespace

std::unique_ptr<Session> Session::create(const Options& options, std::string& error) {
  if (!options.headless && options.frontEnd == nullptr) {
    error = "the desktop game needs its front end for the sound and the browser";
    return nullptr;
  }
  std::future<rt::ArtLoad> art = loadArtAside(options.artDir / "game.json");
  std::error_code ec;
  // With ec given, a directory that cannot be made does not throw and the start goes on; whether
  // the stores can save is asked of notSaving below.
  std::filesystem::create_directories(options.dataDir, ec);
  auto stores = std::make_unique<rt::StoreDatabase>(options.dataDir / rt::StoreDatabase::kFileName);
  rt::ArtLoad load = art.get();
  if (!load.art) {
    error = load.error;
    return nullptr;
  }
  std::unique_ptr<Session> s(new Session());
  // The art moves to its lasting place before the runtime is made from it, as the local load ends
  // with this function.
  s->art_ = std::move(*load.art);
  s->runtime_ = std::make_unique<rt::Runtime>(s->art_);
  rt::EventLoop& loop = s->runtime_->loop;
  s->stores_ = std::move(stores);
  // Said once, to the player: the saved games can still be continued, but nothing new is kept.
  if (const std::string& why = s->stores_->notSaving(); !why.empty()) {
    std::cerr << "Progress will not be saved: " << why << " (" << options.dataDir.string() << ")." << std::endl;
  }
  if (options.headless) {
    auto sound = std::make_unique<rt::FakeSound>(loop);
    // Taken before the move, which leaves the local pointer null. It owns nothing and is good for
    // as long as sound_ holds the double.
    s->fakeSound_ = sound.get();
    s->sound_ = std::move(sound);
    auto browser = std::make_unique<rt::RecordingBrowser>();
    s->recordingBrowser_ = browser.get();
    s->browser_ = std::move(browser);
  } else {
    s->sound_ = options.frontEnd->sound(s->art_);
    s->browser_ = options.frontEnd->browser();
  }
  switch (options.network) {
    case NetworkMode::On:
    case NetworkMode::Off:
      if (options.headless) {
        auto net = std::make_unique<rt::FakeNetwork>(loop);
        net->setOnline(options.network == NetworkMode::On);
        s->fakeNetwork_ = net.get();
        s->network_ = std::move(net);
      } else {
        s->network_ = std::make_unique<rt::ForcedNetwork>(options.network == NetworkMode::On);
      }
      break;
    case NetworkMode::System:
      if (options.headless) {
        // Headless, the machine's own network is not consulted: the double starts online, and a
        // script can switch it through fakeNetwork_.
        auto net = std::make_unique<rt::FakeNetwork>(loop);
        net->setOnline(true);
        s->fakeNetwork_ = net.get();
        s->network_ = std::move(net);
      } else {
        // The game pauses behind its network popup then, which quits only; the terminal says why.
        s->network_ = std::make_unique<rt::LinuxNetwork>(loop, [] {
          std::cerr << "escape: no network interface is up, so play waits behind the network popup; "
                       "start with --network on to play without one\n";
        });
      }
      break;
  }
  s->ads_ = std::make_unique<rt::StandInAds>(loop, s->art_.stageWidth, s->art_.stageHeight);
  s->video_ = std::make_unique<rt::StandInVideoAds>(loop);
  if (std::string bad = applyAdCommand(*s->ads_, *s->video_, options.adSettings); !options.adSettings.empty() && !bad.empty()) {
    error = "advertising setting: " + bad;
    return nullptr;
  }
  s->lifecycle_ = std::make_unique<rt::Lifecycle>(loop);
  s->platform_ = std::make_unique<rt::Platform>(rt::Platform{*s->runtime_, *s->sound_, *s->network_, *s->browser_,
                                                             *s->ads_, *s->video_, *s->lifecycle_, *s->stores_});
  // Without the game's code game_ stays null, so users of game() have to check it.
  if (options.withGame) s->game_ = std::make_unique<MainClass>(*s->platform_, options.levelFactory);
  return s;
}

Session::~Session() {
  // The game goes first: it unhooks itself from the services it listens to. Then the work still
  // pending on the loop, which may hold level objects, while every service still exists.
  game_.reset();
  // Members are destroyed in reverse order of declaration, so the runtime and its loop would
  // outlast the services; work left on the loop would then outlast what it refers to.
  runtime_->loop.clear();
}

// Words take effect as they are read, and a refusal does not undo the earlier ones: "interstitial
// nofill banner maybe" sets NoFill, then returns the complaint about "maybe". An empty list
// changes nothing and succeeds.
std::string applyAdCommand(rt::StandInAds& ads, rt::StandInVideoAds& video, const std::vector<std::string>& w) {
  // Settings come in pairs ("interstitial fill latency 50"); "close" stands alone.
  for (size_t i = 0; i < w.size(); ++i) {
    const std::string& what = w[i];
    if (what == "close") {
      if (!ads.closeShown() && !video.closeShown()) return "nothing is showing to close";
      continue;
    }
    // Checked before the value is looked for, so that an unknown last word is reported as unknown
    // and not as lacking a value.
    if (what != "interstitial" && what != "banner" && what != "video" && what != "latency" && what != "closeafter") {
      return "expected interstitial, video, banner, latency, closeafter or close" + found(what);
    }
    if (i + 1 >= w.size()) return "expected a value after " + what;
    // Steps onto the value, and the loop's own step then goes past it: in "interstitial fill
    // latency 50" names are read at 0 and 2, values at 1 and 3.
    const std::string& v = w[++i];
    if (what == "interstitial") {
      if (v == "unsupported") {
        ads.setSupported(false);
        continue;
      }
      // Naming an outcome also ends an earlier "unsupported".
      ads.setSupported(true);
      if (v == "fill") ads.setInterstitialOutcome(rt::InterstitialOutcome::Fill);
      else if (v == "nofill") ads.setInterstitialOutcome(rt::InterstitialOutcome::NoFill);
      else if (v == "fail") ads.setInterstitialOutcome(rt::InterstitialOutcome::Fail);
      else return "expected interstitial fill|nofill|fail|unsupported" + found(v);
    } else if (what == "banner") {
      if (v == "fill") ads.setBannerOutcome(rt::BannerOutcome::Fill);
      else if (v == "fail") ads.setBannerOutcome(rt::BannerOutcome::Fail);
      else return "expected banner fill|fail" + found(v);
    } else if (what == "video") {
      if (v == "unsupported") {
        video.setSupported(false);
        continue;
      }
      video.setSupported(true);
      if (v == "fill") video.setOutcome(rt::VideoOutcome::Fill);
      else if (v == "nofill") video.setOutcome(rt::VideoOutcome::NoFill);
      else return "expected video fill|nofill|unsupported" + found(v);
    } else {
      const bool closing = what == "closeafter";
      // Bound as the script's own times are.
      const std::optional<double> ms = rt::script::number(v, 0, rt::script::kMaxMs);
      // Past this check ms is empty only for "closeafter never", which is what lets the latency
      // branch below read it unchecked. The close setters take the empty value as it is.
      if (!ms && !(closing && v == "never")) {
        // The cast prints the bound as a whole number; to_string of a double would add six
        // decimals.
        return "expected a number of milliseconds from 0 to " + std::to_string(static_cast<long>(rt::script::kMaxMs)) +
               " after " + what + (closing ? ", or never" : "") + found(v);
      }
      if (closing) {
        ads.setCloseAfter(ms);
        video.setCloseAfter(ms);
      } else {
        ads.setLatency(*ms);
        video.setLatency(*ms);
      }
    }
  }
  return {};
}

}  // namespace escape::app
