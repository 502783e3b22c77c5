#pragma once
// The listener of a service's events, called on a later turn of the event loop. An event is
// dropped when, by the time it comes up, the service has been switched off or has no listener.
#include <functional>
#include <string>
#include <utility>

#include "runtime/services/guarded_loop.h"

namespace rt {

template <class Event>
class EventChannel {
 public:
  // `open` is the owner's switch (whether the service exists here); the channel reads it at
  // delivery. `work` and `open` belong to the owner, which owns the channel too.
  EventChannel(GuardedLoop& work, std::string name, const bool& open)
      : work_(work), name_(std::move(name)), open_(open) {}

  void setListener(std::function<void(const Event&)> fn) { listener_ = std::move(fn); }

  void send(Event event) {
    work_.post(name_, [this, event = std::move(event)] {
      if (!open_ || !listener_) return;
      auto listener = listener_;  // it may replace itself while it runs
      listener(event);
    });
  }

 private:
  GuardedLoop& work_;
  std::string name_;
  const bool& open_;
  std::function<void(const Event&)> listener_;
};

}  // namespace rt
