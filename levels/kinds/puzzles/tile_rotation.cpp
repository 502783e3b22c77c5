#include "levels/kinds/puzzles/tile_rotation.h"

namespace escape::kinds {

namespace {
double number(const Value& v) { return v.is_number() ? v.get<double>() : 0; }
}  // namespace

void TileRotation::enter(LevelEngine& level, rt::ClipRef stepClip) {
  begin(stepClip);
  rotating_ = false;
  for (int k = 1; k <= tiles(); ++k) {
    rt::ClipRef t = tile(k);
    t.gotoAndStop(row_.startFaces.table[k]);
    t.setValue("dx", t.x());
    t.setValue("dy", t.y());
  }
  for (int k = 1; k <= static_cast<int>(row_.buttons.size()); ++k) {
    rt::ClipRef b = button(k);
    b.setValue("num", k);
    arm(b, level.tap(handler(), [this, &level](rt::ClipRef c) { rotate(level, c); }));
  }
}

void TileRotation::rotate(LevelEngine& level, rt::ClipRef pressed) {
  const int k = pressed.intValue("num");
  // Input is locked while a rotation runs, but the exit dialog's no unlocks it: a tap then must
  // not start a second rotation from the tiles' places in mid-slide.
  if (rotating_ || k < 1 || k > static_cast<int>(row_.buttons.size())) return;
  rotating_ = true;
  lastButton_ = pressed;
  const Rotation& r = row_.buttons[static_cast<size_t>(k - 1)];
  // Every face and place is read before any tile moves.
  for (int i = 1; i <= 3; ++i) {
    rt::ClipRef t = tile(r.moving.table.get(i, 0));
    t.setValue("fm", tile(r.sources.table.get(i, 0)).frame());
    t.setValue("dx", t.x());
    t.setValue("dy", t.y());
    moving_[static_cast<size_t>(i - 1)] = t;
  }
  level.DisabledFunc();
  slidesRunning_ = 3;
  snapBackDue_ = false;
  auto ended = [this, self = level.shared_from_this(), attempt = attempt_] {
    if (attempt == attempt_) slideEnded(*self);
  };
  for (int i = 1; i <= 3; ++i) {
    rt::ClipRef target = tile(r.targets.table.get(i, 0));
    level.tweens().start(moving_[static_cast<size_t>(i - 1)], {target.x(), target.y(), kSlideSeconds}, ended);
  }
  level.after(kSnapBackMs, "endFun", [this, &level, attempt = attempt_] {
    if (attempt != attempt_) return level.EnabledFunc();  // dealt afresh meanwhile
    // A slide that ends at this very instant ends after this delay: the snap-back waits for it,
    // so that no slide moves a tile once it is home.
    if (slidesRunning_ > 0) {
      snapBackDue_ = true;
      return;
    }
    snapBack(level);
  });
}

void TileRotation::slideEnded(LevelEngine& level) {
  if (--slidesRunning_ == 0 && snapBackDue_) snapBack(level);
}

void TileRotation::snapBack(LevelEngine& level) {
  snapBackDue_ = false;
  rotating_ = false;
  for (rt::ClipRef& t : moving_) {
    t.setPosition(number(t.value("dx")), number(t.value("dy")));
    t.gotoAndStop(t.intValue("fm"));
    t.reset();
  }
  level.EnabledFunc();
  lastButton_.gotoAndStop(1);
  check(level);
}

void TileRotation::check(LevelEngine& level) {
  if (!boardShown() || !gatesSet(level)) return;
  for (int k = 1; k <= tiles(); ++k) {
    if (tile(k).frame() != row_.goalFaces.get(k)) return;
  }
  for (int k = 1; k <= static_cast<int>(row_.buttons.size()); ++k) disarm(button(k), handler());
  step_.gotoAndPlay(row_.animationLabel);
}

std::optional<Value> TileRotation::field(const std::string& name) const {
  if (name == row_.startFaces.name) return tableValue(row_.startFaces.table);
  for (const Rotation& r : row_.buttons) {
    for (const NamedTable<int>* t : {&r.moving, &r.sources, &r.targets}) {
      if (name == t->name) return tableValue(t->table);
    }
  }
  return prefixedField(name, row_.prefix, {{"_mclip", clipValue(lastButton_)}});
}

}  // namespace escape::kinds
