// Frame hooks, the deferred hook run and the order of a frame pass.
#include "tests/runtime/fixture.h"

namespace rt::testing {
namespace {

const char* kHooks = R"({
  "Root": {"frames": 1, "children": [
    {"name": "seq", "symbol": "Seq", "w": 10, "h": 10},
    {"name": "holder", "symbol": "Holder", "w": 10, "h": 10},
    {"name": "top", "symbol": "Seq", "w": 10, "h": 10}
  ]},
  "Seq": {"frames": 5, "labels": {"a1": 1, "a2": 2, "a3": 3, "a4": 4, "a5": 5}},
  "Holder": {"frames": 3, "stops": [1, 2, 3], "labels": {"a1": 1, "a2": 2},
    "children": [{"name": "inner", "symbol": "Seq", "frames": [2, 3], "w": 5, "h": 5}]}
})";

class HookTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    load(kHooks);
    seq = root().child("seq");
    holder = root().child("holder");
    top = root().child("top");
    seq.stop();
    top.stop();
  }
  // Attaches a hook that records "<name>@<frame>" in the log.
  void record(ClipRef c, int frame, const std::string& name) {
    c.setHook(frame, name, [this, c, name]() mutable { log.push_back(name + "@" + std::to_string(c.frame())); });
  }
  // The two clips of the display-order cases, seq below top, recorded as "seq" and "top".
  void recordSeqAndTopOnFrames2And3() {
    for (int f : {2, 3}) {
      record(seq, f, "seq");
      record(top, f, "top");
    }
  }
  ClipRef seq, holder, top;
  std::vector<std::string> log;
};

TEST_F(HookTest, AJumpRunsTheLandingHookBeforeItReturnsWithChildrenInPlace) {
  bool innerThere = false;
  holder.setHook(2, "h", [&] { innerThere = holder.find("inner").alive(); });
  holder.gotoAndStop(2);
  EXPECT_TRUE(innerThere);
  record(seq, 3, "s");
  seq.gotoAndPlay("a3");
  EXPECT_EQ(log, (std::vector<std::string>{"s@3"}));
}

TEST_F(HookTest, AJumpToTheShownFrameRunsNothingButAPlayStartsPlayback) {
  record(seq, 1, "s");
  pass();  // the deferred run of the hook attached on the shown frame
  log.clear();
  seq.gotoAndStop(1);
  seq.gotoAndPlay(1);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(seq.playing());
  pass();
  EXPECT_EQ(seq.frame(), 2);
}

TEST_F(HookTest, PlayingOntoAFrameRunsItsHook) {
  record(seq, 3, "s");
  seq.play();
  pass();
  EXPECT_TRUE(log.empty());
  pass();
  EXPECT_EQ(log, (std::vector<std::string>{"s@3"}));
}

TEST_F(HookTest, HooksMayChainJumps) {
  seq.setHook(2, "to4", [this] { seq.gotoAndStop(4); });
  record(seq, 4, "s");
  seq.gotoAndStop(2);
  EXPECT_EQ(seq.frame(), 4);
  EXPECT_EQ(log, (std::vector<std::string>{"s@4"}));
}

TEST_F(HookTest, AttachingReplacesTheFramesEarlierHook) {
  record(seq, 3, "old");
  record(seq, 3, "new");
  seq.gotoAndStop(3);
  EXPECT_EQ(log, (std::vector<std::string>{"new@3"}));
}

TEST_F(HookTest, AHookMayDestroyTheClipThatRunsIt) {
  holder.gotoAndStop(2);
  ClipRef inner = holder.child("inner");
  inner.stop();
  inner.setHook(3, "leave", [&] {
    holder.gotoAndStop(1);  // destroys inner while its hook runs
    inner.gotoAndStop(5);   // harmless on the destroyed clip
    log.push_back("after");
  });
  inner.gotoAndStop(3);
  EXPECT_FALSE(inner.alive());
  EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

TEST_F(HookTest, ADeferredRunComesOnTheNextPassOnce) {
  record(seq, 1, "s");
  EXPECT_TRUE(log.empty());
  pass();
  pass();
  EXPECT_EQ(log, (std::vector<std::string>{"s@1"}));
}

TEST_F(HookTest, ADeferredRunIsDroppedWhenTheClipLeftTheFrame) {
  record(seq, 1, "s");
  seq.gotoAndStop(2);
  seq.gotoAndStop(1);  // back again: that jump ran the hook itself
  pass();
  EXPECT_EQ(log, (std::vector<std::string>{"s@1"}));
}

TEST_F(HookTest, ADeferredRunOfADestroyedClipIsDropped) {
  holder.gotoAndStop(2);
  ClipRef inner = holder.child("inner");
  inner.stop();
  record(inner, 1, "i");
  holder.gotoAndStop(1);
  pass();
  EXPECT_TRUE(log.empty());
}

TEST_F(HookTest, AttachingAgainBeforeThePassKeepsOneRunOfTheNewestHook) {
  record(seq, 1, "old");
  record(seq, 1, "new");
  pass();
  EXPECT_EQ(log, (std::vector<std::string>{"new@1"}));
}

TEST_F(HookTest, AttachingAfterTheRunSchedulesAnotherOne) {
  record(seq, 1, "s");
  pass();
  record(seq, 1, "s");
  pass();
  EXPECT_EQ(log, (std::vector<std::string>{"s@1", "s@1"}));
}

TEST_F(HookTest, AClipDoesNotAdvanceBeforeItsDeferredRun) {
  seq.play();
  record(seq, 1, "s");
  pass();  // the run comes first, then the clip advances in the same pass
  EXPECT_EQ(log, (std::vector<std::string>{"s@1"}));
  EXPECT_EQ(seq.frame(), 2);
}

TEST_F(HookTest, RunsScheduledDuringAPassWaitForTheNextOne) {
  seq.setHook(1, "outer", [this] { record(top, 1, "t"); });
  top.play();
  pass();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(top.frame(), 1);  // its pending run holds it
  pass();
  EXPECT_EQ(log, (std::vector<std::string>{"t@1"}));
}

TEST_F(HookTest, DeferredRunsComeInTheOrderTheyWereScheduled) {
  record(top, 1, "t");
  record(seq, 1, "s");
  pass();
  EXPECT_EQ(log, (std::vector<std::string>{"t@1", "s@1"}));
}

TEST_F(HookTest, APassAdvancesParentsBeforeChildrenAndLowerBeforeHigher) {
  holder.gotoAndStop(2);
  ClipRef inner = holder.child("inner");
  inner.gotoAndStop(1);
  seq.gotoAndStop(1);
  top.gotoAndStop(1);
  record(top, 2, "top");
  record(inner, 2, "inner");
  record(seq, 2, "seq");
  holder.setHook(3, "holder", [this] { log.push_back("holder"); });
  for (ClipRef c : {top, inner, seq, holder}) c.play();
  pass();
  EXPECT_EQ(log, (std::vector<std::string>{"seq@2", "holder", "inner@2", "top@2"}));
}

TEST_F(HookTest, AClipCreatedDuringAPassDoesNotAdvanceInIt) {
  holder.play();  // playing onto frame 2 creates "inner"
  pass();
  ClipRef inner = holder.child("inner");
  ASSERT_TRUE(inner.alive());
  EXPECT_TRUE(inner.playing());
  EXPECT_EQ(inner.frame(), 1);
  pass();
  EXPECT_EQ(inner.frame(), 2);
}

// A pass keeps its list of playing clips for the next one: what starts, stops, moves or goes
// between passes and during one.
TEST_F(HookTest, AClipStoppedForAPassAndPlayedAgainAdvancesAgain) {
  seq.play();
  pass();
  seq.stop();
  pass();
  seq.play();
  pass();
  EXPECT_EQ(seq.frame(), 3);
}

TEST_F(HookTest, AClipRaisedBetweenPassesAdvancesInItsNewPlace) {
  recordSeqAndTopOnFrames2And3();
  seq.play();
  top.play();
  pass();
  seq.raiseToTop();
  pass();
  EXPECT_EQ(log, (std::vector<std::string>{"seq@2", "top@2", "top@3", "seq@3"}));
}

// A clip that starts between passes joins the playing ones in its display place: by the art's
// order, or by the order code left its siblings in.
TEST_F(HookTest, AClipThatStartsBetweenPassesAdvancesInItsPlaceAmongThePlayingOnes) {
  recordSeqAndTopOnFrames2And3();
  top.play();
  pass();
  seq.play();  // below top
  pass();
  EXPECT_EQ(log, (std::vector<std::string>{"top@2", "seq@2", "top@3"}));
}

TEST_F(HookTest, AClipThatStartsAfterItWasRaisedAdvancesAboveTheOthers) {
  recordSeqAndTopOnFrames2And3();
  seq.raiseToTop();
  top.play();
  pass();
  seq.play();
  pass();
  EXPECT_EQ(log, (std::vector<std::string>{"top@2", "top@3", "seq@2"}));
}

TEST_F(HookTest, AClipThatStartsPlayingDuringAPassAdvancesFromTheNext) {
  seq.setHook(2, "start top", [this] { top.play(); });
  seq.play();
  pass();
  EXPECT_EQ(top.frame(), 1);
  pass();
  EXPECT_EQ(top.frame(), 2);
}

TEST_F(HookTest, AClipDestroyedDuringAPassBeforeItsTurnDoesNotAdvance) {
  holder.gotoAndStop(2);
  ClipRef inner = holder.child("inner");
  pass();  // inner plays on to frame 2
  record(inner, 3, "inner");
  seq.setHook(2, "leave", [this] {
    holder.gotoAndStop(1);  // destroys inner, which comes after seq in this pass
    log.push_back("leave");
  });
  seq.play();
  pass();
  EXPECT_FALSE(inner.alive());
  EXPECT_EQ(log, (std::vector<std::string>{"leave"}));
}

}  // namespace
}  // namespace rt::testing
