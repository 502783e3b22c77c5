/*
 * Notifies from a snapshot of the keys and looks each one up again before its call, so listeners
 * may add or remove entries during the round.
 */
#include "runtime/services/network_listeners.h"

#include <algorithm>

namespace rt {

void NetworkListeners::add(const std::string& key, std::function<void()> fn) {
  const bool known = std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l.first == key; });
  if (!known) listeners_.emplace_back(key, std::move(fn));
}

void NetworkListeners::remove(const std::string& key) {
  std::erase_if(listeners_, [&](const auto& l) { return l.first == key; });
}

void NetworkListeners::notifyLater(GuardedLoop& work) {
  // The queued call captures this object directly and is skipped only once `work` is gone, so the
  // two must share an owner.
  work.post("network: change", [this] { notifyNow(); });
}

void NetworkListeners::notifyNow() {
  // A key first added during the round waits for the next change.
  std::vector<std::string> keys;
  for (const auto& l : listeners_) keys.push_back(l.first);
  for (const std::string& key : keys) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l.first == key; });
    if (it == listeners_.end()) continue;
    auto fn = it->second;  // the listener may remove itself while it runs
    if (fn) fn();
  }
}

}  // namespace rt
