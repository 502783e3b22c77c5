// Rooms, arrows, zoom views and the completion test.
#include "engine/art_names.h"
#include "engine/level_engine.h"

namespace escape {

namespace {
const char* const kArrows[4] = {"LeftBtn", "RightBtn", "UpBtn", "DownBtn"};
}

rt::ClipRef LevelEngine::roomPicture(int room) const {
  if (shown_.room != room || !shown_.picture.alive()) shown_ = {room, GAME_LEVEL.child(art::roomPicture(room)), {}};
  return shown_.picture;
}

rt::ClipRef LevelEngine::hotspot(int room, int i) const {
  const rt::ClipRef picture = roomPicture(room);
  std::vector<rt::ClipRef>& found = shown_.hotspots;
  const auto k = static_cast<size_t>(std::max(i, 0));
  if (found.size() <= k) found.resize(k + 1);
  if (!found[k].alive()) found[k] = picture.child(art::hotspot(i));
  return found[k];
}

rt::ClipRef LevelEngine::arrow(const char* name) const { return GAME_LEVEL.child(name); }

void LevelEngine::rebuildArrows() {
  ARROW_BTN_ARRAY.clear();
  for (const char* name : kArrows) ARROW_BTN_ARRAY.push_back(arrow(name));
}

void LevelEngine::FRAME_FUN(int j) {
  GAME_LEVEL.gotoAndStop(art::label(j));
  rebuildArrows();
  CFRAME = GAME_LEVEL.frame() - 1;
  NAVIGATION_FUN();
  const RoomTable* room = tables_.room(CFRAME);
  if (!room) return;
  rt::ClipRef picture = roomPicture(CFRAME);
  if (GME_TOPCOUNT > 0) {
    // A continue into a record saved with a zoom view open: the rest of the room is armed when
    // that zoom view closes.
    GME_CLIP = hotspot(CFRAME, GME_TOPCOUNT);
    ZOOM_RE_SET_FUN();
  } else {
    ZOOM_CALL_FUN(CFRAME, 1, room->zoomable);
  }
  if (!room->looseItems.empty()) SINGLE_OBJECT_PROC_FUN(picture, room->looseItems);
  ZOOM_SHOTS_FUN(CFRAME);
  HINT_HOME_FUN();
}

void LevelEngine::clearPendingUse() {
  HIT_ID = 0;
  HIT_PARENT_CLIP.reset();
  // A hit target parked under a close-up window belongs to the zoom view that is being left.
  TEMP_HIT_PARENT_CLIP.reset();
}

void LevelEngine::NAVIGATION_FUN() {
  clearPendingUse();
  const std::array<int, 4> shown = BTN_Array.get(CFRAME);
  for (int k = 0; k < 4; ++k) {
    rt::ClipRef a = k < static_cast<int>(ARROW_BTN_ARRAY.size()) ? ARROW_BTN_ARRAY[static_cast<size_t>(k)] : rt::ClipRef();
    if (shown[static_cast<size_t>(k)] == 1) {
      a.setVisible(true);
      a.setHandCursor(true);
      a.setValue("num", k);
      listen(a, "BTN_NAVIGATE_FUN", [this](rt::ClipRef arrow) { BTN_NAVIGATE_FUN(arrow); });
    } else {
      a.setHandCursor(false);
      a.setVisible(false);
    }
  }
}

void LevelEngine::BTN_NAVIGATE_FUN(rt::ClipRef arrowClip) {
  BTN_CLIP = arrowClip;
  const int k = arrowClip.intValue("num", -1);
  if (k < 0 || k > 3) return;
  const std::string target = Btn_Nav_Array.get(CFRAME)[static_cast<size_t>(k)];
  if (!target.empty()) GAME_LEVEL.gotoAndStop(target);
}

void LevelEngine::ZOOM_CALL_FUN(int room, int first, int last) {
  for (int i = first; i <= last; ++i) {
    rt::ClipRef h = hotspot(room, i);
    h.gotoAndStop(h.frame());
    h.setValue("num", i);
    h.setValue("ind", h.childIndex());
    ZOOM_CHECK_FUN(room, i);
    // Only the look: a locked spot (its completion flag set from the start) and a finished one
    // are both shut; the mark shows on the one whose completion row holds.
    if (rt::ClipRef mark = h.find(art::kDoneMark)) mark.setVisible(completionRowHolds(room, i));
    if (COMPLETE_ARR.get(room).get(i, 1) == 0) {
      h.setHandCursor(true);
      listen(h, "ZOOM_PRESS_FUN", [this](rt::ClipRef hot) { ZOOM_PRESS_FUN(hot); });
    } else {
      h.setHandCursor(false);
      h.removeTap("ZOOM_PRESS_FUN");
    }
  }
}

void LevelEngine::ZOOM_CHECK_FUN(int room, int hotspotNumber) {
  if (completionRowHolds(room, hotspotNumber)) COMPLETE_ARR[room][hotspotNumber] = 1;
}

// Every flag of the hotspot's completion row is 1 (an empty row never holds).
bool LevelEngine::completionRowHolds(int room, int hotspotNumber) const {
  const RoomTable* r = tables_.room(room);
  if (!r || hotspotNumber < 1 || hotspotNumber >= static_cast<int>(r->completion.size())) return false;
  const std::vector<FlagRef>& row = r->completion[static_cast<size_t>(hotspotNumber)];
  size_t set = 0;
  for (const FlagRef& f : row) {
    const int value = f.kind == FlagRef::Take ? OBJECTTAKE_ARR.get(f.n).get(1) : HIT_ARR.get(f.n);
    if (value == 1) ++set;
  }
  return set != 0 && set == row.size();
}

void LevelEngine::ZOOM_PRESS_FUN(rt::ClipRef h) {
  GME_CLIP = h;
  h.setHandCursor(false);
  h.removeTap("ZOOM_PRESS_FUN");
  h.gotoAndStop(2);
  GME_TOPCOUNT = h.intValue("num");
  GME_ID = h.intValue("ind");
  h.raiseToTop();
  BTN_VISIBLE_FUN();
}

void LevelEngine::BTN_VISIBLE_FUN() {
  rt::ClipRef down = arrow("DownBtn");
  down.setVisible(true);
  for (const char* name : {"RightBtn", "LeftBtn", "UpBtn"}) arrow(name).setVisible(false);
  down.setHandCursor(true);
  listen(down, "DownBtn_fun", [this](rt::ClipRef) { DownBtn_fun(); });
}

void LevelEngine::ZOOM_RE_SET_FUN() {
  GME_CLIP.setHandCursor(false);
  GME_CLIP.removeTap("ZOOM_PRESS_FUN");
  GME_CLIP.gotoAndStop(2);
  GME_CLIP.raiseToTop();
  BTN_VISIBLE_FUN();
}

// Back to the zoom view: the step clip's "a1" re-arms its opener.
void LevelEngine::closeInnerZoom() {
  DOWN_CLIP.gotoAndStop("a1");
  DOWN_CLIP.reset();
  clearPendingUse();
}

// The open zoom view's hotspot back at its place in the room picture, on its room view.
void LevelEngine::closeZoomView() {
  GME_CLIP.setChildIndex(GME_ID);
  GME_CLIP.gotoAndStop(1);
  GME_TOPCOUNT = 0;
  clearPendingUse();
  GME_ID = 0;
  GME_CLIP.reset();
}

void LevelEngine::DownBtn_fun() {
  if (DOWN_CLIP.alive()) return closeInnerZoom();
  if (!GME_CLIP.alive()) return;
  closeZoomView();
  arrow("DownBtn").setVisible(false);
  NAVIGATION_FUN();
  FRAME_FUN(CFRAME);
}

void LevelEngine::DOWN_SET_FUN(rt::ClipRef forHotspot) {
  // Only the zoom view that asked for it: if the player closed it, or closed it and opened
  // another one, during the auto exit's delay, nothing happens.
  if (!forHotspot.alive() || !(GME_CLIP == forHotspot)) return;
  if (DOWN_CLIP.alive()) return closeInnerZoom();
  closeZoomView();
  BTN_VISIBLE_FUN();
  // The room is hooked again while the level clip stands on its label, so its entry routine
  // runs once on the next pass (and brings back the room's own arrows).
  hookRoom(CFRAME);
}

}  // namespace escape
