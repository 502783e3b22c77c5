/*
 * Hands a key press to the listener by reference to learn its verdict, and queues one quit however
 * often it is requested.
 */
#include "runtime/services/lifecycle.h"

#include "runtime/core/event_loop.h"

namespace rt {

bool Lifecycle::deliverKey(DeviceKey key) {
  KeyPress press{key};
  const std::function<void(KeyPress&)> listener = onKey;  // may replace or clear itself
  if (listener) listener(press);
  return press.defaultPrevented;
}

void Lifecycle::quit() {
  if (quitting_) return;
  quitting_ = true;
  loop_.post("quit", [this] {
    deliverDeactivate();
    finished_ = true;
  });
}

}  // namespace rt
