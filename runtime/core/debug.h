#pragma once
// The runtime's debug output: traces and reports meant for developers, never for the player.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Debug {
 public:
  using Sink = std::function<void(std::string_view)>;

  // Writes one line to the debug output (standard error unless a sink is set).
  static void log(std::string_view line);
  static void setSink(Sink sink);

  // Trace lines (hooks run, taps delivered, timers fired) are written only while tracing is on.
  static void setTracing(bool on);
  static bool tracing();
  static void trace(std::string_view category, std::string_view what);

  // Code addressed art that does not exist (a missing child, an unknown label). Always logged;
  // in strict mode also kept, so that a test can fail on it.
  static void artFault(std::string_view what);
  static void setStrict(bool on);
  static std::vector<std::string> takeArtFaults();
};

}  // namespace rt
