/*
 * Turns level numbers 1 to 3 into references to the host's own members, so callers write through
 * them.
 */
#include "engine/level_host.h"

namespace escape {

std::shared_ptr<LevelEngine>& LevelHost::slot(int level) {
  static std::shared_ptr<LevelEngine> none;
  switch (level) {
    case 1: return Obj1;
    case 2: return Obj2;
    case 3: return Obj3;
  }
  // Other numbers share this spare, emptied of whatever an earlier caller stored.
  none.reset();
  return none;
}

bool& LevelHost::finishedFlag(int level) {
  static bool none;
  switch (level) {
    case 1: return GAME_LEVEL1_END;
    case 2: return GAME_LEVEL2_END;
    case 3: return GAME_LEVEL3_END;
  }
  none = false;
  return none;
}

// The pointer does not own the object: resetting the slot may destroy it.
LevelEngine* LevelHost::liveLevel() const {
  for (const auto* s : {&Obj1, &Obj2, &Obj3}) {
    if (*s) return s->get();
  }
  return nullptr;
}

}  // namespace escape
