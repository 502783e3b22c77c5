// SDL events as the window receives them become presses, taps, device keys and lifecycle
// events; advertisements on top take the pointers on them.
#include <gtest/gtest.h>

#include "runtime/sdl/event_handler.h"
#include "runtime/services/stand_in_ads.h"
#include "runtime/services/stand_in_video_ads.h"
#include "tests/sdl/greybox_fixture.h"

namespace rt::sdl::testing {
namespace {

// SDL_Event is a union, so only the member that fits the type is filled. Motion ignores the button
// argument; the defaults make a left click of an ordinary mouse.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion = SDL_MouseMotionEvent{type, 0, 0, which, 0, x, y, 0, 0};
  } else {
    e.button.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// A finger at a stage point of a window of the stage's size.
SDL_Event finger(Uint32 type, SDL_FingerID id, double x, double y) {
  // SDL gives finger positions as fractions of the window, not pixels: a point halfway across the
  // stage becomes 0.5. Setting tfinger.type also sets e.type, as the union's members share it.
  SDL_Event e{};
  e.tfinger.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = static_cast<float>(x / kStage.w);
  e.tfinger.y = static_cast<float>(y / kStage.h);
  return e;
}

// The two data fields carry the new size for a size change; the focus events leave them at 0.
SDL_Event window(Uint8 what, int w = 0, int h = 0) {
  SDL_Event e{};
  e.window.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.data1 = w;
  e.window.data2 = h;
  return e;
}

// SDL marks the key-down events of a held key with repeat, which is how the tests tell a held key
// from a new press.
SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.key.type = type;
  e.key.repeat = repeat;
  e.key.keysym.sym = sym;
  return e;
}

SDL_Event plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// Without a default case the compiler can warn when a new key is added to the enum and has no name
// here.
const char* keyName(DeviceKey k) {
  switch (k) {
    case DeviceKey::Back: return "back";
    case DeviceKey::Menu: return "menu";
    case DeviceKey::Search: return "search";
    case DeviceKey::Other: break;
  }
  return "other";
}

// Everything the handler passes on, be it a press, tap, device key or lifecycle event, is written
// to one log in the order it arrives. A test can thus check the order, and that nothing extra came
// through.
class EventHandlerTest : public GreyboxTest {
 protected:
  // The base makes the runtime first, because the services need its loop, and the handler comes
  // last, because it is built on all of them. Clips are logged by their own name, so "room/lamp"
  // appears as "lamp".
  void SetUp() override {
    GreyboxTest::SetUp();
    ads = std::make_unique<StandInAds>(runtime->loop, kStage.w, kStage.h);
    video = std::make_unique<StandInVideoAds>(runtime->loop);
    lifecycle = std::make_unique<Lifecycle>(runtime->loop);
    handler = std::make_unique<EventHandler>(*runtime, *lifecycle, AdLayer({ads.get(), video.get()}), kStage);
    for (const char* name : {"room/lamp", "room/key", "room/dialog", "showAd"}) {
      ClipRef clip = at(name);
      clip.addPress(Listener::unique([this, n = clip.name()](const TapEvent&) { log.push_back("press " + n); }));
      clip.addTap(Listener::unique([this, n = clip.name()](const TapEvent&) { log.push_back("tap " + n); }));
    }
    lifecycle->onStageActivate = [this] { log.push_back("stage activate"); };
    lifecycle->onActivate = [this] { log.push_back("activate"); };
    lifecycle->onDeactivate = [this] { log.push_back("deactivate"); };
    lifecycle->onKey = [this](KeyPress& k) { log.push_back(std::string("key ") + keyName(k.key)); };
  }
  // The handler goes before the objects it was built on, and all of them go while the base's
  // runtime still exists.
  void TearDown() override {
    handler.reset();
    lifecycle.reset();
    video.reset();
    ads.reset();
  }
  void send(const SDL_Event& e) { handler->handle(e); }
  void click(int x, int y) {
    send(mouse(SDL_MOUSEBUTTONDOWN, x, y));
    send(mouse(SDL_MOUSEBUTTONUP, x, y));
  }
  // Even with no latency the advertisement arrives on a turn of the loop, so the loop runs for 1
  // ms between the request and the show. A failed ASSERT_TRUE leaves only this helper; the calling
  // test goes on.
  void showInterstitial() {
    ads->setLatency(0);
    ads->setCloseAfter(std::nullopt);
    ads->initialise("app");
    ads->interstitialSetup("unit");
    ads->interstitialRequest();
    runtime->loop.runFor(1);
    ads->interstitialShow();
    ASSERT_TRUE(ads->interstitialShowing());
  }
  using Log = std::vector<std::string>;

  std::unique_ptr<StandInAds> ads;
  std::unique_ptr<StandInVideoAds> video;
  std::unique_ptr<Lifecycle> lifecycle;
  std::unique_ptr<EventHandler> handler;
  Log log;
};

// The release is at another point than the press, so a tap needs the same clip, not the same
// place.
TEST_F(EventHandlerTest, DownPressesAndUpOverTheSameClipTaps) {
  send(mouse(SDL_MOUSEBUTTONDOWN, 130, 50));
  EXPECT_EQ(log, Log{"press lamp"});
  send(mouse(SDL_MOUSEBUTTONUP, 200, 85));  // elsewhere on the lamp
  EXPECT_EQ(log, (Log{"press lamp", "tap lamp"}));
}

// Two cases: pressed on the lamp and released on the key, then pressed on the key and released on
// the bare room. Both presses are logged, and the key gets no tap from the lamp's press.
TEST_F(EventHandlerTest, ReleaseOverAnotherClipOrNothingIsNoTap) {
  send(mouse(SDL_MOUSEBUTTONDOWN, 130, 50));
  send(mouse(SDL_MOUSEBUTTONUP, 240, 50));  // on the key
  send(mouse(SDL_MOUSEBUTTONDOWN, 240, 50));
  send(mouse(SDL_MOUSEBUTTONUP, 250, 210));  // on the bare room
  EXPECT_EQ(log, (Log{"press lamp", "press key"}));
}

// This second listener hides the lamp during its own press, so the release at the very same point
// no longer finds it.
TEST_F(EventHandlerTest, PressThatTakesTheClipAwayGetsNoTap) {
  at("room/lamp").addPress(Listener::unique([this](const TapEvent&) { at("room/lamp").setVisible(false); }));
  click(130, 50);
  EXPECT_EQ(log, Log{"press lamp"});
}

// SDL can send a mouse copy of each touch, marked SDL_TOUCH_MOUSEID. Taking it along with the
// finger event would count one touch twice.
TEST_F(EventHandlerTest, OtherMouseButtonsAndTouchCopiesOfMouseEventsAreNotInput) {
  send(mouse(SDL_MOUSEBUTTONDOWN, 130, 50, SDL_BUTTON_RIGHT));
  send(mouse(SDL_MOUSEBUTTONUP, 130, 50, SDL_BUTTON_RIGHT));
  send(mouse(SDL_MOUSEBUTTONDOWN, 130, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  send(mouse(SDL_MOUSEBUTTONUP, 130, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  EXPECT_TRUE(log.empty());
}

// Finger 7 holds the press, so finger 8 does nothing either going down or up, and the release of
// 7, still on the lamp, completes the tap.
TEST_F(EventHandlerTest, FingersPressAndTapOneAtATime) {
  send(finger(SDL_FINGERDOWN, 7, 130, 50));
  send(finger(SDL_FINGERDOWN, 8, 240, 50));  // a second finger while the first is down
  send(finger(SDL_FINGERUP, 8, 240, 50));
  send(finger(SDL_FINGERUP, 7, 135, 55));
  EXPECT_EQ(log, (Log{"press lamp", "tap lamp"}));
}

// The window is twice as wide as the stage and equally high. Stretched, x is halved, so 330
// becomes 165 while y stays 65, which is on the lamp.
TEST_F(EventHandlerTest, StretchedWindowMapsClicksOntoTheStage) {
  send(window(SDL_WINDOWEVENT_SIZE_CHANGED, 2 * kStage.w, kStage.h));
  click(330, 65);  // unstretched this is the dialog's place
  runtime->stage.setStretchToScreen(true);
  click(330, 65);  // stretched it is the lamp's
  EXPECT_EQ(log, (Log{"press dialog", "tap dialog", "press lamp", "tap lamp"}));
}

// Closing follows the same rule as a tap: press and release must both be on the button. No click
// reaches the log while the advertisement is up, and the lamp works again once it has closed.
TEST_F(EventHandlerTest, FullScreenAdvertisementTakesEveryClickAndClosesByItsButton) {
  showInterstitial();
  click(130, 50);
  EXPECT_TRUE(ads->interstitialShowing());
  const Rect close = closeButton(kStage);
  const int cx = static_cast<int>(close.x + close.w / 2), cy = static_cast<int>(close.y + close.h / 2);
  send(mouse(SDL_MOUSEBUTTONDOWN, cx, cy));
  send(mouse(SDL_MOUSEBUTTONUP, 200, 150));  // slid off the button
  EXPECT_TRUE(ads->interstitialShowing());
  click(cx, cy);
  EXPECT_FALSE(ads->interstitialShowing());
  EXPECT_TRUE(log.empty());
  click(130, 50);
  EXPECT_EQ(log, (Log{"press lamp", "tap lamp"}));
}

// The lamp got its press before the advertisement came up, but the release belongs to what is on
// top by then, so no tap follows.
TEST_F(EventHandlerTest, AdvertisementThatComesUpDuringAPressTakesTheRelease) {
  send(mouse(SDL_MOUSEBUTTONDOWN, 130, 50));
  showInterstitial();
  send(mouse(SDL_MOUSEBUTTONUP, 130, 50));
  EXPECT_EQ(log, Log{"press lamp"});
}

// With the banner's top at 250, the click at y = 260 falls on it and showAd logs nothing; the
// click at y = 50 is above it and reaches the lamp.
TEST_F(EventHandlerTest, BannerTakesTheClicksOnItsStripOnly) {
  ads->setLatency(0);
  ads->initialise("app");
  ads->bannerSetup("banner");
  ads->bannerRequest();
  runtime->loop.runFor(1);
  ads->bannerPosition(0, 250);  // over the showAd button
  click(20, 260);
  click(130, 50);
  EXPECT_EQ(log, (Log{"press lamp", "tap lamp"}));
}

TEST_F(EventHandlerTest, HandCursorOverClipsThatAskForItOrInsideThem) {
  at("room/lamp").setHandCursor(true);
  at("room/key").setHandCursor(true);
  // The pointer is moved first, since the answer depends on where the last motion event left it.
  const auto handAt = [this](int x, int y) {
    send(mouse(SDL_MOUSEMOTION, x, y));
    return handler->pointer().wantsHandCursor();
  };
  EXPECT_TRUE(handAt(130, 50));
  EXPECT_TRUE(handAt(285, 75)) << "over the key's count text";
  EXPECT_FALSE(handAt(345, 60)) << "over the dialog";
  EXPECT_FALSE(handAt(250, 210)) << "over the room";
  showInterstitial();
  const Rect close = closeButton(kStage);
  EXPECT_FALSE(handAt(130, 50)) << "the lamp is under the advertisement";
  // Two units in from the corner is still on the close button, the one place on the advertisement
  // tested here that asks for the hand.
  EXPECT_TRUE(handAt(static_cast<int>(close.x + 2), static_cast<int>(close.y + 2)));
}

// Six events give three entries: the repeat, the key-up and the space bar, which stands for no
// device key, add nothing.
TEST_F(EventHandlerTest, DeviceKeysGoToTheGameOncePerPress) {
  send(key(SDL_KEYDOWN, SDLK_ESCAPE));
  send(key(SDL_KEYDOWN, SDLK_ESCAPE, true));
  send(key(SDL_KEYUP, SDLK_ESCAPE));
  send(key(SDL_KEYDOWN, SDLK_F1));
  send(key(SDL_KEYDOWN, SDLK_AC_SEARCH));
  send(key(SDL_KEYDOWN, SDLK_SPACE));
  EXPECT_EQ(log, (Log{"key back", "key menu", "key search"}));
}

TEST_F(EventHandlerTest, F2TurnsTheCaptionsOnAndOffOncePerPressAndIsNoDeviceKey) {
  EXPECT_FALSE(handler->captionsShown());
  send(key(SDL_KEYDOWN, SDLK_F2));
  EXPECT_TRUE(handler->captionsShown());
  send(key(SDL_KEYDOWN, SDLK_F2, true));  // held down
  send(key(SDL_KEYUP, SDLK_F2));
  EXPECT_TRUE(handler->captionsShown());
  send(key(SDL_KEYDOWN, SDLK_F2));
  EXPECT_FALSE(handler->captionsShown());
  // The message is evaluated only if the check fails, so front() is not called on an empty log.
  EXPECT_TRUE(log.empty()) << log.front();
}

// Losing focus before ever gaining it gives nothing, and neither does a second gain. The loss, the
// minimizing and the move to the background make one deactivation together; the return to the
// foreground and the gain after it make one activation.
TEST_F(EventHandlerTest, FocusChangesActivateAndDeactivateOncePerChange) {
  send(window(SDL_WINDOWEVENT_FOCUS_LOST));  // never active yet
  send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  send(window(SDL_WINDOWEVENT_FOCUS_LOST));
  send(window(SDL_WINDOWEVENT_MINIMIZED));
  send(plain(SDL_APP_WILLENTERBACKGROUND));
  send(plain(SDL_APP_DIDENTERFOREGROUND));
  send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(log, (Log{"stage activate", "activate", "deactivate", "stage activate", "activate"}));
}

// The first SDL_QUIT only starts the quit. The events after it, sent before the loop runs again,
// must add neither a second deactivation nor a back key; one turn of the loop then deactivates
// once and finishes.
TEST_F(EventHandlerTest, ClosingTheWindowQuitsThroughOneDeactivation) {
  send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  log.clear();
  send(plain(SDL_QUIT));
  send(window(SDL_WINDOWEVENT_FOCUS_LOST));  // the window going away
  send(plain(SDL_QUIT));
  send(key(SDL_KEYDOWN, SDLK_ESCAPE));
  EXPECT_TRUE(log.empty()) << "the deactivation comes on a later turn of the loop";
  EXPECT_FALSE(lifecycle->finished());
  runtime->loop.runFor(1);
  EXPECT_EQ(log, Log{"deactivate"});
  EXPECT_TRUE(lifecycle->finished());
}

}  // namespace
}  // namespace rt::sdl::testing
