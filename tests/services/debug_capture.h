#pragma once
// Collects the debug output written while it lives, so a test can check what was reported.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/debug.h"

namespace rt::testing {

class DebugCapture {
 public:
  DebugCapture() {
    Debug::setSink([this](std::string_view line) { lines_.emplace_back(line); });
  }
  ~DebugCapture() { Debug::setSink(nullptr); }
  DebugCapture(const DebugCapture&) = delete;
  DebugCapture& operator=(const DebugCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // How many lines hold `part`.
  size_t count(std::string_view part) const {
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(),
                                             [&](const std::string& l) { return l.find(part) != std::string::npos; }));
  }

 private:
  std::vector<std::string> lines_;
};

}  // namespace rt::testing
