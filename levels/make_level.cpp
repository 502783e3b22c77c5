/*
 * Picks the level class for a level number and passes the host, platform and clip on to its
 * constructor.
 */
#include "levels/make_level.h"

#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"

namespace escape {

std::shared_ptr<LevelEngine> makeLevel(int level, LevelHost& host, rt::Platform& platform, rt::ClipRef levelClip) {
  switch (level) {
    case 1: return std::make_shared<Level1>(host, platform, levelClip);
    case 2: return std::make_shared<Level2>(host, platform, levelClip);
    case 3: return std::make_shared<Level3>(host, platform, levelClip);
  }
  // Numbers such as 0 or 4 match no case and end here, so callers must check the pointer.
  return nullptr;
}

}  // namespace escape
