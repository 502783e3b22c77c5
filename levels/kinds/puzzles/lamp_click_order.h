#pragma once
// Click order with progress lamps: every press locks input until its glow goes off, 300 ms
// later. A wrong press, or any press before the clue gates are set, starts the order over 300 ms
// after it: both counts 0, every lamp off, every button armed. The answer comes in stretches,
// and each stretch has a lamp that lights (frame 2) at the right press that ends it, as long as
// every press of the attempt so far was right; the last lamp lights with the solve.
#include <vector>

#include "levels/kinds/puzzles/click_order.h"

namespace escape::kinds {

struct ProgressLamp {
  int presses = 0;   // the right presses that complete its stretch
  std::string name;  // the lamp, a child of the step clip on the puzzle label
};

class LampClickOrder : public ClickOrder {
 public:
  LampClickOrder(ClickOrderRow row, std::string resetName, std::vector<ProgressLamp> lamps)
      : ClickOrder(std::move(row)), resetName_(std::move(resetName)), lamps_(std::move(lamps)) {}
  void enter(LevelEngine& level, rt::ClipRef stepClip) override;
  std::optional<Value> field(const std::string& name) const override;

 protected:
  void showPress(LevelEngine& level, rt::ClipRef button) override;
  void wrongPress(LevelEngine& level) override;
  void counted(LevelEngine& level) override;

 private:
  void lampsOff();

  std::string resetName_;  // the order reset's delay (Z_6_CLIP4_ResetFun)
  std::vector<ProgressLamp> lamps_;
  rt::ClipRef pressed_;  // the button pressed last (<prefix>_ORDER_CLIP)
};

}  // namespace escape::kinds
