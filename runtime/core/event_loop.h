#pragma once
// The one event loop of the game: a clock, one-shot delays, repeating intervals, posted work,
// tween ends and frame passes, all on one thread and in one queue.
//
// Order: everything runs in the order of its due time. What falls due at the same instant
// runs in this order: posted work, then timers (delays and intervals), then tween ends, then
// the frame pass; within each kind, in the order it was scheduled. Work scheduled for the
// current instant while the loop runs it (a delay of 0, a post) runs at that same instant,
// after what is already running.
//
// The clock is virtual: it moves only when the loop is told to run until a time. The desktop
// game tells it the real time on every turn; tests and the headless player move it themselves,
// so that a run is deterministic.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace rt {

using Micros = int64_t;

class EventLoop {
 public:
  enum class Phase : int { Posted = 0, Timer = 1, TweenEnd = 2, Frame = 3 };
  using TimerId = uint64_t;  // never reused; 0 is never a valid id

  explicit EventLoop(double frameRate = 30);

  Micros now() const { return now_; }
  double nowMs() const { return static_cast<double>(now_) / 1000.0; }

  double frameRate() const { return fps_; }
  void setFrameHandler(std::function<void()> fn) { frameHandler_ = std::move(fn); }

  // Work for a later turn of the loop (never inside the caller).
  void post(std::string name, std::function<void()> fn);
  TimerId setTimeout(double ms, std::string name, std::function<void()> fn);
  TimerId setInterval(double ms, std::string name, std::function<void()> fn);
  TimerId at(Micros when, Phase phase, std::string name, std::function<void()> fn);
  // Cancelling a cancelled, finished or unknown id is harmless.
  void cancel(TimerId id);
  bool active(TimerId id) const { return tasks_.count(id) != 0; }
  size_t pendingTasks() const { return tasks_.size(); }

  // Runs everything due at or before `until`, then leaves the clock at `until`.
  void runUntil(Micros until);
  void runFor(double ms) { runUntil(now_ + static_cast<Micros>(ms * 1000.0)); }
  // Runs up to and including the next frame pass; the clock then stands at that pass.
  void runToNextFrame();
  Micros nextFrameTime() const { return nextFrame_; }
  uint64_t framesRun() const { return frames_; }
  Micros nextDue() const;
  // Drops every pending task (when the app ends: what they hold is released now, in a known
  // order, instead of whenever the loop itself is destroyed).
  void clear();
  // For the real-time loop: when the machine fell behind, the frame passes that were missed
  // before `t` are dropped rather than run in a burst.
  void dropFramesBefore(Micros t);

 private:
  struct Item {
    Micros time;
    Phase phase;
    uint64_t seq;
    TimerId id;  // 0 for the frame pass
    bool operator<(const Item& o) const {
      if (time != o.time) return time < o.time;
      if (phase != o.phase) return phase < o.phase;
      return seq < o.seq;
    }
  };
  struct Task {
    std::string name;
    std::shared_ptr<std::function<void()>> fn;
    Micros interval = 0;  // 0 for one-shot work
  };
  TimerId schedule(Micros when, Phase phase, std::string name, std::function<void()> fn, Micros interval);
  void scheduleFrame();
  Micros frameTime(uint64_t k) const;

  double fps_;
  Micros now_ = 0;
  uint64_t seq_ = 0;
  TimerId nextId_ = 1;
  std::set<Item> queue_;
  std::map<TimerId, Task> tasks_;
  std::function<void()> frameHandler_;
  Micros frameBase_ = 0;
  uint64_t frameIndex_ = 0;  // index of the next frame pass since frameBase_
  Micros nextFrame_ = 0;
  uint64_t frames_ = 0;
};

}  // namespace rt
