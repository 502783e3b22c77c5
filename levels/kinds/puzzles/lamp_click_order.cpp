#include "levels/kinds/puzzles/lamp_click_order.h"

namespace escape::kinds {

namespace {
constexpr double kResetMs = 300;
enum LampFrame { kOff = 1, kLit = 2 };
}  // namespace

void LampClickOrder::enter(LevelEngine& level, rt::ClipRef stepClip) {
  ClickOrder::enter(level, stepClip);
  lampsOff();
}

void LampClickOrder::lampsOff() {
  for (const ProgressLamp& lamp : lamps_) step_.child(lamp.name).gotoAndStop(kOff);
}

void LampClickOrder::showPress(LevelEngine& level, rt::ClipRef button) {
  pressed_ = button;
  level.DisabledFunc();  // until this press's glow clean-up
  ClickOrder::showPress(level, button);
}

// Scheduled after the press's own clean-up, so it runs right after it.
void LampClickOrder::wrongPress(LevelEngine& level) {
  level.after(kResetMs, resetName_, [this, &level, attempt = attempt_] {
    level.EnabledFunc();
    if (attempt != attempt_) return;  // the puzzle label was entered afresh meanwhile
    clickCount_ = 0;
    orderCount_ = 0;
    lampsOff();
    setUp(level);
  });
}

void LampClickOrder::counted(LevelEngine&) {
  if (clickCount_ != orderCount_) return;
  for (const ProgressLamp& lamp : lamps_) {
    if (lamp.presses == orderCount_) step_.child(lamp.name).gotoAndStop(kLit);
  }
}

std::optional<Value> LampClickOrder::field(const std::string& name) const {
  if (name == row_.prefix + "_ORDER_CLIP") return clipValue(pressed_);
  return ClickOrder::field(name);
}

}  // namespace escape::kinds
