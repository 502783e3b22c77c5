/*
 * Wraps each callback in a check that this object still exists, then hands it to the loop as a
 * post, a timeout or an interval.
 */
#include "runtime/services/guarded_loop.h"

namespace rt {

GuardedLoop::~GuardedLoop() {
  // Intervals would otherwise stay in the loop's queue for good, doing nothing.
  for (EventLoop::TimerId id : intervals_) loop_.cancel(id);
}

std::function<void()> GuardedLoop::guarded(std::function<void()> fn) const {
  // The callback holds the flag weakly: a shared pointer here would keep it alive, and the check
  // would still pass after destruction.
  return [alive = std::weak_ptr<bool>(alive_), fn = std::move(fn)] {
    if (alive.lock()) fn();
  };
}

void GuardedLoop::post(std::string name, std::function<void()> fn) {
  loop_.post(std::move(name), guarded(std::move(fn)));
}

EventLoop::TimerId GuardedLoop::after(double ms, std::string name, std::function<void()> fn) {
  return loop_.setTimeout(ms, std::move(name), guarded(std::move(fn)));
}

EventLoop::TimerId GuardedLoop::every(double ms, std::string name, std::function<void()> fn) {
  const EventLoop::TimerId id = loop_.setInterval(ms, std::move(name), guarded(std::move(fn)));
  intervals_.push_back(id);
  return id;
}

}  // namespace rt
