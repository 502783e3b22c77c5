#pragma once
// The device's network interfaces and their changes.
#include <functional>
#include <string>
#include <vector>

namespace rt {

struct NetworkInterface {
  std::string name;
  bool active = false;
};

class NetworkService {
 public:
  virtual ~NetworkService() = default;
  // Whether this platform can list its network interfaces at all.
  virtual bool listingSupported() const = 0;
  // Interfaces in the system's order; loopback interfaces are never listed.
  virtual std::vector<NetworkInterface> interfaces() const = 0;
  // Change listeners are called on a later turn of the event loop after a change; adding the
  // same key twice has no effect.
  virtual void addChangeListener(const std::string& key, std::function<void()> fn) = 0;
  virtual void removeChangeListener(const std::string& key) = 0;
};

}  // namespace rt
