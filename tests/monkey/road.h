#pragma once
// Level 1's whole road (the script of its full play), as inputs the monkey can follow for a
// while from the screen it stands on.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "runtime/script/script.h"

namespace escape::monkey {

class Road {
 public:
  // Reads the script; its checks (expect, echo, dump, trace) are left out.
  static std::optional<Road> load(const std::filesystem::path& script, std::string& error);

  size_t size() const { return steps_.size(); }
  const rt::script::Command& step(size_t i) const { return steps_[i]; }
  // The step that leads on from a screen ("a2" to "a4") or from level 1's start page
  // ("StartPage"); nullopt for any other place, where the road goes on from where it was.
  std::optional<size_t> entry(const std::string& place) const;

 private:
  std::vector<rt::script::Command> steps_;
};

}  // namespace escape::monkey
