#include "runtime/core/debug.h"

#include <iostream>

namespace rt {
namespace {
struct DebugState {
  Debug::Sink sink;
  bool tracing = false;
  bool strict = false;
  std::vector<std::string> faults;
};
DebugState& state() {
  static DebugState s;
  return s;
}
}  // namespace

void Debug::log(std::string_view line) {
  if (state().sink) {
    state().sink(line);
  } else {
    std::cerr << line << '\n';
  }
}

void Debug::setSink(Sink sink) { state().sink = std::move(sink); }
void Debug::setTracing(bool on) { state().tracing = on; }
bool Debug::tracing() { return state().tracing; }

void Debug::trace(std::string_view category, std::string_view what) {
  if (!state().tracing) return;
  std::string line = "trace ";
  line += category;
  line += ": ";
  line += what;
  log(line);
}

void Debug::artFault(std::string_view what) {
  std::string line = "art: ";
  line += what;
  log(line);
  if (state().strict) state().faults.emplace_back(what);
}

void Debug::setStrict(bool on) { state().strict = on; }

std::vector<std::string> Debug::takeArtFaults() {
  std::vector<std::string> out;
  out.swap(state().faults);
  return out;
}

}  // namespace rt
