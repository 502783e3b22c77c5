/*
 * Runs a press-in-order puzzle on two counts: all presses, and those right at their position.
 * Entering the label zeroes both and arms the buttons; each press then shows its glow, is counted
 * and judged, and may solve the puzzle. A solve sets the flag, locks input and plays the step clip
 * on after a delay.
 */
#include "levels/kinds/puzzles/click_order.h"

namespace escape::kinds {

namespace {
constexpr double kGlowMs = 300;
constexpr double kSolveDelayMs = 300;
}  // namespace

void ClickOrder::enter(LevelEngine& level, rt::ClipRef stepClip) {
  begin(stepClip);
  clickCount_ = 0;
  orderCount_ = 0;
  setUp(level);
}

void ClickOrder::setUp(LevelEngine& level) {
  for (int k = 1; k <= row_.buttons; ++k) {
    rt::ClipRef button = numbered(step_, "c", k);
    button.gotoAndStop(1);
    button.setValue("num", k);
    arm(button, level.tap(handler(), [this, &level](rt::ClipRef b) { pressed(level, b); }));
  }
}

void ClickOrder::pressed(LevelEngine& level, rt::ClipRef button) {
  showPress(level, button);
  const int32_t p = ++clickCount_;
  // Button numbers start at 1, so the fallback of a position past the end never matches.
  const bool right = row_.answer.table.get(p, 0) == button.intValue("num") && gatesSet(level);
  if (right) {
    ++orderCount_;
  } else {
    wrongPress(level);
  }
  counted(level);
  const int32_t length = row_.answer.table.size();
  // Both counts must equal the length. With the answer 2, 1, 2, the presses 2, 1, 1 end at 3
  // clicks but 2 right, and a fourth press takes the clicks past 3 for good.
  if (orderCount_ == length && clickCount_ == length) solve(level);
}

void ClickOrder::showPress(LevelEngine& level, rt::ClipRef button) {
  button.gotoAndStop(1);
  button.setGlow(LevelEngine::glow());
  level.after(kGlowMs, row_.cleanup, [&level, button]() mutable {
    level.EnabledFunc();
    button.clearGlow();
  });
}

void ClickOrder::solve(LevelEngine& level) {
  // The last press's glow clean-up unlocks input again, so the lock below is not enough: without
  // its tap handler, no button can count another press.
  for (int k = 1; k <= row_.buttons; ++k) disarm(numbered(step_, "c", k), handler());
  level.HIT_ARR[row_.place.solveFlag] = 1;
  level.DisabledFunc();
  if (row_.clueItem) level.OBJECT_SPLICE_FUN(row_.clueItem);
  level.after(kSolveDelayMs, row_.prefix + "_solve",
              [step = step_, label = row_.playOnFrom]() mutable { step.gotoAndPlay(label); });
}

std::optional<Value> ClickOrder::field(const std::string& name) const {
  if (name == row_.answer.name) return tableValue(row_.answer.table);
  if (name == row_.prefix + "_CLICK_COUNT") return clickCount_;
  if (name == row_.prefix + "_ORDER_COUNT") return orderCount_;
  return std::nullopt;
}

}  // namespace escape::kinds
