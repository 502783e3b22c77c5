// Puzzle: the puzzle label, solved, goes on to the rest state; else it stops, unlocks input and
// enters the hotspot's puzzle (puzzle.h), whose solve plays the clip on into the animation
// label. That label records the solve flag and also closes the inner zoom.
#include "levels/kinds/step_label.h"
#include "runtime/core/debug.h"

namespace escape::kinds {

namespace {

class PuzzleStep : public StepKind {
 public:
  explicit PuzzleStep(Flag solveFlag) : flag_(solveFlag) {}
  const char* name() const override { return "puzzle label"; }
  std::vector<LabelRole::Role> labels() const override { return {LabelRole::PuzzleLabel, LabelRole::Animation}; }
  std::optional<Flag> progressFlag() const override { return flag_; }

  void run(const StepLabel& at) const override {
    LevelEngine& level = at.level();
    if (at.role.role == LabelRole::Animation) {
      at.record(flag_);
      level.DOWN_CLIP.reset();
      return;
    }
    if (isSet(level, flag_)) return at.stopOn(at.rest);
    at.stopHere();
    level.EnabledFunc();
    if (Puzzle* p = at.scripts.puzzles.at(at.place.room, at.place.hotspotNumber)) return p->enter(level, at.clip());
    rt::Debug::fault(rt::Fault::Kind::Level,
                     "level " + std::to_string(level.number()) + ": room " + std::to_string(at.place.room) +
                         " hotspot " + art::hotspot(at.place.hotspotNumber) + " has a puzzle label but no puzzle");
  }

 private:
  Flag flag_;
};

}  // namespace

Step puzzle(Flag solveFlag, Opener opener) { return Step{std::make_shared<PuzzleStep>(solveFlag)}.behind(opener); }

}  // namespace escape::kinds
