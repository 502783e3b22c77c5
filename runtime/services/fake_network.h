#pragma once
// A network whose interfaces a test or the headless player sets. It starts supported, with one
// active interface "wlan0". Every setting is a change: it notifies the listeners on a later
// turn of the event loop.
#include <vector>

#include "runtime/services/guarded_loop.h"
#include "runtime/services/network.h"
#include "runtime/services/network_listeners.h"

namespace rt {

class FakeNetwork : public NetworkService {
 public:
  explicit FakeNetwork(EventLoop& loop) : work_(loop) {}

  void setSupported(bool on);
  void setInterfaces(std::vector<NetworkInterface> list);
  // One interface "wlan0", active or not.
  void setOnline(bool on);

  bool listingSupported() const override { return supported_; }
  // Empty while listing is not supported.
  std::vector<NetworkInterface> interfaces() const override;
  void addChangeListener(const std::string& key, std::function<void()> fn) override;
  void removeChangeListener(const std::string& key) override;
  size_t listenerCount() const { return listeners_.size(); }

 private:
  GuardedLoop work_;
  NetworkListeners listeners_;
  bool supported_ = true;
  std::vector<NetworkInterface> interfaces_{{"wlan0", true}};
};

}  // namespace rt
