/*
 * Keeps all work in one ordered set and runs it from the front. Scheduling stores the callable in
 * tasks_ under a fresh id and puts only a small item (time, phase, sequence number, id) into
 * queue_; runUntil moves the clock to each item and looks its id up again. Exactly one frame item
 * is queued between runs, and taking it off queues its successor before the handler is called.
 * Callables may therefore schedule or cancel work while the loop runs them.
 */
#include "runtime/core/event_loop.h"

#include <cmath>

#include "runtime/core/debug.h"

namespace rt {

EventLoop::EventLoop(double frameRate) : fps_(frameRate > 0 ? frameRate : 30) {
  frameIndex_ = 1;
  scheduleFrame();
}

// Counted from the base rather than by adding a rounded period, so rounding never accumulates: at
// 30 fps, passes 1, 2 and 3 fall 33333, 66667 and 100000 microseconds after it.
Micros EventLoop::frameTime(uint64_t k) const {
  return frameBase_ + static_cast<Micros>(std::llround(static_cast<double>(k) * 1e6 / fps_));
}

void EventLoop::scheduleFrame() {
  nextFrame_ = frameTime(frameIndex_);
  queue_.insert(Item{nextFrame_, Phase::Frame, seq_++, 0});
}

EventLoop::TimerId EventLoop::schedule(Micros when, Phase phase, std::string name, std::function<void()> fn,
                                       Micros interval) {
  const TimerId id = nextId_++;
  tasks_[id] = Task{std::move(name), std::make_shared<std::function<void()>>(std::move(fn)), interval};
  queue_.insert(Item{when < now_ ? now_ : when, phase, seq_++, id});
  return id;
}

void EventLoop::post(std::string name, std::function<void()> fn) {
  schedule(now_, Phase::Posted, std::move(name), std::move(fn), 0);
}

EventLoop::TimerId EventLoop::setTimeout(double ms, std::string name, std::function<void()> fn) {
  const Micros delay = static_cast<Micros>(std::llround(std::max(0.0, ms) * 1000.0));
  return schedule(now_ + delay, Phase::Timer, std::move(name), std::move(fn), 0);
}

EventLoop::TimerId EventLoop::setInterval(double ms, std::string name, std::function<void()> fn) {
  // An interval of 0 would mean one-shot work to runUntil, so the period is at least one
  // millisecond.
  const Micros period = std::max<Micros>(1000, static_cast<Micros>(std::llround(ms * 1000.0)));
  return schedule(now_ + period, Phase::Timer, std::move(name), std::move(fn), period);
}

EventLoop::TimerId EventLoop::at(Micros when, Phase phase, std::string name, std::function<void()> fn) {
  return schedule(when, phase, std::move(name), std::move(fn), 0);
}

void EventLoop::cancel(TimerId id) {
  // The queue entry stays and is skipped when it comes up.
  tasks_.erase(id);
}

Micros EventLoop::nextDue() const { return queue_.empty() ? nextFrame_ : queue_.begin()->time; }

void EventLoop::runUntil(Micros until) {
  while (!queue_.empty() && queue_.begin()->time <= until) {
    const Item item = *queue_.begin();
    queue_.erase(queue_.begin());
    if (item.time > now_) now_ = item.time;
    if (item.phase == Phase::Frame) {
      ++frames_;
      ++frameIndex_;
      scheduleFrame();
      if (frameHandler_) frameHandler_();
      continue;
    }
    auto it = tasks_.find(item.id);
    if (it == tasks_.end()) continue;  // cancelled
    // This share keeps the callable alive when its task is erased, below or by its own call to
    // cancel.
    auto fn = it->second.fn;
    const std::string name = it->second.name;
    if (it->second.interval > 0) {
      // Counted from the due time, not the clock, so a late turn causes no drift. Queued before
      // the call, so that the callable can cancel its own repetition.
      queue_.insert(Item{item.time + it->second.interval, item.phase, seq_++, item.id});
    } else {
      tasks_.erase(it);
    }
    if (Debug::tracing() && item.phase == Phase::Timer) Debug::trace("timer", name);
    (*fn)();
  }
  if (until > now_) now_ = until;
}

void EventLoop::clear() {
  std::map<TimerId, Task> tasks;
  tasks.swap(tasks_);  // a task's destruction may not schedule into the map being cleared
  tasks.clear();
  for (auto it = queue_.begin(); it != queue_.end();) {
    it = (it->phase == Phase::Frame) ? std::next(it) : queue_.erase(it);
  }
}

void EventLoop::runToNextFrame() { runUntil(nextFrame_); }

void EventLoop::dropFramesBefore(Micros t) {
  if (nextFrame_ >= t) return;
  for (auto it = queue_.begin(); it != queue_.end();) {
    it = (it->phase == Phase::Frame) ? queue_.erase(it) : std::next(it);
  }
  // With index 0 the next pass falls exactly at `t`, and later ones are spaced from there.
  frameBase_ = t;
  frameIndex_ = 0;
  scheduleFrame();
}

}  // namespace rt
