// The real window loop, on SDL's offscreen video driver: it runs the game in real time and
// ends through the lifecycle, whether the window is closed or the game quits.
#include <gtest/gtest.h>

#include "runtime/services/lifecycle.h"
#include "tests/sdl/greybox_fixture.h"

namespace rt::sdl::testing {
namespace {

// Runs the display's window loop on the greybox runtime and checks how each way of ending it shows
// in the lifecycle. The base fixture makes the runtime first, then the lifecycle is built on its
// loop, with listeners that write to a shared log. A timer set on that loop before runWindow
// blocks is what ends most runs; the log, the return value and the loop's clock are checked
// afterwards.
class WindowTest : public GreyboxTest {
 protected:
  void SetUp() override {
    GreyboxTest::SetUp();
    lifecycle = std::make_unique<Lifecycle>(runtime->loop);
    lifecycle->onInvoke = [this] { log.push_back("invoke"); };
    lifecycle->onDeactivate = [this] { log.push_back("deactivate"); };
  }
  std::unique_ptr<Lifecycle> lifecycle;
  std::vector<std::string> log;
  Display display;
};

TEST_F(WindowTest, ClosingTheWindowEndsTheRunAfterOneDeactivation) {
  // The timer fires inside runWindow and queues the event SDL sends for a closed window, so the
  // loop has to pick it up from its own event queue.
  runtime->loop.setTimeout(60, "close the window", [] {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  EXPECT_EQ(display.runWindow(*runtime, *lifecycle, {}, {}), 0);
  EXPECT_TRUE(lifecycle->finished());
  EXPECT_EQ(log, (std::vector<std::string>{"invoke", "deactivate"}));
  EXPECT_GE(runtime->loop.framesRun(), 1u) << "the frame passes ran";
  EXPECT_GE(runtime->loop.nowMs(), 60) << "the loop followed the real time";
}

TEST_F(WindowTest, TheGamesOwnQuitEndsTheRun) {
  runtime->loop.setTimeout(30, "the game quits", [this] { lifecycle->quit(); });
  EXPECT_EQ(display.runWindow(*runtime, *lifecycle, {}, {320, 200, {}}), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"invoke", "deactivate"}));
}

TEST_F(WindowTest, AskedToEndAfterItsFirstFrameTheWindowEndsOnceThatFrameIsPresented) {
  // Nothing else ends the run before half a second.
  runtime->loop.setTimeout(500, "the game quits", [this] { lifecycle->quit(); });
  WindowOptions options;
  options.exitAfterFirstFrame = true;
  EXPECT_EQ(display.runWindow(*runtime, *lifecycle, {}, options), 0);
  EXPECT_LE(runtime->loop.framesRun(), 1u) << "frames ran after the first one was shown";
  // One frame at 30 per second lasts about 33.3 ms, so the clock must still stand before that.
  EXPECT_LT(runtime->loop.nowMs(), 1000 / 30.0) << "the second frame was waited for";
  // This exit bypasses the lifecycle: it is not finished and no deactivation is logged.
  EXPECT_FALSE(lifecycle->finished());
  EXPECT_EQ(log, (std::vector<std::string>{"invoke"}));
}

TEST_F(WindowTest, MissingFontStillRunsTheWindow) {
  runtime->loop.setTimeout(10, "the game quits", [this] { lifecycle->quit(); });
  // The font path points into the scratch folder, where this test has put nothing.
  EXPECT_EQ(display.runWindow(*runtime, *lifecycle, {}, {0, 0, (scratch.path() / "no-font.ttf").string()}), 0);
}

TEST(DisplayTest, ADriverWithoutWindowsIsNoDisplay) {
  Display display;
  EXPECT_NE(display.unavailable().find("offscreen"), std::string::npos) << display.unavailable();
}

}  // namespace
}  // namespace rt::sdl::testing
