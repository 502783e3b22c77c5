// Pick-up step (level 3's chain window): the wait label offers one piece of an item; the step is
// done once that piece is taken. It has no animation label and sets no flag: the panel's layout
// after the piece's flight moves the clip on to the label right after (passPickUpStep).
#include "levels/kinds/steps/wait_step.h"

namespace escape::kinds {

namespace {

class PickUpStep : public WaitStep {
 public:
  PickUpStep(Item item, int piece) : WaitStep(item, {}), piece_(piece) {}
  const char* name() const override { return "pick-up step"; }
  std::vector<LabelRole::Role> labels() const override { return {LabelRole::Wait}; }
  WaitControl control() const override { return {.child = art::looseItem(item_.id, piece_)}; }
  bool passedByPanel(const LevelEngine& level) const override { return done(level); }
  std::optional<Flag> progressFlag() const override { return std::nullopt; }
  Item item() const override { return {}; }
  std::optional<Piece> offers() const override { return Piece{item_, piece_}; }

 private:
  bool done(const LevelEngine& level) const override { return level.OBJECTTAKE_ARR.get(item_.id).get(piece_) == 1; }
  void arm(const StepLabel& at) const override {
    at.level().MULTIPLE_OBJECT_PROC_FUN(at.clip(), {item_.id}, {{piece_, piece_}});
  }
  int piece_;
};

}  // namespace

Step pickUpStep(Item item, int piece) { return {std::make_shared<PickUpStep>(item, piece)}; }

}  // namespace escape::kinds
