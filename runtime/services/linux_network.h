#pragma once
// The machine's network interfaces: listed with getifaddrs, and watched for changes through a
// routing netlink socket (link and address groups) that the event loop polls at a short
// interval; nothing blocks and no thread is started. Each poll that finds change messages
// makes one change notification, delivered on a later turn.
//
// If the socket cannot be opened the list still works; that is reported once and no change
// events come. The first listing that finds no active interface can be told to whoever started
// the game (the desktop game says at its terminal why it waits).
#include <vector>

#include "runtime/services/guarded_loop.h"
#include "runtime/services/network.h"
#include "runtime/services/network_listeners.h"
#include "runtime/services/report_once.h"

namespace rt {

class LinuxNetwork : public NetworkService {
 public:
  static constexpr double kPollMs = 200;

  // `whenNothingIsUp` is called once, at the first listing that finds no active interface.
  explicit LinuxNetwork(EventLoop& loop, std::function<void()> whenNothingIsUp = {});
  ~LinuxNetwork() override;
  LinuxNetwork(const LinuxNetwork&) = delete;
  LinuxNetwork& operator=(const LinuxNetwork&) = delete;

  bool listingSupported() const override { return true; }
  // Each interface once, in the system's order; active = up and running.
  std::vector<NetworkInterface> interfaces() const override;
  void addChangeListener(const std::string& key, std::function<void()> fn) override;
  void removeChangeListener(const std::string& key) override;

  // Whether changes are watched (the netlink socket is open).
  bool watching() const { return fd_ >= 0; }

 private:
  void startWatching();
  void stopWatching();
  void poll();
  std::vector<NetworkInterface> list() const;

  GuardedLoop work_;
  NetworkListeners listeners_;
  int fd_ = -1;
  EventLoop::TimerId pollTimer_ = 0;
  std::vector<char> buffer_;
  mutable ReportOnce report_;
  mutable std::function<void()> whenNothingIsUp_;
};

}  // namespace rt
