#include "levels/level1/level1.h"

namespace escape {

void Level1::ZOOM_SHOTS_FUN(int) {}

void Level1::IN_WIN_FUN(int window) { Z_IN_WIN_CLIP.gotoAndStop("a" + std::to_string(window)); }

}  // namespace escape
