/*
 * Runs a combination lock whose state is just the frame each wheel stands on. Entering the label
 * turns every wheel to face 1 and arms it; each tap turns one wheel, then tests the gates and all
 * wheels.
 */
#include "levels/kinds/puzzles/digit_wheels.h"

namespace escape::kinds {

namespace {
constexpr double kSolveDelayMs = 300;
}

void DigitWheels::enter(LevelEngine& level, rt::ClipRef stepClip) {
  begin(stepClip);
  for (int k = 1; k <= wheels(); ++k) {
    rt::ClipRef wheel = numbered(step_, "c", k);
    wheel.gotoAndStop(1);
    wheel.setValue("num", k);
    arm(wheel, level.tap(row_.handler, [this, &level](rt::ClipRef w) { turn(level, w); }));
  }
}

void DigitWheels::turn(LevelEngine& level, rt::ClipRef wheel) {
  wheel.nextFrame();
  // With 9 faces, a tap on face 9 moves to frame 10, which sends the wheel straight back to 1.
  if (wheel.frame() == row_.faces + 1) wheel.gotoAndStop(1);
  if (!open(level)) return;
  // Disarmed at once, so that no wheel can be turned off the answer during the solve delay.
  for (int k = 1; k <= wheels(); ++k) disarm(numbered(step_, "c", k), row_.handler);
  level.DisabledFunc();
  if (row_.clueItem) level.OBJECT_SPLICE_FUN(row_.clueItem);
  level.after(kSolveDelayMs, row_.handler + " solve",
              [step = step_, label = row_.playOnFrom]() mutable { step.gotoAndPlay(label); });
}

bool DigitWheels::open(const LevelEngine& level) const {
  if (!gatesSet(level)) return false;
  for (int k = 1; k <= wheels(); ++k) {
    if (numbered(step_, "c", k).frame() != row_.answer.table[k]) return false;
  }
  return true;
}

std::optional<Value> DigitWheels::field(const std::string& name) const {
  if (name == row_.answer.name) return tableValue(row_.answer.table);
  return std::nullopt;
}

}  // namespace escape::kinds
