/*
 * Stores the new switch or interface list before queuing the notification, so a listener that asks
 * for the interfaces when called finds the new state.
 */
#include "runtime/services/fake_network.h"

namespace rt {

void FakeNetwork::setSupported(bool on) {
  supported_ = on;
  listeners_.notifyLater(work_);
}

void FakeNetwork::setInterfaces(std::vector<NetworkInterface> list) {
  interfaces_ = std::move(list);
  listeners_.notifyLater(work_);
}

void FakeNetwork::setOnline(bool on) { setInterfaces({{"wlan0", on}}); }

std::vector<NetworkInterface> FakeNetwork::interfaces() const {
  // The stored list is kept while unsupported and shows again once support returns.
  return supported_ ? interfaces_ : std::vector<NetworkInterface>{};
}

void FakeNetwork::addChangeListener(const std::string& key, std::function<void()> fn) {
  listeners_.add(key, std::move(fn));
}

void FakeNetwork::removeChangeListener(const std::string& key) { listeners_.remove(key); }

}  // namespace rt
