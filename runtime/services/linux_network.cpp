/*
 * Turns kernel messages about links and addresses into change notifications, and lists the
 * interfaces on demand. The constructor opens the socket and starts an interval timer; each poll
 * drains waiting datagrams and queues at most one notification for the listeners. Listing does not
 * depend on the socket, so it goes on working after watching has stopped. An open descriptor is
 * what marks watching as active, and stopWatching resets it together with the timer.
 */
#include "runtime/services/linux_network.h"

#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace rt {
namespace {
constexpr size_t kBufferBytes = 32 * 1024;
// Bounds the work of one poll when messages keep coming; the rest waits for the next poll.
constexpr int kMaxDatagramsPerPoll = 64;

std::string errorText(int error) { return std::strerror(error); }

// Whether a datagram from the kernel carries a link or address change.
bool holdsChange(const char* data, ssize_t size) {
  // One datagram can hold several messages. NLMSG_NEXT lowers `left` as it advances, and NLMSG_OK
  // ends the walk when no complete message remains.
  int left = static_cast<int>(size);
  for (auto* h = reinterpret_cast<const nlmsghdr*>(data); NLMSG_OK(h, left); h = NLMSG_NEXT(h, left)) {
    switch (h->nlmsg_type) {
      case RTM_NEWLINK:
      case RTM_DELLINK:
      case RTM_NEWADDR:
      case RTM_DELADDR:
        return true;
      default:
        break;
    }
  }
  return false;
}

// Opens a non-blocking routing netlink socket that hears of link and address changes into
// `fd`. Returns what failed (errno tells why), or null.
const char* openChangeSocket(int& fd) {
  fd = socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
  if (fd < 0) return "opening the netlink socket";
  sockaddr_nl addr{};
  addr.nl_family = AF_NETLINK;
  addr.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
  if (bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    // The descriptor is still open here; the caller closes it through stopWatching.
    return "binding the netlink socket to the link and address groups";
  }
  return nullptr;
}
}  // namespace

LinuxNetwork::LinuxNetwork(EventLoop& loop, std::function<void()> whenNothingIsUp)
    : work_(loop), buffer_(kBufferBytes), whenNothingIsUp_(std::move(whenNothingIsUp)) {
  startWatching();
}

LinuxNetwork::~LinuxNetwork() { stopWatching(); }

void LinuxNetwork::startWatching() {
  if (const char* failed = openChangeSocket(fd_)) {
    // Saved first, because the close in stopWatching may overwrite errno.
    const int error = errno;
    stopWatching();
    report_("watch", "network: cannot watch for network changes (" + std::string(failed) + ": " + errorText(error) +
                         "); the interface list still works, but no change events will come");
    return;
  }
  pollTimer_ = work_.every(kPollMs, "network: poll for changes", [this] { poll(); });
}

// Also cleans up a start that failed halfway, and may run inside poll. The descriptor becomes -1
// afterwards, so a second call cannot close a number that has since been reused.
void LinuxNetwork::stopWatching() {
  work_.cancel(pollTimer_);
  pollTimer_ = 0;
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

void LinuxNetwork::poll() {
  bool changed = false;
  // With 150 datagrams waiting, three polls read 64, 64 and 22, and each poll that finds a change
  // notifies separately. An interrupted read also uses up one of the 64 tries.
  for (int i = 0; i < kMaxDatagramsPerPoll && fd_ >= 0; ++i) {
    sockaddr_nl from{};
    socklen_t fromSize = sizeof from;
    const ssize_t n =
        recvfrom(fd_, buffer_.data(), buffer_.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &fromSize);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) break;
      if (errno == ENOBUFS) {  // the kernel dropped messages: something changed
        changed = true;
        continue;
      }
      report_("read", "network: reading network changes failed (netlink: " + errorText(errno) +
                          "); no further change events will come");
      stopWatching();
      break;
    }
    if (from.nl_pid != 0) continue;  // only the kernel tells of changes
    // Once a change is found, later datagrams are still read to empty the queue but no longer
    // parsed.
    changed = changed || holdsChange(buffer_.data(), n);
  }
  if (changed) listeners_.notifyLater(work_);
}

std::vector<NetworkInterface> LinuxNetwork::interfaces() const {
  std::vector<NetworkInterface> found = list();
  // An empty list counts as nothing active, so a failed listing triggers the callback too.
  if (whenNothingIsUp_ && std::none_of(found.begin(), found.end(), [](const NetworkInterface& i) { return i.active; })) {
    // The member is emptied before the call, so a callback that lists the interfaces again does
    // not call itself.
    std::exchange(whenNothingIsUp_, nullptr)();
  }
  return found;
}

std::vector<NetworkInterface> LinuxNetwork::list() const {
  ifaddrs* raw = nullptr;
  if (getifaddrs(&raw) != 0) {
    report_("list", "network: cannot list the network interfaces (getifaddrs: " + errorText(errno) + ")");
    return {};
  }
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(raw, freeifaddrs);
  std::vector<NetworkInterface> out;
  for (const ifaddrs* a = list.get(); a != nullptr; a = a->ifa_next) {
    if (a->ifa_name == nullptr || (a->ifa_flags & IFF_LOOPBACK) != 0) continue;
    const std::string name = a->ifa_name;
    // getifaddrs gives an entry per address, so an interface with an IPv4 and an IPv6 address
    // appears repeatedly; the first entry decides its state.
    if (std::any_of(out.begin(), out.end(), [&](const NetworkInterface& i) { return i.name == name; })) continue;
    out.push_back({name, (a->ifa_flags & IFF_UP) != 0 && (a->ifa_flags & IFF_RUNNING) != 0});
  }
  return out;
}

void LinuxNetwork::addChangeListener(const std::string& key, std::function<void()> fn) {
  listeners_.add(key, std::move(fn));
}

void LinuxNetwork::removeChangeListener(const std::string& key) { listeners_.remove(key); }

}  // namespace rt
