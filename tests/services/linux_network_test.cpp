// The machine's real network service: its list against the system's own interface index, and
// change events from a test interface brought up and down in a network namespace of its own
// (in a child process, so the test process's network is never touched).
#include "runtime/services/linux_network.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "child_process.h"
#include "debug_capture.h"

namespace rt {
namespace {

constexpr int kLoopbackLinkType = 772;  // the kernel's link type of a loopback device

bool isLoopback(const std::string& name) {
  std::ifstream type("/sys/class/net/" + name + "/type");
  int value = 0;
  if (type >> value) return value == kLoopbackLinkType;
  return name == "lo";
}

// The system's interfaces by index, loopback left out.
std::vector<std::string> systemInterfaces() {
  std::vector<std::string> names;
  if (struct if_nameindex* all = if_nameindex()) {
    for (struct if_nameindex* i = all; i->if_index != 0; ++i) {
      if (!isLoopback(i->if_name)) names.push_back(i->if_name);
    }
    if_freenameindex(all);
  }
  return names;
}

std::vector<std::string> names(const std::vector<NetworkInterface>& list) {
  std::vector<std::string> out;
  for (const NetworkInterface& i : list) out.push_back(i.name);
  return out;
}

std::optional<bool> activeState(const LinuxNetwork& net, const std::string& name) {
  for (const NetworkInterface& i : net.interfaces()) {
    if (i.name == name) return i.active;
  }
  return std::nullopt;
}

using Fields = std::map<std::string, std::string>;

Fields parseReport(const std::string& report) {
  Fields fields;
  std::istringstream in(report);
  std::string word;
  while (in >> word) {
    const size_t eq = word.find('=');
    if (eq != std::string::npos) fields[word.substr(0, eq)] = word.substr(eq + 1);
  }
  return fields;
}

struct Report {
  std::string text;
  Fields fields;
};

// Runs `body` in a child and gives what it reported; leaves `out` empty when the child skipped
// (the test is then marked skipped with the child's reason) or did not finish (a failure).
void runReported(const std::function<std::string()>& body, std::optional<Report>& out) {
  const testing::ChildResult child = testing::runInChild(body);
  ASSERT_TRUE(child.exitedCleanly) << "the child did not finish: " << child.report;
  if (child.report.rfind("skip: ", 0) == 0) GTEST_SKIP() << child.report.substr(6);
  out = Report{child.report, parseReport(child.report)};
}

bool ip(const std::vector<std::string>& args) {
  std::vector<std::string> argv{"ip"};
  argv.insert(argv.end(), args.begin(), args.end());
  for (const char* program : {"ip", "/usr/sbin/ip", "/sbin/ip"}) {
    argv[0] = program;
    const int status = testing::runProgram(argv);
    if (status != -1) return status == 0;
  }
  return false;
}

TEST(LinuxNetworkTest, ListsEachInterfaceOfThisMachineOnceInTheSystemsOrderWithoutLoopback) {
  if (systemInterfaces().empty()) GTEST_SKIP() << "this machine has no network interface but loopback";
  EventLoop loop;
  LinuxNetwork net(loop);
  const std::vector<std::string> listed = names(net.interfaces());
  EXPECT_FALSE(listed.empty());
  EXPECT_EQ(listed, systemInterfaces());
  for (const std::string& name : listed) EXPECT_FALSE(isLoopback(name)) << name;
  EXPECT_TRUE(net.watching());
}

// Runs in a child inside a network namespace of its own: creates a test interface, brings it
// up and down, and reports what the service saw after each step.
std::string watchATestInterface() {
  if (unshare(CLONE_NEWNET) != 0) {
    return std::string("skip: cannot make a network namespace of its own here: ") + std::strerror(errno);
  }
  EventLoop loop;
  LinuxNetwork net(loop);
  if (!net.watching()) return "skip: no netlink socket in the new network namespace";
  int changes = 0;
  net.addChangeListener("test", [&] { ++changes; });
  // One poll of the service: what the kernel announced so far is one batch.
  auto onePoll = [&] {
    const int before = changes;
    loop.runFor(LinuxNetwork::kPollMs);
    return changes - before;
  };
  // The running state can follow a link's up a little later, from the kernel's own work
  // queue; wait for it, a bounded while (this waits for the kernel and measures nothing).
  auto waitForActive = [&](bool wanted) {
    for (int i = 0; i < 500 && activeState(net, "escape0") != wanted; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return activeState(net, "escape0") == wanted;
  };

  std::string kind = "dummy";
  std::vector<std::string> up{"link", "set", "escape0", "up"};
  if (!ip({"link", "add", "escape0", "type", "dummy"})) {
    kind = "veth";
    if (!ip({"link", "add", "escape0", "type", "veth", "peer", "name", "escape1"}) ||
        !ip({"link", "set", "escape1", "up"})) {
      return "skip: cannot create a dummy or veth interface with ip link here";
    }
  }
  std::ostringstream report;
  report << "kind=" << kind << " changes_on_add=" << onePoll();
  report << " listed=" << activeState(net, "escape0").has_value()
         << " active_at_start=" << activeState(net, "escape0").value_or(true);
  const bool upDone = ip(up);
  report << " up=" << upDone << " changes_on_up=" << onePoll() << " active_after_up=" << waitForActive(true);
  onePoll();  // the state that followed
  const bool downDone = ip({"link", "set", "escape0", "down"});
  report << " down=" << downDone << " changes_on_down=" << onePoll() << " inactive_after_down=" << waitForActive(false);
  report << " loopback_listed=" << activeState(net, "lo").has_value();
  return report.str();
}

TEST(LinuxNetworkTest, ATestInterfaceGoingUpAndDownMakesOneChangeNotificationPerPoll) {
  std::optional<Report> report;
  runReported(watchATestInterface, report);
  if (!report) return;
  report->fields.erase("kind");  // whichever kind of test interface this machine can make
  // Several messages in one poll make one notification.
  EXPECT_EQ(report->fields, (Fields{{"changes_on_add", "1"},
                                    {"listed", "1"},
                                    {"active_at_start", "0"},
                                    {"up", "1"},
                                    {"changes_on_up", "1"},
                                    {"active_after_up", "1"},
                                    {"down", "1"},
                                    {"changes_on_down", "1"},
                                    {"inactive_after_down", "1"},
                                    {"loopback_listed", "0"}}))
      << report->text;
}

// Runs in a child inside a network namespace of its own, which holds only its loopback device:
// the service lists nothing and says so once, however often it is asked.
std::string listWithNothingUp() {
  if (unshare(CLONE_NEWNET) != 0) {
    return std::string("skip: cannot make a network namespace of its own here: ") + std::strerror(errno);
  }
  EventLoop loop;
  int told = 0;
  LinuxNetwork net(loop, [&] { ++told; });
  size_t listed = 0;
  for (int i = 0; i < 3; ++i) listed += net.interfaces().size();
  std::ostringstream report;
  report << "listed=" << listed << " told=" << told;
  return report.str();
}

TEST(LinuxNetworkTest, TheFirstListingWithNothingUpIsToldOnce) {
  std::optional<Report> report;
  runReported(listWithNothingUp, report);
  if (!report) return;
  EXPECT_EQ(report->fields, (Fields{{"listed", "0"}, {"told", "1"}})) << report->text;
}

TEST(LinuxNetworkTest, AMachineWithAnInterfaceUpIsNotToldOfNone) {
  EventLoop loop;
  int told = 0;
  LinuxNetwork net(loop, [&] { ++told; });
  const std::vector<NetworkInterface> listed = net.interfaces();
  if (std::none_of(listed.begin(), listed.end(), [](const NetworkInterface& i) { return i.active; })) {
    GTEST_SKIP() << "no network interface is up on this machine";
  }
  net.interfaces();
  EXPECT_EQ(told, 0);
}

// Runs in a child: with no descriptor left for the netlink socket the service still lists,
// and says once that it cannot watch.
std::string listWithoutAWatch() {
  {
    // The sanitizers' runtime needs descriptors of its own when it first checks a type; let
    // it meet the service's types before the limit is lowered.
    EventLoop warmLoop;
    LinuxNetwork warm(warmLoop);
  }
  testing::DebugCapture debug;
  rlimit old{};
  getrlimit(RLIMIT_NOFILE, &old);
  const int probe = open("/dev/null", O_RDONLY);
  if (probe < 0) return "skip: cannot open /dev/null";
  close(probe);
  const rlimit tight{static_cast<rlim_t>(probe), old.rlim_max};  // the next descriptor is out of reach
  if (setrlimit(RLIMIT_NOFILE, &tight) != 0) return "skip: cannot lower the descriptor limit";
  EventLoop loop;
  LinuxNetwork net(loop);
  setrlimit(RLIMIT_NOFILE, &old);
  const size_t listed = net.interfaces().size();
  net.interfaces();
  loop.runFor(5 * LinuxNetwork::kPollMs);
  std::ostringstream report;
  report << "watching=" << net.watching() << " listed=" << listed << " reports=" << debug.lines().size()
         << " says_why=" << (debug.count("cannot watch for network changes") == 1);
  return report.str();
}

TEST(LinuxNetworkTest, WithoutAChangeSocketTheListStillWorksAndThatIsReportedOnce) {
  std::optional<Report> report;
  runReported(listWithoutAWatch, report);
  if (!report) return;
  EXPECT_EQ(report->fields, (Fields{{"watching", "0"},
                                    {"listed", std::to_string(systemInterfaces().size())},
                                    {"reports", "1"},
                                    {"says_why", "1"}}))
      << report->text;
}

}  // namespace
}  // namespace rt
