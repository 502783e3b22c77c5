#pragma once
// For playing without a network: listing is supported and shows one interface "forced0" in
// the given state, which never changes, so no change event ever comes.
#include "runtime/services/network.h"

namespace rt {

class ForcedNetwork : public NetworkService {
 public:
  explicit ForcedNetwork(bool online) : online_(online) {}

  bool listingSupported() const override { return true; }
  std::vector<NetworkInterface> interfaces() const override { return {{"forced0", online_}}; }
  void addChangeListener(const std::string&, std::function<void()>) override {}
  void removeChangeListener(const std::string&) override {}

 private:
  bool online_;
};

}  // namespace rt
