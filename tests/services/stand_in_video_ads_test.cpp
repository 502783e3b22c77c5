// The video-ad stand-in on the loop's virtual clock: fills and no-fills by zone, showing the
// filled video, closing it, and that nothing is delivered inside a call.
#include "runtime/services/stand_in_video_ads.h"

#include <gtest/gtest.h>

#include <vector>

#include "debug_capture.h"

namespace rt {
namespace {

using V = VideoEventType;

class StandInVideoAdsTest : public ::testing::Test {
 protected:
  StandInVideoAdsTest() : ads(loop) {
    ads.setListener([this](const VideoEvent& e) {
      seen.push_back(e);
      seenAt.push_back(loop.nowMs());
    });
    ads.configure(VideoOptions{true, "0"}, "video-app", "zone-1");
  }
  // Comparing the whole list of types also fails a test on an event too many, not just on a
  // missing one.
  std::vector<VideoEventType> types() const {
    std::vector<VideoEventType> out;
    for (const VideoEvent& e : seen) out.push_back(e.type);
    return out;
  }
  // Requests a video, lets the default latency pass and forgets the events so far, so the caller
  // sees only what follows. Because it returns a value it cannot use ASSERT; `value_or` keeps a
  // failed fill from reading an empty optional.
  Video fill() {
    ads.request("zone-1");
    loop.runFor(StandInVideoAds::kDefaultLatencyMs);
    EXPECT_TRUE(ads.ready());
    const Video v = ads.ready().value_or(Video{});
    seen.clear();
    seenAt.clear();
    return v;
  }

  // Declared before `ads`, which is built from it: members are constructed in this order and
  // destroyed in reverse.
  EventLoop loop;
  StandInVideoAds ads;
  std::vector<VideoEvent> seen;
  std::vector<double> seenAt;
};

TEST_F(StandInVideoAdsTest, ConfigureKeepsTheOptionsAndIdentifiers) {
  EXPECT_TRUE(ads.configured());
  EXPECT_TRUE(ads.lastOptions().consentRequired);
  EXPECT_EQ(ads.lastOptions().consent, "0");
  EXPECT_EQ(ads.appId(), "video-app");
  EXPECT_EQ(ads.zoneId(), "zone-1");
}

TEST_F(StandInVideoAdsTest, EachFilledRequestBringsANewVideoOfItsZoneAfterTheLatency) {
  ads.setLatency(50);
  ads.request("zone-1");
  ads.request("zone-2");
  EXPECT_TRUE(seen.empty());
  // Stopping at 49 and then at 50 pins the latency to the millisecond; both requests were made at
  // 0, so both answers are due at 50.
  loop.runFor(49);
  EXPECT_TRUE(seen.empty());
  loop.runFor(1);
  // ASSERT, because the lines below index two events.
  ASSERT_EQ(types(), (std::vector{V::RequestFilled, V::RequestFilled}));
  EXPECT_EQ(seenAt[0], 50);
  EXPECT_EQ(seen[0].video->zone, "zone-1");
  EXPECT_EQ(seen[1].video->zone, "zone-2");
  EXPECT_LT(seen[0].video->id, seen[1].video->id);
  // The later fill takes the place of the earlier one as the video that is ready.
  EXPECT_EQ(ads.ready()->id, seen[1].video->id);
  EXPECT_EQ(ads.requests(), 2);
}

TEST_F(StandInVideoAdsTest, NoFillAndAnUnconfiguredNetworkAnswerNotFilledWithoutAVideo) {
  ads.setOutcome(VideoOutcome::NoFill);
  ads.request("zone-1");
  EventLoop bareLoop;
  StandInVideoAds bare(bareLoop);
  std::vector<VideoEvent> bareSeen;
  bare.setListener([&](const VideoEvent& e) { bareSeen.push_back(e); });
  bare.request("zone-1");  // never configured
  loop.runFor(StandInVideoAds::kDefaultLatencyMs);
  bareLoop.runFor(StandInVideoAds::kDefaultLatencyMs);
  for (const auto* events : {&seen, &bareSeen}) {
    ASSERT_EQ(events->size(), 1u);
    EXPECT_EQ(events->front().type, V::RequestNotFilled);
    EXPECT_FALSE(events->front().video);
  }
  EXPECT_FALSE(ads.ready());
}

TEST_F(StandInVideoAdsTest, TheFilledVideoOpensOnALaterTurnAndClosesByTimeWithTheVideo) {
  ads.setCloseAfter(2000);
  const Video v = fill();
  // The fill has already moved the clock, so the closing time is measured from here and not from
  // zero.
  const double shownAt = loop.nowMs();
  ads.show(v);
  EXPECT_TRUE(ads.showing());
  EXPECT_TRUE(seen.empty());
  // The 2000 ms count from the call to show, not from the Open event: at 1999 only Open has come,
  // and one more millisecond brings Close.
  loop.runFor(1999);
  ASSERT_EQ(types(), (std::vector{V::Open}));
  EXPECT_EQ(seen[0].video->id, v.id);
  loop.runFor(1);
  ASSERT_EQ(types(), (std::vector{V::Open, V::Close}));
  EXPECT_EQ(seenAt[1], shownAt + 2000);
  EXPECT_EQ(seen[1].video->id, v.id);
  EXPECT_EQ(seen[1].video->zone, "zone-1");
  EXPECT_FALSE(ads.showing());
}

TEST_F(StandInVideoAdsTest, OnlyTheVideoFilledLastShowsAndOnlyOnce) {
  testing::DebugCapture debug;
  const Video first = fill();
  const Video second = fill();
  ads.show(first);  // replaced by the second fill
  EXPECT_FALSE(ads.showing());
  // Without a closing time the video stays up, so the repeated show below meets one that is still
  // on screen.
  ads.setCloseAfter(std::nullopt);
  ads.show(second);
  ads.show(second);  // already on screen
  EXPECT_TRUE(ads.closeShown());
  ads.show(second);  // spent
  loop.runFor(10000);
  EXPECT_EQ(types(), (std::vector{V::Open, V::Close}));
  // Four calls to show, yet one is counted: those for a replaced, an already visible or a spent
  // video do not add to the number.
  EXPECT_EQ(ads.shows(), 1);
  EXPECT_EQ(debug.count("ignored"), 2u);
}

TEST_F(StandInVideoAdsTest, ACloseButtonOnlyVideoStaysUntilClosed) {
  ads.setCloseAfter(std::nullopt);
  ads.show(fill());
  loop.runFor(600000);
  EXPECT_TRUE(ads.showing());
  EXPECT_TRUE(ads.closeShown());
  // Nothing is on screen after the first close, so a second one returns false, even though the
  // Close event is still waiting for the loop.
  EXPECT_FALSE(ads.closeShown());
  EXPECT_EQ(types(), (std::vector{V::Open}));
  // Running for no time at all delivers the waiting event without moving the clock.
  loop.runFor(0);
  EXPECT_EQ(types(), (std::vector{V::Open, V::Close}));
}

TEST_F(StandInVideoAdsTest, WhenUnsupportedEveryCallDoesNothing) {
  EventLoop offLoop;
  StandInVideoAds off(offLoop);
  // Set before configure, so that configure is ignored too and the identifiers given there leave
  // it unconfigured.
  off.setSupported(false);
  int events = 0;
  off.setListener([&](const VideoEvent&) { ++events; });
  off.configure(VideoOptions{true, "0"}, "video-app", "zone-1");
  off.request("zone-1");
  off.show(Video{1, "zone-1"});
  offLoop.runFor(10000);
  EXPECT_FALSE(off.supported());
  EXPECT_FALSE(off.configured());
  EXPECT_EQ(off.requests(), 0);
  EXPECT_FALSE(off.showing());
  EXPECT_EQ(events, 0);
}

// The game requests again at once after every unfilled request: each answer comes on a turn
// of its own, never from inside the request.
TEST_F(StandInVideoAdsTest, AnImmediateRequestAfterEachNoFillDoesNotRecurse) {
  ads.setOutcome(VideoOutcome::NoFill);
  ads.setLatency(0);  // taken as the least latency there is
  // `depth` counts the listener calls in progress. An answer given inside the request would enter
  // the listener a second time before the first call returned, and `deepest` would reach 2.
  int depth = 0, deepest = 0;
  ads.setListener([&](const VideoEvent& e) {
    ++depth;
    deepest = std::max(deepest, depth);
    if (e.type == V::RequestNotFilled) ads.request("zone-1");
    --depth;
  });
  ads.request("zone-1");
  for (int turn = 1; turn <= 20; ++turn) {
    loop.runFor(StandInVideoAds::kMinLatencyMs);
    // One answer per step, and each answer makes one new request: 2 after the first turn, 21 after
    // the twentieth.
    ASSERT_EQ(ads.requests(), 1 + turn);
  }
  EXPECT_EQ(deepest, 1);
}

}  // namespace
}  // namespace rt
