// The level objects the app shell creates on the game screen.
#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"

namespace escape {

std::shared_ptr<LevelEngine> makeLevel(int level, MainClass& main, rt::Platform& platform, rt::ClipRef levelClip) {
  switch (level) {
    case 1: return std::make_shared<Level1>(main, platform, levelClip);
    case 2: return std::make_shared<Level2>(main, platform, levelClip);
    case 3: return std::make_shared<Level3>(main, platform, levelClip);
  }
  return nullptr;
}

}  // namespace escape
