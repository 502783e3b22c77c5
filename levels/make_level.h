#pragma once
// The level objects of the game's three levels, which the app shell makes on the game screen.
#include <memory>

#include "engine/level_engine.h"

namespace escape {

// A new level object of level 1, 2 or 3 around its level clip, with `host` as its app shell;
// null for any other level number.
std::shared_ptr<LevelEngine> makeLevel(int level, LevelHost& host, rt::Platform& platform, rt::ClipRef levelClip);

}  // namespace escape
