#pragma once
// Collects the debug output written while it lives, so a test can check what was reported; the
// sink it replaced comes back when it ends, also when an assertion ends the test early.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/debug.h"

namespace rt::testing {

class DebugCapture {
 public:
  // Keeps the last `keep` lines (all of them by default).
  explicit DebugCapture(size_t keep = std::numeric_limits<size_t>::max())
      : keep_(keep), previous_(Debug::setSink([this](std::string_view line) { add(line); })) {}
  ~DebugCapture() { Debug::setSink(std::move(previous_)); }
  DebugCapture(const DebugCapture&) = delete;
  DebugCapture& operator=(const DebugCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool empty() const { return lines_.empty(); }
  void clear() { lines_.clear(); }
  // How many lines hold `part`.
  size_t count(std::string_view part) const {
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(),
                                             [&](const std::string& l) { return l.find(part) != std::string::npos; }));
  }

 private:
  void add(std::string_view line) {
    if (keep_ == 0) return;
    if (lines_.size() == keep_) lines_.erase(lines_.begin());
    lines_.emplace_back(line);
  }

  size_t keep_;
  std::vector<std::string> lines_;
  Debug::Sink previous_;
};

}  // namespace rt::testing
