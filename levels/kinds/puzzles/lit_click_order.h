#pragma once
// Click order with lit buttons: a press lights its button (frame 2) and a right press leaves it
// lit, so the buttons of the order entered so far stay lit. A wrong press, or any press before
// the clue gates are set, starts the order over at once: every button dark and armed, both
// counts 0, and the next press is the first of a new attempt. No press glows, and a press never
// touches the input lock.
#include "levels/kinds/puzzles/click_order.h"

namespace escape::kinds {

class LitClickOrder : public ClickOrder {
 public:
  using ClickOrder::ClickOrder;
  std::optional<Value> field(const std::string& name) const override;

 protected:
  void showPress(LevelEngine& level, rt::ClipRef button) override;
  void wrongPress(LevelEngine& level) override;

 private:
  rt::ClipRef pressed_;  // the button of the press being handled (<prefix>_ORDER_CLIP)
};

}  // namespace escape::kinds
