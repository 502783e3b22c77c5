#pragma once
// Work that a service schedules on the event loop on its own behalf. Whatever is still pending
// when the service is gone is skipped when it comes up, so a service may be destroyed while its
// events are on their way. The loop must outlive the services that use it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/event_loop.h"

namespace rt {

class GuardedLoop {
 public:
  explicit GuardedLoop(EventLoop& loop) : loop_(loop), alive_(std::make_shared<bool>(true)) {}
  ~GuardedLoop();
  GuardedLoop(const GuardedLoop&) = delete;
  GuardedLoop& operator=(const GuardedLoop&) = delete;

  EventLoop& loop() const { return loop_; }
  double nowMs() const { return loop_.nowMs(); }

  // On a later turn of the loop, never inside the caller.
  void post(std::string name, std::function<void()> fn);
  EventLoop::TimerId after(double ms, std::string name, std::function<void()> fn);
  // Repeats until cancelled or until this object is gone.
  EventLoop::TimerId every(double ms, std::string name, std::function<void()> fn);
  void cancel(EventLoop::TimerId id) { loop_.cancel(id); }

 private:
  std::function<void()> guarded(std::function<void()> fn) const;

  EventLoop& loop_;
  std::shared_ptr<bool> alive_;
  std::vector<EventLoop::TimerId> intervals_;
};

}  // namespace rt
