/*
 * Runs a swap as a visual slide followed by an exchange of frames: the two picked tiles slide
 * across, then go back to their stored places and take each other's face. Tile k therefore keeps
 * place k, and the goal test can compare faces by number. first_ and second_ double as the state:
 * one live pick waits for a partner, two mean a swap is running.
 */
#include "levels/kinds/puzzles/tile_swap.h"

#include <algorithm>

namespace escape::kinds {

namespace {
constexpr double kSlideSeconds = 0.4;
constexpr double kDropMs = 50;

double number(const Value& v) { return v.is_number() ? v.get<double>() : 0; }
}  // namespace

void TileSwap::enter(LevelEngine& level, rt::ClipRef stepClip) {
  begin(stepClip);
  first_.reset();
  second_.reset();
  tapped_.reset();
  glowCount_ = 0;
  correctCount_ = 0;
  for (int k = 1; k <= tiles(); ++k) {
    rt::ClipRef t = tile(k);
    t.gotoAndStop(row_.startFaces.table[k]);
    t.setValue("num", k);
    t.setValue("dx", t.x());
    t.setValue("dy", t.y());
    arm(t, level.tap(handler(), [this, &level](rt::ClipRef c) { tapped(level, c); }));
  }
}

void TileSwap::tapped(LevelEngine& level, rt::ClipRef tile) {
  tapped_ = tile;
  if (!first_.alive()) {
    first_ = tile;
    glowCount_ = 1;
    tile.setGlow(LevelEngine::glow());
    return;
  }
  if (second_.alive()) return;  // a swap is running
  glowCount_ = 2;
  if (isPartner(first_, tile)) {
    second_ = tile;
    startSwap(level);
  } else {
    // A second tap on the first tile lands here too, because isPartner refuses equal clips.
    dropFirstPick(level);
  }
}

bool TileSwap::isPartner(const rt::ClipRef& first, const rt::ClipRef& second) const {
  if (first == second) return false;
  // The lists are read one way: if tile 1 lists 2, picking 2 first still needs 1 in tile 2's own
  // list.
  const std::vector<int>& list = row_.partners.table.get(first.intValue("num"));
  return std::find(list.begin(), list.end(), second.intValue("num")) != list.end();
}

void TileSwap::startSwap(LevelEngine& level) {
  first_.setValue("fm", first_.frame());
  second_.setValue("fm", second_.frame());
  second_.setGlow(LevelEngine::glow());
  level.DisabledFunc();
  // A slide ends whatever became of its tile; the level object stays until both have.
  auto ended = [this, self = level.shared_from_this(), attempt = attempt_] {
    if (attempt == attempt_) slideEnded(*self);
  };
  const rt::Point to1{second_.x(), second_.y()}, to2{first_.x(), first_.y()};
  level.tweens().start(first_, {to1.x, to1.y, kSlideSeconds}, ended);
  level.tweens().start(second_, {to2.x, to2.y, kSlideSeconds}, ended);
}

void TileSwap::dropFirstPick(LevelEngine& level) {
  // The lock keeps out a tap in this gap, when first_ is still alive and would be paired with it.
  level.DisabledFunc();
  level.after(kDropMs, row_.prefix + "_drop", [this, &level, attempt = attempt_] {
    if (attempt != attempt_) return;  // dealt afresh meanwhile, with input unlocked
    first_.clearGlow();
    first_.reset();
    level.EnabledFunc();
  });
}

void TileSwap::slideEnded(LevelEngine& level) {
  // The first slide to end only raises the count to 1; the second does the work for both tiles.
  if (++correctCount_ < 2) return;
  for (rt::ClipRef* t : {&first_, &second_}) {
    t->setPosition(number(t->value("dx")), number(t->value("dy")));
    t->clearGlow();
  }
  // With faces 3 and 5 stored, the first tile ends on frame 5 and the second on frame 3.
  const int firstFace = first_.intValue("fm"), secondFace = second_.intValue("fm");
  first_.gotoAndStop(secondFace);
  second_.gotoAndStop(firstFace);
  // Must precede check, which locks input again at the solve.
  level.EnabledFunc();
  first_.reset();
  second_.reset();
  correctCount_ = 0;
  check(level);
}

void TileSwap::check(LevelEngine& level) {
  // Runs only after a swap, so a goal layout reached with a gate unset is not solved by the gate
  // being set later.
  if (!boardShown() || !gatesSet(level)) return;
  for (int k = 1; k <= tiles(); ++k) {
    if (tile(k).frame() != row_.goalFaces.table[k]) return;
  }
  level.DisabledFunc();
  if (row_.checkSetsSolveFlag) level.HIT_ARR[row_.place.solveFlag] = 1;
  for (int k = 1; k <= tiles(); ++k) disarm(tile(k), handler());
  step_.gotoAndPlay(row_.animationLabel);
}

std::optional<Value> TileSwap::field(const std::string& name) const {
  if (name == row_.startFaces.name) return tableValue(row_.startFaces.table);
  if (name == row_.partners.name) return tableValue(row_.partners.table);
  if (name == row_.goalFaces.name) return tableValue(row_.goalFaces.table);
  return prefixedField(name, row_.prefix,
                       {{"_temp", clipValue(first_)},
                        {"_secondclip", clipValue(second_)},
                        {"_clip", clipValue(tapped_)},
                        {"_GlowCount", glowCount_},
                        {"_correctCount", correctCount_}});
}

}  // namespace escape::kinds
