/*
 * Collects taps in three pick slots, judges them once the last slot fills, and then either raises
 * the accepted count or runs a two-stage failure display that ends in a fresh setUp. Both failure
 * delays carry the attempt number they started in, so one that outlives its entry unlocks input
 * but leaves the newer entry's count and markers alone.
 */
#include "levels/kinds/puzzles/line_trace.h"

#include <algorithm>

#include "engine/art_names.h"

namespace escape::kinds {

namespace {
constexpr double kResetDelayMs = 300;  // before a failed trace is shown
constexpr double kFailedShowMs = 500;  // how long the failed markers show
constexpr double kSolveDelayMs = 500;
enum MarkerFrame { kEmpty = 1, kAccepted = 2, kFailed = 3 };
}  // namespace

void LineTrace::enter(LevelEngine& level, rt::ClipRef stepClip) {
  begin(stepClip);
  setUp(level);
}

void LineTrace::setUp(LevelEngine& level) {
  count_ = 0;
  clearTrace();
  last_.reset();
  // With a gate unset the buttons get no listener here, though the markers are still emptied;
  // arming waits for the next setUp.
  if (gatesSet(level)) {
    for (int k = 1; k <= row_.buttons; ++k) {
      rt::ClipRef button = numbered(step_, "c", k);
      arm(button, level.tap(row_.prefix + "_NumOrderFun", [this, &level](rt::ClipRef b) { tapped(level, b); }));
      button.setValue("Pid", k);
      button.gotoAndStop(1);
    }
  }
  showMarkers(row_.markers, kEmpty);
}

void LineTrace::tapped(LevelEngine& level, rt::ClipRef button) {
  last_ = button;
  auto empty = std::find_if(picks_.begin(), picks_.end(), [](const rt::ClipRef& p) { return !p.alive(); });
  // While a failed trace still fills all the slots, a further tap changes only last_.
  if (empty == picks_.end()) return;
  *empty = button;
  if (empty != picks_.end() - 1) return;
  if (accepted()) {
    acceptTrace(level);
  } else {
    failTrace(level);
  }
}

bool LineTrace::accepted() const {
  // Tapping order counts: 1, 2, 3 matches an entry listed as 1, 2, 3, not one listed as 3, 2, 1.
  const std::array<int, 3> pids{picks_[0].intValue("Pid"), picks_[1].intValue("Pid"), picks_[2].intValue("Pid")};
  return std::find(row_.traces.begin(), row_.traces.end(), pids) != row_.traces.end();
}

void LineTrace::acceptTrace(LevelEngine& level) {
  clearTrace();
  ++count_;
  showMarkers(count_, kAccepted);
  // With three markers, the first two accepted traces return here with the buttons still armed;
  // the third goes on to the solve.
  if (count_ < row_.markers) return;
  for (int k = 1; k <= row_.buttons; ++k) disarm(numbered(step_, "c", k), row_.prefix + "_NumOrderFun");
  // The hotspot's step clip at that moment: after Down it is back on its opener and the solve
  // still completes; with the zoom view closed there is none, and only the unlock happens.
  const std::string stepPath =
      art::roomPicture(room()) + "/" + art::hotspot(hotspot()) + "/" + art::stepClip(hotspot());
  level.after(kSolveDelayMs, row_.prefix + "_solve", [&level, stepPath, frame = row_.playOnFromFrame] {
    level.EnabledFunc();
    level.levelClip().descendant(stepPath).gotoAndPlay(frame);
  });
}

void LineTrace::failTrace(LevelEngine& level) {
  level.DisabledFunc();
  level.after(kResetDelayMs, row_.prefix + "_ResetFun", [this, &level, attempt = attempt_] {
    // Unlocks before the attempt test, since a delay from an older entry must still release the
    // lock taken in failTrace.
    level.EnabledFunc();
    if (attempt != attempt_) return;  // the puzzle label was entered again meanwhile
    // Needs the count before it is zeroed: after two accepted traces m1 and m2 turn failed, after
    // none no marker changes.
    if (boardShown()) showMarkers(count_, kFailed);
    count_ = 0;
    clearTrace();
    last_.reset();
    level.DisabledFunc();
    level.after(kFailedShowMs, row_.prefix + "_OrderFun", [this, &level, attempt] {
      level.EnabledFunc();
      if (attempt == attempt_ && boardShown()) setUp(level);
    });
  });
}

void LineTrace::showMarkers(int upTo, int frame) {
  for (int k = 1; k <= upTo; ++k) numbered(step_, "m", k).gotoAndStop(frame);
}

void LineTrace::clearTrace() {
  for (rt::ClipRef& p : picks_) p.reset();
}

std::optional<Value> LineTrace::field(const std::string& name) const {
  return prefixedField(name, row_.prefix,
                       {{"_OrderCount", count_},
                        {"_FirstClip", clipValue(picks_[0])},
                        {"_SecondClip", clipValue(picks_[1])},
                        {"_ThirdClip", clipValue(picks_[2])},
                        {"_OrderClip", clipValue(last_)}});
}

}  // namespace escape::kinds
