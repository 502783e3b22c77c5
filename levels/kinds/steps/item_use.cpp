// Item drop and reusable item use: the wait label arms the hit zone `hitMc` for the step's item
// through the engine's item use, with the step clip as the hit target. A drop's item leaves the
// panel; a reusable item is only hidden, for the rest state's tool retirement.
#include "levels/kinds/steps/wait_step.h"

namespace escape::kinds {

namespace {

class ItemUse : public WaitStep {
 public:
  ItemUse(Item item, Flag flag, bool reusable) : WaitStep(item, flag), reusable_(reusable) {}
  const char* name() const override { return reusable_ ? "reusable item use" : "item drop"; }
  WaitControl control() const override { return {.child = kHitZone, .oneFrame = true}; }

 private:
  void arm(const StepLabel& at) const override {
    at.level().armItemUse(at.clip().child(kHitZone), item_.id, at.clip(), reusable_);
  }
  bool reusable_;
};

}  // namespace

Step drop(Item item, Flag flag) { return {std::make_shared<ItemUse>(item, flag, false)}; }
Step reuse(Item item, Flag flag) { return {std::make_shared<ItemUse>(item, flag, true)}; }

}  // namespace escape::kinds
