// The banner and interstitial stand-in on the loop's virtual clock: every event path, its
// timing, and that nothing is delivered inside a call.
#include "runtime/services/stand_in_ads.h"

#include <gtest/gtest.h>

#include <vector>

namespace rt {
namespace {

// One delivered event, copied out with the loop's time at delivery, so that tests can check when
// it came as well as what it said.
struct Seen {
  AdEventType type;
  AdUnit unit;
  double atMs;
  double width, height;
  std::string error;
};

class StandInAdsTest : public ::testing::Test {
 protected:
  static constexpr double kStageWidth = 800, kStageHeight = 600;

  // The listener is in place before initialise, so no event can be missed. Tests that need a
  // service without initialise, or a clock that starts at zero, build their own.
  StandInAdsTest() : ads(loop, kStageWidth, kStageHeight) {
    ads.setListener([this](const AdEvent& e) {
      seen.push_back({e.type, e.unit, loop.nowMs(), e.width, e.height, e.error});
      if (onEvent) onEvent(e);
    });
    ads.initialise("app-id");
  }

  // Keeps arrival order, so comparing with an exact list also catches a missing, extra or early
  // event of that unit, while events of the other unit don't disturb it.
  std::vector<AdEventType> types(AdUnit unit) const {
    std::vector<AdEventType> out;
    for (const Seen& s : seen) {
      if (s.unit == unit) out.push_back(s.type);
    }
    return out;
  }
  // Leaves an interstitial ready to show and no events recorded. The clock has moved on by the
  // default latency, so later times have to be taken relative to loop.nowMs(). A failed ASSERT
  // ends only this helper and not the test that called it.
  void loadInterstitial() {
    ads.interstitialSetup("inter");
    ads.interstitialRequest();
    loop.runFor(StandInAds::kDefaultLatencyMs);
    ASSERT_TRUE(ads.interstitialLoaded());
    seen.clear();
  }

  // Has to come before the service, which is constructed with it and must be destroyed first.
  EventLoop loop;
  StandInAds ads;
  std::vector<Seen> seen;
  std::function<void(const AdEvent&)> onEvent;
};

using T = AdEventType;

TEST_F(StandInAdsTest, InterstitialOutcomesArriveAfterTheLatencyAndNeverInsideTheCall) {
  struct Case {
    InterstitialOutcome outcome;
    AdEventType answer;
    const char* errorPart;  // empty: no error text
  };
  const Case cases[] = {
      {InterstitialOutcome::Fill, T::Loaded, ""},
      {InterstitialOutcome::NoFill, T::Failed, "no fill"},
      {InterstitialOutcome::Fail, T::Failed, "network error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    // These hide the fixture's members, so each case starts at time zero with its own request
    // count, and 120 can be checked as an absolute time.
    EventLoop loop;
    StandInAds ads(loop, kStageWidth, kStageHeight);
    std::vector<Seen> seen;
    ads.setListener([&](const AdEvent& e) { seen.push_back({e.type, e.unit, loop.nowMs(), 0, 0, e.error}); });
    ads.setLatency(120);
    ads.setInterstitialOutcome(c.outcome);
    ads.initialise("app-id");
    ads.interstitialSetup("inter");
    ads.interstitialRequest();
    EXPECT_TRUE(seen.empty());
    // 119 and then 1 fall on either side of the 120 ms latency: an answer one millisecond early
    // fails here, a late one fails at the size check.
    loop.runFor(119);
    EXPECT_TRUE(seen.empty());
    loop.runFor(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, c.answer);
    EXPECT_EQ(seen[0].unit, AdUnit::Interstitial);
    EXPECT_EQ(seen[0].atMs, 120);
    EXPECT_NE(seen[0].error.find(c.errorPart), std::string::npos) << seen[0].error;
    // Needed beside the search above, because an empty errorPart is found in any text; this is
    // what proves that a fill carries no error.
    EXPECT_EQ(seen[0].error.empty(), std::string(c.errorPart).empty());
    EXPECT_EQ(ads.interstitialLoaded(), c.answer == T::Loaded);
    // A request counts whatever its outcome, so failures give 1 as well.
    EXPECT_EQ(ads.interstitialRequests(), 1);
  }
}

TEST_F(StandInAdsTest, RequestsWithoutInitialiseOrUnitFailWithAReason) {
  EventLoop bareLoop;
  StandInAds bare(bareLoop, kStageWidth, kStageHeight);
  std::string error;
  bare.setListener([&](const AdEvent& e) { error = e.error; });
  // The unit is set up here, so the missing initialise is the only reason left for the failure.
  bare.interstitialSetup("inter");
  bare.interstitialRequest();
  bareLoop.runFor(StandInAds::kDefaultLatencyMs);
  EXPECT_NE(error.find("not initialised"), std::string::npos) << error;

  ads.interstitialRequest();  // initialised, but no unit set up
  ads.bannerRequest();
  loop.runFor(StandInAds::kDefaultLatencyMs);
  // Both failures arrive in the order of the requests: the interstitial's first, the banner's
  // second.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0].error.find("no interstitial unit"), std::string::npos) << seen[0].error;
  EXPECT_NE(seen[1].error.find("no banner unit"), std::string::npos) << seen[1].error;
}

TEST_F(StandInAdsTest, ARequestWhileLoadedKeepsTheLoadedInterstitial) {
  loadInterstitial();
  // Makes a fresh load recognisable: if the second request loaded again it would answer Failed.
  // The Loaded that comes instead is for the interstitial already held, since loadInterstitial
  // cleared the first one.
  ads.setInterstitialOutcome(InterstitialOutcome::Fail);
  ads.interstitialSetup("inter");  // the game sets up the same unit before each request
  ads.interstitialRequest();
  loop.runFor(StandInAds::kDefaultLatencyMs);
  EXPECT_EQ(types(AdUnit::Interstitial), (std::vector{T::Loaded}));
  EXPECT_TRUE(ads.interstitialLoaded());

  ads.interstitialSetup("other-unit");  // another unit drops it
  EXPECT_FALSE(ads.interstitialLoaded());
}

TEST_F(StandInAdsTest, ShowWithoutALoadedInterstitialDoesNothing) {
  ads.interstitialSetup("inter");
  // Neither this show, before any request, nor the one during the load is remembered. Otherwise
  // Opened would follow Loaded once the load finished.
  ads.interstitialShow();
  ads.interstitialRequest();
  ads.interstitialShow();  // still loading
  loop.runFor(StandInAds::kDefaultLatencyMs);
  EXPECT_EQ(types(AdUnit::Interstitial), (std::vector{T::Loaded}));
  EXPECT_FALSE(ads.interstitialShowing());
  EXPECT_EQ(ads.interstitialsShown(), 0);
}

TEST_F(StandInAdsTest, AShownInterstitialOpensOnALaterTurnAndClosesByTime) {
  ads.setCloseAfter(1000);
  loadInterstitial();
  // The closing time counts from the show and not from the Opened event, so Closed is expected at
  // exactly shownAt + 1000.
  const double shownAt = loop.nowMs();
  ads.interstitialShow();
  // The state changes inside the call, while the Opened event waits for the loop; a caller can
  // rely on the state before the event arrives.
  EXPECT_TRUE(ads.interstitialShowing());
  EXPECT_FALSE(ads.interstitialLoaded());  // it was used up
  EXPECT_TRUE(seen.empty());
  loop.runFor(999);
  EXPECT_EQ(types(AdUnit::Interstitial), (std::vector{T::Opened}));
  EXPECT_TRUE(ads.interstitialShowing());
  loop.runFor(1);
  EXPECT_EQ(types(AdUnit::Interstitial), (std::vector{T::Opened, T::Closed}));
  EXPECT_EQ(seen.back().atMs, shownAt + 1000);
  EXPECT_FALSE(ads.interstitialShowing());

  ads.interstitialShow();  // nothing loaded any more
  loop.runFor(5000);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(StandInAdsTest, ACloseButtonOnlyInterstitialStaysUntilClosedAndClosesOnce) {
  // No closing time at all: a minute passes on the virtual clock and the interstitial is still up.
  ads.setCloseAfter(std::nullopt);
  loadInterstitial();
  ads.interstitialShow();
  loop.runFor(60000);
  EXPECT_TRUE(ads.interstitialShowing());
  // Gives true only when there was something to close, so the second call below gives false and
  // sends no second Closed.
  EXPECT_TRUE(ads.closeShown());
  EXPECT_FALSE(ads.interstitialShowing());
  EXPECT_EQ(types(AdUnit::Interstitial), (std::vector{T::Opened}));  // Closed comes on a later turn
  EXPECT_FALSE(ads.closeShown());
  loop.runFor(0);
  EXPECT_EQ(types(AdUnit::Interstitial), (std::vector{T::Opened, T::Closed}));
}

TEST_F(StandInAdsTest, ClosingByButtonBeforeTheTimeSendsOneClosed) {
  ads.setCloseAfter(1000);
  loadInterstitial();
  ads.interstitialShow();
  loop.runFor(100);
  EXPECT_TRUE(ads.closeShown());
  // Runs well past the moment the 1000 ms timer would have closed it. The timer must do nothing
  // after the button has, or a second Closed would be listed.
  loop.runFor(5000);
  EXPECT_EQ(types(AdUnit::Interstitial), (std::vector{T::Opened, T::Closed}));
}

TEST_F(StandInAdsTest, DisposeDropsTheLoadedAndTheLoadingInterstitialButNotTheShownOne) {
  ads.interstitialSetup("inter");
  ads.interstitialRequest();
  // Must stay shorter than the default latency, so that the dispose meets a load still under way.
  loop.runFor(100);
  ads.interstitialDispose();
  loop.runFor(1000);
  EXPECT_TRUE(seen.empty());  // the load under way was dropped
  EXPECT_FALSE(ads.interstitialLoaded());

  ads.setCloseAfter(std::nullopt);
  // Sets the unit up again, which the dispose before it made necessary.
  loadInterstitial();
  ads.interstitialShow();
  // The shown interstitial was used up by the show, so the dispose takes only the unit; closing
  // and its Closed event still work.
  ads.interstitialDispose();
  EXPECT_TRUE(ads.interstitialShowing());
  EXPECT_TRUE(ads.closeShown());
  loop.runFor(0);
  EXPECT_EQ(types(AdUnit::Interstitial), (std::vector{T::Opened, T::Closed}));

  ads.interstitialRequest();  // the disposed unit has to be set up again
  loop.runFor(StandInAds::kDefaultLatencyMs);
  EXPECT_NE(seen.back().error.find("no interstitial unit"), std::string::npos);
}

TEST_F(StandInAdsTest, ALoadedBannerShowsOnceItIsPlacedAtTheBottomEdge) {
  ads.bannerSetup("banner");
  ads.bannerRequest();
  EXPECT_TRUE(seen.empty());
  loop.runFor(StandInAds::kDefaultLatencyMs);
  // The size comes before Loaded, and Loaded carries it too, so seen[1] alone is enough to place
  // the banner.
  ASSERT_EQ(types(AdUnit::Banner), (std::vector{T::SizeMeasured, T::Loaded}));
  EXPECT_EQ(seen[1].width, kStageWidth);
  EXPECT_EQ(seen[1].height, StandInAds::kBannerHeight);
  EXPECT_TRUE(ads.bannerLoaded());
  EXPECT_FALSE(ads.bannerShown());
  // Loaded but not yet placed, the banner takes up no room on the stage.
  EXPECT_EQ(ads.bannerRect().w, 0);

  // The y is the banner's top edge, so the stage height less the banner's height puts its lower
  // edge exactly on the stage's.
  ads.bannerPosition(0, kStageHeight - seen[1].height);
  EXPECT_TRUE(ads.bannerShown());
  EXPECT_TRUE(ads.bannerAtBottom());
  const Rect r = ads.bannerRect();
  EXPECT_EQ(r.x, 0);
  EXPECT_EQ(r.y, kStageHeight - StandInAds::kBannerHeight);
  EXPECT_EQ(r.w, kStageWidth);
  EXPECT_EQ(r.h, StandInAds::kBannerHeight);

  ads.bannerPosition(0, 0);
  EXPECT_TRUE(ads.bannerShown());
  EXPECT_FALSE(ads.bannerAtBottom());
  EXPECT_EQ(ads.lastBannerPosition(), (std::pair<double, double>{0, 0}));
}

TEST_F(StandInAdsTest, AFailedOrDisposedBannerDoesNotShow) {
  ads.setBannerOutcome(BannerOutcome::Fail);
  ads.bannerSetup("banner");
  // Placed before any load. The position outlives the failed request, so the later fill shows the
  // banner without being placed again.
  ads.bannerPosition(0, 550);
  ads.bannerRequest();
  loop.runFor(StandInAds::kDefaultLatencyMs);
  ASSERT_EQ(types(AdUnit::Banner), (std::vector{T::Failed}));
  EXPECT_FALSE(seen[0].error.empty());
  EXPECT_FALSE(ads.bannerShown());

  ads.setBannerOutcome(BannerOutcome::Fill);
  ads.bannerRequest();
  loop.runFor(StandInAds::kDefaultLatencyMs);
  EXPECT_TRUE(ads.bannerShown());  // it was placed before it loaded

  ads.bannerRequest();
  ads.bannerDispose();
  loop.runFor(StandInAds::kDefaultLatencyMs);
  EXPECT_FALSE(ads.bannerShown());
  EXPECT_FALSE(ads.bannerLoaded());
  EXPECT_EQ(ads.bannerRect().h, 0);
  // Failed from the first request, then SizeMeasured and Loaded from the second; the third adds
  // nothing.
  EXPECT_EQ(types(AdUnit::Banner).size(), 3u);  // the load under way at the dispose was dropped
}

TEST_F(StandInAdsTest, WhenUnsupportedEveryCallDoesNothing) {
  // The fixture has already initialised the service, so this checks switching off a working one.
  // The calls leave no trace either: the request counts stay 0 and no banner position is kept.
  ads.setSupported(false);
  EXPECT_FALSE(ads.supported());
  ads.initialise("app-id");
  ads.bannerSetup("banner");
  ads.bannerRequest();
  ads.bannerPosition(0, 550);
  ads.interstitialSetup("inter");
  ads.interstitialRequest();
  ads.interstitialShow();
  loop.runFor(10000);
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(ads.bannerLoaded());
  EXPECT_FALSE(ads.interstitialLoaded());
  EXPECT_FALSE(ads.closeShown());
  EXPECT_EQ(ads.bannerRequests(), 0);
  EXPECT_EQ(ads.interstitialRequests(), 0);
  EXPECT_FALSE(ads.lastBannerPosition());
}

TEST_F(StandInAdsTest, EventsUnderWayWhenSwitchedOffNeverCome) {
  ads.interstitialSetup("inter");
  ads.interstitialRequest();
  // The request was accepted while ads were still supported; switching off has to silence its
  // answer, not just refuse new calls.
  ads.setSupported(false);
  loop.runFor(1000);
  EXPECT_TRUE(seen.empty());
}

// What the game does after a failure of each unit: set it up again and request it at once.
void askAgain(StandInAds& ads, AdUnit unit) {
  // Runs inside the listener, while the failure is still being delivered, so the new request may
  // only queue its answer. An answer given at once would enter the listener again and never stop,
  // as every outcome here is a failure.
  if (unit == AdUnit::Banner) {
    ads.bannerDispose();
    ads.bannerSetup("banner");
    ads.bannerRequest();
  } else {
    ads.interstitialSetup("inter");
    ads.interstitialRequest();
  }
}

// Each answer must come on a turn of its own: the listener is never entered from inside its
// own request, and the requests grow one a turn.
TEST_F(StandInAdsTest, AnImmediateRetryAfterEachFailureDoesNotRecurse) {
  struct Case {
    AdUnit unit;
    double latencyMs;  // 0 is taken as the least latency there is
  };
  for (const Case c : {Case{AdUnit::Interstitial, 10}, Case{AdUnit::Interstitial, 0}, Case{AdUnit::Banner, 10}}) {
    SCOPED_TRACE(std::string(c.unit == AdUnit::Banner ? "banner" : "interstitial") + " latency " +
                 std::to_string(c.latencyMs));
    EventLoop loop;
    StandInAds ads(loop, kStageWidth, kStageHeight);
    ads.initialise("app-id");
    ads.setLatency(c.latencyMs);
    ads.setInterstitialOutcome(InterstitialOutcome::Fail);
    ads.setBannerOutcome(BannerOutcome::Fail);
    int depth = 0, deepest = 0;
    ads.setListener([&](const AdEvent& e) {
      // Depth is 1 during an ordinary delivery and back to 0 after it; an answer delivered from
      // within a request would make it 2, and deepest keeps that.
      ++depth;
      deepest = std::max(deepest, depth);
      if (e.type == T::Failed) askAgain(ads, c.unit);
      --depth;
    });
    askAgain(ads, c.unit);
    for (int turn = 1; turn <= 20; ++turn) {
      // Moves by exactly one latency, so each step holds one answer. For the case with latency 0
      // the step is kMinLatencyMs, as a step of 0 would never reach the answer.
      loop.runFor(std::max(c.latencyMs, StandInAds::kMinLatencyMs));
      // The request before the loop is the first and each turn's failure adds one: 2 after turn 1,
      // 21 after turn 20.
      ASSERT_EQ(c.unit == AdUnit::Banner ? ads.bannerRequests() : ads.interstitialRequests(), 1 + turn);
    }
    EXPECT_EQ(deepest, 1);
  }
}

TEST_F(StandInAdsTest, EventsOfADestroyedServiceAreDropped) {
  auto gone = std::make_unique<StandInAds>(loop, kStageWidth, kStageHeight);
  int calls = 0;
  gone->setListener([&](const AdEvent&) { ++calls; });
  gone->initialise("app-id");
  gone->interstitialSetup("inter");
  gone->interstitialRequest();
  // Destroyed with its answer still queued on the fixture's loop, which lives on and runs past the
  // time it was due.
  gone.reset();
  loop.runFor(1000);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace rt
