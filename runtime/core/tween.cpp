/*
 * Moves clips from their position at the start towards a target. start() records the move and
 * books an end event on the loop, update() places the running clips by elapsed time, and the end
 * event places the clip at t = 1 and drops the record.
 */
#include "runtime/core/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

double Tweens::ease(Ease e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  if (t == 1.0) return 1.0;  // exactly on target at the end, whatever the easing
  switch (e) {
    case Ease::Linear: return t;
    case Ease::SineIn: return 1.0 - std::cos(t * std::numbers::pi / 2.0);
  }
  return t;
}

void Tweens::place(const Running& r, double t) const {
  const double k = ease(r.move.ease, t);
  ClipRef clip = r.clip;
  // From 0 to 100 with SineIn at t = 0.5, k is about 0.29, so x is about 29.
  if (r.move.x) clip.setX(r.fromX + (*r.move.x - r.fromX) * k);
  if (r.move.y) clip.setY(r.fromY + (*r.move.y - r.fromY) * k);
}

void Tweens::start(ClipRef clip, const TweenMove& move, std::function<void()> done) {
  const uint64_t id = next_++;
  Running r{clip, move, clip.x(), clip.y(), loop_.now(),
            loop_.now() + static_cast<Micros>(std::llround(std::max(0.0, move.seconds) * 1e6))};
  const Micros end = r.end;
  running_.emplace(id, std::move(r));
  loop_.at(end, EventLoop::Phase::TweenEnd, "tween end", [this, id, done = std::move(done)] {
    auto it = running_.find(id);
    if (it != running_.end()) {
      place(it->second, 1.0);
      running_.erase(it);
    }
    // The record is already erased, so a callback that starts another tween does not overlap this
    // one.
    if (done) done();
  });
}

void Tweens::update() {
  const Micros now = loop_.now();
  for (const auto& [id, r] : running_) {
    const double span = static_cast<double>(r.end - r.start);
    // A move of zero length goes straight to its end instead of dividing by zero.
    place(r, span <= 0 ? 1.0 : static_cast<double>(now - r.start) / span);
  }
}

}  // namespace rt
