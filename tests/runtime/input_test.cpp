// Taps and presses: hit test, bubbling to ancestors, hidden clips, input flags, the lock.
#include "tests/runtime/fixture.h"

namespace rt::testing {
namespace {

// A panel at (10, 10) holding two overlapping buttons; the higher one, "b", is drawn on top.
const char* kInput = R"({
  "Root": {"frames": 1, "children": [
    {"name": "panel", "symbol": "Panel", "x": 10, "y": 10, "w": 100, "h": 50}
  ]},
  "Panel": {"frames": 1, "children": [
    {"name": "a", "symbol": "Button", "x": 0, "y": 0, "w": 40, "h": 40},
    {"name": "b", "symbol": "Button", "x": 20, "y": 0, "w": 40, "h": 40}
  ]},
  "Button": {"frames": 1}
})";

// Puts a tap listener on the root, the panel and both buttons, so one tap leaves a line for each
// of them it passes on its way up. A line reads target>current: "b>panel" is a tap that landed on
// b, as heard by the panel.
class InputTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    load(kInput);
    panel = root().child("panel");
    a = panel.child("a");
    b = panel.child("b");
    for (ClipRef c : {root(), panel, a, b}) {
      c.addTap(Listener::named("log", [this](const TapEvent& e) {
        log.push_back(e.target.name() + ">" + (e.current == root() ? "root" : e.current.name()));
      }));
    }
  }
  ClipRef panel, a, b;
  std::vector<std::string> log;
};

// On the stage, a spans x 10 to 50 and b spans 30 to 70, both from y 10 to 50. So (35, 15) is in
// both and goes to the higher b, (12, 15) is in a alone, and (105, 55) misses both buttons but is
// still inside the panel, which reaches to (110, 60).
TEST_F(InputTest, ATapGoesToTheTopmostClipUnderThePointerThenToItsAncestors) {
  EXPECT_EQ(rt_->stage.tapAt({35, 15}), Stage::Delivery::Delivered);  // a and b overlap here
  EXPECT_EQ(log, (std::vector<std::string>{"b>b", "b>panel", "b>root"}));
  log.clear();
  rt_->stage.tapAt({12, 15});
  EXPECT_EQ(log.front(), "a>a");
  log.clear();
  rt_->stage.tapAt({105, 55});  // only the panel's own area
  EXPECT_EQ(log.front(), "panel>panel");
}

// A hidden clip is skipped by the hit test, so the point that belonged to b falls through to a. A
// tap aimed at a clip is refused instead of passed on, and hiding the panel is enough to hide a,
// whose own flag is untouched. Refused taps call no listener.
TEST_F(InputTest, HiddenClipsTakeNothing) {
  b.setVisible(false);
  rt_->stage.tapAt({35, 15});
  EXPECT_EQ(log.front(), "a>a");
  log.clear();
  EXPECT_EQ(rt_->stage.tap(b), Stage::Delivery::Hidden);
  panel.setVisible(false);
  EXPECT_EQ(rt_->stage.tap(a), Stage::Delivery::Hidden);
  EXPECT_TRUE(log.empty());
}

// The two ways to tap differ here: a tap on a by clip is refused, while a tap at a point over both
// buttons lands on the panel itself, which becomes the target.
TEST_F(InputTest, AnAncestorWithItsChildrenFlagOffKeepsTapsFromItsChildren) {
  panel.setMouseChildren(false);
  EXPECT_EQ(rt_->stage.tap(a), Stage::Delivery::NotTakingTaps);
  rt_->stage.tapAt({35, 15});
  EXPECT_EQ(log, (std::vector<std::string>{"panel>panel", "panel>root"}));
}

// The lock is reported ahead of other outcomes and holds for taps by clip, taps by point and
// presses alike. Setting both flags again is all it takes to unlock.
TEST_F(InputTest, TheRootsFlagsOffLockAllInput) {
  root().setMouseChildren(false);
  root().setMouseEnabled(false);
  EXPECT_EQ(rt_->stage.tap(b), Stage::Delivery::Locked);
  EXPECT_EQ(rt_->stage.tapAt({35, 15}), Stage::Delivery::Locked);
  EXPECT_EQ(rt_->stage.press(a), Stage::Delivery::Locked);
  EXPECT_TRUE(log.empty());
  root().setMouseChildren(true);
  root().setMouseEnabled(true);
  EXPECT_EQ(rt_->stage.tap(b), Stage::Delivery::Delivered);
}

TEST_F(InputTest, PressesAndTapsHaveTheirOwnListeners) {
  int presses = 0;
  a.addPress(Listener::named("p", [&](const TapEvent&) { ++presses; }));
  rt_->stage.press(a);
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(log.empty());
  rt_->stage.tap(a);
  EXPECT_EQ(presses, 1);
}

// b's "log" listener was added first, so "b>b" is written before "unhook" runs. The panel's line
// is then missing and the root's is not: an ancestor's listeners have to be read when the tap gets
// there, not gathered at its start.
TEST_F(InputTest, AListenerMayRemoveAnAncestorsListenerDuringTheTap) {
  b.addTap(Listener::named("unhook", [this](const TapEvent&) { panel.removeTap("log"); }));
  rt_->stage.tap(b);
  EXPECT_EQ(log, (std::vector<std::string>{"b>b", "b>root"}));
}

TEST(InputMask, AMaskedChildTakesTapsOnlyInsideItsMaskAlsoByPath) {
  ArtLibrary a = art(R"({
    "Root": {"children": [{"name": "content", "symbol": "List", "x": 0, "y": 0, "mask": [0, 0, 50, 50]}]},
    "List": {"children": [{"name": "in", "symbol": "B", "x": 10, "y": 10, "w": 20, "h": 20},
                          {"name": "out", "symbol": "B", "x": 10, "y": 60, "w": 20, "h": 20},
                          {"name": "edge", "symbol": "B", "x": 30, "y": 10, "w": 40, "h": 20}]},
    "B": {}
  })");
  Runtime r(a);
  EXPECT_TRUE(r.stage.hitTest({15, 15}) == r.stage.find("content/in"));
  // (15, 65) lies inside "out", which spans y 60 to 80, but below the mask's edge at y 50.
  EXPECT_TRUE(r.stage.hitTest({15, 65}) == r.stage.root());  // the masked-off child is not hit
  // By path: the masked-off child cannot be reached, the one half inside at the centre of that half.
  EXPECT_EQ(r.stage.aim(r.stage.find("content/out")).outcome, Stage::Delivery::OffStage);
  // "edge" spans x 30 to 70 and the mask cuts it at 50. What remains is 30 to 50 by 10 to 30, with
  // its centre at (40, 20).
  const Stage::Aim edge = r.stage.aim(r.stage.find("content/edge"));
  ASSERT_EQ(edge.outcome, Stage::Delivery::Delivered);
  EXPECT_DOUBLE_EQ(edge.at.x, 40);
  EXPECT_DOUBLE_EQ(edge.at.y, 20);
  // The mask stays where it is while the content moves: "out" goes from y 60 to y 10 and comes
  // into view. A mask that moved along would span y -50 to 0 and leave (15, 15) outside.
  r.stage.find("content").setY(-50);  // scrolled: the second child moves into the mask
  EXPECT_TRUE(r.stage.hitTest({15, 15}) == r.stage.find("content/out"));
}

// b's corner is at (30, 10) on the stage, so the stage point (35, 15) reads as (5, 5) within b.
// The second tap moves the pointer to b's centre, (50, 30) as the root sees it.
TEST_F(InputTest, ThePointerIsReadWithinAClip) {
  rt_->stage.tapAt({35, 15});
  Point p = b.pointer();
  EXPECT_DOUBLE_EQ(p.x, 5);
  EXPECT_DOUBLE_EQ(p.y, 5);
  rt_->stage.tap(b);  // a tap on a clip puts the pointer at its centre
  EXPECT_DOUBLE_EQ(root().pointer().x, 50);
  EXPECT_DOUBLE_EQ(root().pointer().y, 30);
}

TEST_F(InputTest, ATapOnAClipGoesWhereAPointerReachesIt) {
  // a's centre (30, 30) lies under b: the pointer goes to the nearest point of a that shows.
  EXPECT_EQ(rt_->stage.tap(a), Stage::Delivery::Delivered);
  EXPECT_EQ(log, (std::vector<std::string>{"a>a", "a>panel", "a>root"}));
  // b begins at x 30, so the nearest part of a that shows lies just to the left of it.
  EXPECT_LT(root().pointer().x, 30);
  log.clear();
  // The panel's centre lies on b, inside it: the tap reaches the panel through b.
  const Stage::Aim aim = rt_->stage.aim(panel);
  // The panel's centre is (60, 35), which b covers. A hit on a descendant still counts as
  // delivered, because the tap bubbles up to the panel; aim.hit names the clip that was really
  // struck.
  EXPECT_EQ(aim.outcome, Stage::Delivery::Delivered);
  EXPECT_TRUE(aim.hit == b);
  rt_->stage.tap(panel);
  EXPECT_EQ(log, (std::vector<std::string>{"b>b", "b>panel", "b>root"}));
}

TEST_F(InputTest, AClipThatAPointerCannotReachGetsNothingAndTheAimSaysWhy) {
  // The target is a function, not a clip, because every case loads a new runtime. The lambdas hold
  // the fixture by reference, so they find the a, b and panel of the current load.
  struct Case {
    std::function<void()> setUp;
    std::function<ClipRef()> target;
    Stage::Delivery outcome;
    std::string why;
  };
  const Case cases[] = {
      {[&] { b.setX(0); }, [&] { return a; }, Stage::Delivery::Covered, "covered by panel/b at its centre (30, 30)"},
      {[&] { panel.setVisible(false); }, [&] { return a; }, Stage::Delivery::Hidden, "hidden: panel is hidden"},
      {[&] { panel.setMouseChildren(false); }, [&] { return b; }, Stage::Delivery::NotTakingTaps,
       "it takes no taps: panel lets no taps through to its children"},
      {[&] { panel.setX(500); }, [&] { return a; }, Stage::Delivery::OffStage, "no part of it shows on the stage"},
      {[&] { root().setMouseChildren(false); }, [&] { return a; }, Stage::Delivery::Locked, "input is locked"},
  };
  for (const Case& c : cases) {
    // A fresh load undoes what the last case moved, hid or locked, and brings clips without the
    // "log" listeners of SetUp.
    load(kInput);
    panel = root().child("panel");
    a = panel.child("a");
    b = panel.child("b");
    int taps = 0;
    for (ClipRef clip : {root(), panel, a, b}) clip.addTap(Listener::named("count", [&](const TapEvent&) { ++taps; }));
    c.setUp();
    const Stage::Aim aim = rt_->stage.aim(c.target());
    EXPECT_EQ(aim.outcome, c.outcome) << c.why;
    // Only the start of the reason is compared, so it may go on with more detail.
    EXPECT_EQ(aim.why().substr(0, c.why.size()), c.why);
    // The aim is a forecast of the tap: both must give the same outcome, and the tap must reach no
    // listener.
    EXPECT_EQ(rt_->stage.tap(c.target()), c.outcome) << c.why;
    EXPECT_EQ(taps, 0) << c.why;
  }
}

}  // namespace
}  // namespace rt::testing
