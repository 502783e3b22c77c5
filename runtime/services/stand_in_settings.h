#pragma once
// What both advertising stand-ins let a test or a front end set: whether the service exists
// here at all, how long a load takes, and how a shown advertisement closes.
#include <algorithm>
#include <optional>

namespace rt {

class StandInSettings {
 public:
  static constexpr double kDefaultLatencyMs = 300;
  static constexpr double kMinLatencyMs = 1;

  // Switched off, every call does nothing and no event comes, also of what was under way.
  void setSupported(bool on) { supported_ = on; }
  // Applies to the requests made after it. At least kMinLatencyMs: a game that asks again at
  // once after each failure must not hold the loop at one instant for ever.
  void setLatency(double ms) { latencyMs_ = std::max(kMinLatencyMs, ms); }
  // A shown advertisement closes by itself after `ms`; empty: only by its close button.
  void setCloseAfter(std::optional<double> ms) { closeAfterMs_ = ms; }

 protected:
  explicit StandInSettings(double closeAfterMs) : closeAfterMs_(closeAfterMs) {}

  bool supported_ = true;
  double latencyMs_ = kDefaultLatencyMs;
  std::optional<double> closeAfterMs_;
};

}  // namespace rt
