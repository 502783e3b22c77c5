// The network doubles: the settable network with its change listeners, and the forced one.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/services/fake_network.h"
#include "runtime/services/forced_network.h"

namespace rt {
namespace {

using States = std::vector<std::pair<std::string, bool>>;

// Keeps the list's order, so one comparison checks order, names and active states together.
States states(const std::vector<NetworkInterface>& list) {
  States out;
  for (const NetworkInterface& i : list) out.emplace_back(i.name, i.active);
  return out;
}

// Each recorded call carries the number of interfaces the listener saw when it ran, so a test can
// tell that a listener reads the new state: one interface gives "level:1".
class FakeNetworkTest : public ::testing::Test {
 protected:
  FakeNetworkTest() {
    net.addChangeListener("level", [this] { calls.push_back("level:" + std::to_string(net.interfaces().size())); });
  }
  // Declared before the network because the network is built on it; members are destroyed in
  // reverse, so the loop also outlives it.
  EventLoop loop;
  FakeNetwork net{loop};
  std::vector<std::string> calls;
};

TEST_F(FakeNetworkTest, StartsSupportedWithOneActiveInterface) {
  EXPECT_TRUE(net.listingSupported());
  EXPECT_EQ(states(net.interfaces()), (States{{"wlan0", true}}));
}

// The cases share one network and build on each other: "online again" is a change only because
// "offline" ran before it. The last two both give an empty list and differ only in
// listingSupported().
TEST_F(FakeNetworkTest, EverySettingNotifiesOnceOnALaterTurn) {
  struct Case {
    const char* what;
    std::function<void(FakeNetwork&)> set;
    bool supported;
    States seen;
  };
  const Case cases[] = {
      {"offline", [](FakeNetwork& n) { n.setOnline(false); }, true, {{"wlan0", false}}},
      {"online again", [](FakeNetwork& n) { n.setOnline(true); }, true, {{"wlan0", true}}},
      {"two interfaces",
       [](FakeNetwork& n) {
         n.setInterfaces({{"eth0", false}, {"wlan1", true}});
       },
       true,
       {{"eth0", false}, {"wlan1", true}}},
      {"no interfaces", [](FakeNetwork& n) { n.setInterfaces({}); }, true, {}},
      {"unsupported", [](FakeNetwork& n) { n.setSupported(false); }, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    calls.clear();
    c.set(net);
    EXPECT_TRUE(calls.empty());  // not inside the call
    // The new state can be read at once; only the notification waits for the loop.
    EXPECT_EQ(net.listingSupported(), c.supported);
    EXPECT_EQ(states(net.interfaces()), c.seen);
    // Zero time is enough, since the notification is due on the next turn and not after a delay.
    loop.runFor(0);
    EXPECT_EQ(calls.size(), 1u);
  }
}

TEST_F(FakeNetworkTest, AKeyIsListenedToOnceUntilRemoved) {
  net.addChangeListener("level", [this] { calls.push_back("second level listener"); });
  net.addChangeListener("shell", [this] { calls.push_back("shell"); });
  // Two keys, not three listeners: the second add under "level" neither replaced the fixture's
  // listener nor joined it, which is why "level:1" is what arrives below.
  EXPECT_EQ(net.listenerCount(), 2u);
  net.setOnline(false);
  loop.runFor(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"level:1", "shell"}));

  calls.clear();
  net.removeChangeListener("level");
  // Removing an unknown key leaves the other listeners in place.
  net.removeChangeListener("never added");
  net.setOnline(true);
  loop.runFor(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"shell"}));
}

TEST_F(FakeNetworkTest, AListenerRemovedDuringADeliveryIsNotCalledInIt) {
  net.removeChangeListener("level");
  net.addChangeListener("first", [this] {
    calls.push_back("first");
    // The listener removes itself while it is running, then one that is still waiting for its turn
    // in the same delivery.
    net.removeChangeListener("first");
    net.removeChangeListener("second");
  });
  net.addChangeListener("second", [this] { calls.push_back("second"); });
  net.setOnline(false);
  loop.runFor(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  EXPECT_EQ(net.listenerCount(), 0u);
}

TEST_F(FakeNetworkTest, ANotificationOfADestroyedNetworkIsDropped) {
  int calls = 0;
  auto gone = std::make_unique<FakeNetwork>(loop);
  gone->addChangeListener("level", [&] { ++calls; });
  gone->setOnline(false);
  // Destroyed after the notification was queued and before the loop ran it, so the queued work
  // must not reach into the dead network.
  gone.reset();
  loop.runFor(0);
  EXPECT_EQ(calls, 0);
}

TEST(ForcedNetworkTest, ShowsOneInterfaceInTheForcedStateAndNeverChanges) {
  for (bool online : {true, false}) {
    ForcedNetwork net(online);
    int calls = 0;
    net.addChangeListener("level", [&] { ++calls; });
    EXPECT_TRUE(net.listingSupported());
    EXPECT_EQ(states(net.interfaces()), (States{{"forced0", online}}));
    // Can be checked without running a loop, as this network is built without one.
    EXPECT_EQ(calls, 0);
  }
}

}  // namespace
}  // namespace rt
