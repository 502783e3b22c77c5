/*
 * Remembers the button of each press, so that a wrong one can be darkened before the order
 * restarts.
 */
#include "levels/kinds/puzzles/lit_click_order.h"

namespace escape::kinds {

namespace {
enum ButtonFrame { kDark = 1, kLit = 2 };
}

void LitClickOrder::showPress(LevelEngine&, rt::ClipRef button) {
  pressed_ = button;
  button.gotoAndStop(kLit);
}

void LitClickOrder::wrongPress(LevelEngine& level) {
  // Goes through the saved reference, so it must come before the reset.
  pressed_.gotoAndStop(kDark);
  pressed_.reset();
  clickCount_ = 0;
  orderCount_ = 0;
  setUp(level);
}

std::optional<Value> LitClickOrder::field(const std::string& name) const {
  if (name == row_.prefix + "_ORDER_CLIP") return clipValue(pressed_);
  return ClickOrder::field(name);
}

}  // namespace escape::kinds
