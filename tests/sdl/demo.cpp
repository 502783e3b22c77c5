// A window on the greybox fixture art, without any game: taps light the lamp, turn the wheel,
// flip the tile, count the key up and hide it behind the door; the two buttons below show the
// stand-in interstitial and video; the back key quits. What happens is printed and shown in
// the panel's status text.
//
//   escape_sdl_demo [--art FILE] [--width W] [--height H] [--screenshot FILE] [--quit-after MS]
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <functional>
#include <iostream>

#include "runtime/core/runtime.h"
#include "runtime/sdl/desktop.h"
#include "runtime/services/lifecycle.h"
#include "runtime/services/stand_in_ads.h"
#include "runtime/services/stand_in_video_ads.h"

namespace {

// Members are built in the order they are declared: runtime comes first because the lifecycle and
// both advertisement services take its loop, and it is destroyed last. The callbacks capture this,
// so a Demo has to stay where it was made.
class Demo {
 public:
  explicit Demo(const rt::ArtLibrary& art)
      : runtime(art), lifecycle(runtime.loop), ads(runtime.loop, art.stageWidth, art.stageHeight), video(runtime.loop) {
    runtime.stage.setStretchToScreen(true);
    armClips();
    setUpAds();
    lifecycle.onInvoke = [this] { say("invoked"); };
    lifecycle.onStageActivate = [this] { say("stage activated"); };
    lifecycle.onActivate = [this] { say("activated"); };
    lifecycle.onDeactivate = [this] { say("deactivated"); };
    // The default is prevented for every device key before the key is looked at, so back leaves
    // only through the quit() call here.
    lifecycle.onKey = [this](rt::KeyPress& key) {
      key.preventDefault();
      if (key.key == rt::DeviceKey::Back) {
        say("back key: quitting");
        lifecycle.quit();
      } else {
        say(key.key == rt::DeviceKey::Menu ? "menu key" : "search key");
      }
    };
  }

  rt::Runtime runtime;
  rt::Lifecycle lifecycle;
  rt::StandInAds ads;
  rt::StandInVideoAds video;

 private:
  rt::ClipRef clip(const char* path) { return runtime.stage.find(path); }

  // std::endl flushes, so each line shows at once even when the output is piped. The time is the
  // loop's own, not the wall clock's.
  void say(const std::string& what) {
    std::cout << "[" << runtime.loop.nowMs() << " ms] " << what << std::endl;
    clip("panel/status").setText(what);
  }

  // A path that finds no clip is skipped silently, so art lacking one of the clips still runs. The
  // action runs before say(), so "tapped ..." replaces any status text the action itself set.
  void onTap(const char* path, std::function<void(rt::ClipRef)> fn) {
    rt::ClipRef c = clip(path);
    if (!c) return;
    c.setHandCursor(true);
    c.addTap(rt::Listener::unique([this, c, fn = std::move(fn)](const rt::TapEvent&) {
      fn(c);
      say("tapped " + c.name());
    }));
  }

  void armClips() {
    onTap("room/lamp", [](rt::ClipRef c) { c.glow() ? c.clearGlow() : c.setGlow(rt::Glow{0xFFEE00}); });
    onTap("room/wheel", [](rt::ClipRef c) { c.nextFrame(); });
    // Frame 1 goes to 2 and any other frame goes back to 1.
    onTap("room/tile", [](rt::ClipRef c) { c.gotoAndStop(c.frame() == 1 ? 2 : 1); });
    // The clip's text is the counter itself. atoi gives 0 for empty or non-numeric text, so ""
    // becomes "1" and "9" becomes "10".
    onTap("room/key", [](rt::ClipRef c) {
      rt::ClipRef count = c.find("count");
      count.setText(std::to_string(std::atoi(count.text().c_str()) + 1));
    });
    onTap("room/door", [this](rt::ClipRef) { clip("room/key").setVisible(!clip("room/key").visible()); });
    onTap("showAd", [this](rt::ClipRef) { ads.interstitialShow(); });
    // With no video ready the tap shows nothing; that can happen until a request has been filled.
    onTap("showVideo", [this](rt::ClipRef) {
      if (video.ready()) video.show(*video.ready());
    });
  }

  void setUpAds() {
    ads.setCloseAfter(std::nullopt);
    // The listener is set before the first request, so no event can come ahead of it. The banner
    // is placed once its height is known: on a stage 300 high, a banner 50 high goes to y = 250.
    ads.setListener([this](const rt::AdEvent& e) {
      if (e.unit == rt::AdUnit::Banner && e.type == rt::AdEventType::Loaded) {
        ads.bannerPosition(0, runtime.stage.height() - e.height);
      }
      if (e.unit == rt::AdUnit::Interstitial && e.type == rt::AdEventType::Closed) {
        say("advertisement closed");
        // A new advertisement is requested as soon as one closes, so the button can work again.
        ads.interstitialRequest();
      }
    });
    ads.initialise("demo");
    ads.interstitialSetup("demo-interstitial");
    ads.interstitialRequest();
    ads.bannerSetup("demo-banner");
    ads.bannerRequest();
    video.setCloseAfter(std::nullopt);
    video.setListener([this](const rt::VideoEvent& e) {
      if (e.type != rt::VideoEventType::Close) return;
      say("video closed");
      video.request("demo-zone");
    });
    video.configure({}, "demo", "demo-zone");
    video.request("demo-zone");
  }
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"A window on a fixture art, without any game"};
  std::string artFile = std::string(ESCAPE_SDL_FIXTURES) + "/greybox/art.json";
  std::string screenshot;
  // Zero stands for the stage's own size.
  int width = 0, height = 0;
  double quitAfter = 0;
  app.add_option("--art", artFile, "the art's manifest")->check(CLI::ExistingFile);
  app.add_option("--width", width, "window width (default: the stage's)");
  app.add_option("--height", height, "window height (default: the stage's)");
  app.add_option("--screenshot", screenshot, "write a PNG of the stage after a second instead of opening a window");
  app.add_option("--quit-after", quitAfter, "quit by itself after this many milliseconds");
  // The macro returns from main on --help or a bad argument, so everything below sees checked
  // options.
  CLI11_PARSE(app, argc, argv);

  rt::ArtLoad load = rt::loadArt(artFile);
  if (!load.art) {
    std::cerr << load.error << "\n";
    return 1;
  }
  // The runtime keeps referring to the art, so load has to outlive demo; both last until main
  // returns.
  Demo demo(*load.art);
  const rt::sdl::AdOverlays overlays{&demo.ads, &demo.video};
  if (!screenshot.empty()) {
    // The loop runs for a second first, so the requests made in the constructor have time to be
    // answered before the picture is taken. This path returns before any Display is made, and it
    // ignores the window size and --quit-after.
    demo.runtime.loop.runFor(1000);
    std::string error;
    if (!rt::sdl::writeScreenshot(demo.runtime, overlays, screenshot, error)) {
      std::cerr << error << "\n";
      return 1;
    }
    return 0;
  }
  rt::sdl::Display display;
  if (!display.unavailable().empty()) {
    std::cerr << display.unavailable() << "; try --screenshot FILE instead\n";
    return 1;
  }
  // Quitting goes through the lifecycle, the same way as the back key. Zero or a negative time
  // sets no timer.
  if (quitAfter > 0) demo.runtime.loop.setTimeout(quitAfter, "demo quits", [&] { demo.lifecycle.quit(); });
  return display.runWindow(demo.runtime, demo.lifecycle, overlays, {width, height, {}});
}
