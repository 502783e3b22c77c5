// Double use (level 3): the wait label shows the level's use flags on the drop marks s<k> and
// gives `hitMc` one fixed listener that hands every tap to the engine's double use, with the
// step clip as hit target; the last use plays the clip on. The wait label leaves the input lock
// as it is.
#include "levels/kinds/steps/wait_step.h"

namespace escape::kinds {

namespace {

class DoubleUse : public WaitStep {
 public:
  using WaitStep::WaitStep;
  const char* name() const override { return "double use"; }
  WaitControl control() const override { return {.child = kHitZone, .oneFrame = true, .dropMarks = true}; }

 private:
  bool unlocksOnWait() const override { return false; }
  void arm(const StepLabel& at) const override {
    LevelEngine& level = at.level();
    rt::ClipRef clip = at.clip();
    const Table<int>& uses = level.SAMEOBJHITVALArr;
    for (int k = 1; k <= uses.size(); ++k) {
      clip.child(art::dropMark(k)).gotoAndStop(isSet(level, Flag{uses.get(k)}) ? 2 : 1);
    }
    rt::ClipRef zone = clip.child(kHitZone);
    zone.setHandCursor(true);
    level.HIT_PARENT_CLIP = clip;
    zone.addTap(
        level.tap("SameCallFun", [&level, clip, item = item_](rt::ClipRef) { level.SameObjectHit(item.id, clip); }));
  }
};

}  // namespace

Step doubleUse(Item item, Flag flag) { return {std::make_shared<DoubleUse>(item, flag)}; }

}  // namespace escape::kinds
