// Room drop: an in-room object's wait label arms its own `hitMc` with the step's handler. With
// the step's item selected and its flag still 0, a tap sets the flag, takes the item from the
// panel, disarms the hit zone and plays the object on from the label after the waiting one.
#include "levels/kinds/steps/wait_step.h"

namespace escape::kinds {

namespace {

class RoomDrop : public WaitStep {
 public:
  RoomDrop(Item item, Flag flag, std::string handler) : WaitStep(item, flag), handler_(std::move(handler)) {}
  const char* name() const override { return "room drop"; }
  WaitControl control() const override { return {.child = kHitZone, .oneFrame = true}; }

 private:
  void arm(const StepLabel& at) const override {
    LevelEngine& level = at.level();
    rt::ClipRef object = at.clip();
    rt::ClipRef zone = object.child(kHitZone);
    zone.setHandCursor(true);
    zone.addTap(level.tap(handler_, [&level, object, item = item_, flag = flag_, name = handler_,
                                     playFrom = art::label(at.k + 1)](rt::ClipRef hit) mutable {
      // A panel item keeps its frame when it leaves the panel: only an item still held counts.
      if (!level.held(item.id) || level.panelItem(item.id).frame() != 2) return;
      if (isSet(level, flag)) return;
      level.HIT_ARR[flag.n] = 1;
      level.OBJECT_SPLICE_FUN(item.id);
      hit.setHandCursor(false);
      hit.removeTap(name);
      object.gotoAndPlay(playFrom);
    }));
  }
  std::string handler_;
};

}  // namespace

Step roomDrop(Item item, Flag flag, std::string handler) {
  return {std::make_shared<RoomDrop>(item, flag, std::move(handler))};
}

}  // namespace escape::kinds
