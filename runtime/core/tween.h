#pragma once
// Tweens: a clip's x and/or y moved to a target over a duration.
//
// A tween runs to its end and then calls its completion, whatever became of its clip: the
// game relies on completions to release the input lock. Positions are updated on every frame
// pass; the end comes at its exact time, through the event loop.
#include <functional>
#include <optional>
#include <unordered_map>

#include "runtime/core/clip.h"
#include "runtime/core/event_loop.h"

namespace rt {

enum class Ease { Linear, SineIn };

struct TweenMove {
  std::optional<double> x, y;
  double seconds = 0;
  Ease ease = Ease::Linear;
};

class Tweens {
 public:
  explicit Tweens(EventLoop& loop) : loop_(loop) {}

  void start(ClipRef clip, const TweenMove& move, std::function<void()> done = {});
  // Moves every running tween's clip to where it stands at the loop's current time.
  void update();
  size_t running() const { return running_.size(); }

  static double ease(Ease e, double t);

 private:
  struct Running {
    ClipRef clip;
    TweenMove move;
    double fromX = 0, fromY = 0;
    Micros start = 0, end = 0;
  };
  void place(const Running& r, double t) const;

  EventLoop& loop_;
  uint64_t next_ = 1;
  std::unordered_map<uint64_t, Running> running_;
};

}  // namespace rt
