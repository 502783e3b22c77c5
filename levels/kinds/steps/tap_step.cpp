// Tap step: the wait label arms the tap target `clickmc` with the step's tap handler (the
// place's own unless the row names one); the tap plays the clip on into the animation label. In
// a close-up window of levels 1 and 2 the handler sets the step flag first.
#include "levels/kinds/steps/wait_step.h"

namespace escape::kinds {

namespace {

class TapStep : public WaitStep {
 public:
  TapStep(Flag flag, std::string handler) : WaitStep({}, flag), handler_(std::move(handler)) {}
  const char* name() const override { return "tap step"; }
  WaitControl control() const override { return {.child = kTapTarget}; }

 private:
  void arm(const StepLabel& at) const override {
    at.armClick(handler_.empty() ? at.place.click : handler_,
                [&level = at.level(), clip = at.clip(), flag = flag_, setsFlag = at.place.tapSetsFlag,
                 next = at.k + 1]() mutable {
                  if (setsFlag) level.HIT_ARR[flag.n] = 1;
                  clip.gotoAndPlay(art::label(next));
                });
  }
  std::string handler_;
};

}  // namespace

Step tapStep(Flag flag, std::string handler) { return {std::make_shared<TapStep>(flag, std::move(handler))}; }

}  // namespace escape::kinds
