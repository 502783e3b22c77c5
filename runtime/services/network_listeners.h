#pragma once
// The network-change listeners of a network service, by key, in the order they were added.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/services/guarded_loop.h"

namespace rt {

class NetworkListeners {
 public:
  // Adding a key that is already there has no effect.
  void add(const std::string& key, std::function<void()> fn);
  void remove(const std::string& key);
  size_t size() const { return listeners_.size(); }

  // Calls every listener on a later turn of the loop. A listener removed by an earlier one in
  // that turn is not called.
  void notifyLater(GuardedLoop& work);

 private:
  void notifyNow();

  std::vector<std::pair<std::string, std::function<void()>>> listeners_;
};

}  // namespace rt
