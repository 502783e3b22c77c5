// The fields of a level object that the headless player reads with `level NAME`: every key of
// the level record, the state that is not in the record, and the fields of the level's scripts.
#include "engine/level_engine.h"
#include "engine/named_fields.h"

namespace escape {

std::optional<Value> LevelEngine::field(const std::string& name) const {
  if (auto v = encodeKey(tables_, name)) return v;
  using L = LevelEngine;
  static const NamedField<L> fields[] = {
      {"HIT_ID", plainField<&L::HIT_ID>},
      {"HIT_PARENT_CLIP", clipField<&L::HIT_PARENT_CLIP>},
      {"TEMP_HIT_PARENT_CLIP", clipField<&L::TEMP_HIT_PARENT_CLIP>},
      {"GME_CLIP", clipField<&L::GME_CLIP>},
      {"DOWN_CLIP", clipField<&L::DOWN_CLIP>},
      {"DUMMY_CLIP", clipField<&L::DUMMY_CLIP>},
      {"BTN_CLIP", clipField<&L::BTN_CLIP>},
      {"GME_IN_WIN_NUM", plainField<&L::GME_IN_WIN_NUM>},
      {"bg_mut", plainField<&L::bg_mut>},
      {"ef_mut", plainField<&L::ef_mut>},
      {"hasWifi", plainField<&L::hasWifi>},
      {"timers", [](const L& l) -> Value { return l.platform_.runtime.loop.active(l.gid) || l.platform_.runtime.loop.active(l.tInt); }},
      {"dropped", plainField<&L::dropped_>},
  };
  if (auto v = readNamed(fields, *this, name)) return v;
  return levelField(name);
}

}  // namespace escape
