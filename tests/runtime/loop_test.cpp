// The event loop's clock, delays, intervals, posted work and tweens, and their order.
#include <cmath>

#include "tests/runtime/fixture.h"

namespace rt::testing {
namespace {

// Delays are given in milliseconds while now() counts microseconds, hence the division. The clock
// ends at 320 + 500 = 820 ms although nothing is due that late: runFor moves it on to the end of
// the span.
TEST(EventLoop, DelaysFireAtTheirTimeAndIntervalsRepeatUntilCancelled) {
  EventLoop loop(10);
  std::vector<std::string> log;
  loop.setTimeout(250, "once", [&] { log.push_back("once@" + std::to_string(loop.now() / 1000)); });
  EventLoop::TimerId tick = loop.setInterval(100, "tick", [&] { log.push_back("tick@" + std::to_string(loop.now() / 1000)); });
  loop.runFor(320);
  loop.cancel(tick);
  loop.cancel(tick);      // twice: harmless
  loop.cancel(123456);    // unknown: harmless
  loop.runFor(500);
  EXPECT_EQ(log, (std::vector<std::string>{"tick@100", "tick@200", "once@250", "tick@300"}));
  EXPECT_EQ(loop.now(), 820'000);
}

// The first timer has fired before the second is made. If its number were given out again, the
// late cancel would silently stop b.
TEST(EventLoop, HandlesAreNeverReused) {
  EventLoop loop;
  auto a = loop.setTimeout(1, "a", [] {});
  loop.runFor(5);
  auto b = loop.setTimeout(1, "b", [] {});
  loop.cancel(a);  // a is long gone; cancelling it must not touch b
  EXPECT_NE(a, b);
  EXPECT_TRUE(loop.active(b));
}

TEST(EventLoop, AnIntervalMayCancelAndRestartItselfFromItsOwnTick) {
  EventLoop loop(10);
  std::vector<int64_t> ticks;
  EventLoop::TimerId id = 0;
  // A std::function, so that the tick inside can call it again. The second tick cancels the
  // interval that is running it and starts another at 2000 ms, whose first tick is due at 3000: no
  // beat is lost or doubled.
  std::function<void()> start = [&] {
    id = loop.setInterval(1000, "countdown", [&] {
      ticks.push_back(loop.now() / 1000);
      if (ticks.size() == 2) {
        loop.cancel(id);
        start();
      }
    });
  };
  start();
  loop.runFor(4100);
  EXPECT_EQ(ticks, (std::vector<int64_t>{1000, 2000, 3000, 4000}));
}

// Posted work goes ahead of timers already due, so "posted" comes before timer2. The zero delay of
// timer3 falls due at the same instant but queues behind timer2. The tween end was scheduled first
// and still waits for all timers, and the frame pass closes the instant.
TEST(EventLoop, WhatFallsDueAtOneInstantRunsPostedTimersTweenEndsThenTheFrame) {
  EventLoop loop(10);  // a frame pass every 100 ms
  std::vector<std::string> log;
  loop.setFrameHandler([&] { log.push_back("frame"); });
  loop.at(100'000, EventLoop::Phase::TweenEnd, "tween", [&] { log.push_back("tween"); });
  loop.setTimeout(100, "timer1", [&] {
    log.push_back("timer1");
    loop.post("posted", [&] { log.push_back("posted"); });
    loop.setTimeout(0, "timer3", [&] { log.push_back("timer3"); });
  });
  loop.setTimeout(100, "timer2", [&] { log.push_back("timer2"); });
  loop.runFor(100);
  EXPECT_EQ(log, (std::vector<std::string>{"timer1", "posted", "timer2", "timer3", "tween", "frame"}));
}

TEST(EventLoop, PostedWorkNeverRunsInsideTheCaller) {
  EventLoop loop;
  bool ran = false;
  loop.post("later", [&] { ran = true; });
  EXPECT_FALSE(ran);
  // A run of zero length does what is due now without moving the clock.
  loop.runFor(0);
  EXPECT_TRUE(ran);
}

// Clearing leaves the frame handler in place: 300 ms at 10 frames a second still give 3 passes.
TEST(EventLoop, ClearingDropsPendingWorkButTheFramesGoOn) {
  EventLoop loop(10);
  int ran = 0, frames = 0;
  loop.setFrameHandler([&] { ++frames; });
  loop.setTimeout(50, "delay", [&] { ++ran; });
  loop.setInterval(30, "interval", [&] { ++ran; });
  loop.post("posted", [&] { ++ran; });
  loop.clear();
  loop.runFor(300);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(loop.pendingTasks(), 0u);
}

// Pass times must not drift. Pass 31 is due at 31 * 1,000,000 / 30 = 1,033,333 microseconds;
// adding a rounded 33,333 each time would give 1,033,323.
TEST(EventLoop, FramePassesFollowTheFrameRate) {
  EventLoop loop(30);
  loop.runFor(1000);
  EXPECT_EQ(loop.framesRun(), 30u);
  loop.runToNextFrame();
  EXPECT_EQ(loop.framesRun(), 31u);
  EXPECT_EQ(loop.now(), 1'033'333);
}

// The item exists on frame 1 only, so sending the root to frame 2 destroys it.
const char* kTweenArt = R"({
  "Root": {"frames": 2, "stops": [1, 2], "children": [
    {"name": "item", "symbol": "Item", "frames": 1, "x": 0, "y": 0, "w": 10, "h": 10}
  ]},
  "Item": {"frames": 1}
})";

class TweenTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    load(kTweenArt, 10);
    item = root().child("item");
  }
  ClipRef item;
};

// After 200 of 500 ms the clip is 2/5 of the way, at (40, 20). The end is compared exactly, since
// the last step must set the target itself and not a rounded sum.
TEST_F(TweenTest, ATweenMovesOnEveryFramePassAndEndsExactlyOnItsTarget) {
  int done = 0;
  rt_->tweens.start(item, TweenMove{100.0, 50.0, 0.5, Ease::Linear}, [&] { ++done; });
  rt_->loop.runFor(200);
  EXPECT_NEAR(item.x(), 40, 1e-9);
  EXPECT_NEAR(item.y(), 20, 1e-9);
  rt_->loop.runFor(300);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(item.x(), 100);
  EXPECT_EQ(item.y(), 50);
  EXPECT_EQ(rt_->tweens.running(), 0u);
}

// Halfway in time the curve has covered 1 - cos(45°), about 0.29 of the way, so y is near 29.3. An
// empty x leaves that axis alone.
TEST_F(TweenTest, SineInStartsSlowly) {
  EXPECT_NEAR(Tweens::ease(Ease::SineIn, 0.5), 1 - std::cos(M_PI / 4), 1e-12);
  EXPECT_LT(Tweens::ease(Ease::SineIn, 0.5), 0.5);
  EXPECT_EQ(Tweens::ease(Ease::SineIn, 1.0), 1.0);
  rt_->tweens.start(item, TweenMove{std::nullopt, 100.0, 1.0, Ease::SineIn});
  rt_->loop.runFor(500);
  EXPECT_NEAR(item.y(), 100 * (1 - std::cos(M_PI / 4)), 1e-9);
  EXPECT_EQ(item.x(), 0);  // only y moves
}

TEST_F(TweenTest, TheCompletionRunsWithItsArgumentsWhateverBecameOfTheClip) {
  std::vector<int> got;
  auto finish = [&](int a, int b) { got = {a, b}; };
  rt_->tweens.start(item, TweenMove{100.0, std::nullopt, 0.3}, std::bind(finish, 4, 5));
  rt_->loop.runFor(100);
  // The tween would end at 300 ms and its clip goes at 100. The completion must still run, or game
  // code waiting for it would stall.
  root().gotoAndStop(2);  // destroys the clip mid-flight
  ASSERT_FALSE(item.alive());
  rt_->loop.runFor(300);
  EXPECT_EQ(got, (std::vector<int>{4, 5}));
}

}  // namespace
}  // namespace rt::testing
