#pragma once
// A level's whole road (the script of its full play), as inputs the monkey can follow for a
// while from the screen it stands on.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "runtime/script/script.h"

namespace escape::monkey {

class Road {
 public:
  // Reads the script of level `level`; its checks (expect, a tap that must be refused, echo, dump,
  // trace) are left out.
  static std::optional<Road> load(const std::filesystem::path& script, int level, std::string& error);

  int level() const { return level_; }
  std::string levelPath() const { return "StartGameMc/MainGameMc" + std::to_string(level_); }
  size_t size() const { return steps_.size(); }
  const rt::script::Command& step(size_t i) const { return steps_[i]; }
  // The step that leads on from a screen ("a2" to "a4") or from the level's start page
  // ("StartPage"); nullopt for any other place, where the road goes on from where it was.
  std::optional<size_t> entry(const std::string& place) const;

 private:
  int level_ = 1;
  std::vector<rt::script::Command> steps_;
};

}  // namespace escape::monkey
