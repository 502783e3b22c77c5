/*
 * Connects hotspots and close-up windows to their step clips. A hotspot's a1 hook draws the room
 * view from the flags in HIT_ARR, and its a2 hook opens the zoom view and hooks the step clip
 * inside it. Windows have no room view, so openWindow hooks their content directly. Progress made
 * in a step clip shows in the room once a1 runs again.
 */
#include "levels/kinds/zone.h"

namespace escape::kinds {

namespace {

// Looks at piece 1 alone, so an item is hidden here as soon as that piece is taken.
void hideTaken(const LevelEngine& level, rt::ClipRef holder, const std::vector<Item>& items) {
  for (Item i : items) {
    if (level.OBJECTTAKE_ARR.get(i.id).get(1) == 1) holder.child(art::looseItem(i.id)).setVisible(false);
  }
}

}  // namespace

std::string zoneName(int room, int hotspot) { return "Z_" + std::to_string(hotspot) + "_CLIP" + std::to_string(room); }

std::optional<Value> ZoneFields::field(const std::string& name) const {
  for (const auto& [where, clip] : zones_) {
    // A known zone whose clip is gone yields an empty Value, while an unknown name yields nullopt.
    if (name == zoneName(where.first, where.second)) return clip.alive() ? Value(clip.path()) : Value();
  }
  return std::nullopt;
}

void showRoomView(LevelEngine& level, int room, rt::ClipRef hotspot, const HotspotRow& row) {
  hotspot.gotoAndStop("a1");
  const StepClipRow& clip = row.clip;
  if (clip.pickUpSpot()) return hideTaken(level, hotspot, clip.rewards);
  if (clip.clueView()) return;
  const std::vector<Flag> flags = row.stateFlags.empty() ? clip.progressFlags() : row.stateFlags;
  int done = 0;
  // The highest set flag decides, even if earlier ones are unset: with flags 0, 1, 0 done becomes
  // 2 and the state clip stops on a3. An empty list leaves done at 0, shows a1 and still counts as
  // complete below.
  for (int s = static_cast<int>(flags.size()); s >= 1 && done == 0; --s) {
    if (isSet(level, flags[static_cast<size_t>(s - 1)])) done = s;
  }
  rt::ClipRef state = hotspot.child(art::roomState(row.hotspot));
  state.gotoAndStop(art::label(done + 1));
  if (done < static_cast<int>(flags.size())) return;
  hideTaken(level, state, clip.rewards);
  if (!row.roomViewOffers.empty()) {
    level.EnabledFunc();
    level.SINGLE_OBJECT_PROC_FUN(state, ids(row.roomViewOffers));
  }
  if (row.unlockOnView.hotspot != 0) unlockOnce(level, room, row.unlockOnView);
}

rt::ClipRef bindZone(const LevelScripts& scripts, int room, const HotspotRow& row) {
  LevelEngine& level = scripts.level;
  const std::string zone = zoneName(room, row.hotspot);
  rt::ClipRef h = level.hotspot(room, row.hotspot);
  // Both hooks hold the row by reference, so it has to outlive them.
  level.hook(h, "a1", zone + "_FUN_1", [&level, room, h, &row] { showRoomView(level, room, h, row); });
  level.hook(h, "a2", zone + "_FUN_2", [&scripts, room, h, &row, zone]() mutable {
    h.gotoAndStop("a2");
    StepClipPlace place{h.child(art::stepClip(row.hotspot)),
                        h,
                        room,
                        row.hotspot,
                        zone + "_SUB_FUN_",
                        zone + "_CLICK",
                        false};
    hookStepClip(scripts, place, row.clip);
  });
  return h;
}

void unlockOnce(LevelEngine& level, int room, const Unlock& unlock) {
  if (isSet(level, unlock.onceFlag)) return;
  // The once-flag is set before the unlock, so later visits return early and leave COMPLETE_ARR
  // alone. Without a room table the entry is still cleared, but ZOOM_CALL_FUN is not run.
  level.HIT_ARR[unlock.onceFlag.n] = 1;
  level.COMPLETE_ARR[room][unlock.hotspot] = 0;
  const RoomTable* r = level.tables().room(room);
  if (r) level.ZOOM_CALL_FUN(room, 1, r->zoomable);
}

void openWindow(const LevelScripts& scripts, const WindowRow& row) {
  LevelEngine& level = scripts.level;
  const int k = row.window;
  // The window goes to its own label first, since the content clip is looked up as its child right
  // after.
  level.Z_IN_WIN_CLIP.gotoAndStop(art::label(k));
  StepClipPlace place{level.Z_IN_WIN_CLIP.child(art::windowContent(k)),
                      {},
                      0,
                      0,
                      "IN_WIN_" + std::to_string(k) + "_FUN_",
                      row.click,
                      scripts.windowTapSetsFlag};
  hookStepClip(scripts, place, row.content);
}

}  // namespace escape::kinds
