// The lifecycle's listeners: a listener may replace or clear itself while it runs, as the app
// shell's invocation listener does, and the call still ends on a living callable.
#include "runtime/services/lifecycle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/core/event_loop.h"

namespace rt {
namespace {

TEST(LifecycleTest, AListenerThatClearsOrReplacesItselfFinishesOnItsOwnCaptures) {
  EventLoop loop;
  Lifecycle lifecycle{loop};
  // The captures live on the heap, so that under AddressSanitizer a use after the callable's
  // destruction is reported.
  auto seen = std::make_shared<std::string>();
  lifecycle.onInvoke = [&lifecycle, seen, name = std::string(64, 'i')] {
    lifecycle.onInvoke = nullptr;
    *seen += name;
  };
  lifecycle.onDeactivate = [&lifecycle, seen, name = std::string(64, 'd')] {
    lifecycle.onDeactivate = [seen] { *seen += "second"; };
    *seen += name;
  };
  lifecycle.onKey = [&lifecycle, seen, name = std::string(64, 'k')](KeyPress& key) {
    lifecycle.onKey = nullptr;
    key.preventDefault();
    *seen += name;
  };

  lifecycle.deliverInvoke();
  lifecycle.deliverInvoke();  // cleared: nothing runs
  lifecycle.deliverDeactivate();
  lifecycle.deliverDeactivate();  // the replacement runs
  EXPECT_TRUE(lifecycle.deliverKey(DeviceKey::Back));
  EXPECT_FALSE(lifecycle.deliverKey(DeviceKey::Back));

  EXPECT_EQ(*seen, std::string(64, 'i') + std::string(64, 'd') + "second" + std::string(64, 'k'));
}

}  // namespace
}  // namespace rt
