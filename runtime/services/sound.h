#pragma once
// Library sounds by name: played once or looped, and all stopped together.
#include <string>

namespace rt {

class SoundService {
 public:
  virtual ~SoundService() = default;
  // Creates the library sound of that name and plays it `times` times in a row (1 = once; the
  // music is played 2147483647 times). An unknown name is reported in the debug output.
  virtual void play(const std::string& name, int times) = 0;
  virtual void stopAll() = 0;
  virtual bool playing(const std::string& name) const = 0;
};

}  // namespace rt
