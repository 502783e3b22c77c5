#pragma once
// A problem that would repeat on every call (a missing sound played on every tap, a network
// check at every room entry) is written to the debug output the first time only, by key.
#include <set>
#include <string>
#include <string_view>

#include "runtime/core/debug.h"

namespace rt {

class ReportOnce {
 public:
  // Logs `line` unless something was reported under `key` before; returns whether it logged.
  bool operator()(const std::string& key, std::string_view line) {
    if (!reported_.insert(key).second) return false;
    Debug::log(line);
    return true;
  }

 private:
  std::set<std::string> reported_;
};

}  // namespace rt
