#pragma once
// Runs part of a test in a forked child, so that it may change what belongs to the whole
// process (its network namespace, its limits) without touching the test process. The child
// reports through the text it returns; assertions belong in the parent.
#include <functional>
#include <string>
#include <vector>

namespace rt::testing {

struct ChildResult {
  bool exitedCleanly = false;
  std::string report;
};

ChildResult runInChild(const std::function<std::string()>& body);

// Runs a program with these arguments (no shell), its output discarded; returns its exit
// status, or -1 when it could not be run.
int runProgram(const std::vector<std::string>& argv);

}  // namespace rt::testing
