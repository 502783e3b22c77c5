// The inventory panel: loose items, the flight into the panel, the panel order and its
// layout, paging, selection, removal and piece counts.
#include <algorithm>

#include "engine/art_names.h"
#include "engine/level_engine.h"

namespace escape {

namespace {
constexpr double kPage = 340;
constexpr double kLastPageY = -2690;  // paging up stops once the content stands at or below this
constexpr rt::Point kFlightTarget{45, 95};
constexpr rt::Point kFlyingParked{1000, 800};
constexpr rt::Point kRemovedParked{1500, 1000};
constexpr double kFlightSeconds = 0.5, kBackToFirstPageSeconds = 0.2, kPageSeconds = 0.3;

}  // namespace

// Looks a clip up once and keeps it in panelItems_, which grows to fit the id; a clip that has
// gone is looked up again. A negative id is clamped first, since the cast to size_t would make it
// a huge index.
rt::ClipRef LevelEngine::panelItem(int id) const {
  const auto k = static_cast<size_t>(std::max(id, 0));
  if (panelItems_.size() <= k) panelItems_.resize(k + 1);
  rt::ClipRef& found = panelItems_[k];
  if (!found.alive()) found = GAME_LEVEL.child("PAN_MC").child("CONT_MC").child(art::panelItem(id));
  return found;
}

bool LevelEngine::held(int id) const { return std::find(GAME_Arr.begin(), GAME_Arr.end(), id) != GAME_Arr.end(); }

void LevelEngine::Inventrys_Fun() {
  for (int id = 1; id <= GAME_Total; ++id) {
    rt::ClipRef item = panelItem(id);
    // pannalscontentclicks compares this id with GME_IN_WIN_ARR to find the window that the item
    // opens.
    item.setValue("id", id);
    item.setHandCursor(true);
    item.addPress(tap("pannalscontentclicks", [this](rt::ClipRef md) { pannalscontentclicks(md); }));
  }
}

void LevelEngine::Prop_fun() {
  // A count of 0 is what makes SM_CLIP_FUN treat the next piece as the item's first.
  for (int id = 1; id <= GAME_Total; ++id) panelItem(id).setValue("count", 0);
}

void LevelEngine::SCROLL_FUN() {
  rt::ClipRef panel = GAME_LEVEL.child("PAN_MC");
  rt::ClipRef up = panel.child("Up_Arr"), down = panel.child("Down_Arr");
  up.setHandCursor(true);
  down.setHandCursor(true);
  up.addTap(tap("Up_ARR_FUN", [this](rt::ClipRef) { Up_ARR_FUN(); }));
  down.addTap(tap("Down_ARR_FUN", [this](rt::ClipRef) { Down_ARR_FUN(); }));
}

void LevelEngine::Up_ARR_FUN() {
  rt::ClipRef content = GAME_LEVEL.child("PAN_MC").child("CONT_MC");
  // Tested before the move: in steps of 340 from 0, a page is still turned at -2380, to -2720, and
  // there the test fails.
  if (content.y() > kLastPageY) turnPage(content, -kPage);
}

void LevelEngine::Down_ARR_FUN() {
  rt::ClipRef content = GAME_LEVEL.child("PAN_MC").child("CONT_MC");
  if (content.y() < 0) turnPage(content, kPage);
}

void LevelEngine::turnPage(rt::ClipRef content, double dy) {
  // Input is locked first because the target is worked out from the current y: a second tap during
  // the move would start half-way and leave the page steps.
  DisabledFunc();
  // The tween's end holds the object, so that the input lock is lifted also after a drop.
  tweens().start(content, rt::TweenMove{std::nullopt, content.y() + dy, kPageSeconds},
                 [self = shared_from_this()] { self->EnabledFunc(); });
}

void LevelEngine::pannalscontentclicks(rt::ClipRef item) {
  DUMMY_CLIP = item;
  // Frame 2 means selected. Selecting an item sends the others back to frame 1, so at most one is
  // selected; pressing it again clears it.
  if (item.frame() == 1) {
    item.gotoAndStop(2);
    for (int id = 1; id <= GAME_Total; ++id) {
      rt::ClipRef other = panelItem(id);
      if (!(other == item)) other.gotoAndStop(1);
    }
  } else {
    item.gotoAndStop(1);
  }
  GME_IN_WIN_NUM = 0;
  for (int k = 1; k <= GME_IN_WIN_ARR.size(); ++k) {
    // Z_IN_WIN_CLIP moves only after the loop, so its label is the same for each k and the last
    // match wins. An item that opens a window does not stay selected.
    if (item.intValue("id") == GME_IN_WIN_ARR[k] && Z_IN_WIN_CLIP.label() == "empty") {
      item.gotoAndStop(1);
      GME_IN_WIN_NUM = k;
    }
  }
  if (GME_IN_WIN_NUM == 0) return;
  // Copied only while it is alive, so that a dead reference does not replace the one saved before.
  if (HIT_PARENT_CLIP.alive()) TEMP_HIT_PARENT_CLIP = HIT_PARENT_CLIP;
  Z_IN_WIN_CLIP.gotoAndStop(GME_IN_WIN_NUM);
  GAME_LEVEL.child("CloseBtn").setVisible(true);
}

void LevelEngine::SINGLE_OBJECT_PROC_FUN(rt::ClipRef clip, const std::vector<int>& ids) {
  for (int id : ids) {
    rt::ClipRef loose = clip.child(art::looseItem(id));
    // A taken item is hidden and gets no tap handler, so it cannot be picked up again.
    if (OBJECTTAKE_ARR.get(id).get(1) == 1) {
      loose.setVisible(false);
      continue;
    }
    loose.setHandCursor(true);
    loose.setValue("num", id);
    loose.addTap(tap("S_CLIP_FUN", [this](rt::ClipRef o) { S_CLIP_FUN(o); }));
  }
}

void LevelEngine::MULTIPLE_OBJECT_PROC_FUN(rt::ClipRef clip, const std::vector<int>& ids,
                                           const std::vector<std::pair<int, int>>& ranges) {
  // ranges[k] holds the first and last piece of ids[k], both included: id 4 with (1, 2) covers
  // pieces 1 and 2. Surplus entries of the longer list are ignored.
  for (size_t k = 0; k < ids.size() && k < ranges.size(); ++k) {
    const int id = ids[k];
    for (int p = ranges[k].first; p <= ranges[k].second; ++p) {
      rt::ClipRef loose = clip.child(art::looseItem(id, p));
      if (OBJECTTAKE_ARR.get(id).get(p) == 1) {
        loose.setVisible(false);
        continue;
      }
      loose.setHandCursor(true);
      loose.setValue("num", id);
      loose.addTap(tap("SM_CLIP_FUN", [this](rt::ClipRef o) { SM_CLIP_FUN(o); }));
    }
  }
}

// Callers lock input before this, and done has to unlock it. The panel is back on its first page
// after 0.2 s, before the 0.5 s flight lands, since the newest item takes the first slot.
void LevelEngine::startFlight(int id, bool showFlying, std::function<void(rt::ClipRef)> done) {
  rt::ClipRef flying = GAME_LEVEL.child("called");
  flying.gotoAndStop(id);
  const rt::Point at = GAME_LEVEL.pointer();
  flying.setPosition(at.x, at.y);
  if (showFlying) flying.setVisible(true);
  rt::ClipRef content = GAME_LEVEL.child("PAN_MC").child("CONT_MC");
  tweens().start(content, rt::TweenMove{std::nullopt, 0.0, kBackToFirstPageSeconds});
  // The flight's end holds the object: the item lands in the panel and input unlocks also after a drop.
  tweens().start(flying, rt::TweenMove{kFlightTarget.x, kFlightTarget.y, kFlightSeconds, rt::Ease::SineIn},
                 [self = shared_from_this(), flying, done = std::move(done)] { done(flying); });
}

void LevelEngine::S_CLIP_FUN(rt::ClipRef loose) {
  const int id = loose.intValue("num");
  loose.setVisible(false);
  // The flag and the list change before the flight starts, so the record has the item even while
  // it is in the air.
  OBJECTTAKE_ARR[id][1] = 1;
  IN_WIN_OBJ_FUN();
  DisabledFunc();
  GAME_Arr.insert(GAME_Arr.begin(), id);
  startFlight(id, false, [this](rt::ClipRef flying) { zoomfun1(flying); });
}

void LevelEngine::SM_CLIP_FUN(rt::ClipRef loose) {
  const int id = loose.intValue("num");
  const int piece = art::looseItemPiece(loose.name());
  loose.setVisible(false);
  rt::ClipRef item = panelItem(id);
  // Only the first piece enters GAME_Arr and flies; later ones just raise the count, from 1 to 2
  // and so on, which keeps the id in the list once.
  if (item.intValue("count") == 0) {
    item.setValue("count", 1);
    OBJECTTAKE_ARR[id][piece] = 1;
    IN_WIN_OBJ_FUN();
    GAME_Arr.insert(GAME_Arr.begin(), id);
    DisabledFunc();
    startFlight(id, true, [this, id](rt::ClipRef flying) { zoomfun2(flying, id); });
    return;
  }
  OBJECTTAKE_ARR[id][piece] = 1;
  item.setValue("count", item.intValue("count") + 1);
  IN_WIN_OBJ_FUN();
  showCount(id, item.intValue("count"));
}

void LevelEngine::zoomfun1(rt::ClipRef flying) {
  flying.setPosition(kFlyingParked.x, kFlyingParked.y);
  EnabledFunc();
  OBJ_ARRANGE_FUN();
}

void LevelEngine::zoomfun2(rt::ClipRef flying, int id) {
  flying.setPosition(kFlyingParked.x, kFlyingParked.y);
  EnabledFunc();
  // The first piece has set only the clip's count so far; this also shows it as text.
  showCount(id, panelItem(id).intValue("count"));
  OBJ_ARRANGE_FUN();
}

void LevelEngine::OBJ_ARRANGE_FUN() {
  panelLayoutStep();
  layoutPanel();
}

// Entry k goes to slot k, so the newest item comes first. Frame 1 also drops a selection among the
// held items.
void LevelEngine::layoutPanel() {
  rt::ClipRef content = GAME_LEVEL.child("PAN_MC").child("CONT_MC");
  for (size_t k = 0; k < GAME_Arr.size(); ++k) {
    rt::ClipRef item = panelItem(GAME_Arr[k]);
    rt::ClipRef slot = content.child(art::panelSlot(static_cast<int>(k)));
    item.setPosition(slot.x(), slot.y());
    item.gotoAndStop(1);
  }
}

void LevelEngine::OBJ_ARRANGE_FUN1() {
  layoutPanel();
  for (int id : GAME_Arr) {
    if (tables_.piecesOf(id) < 2) continue;
    // Pieces held and not yet used; only the first two pieces have use flags.
    int count = 0;
    // Piece p counts as used once HIT_ARR is set at the step that SAMEOBJHITVALArr gives for p:
    // two pieces taken and one used show 1.
    for (int p = 1; p <= std::min(2, tables_.piecesOf(id)); ++p) {
      if (OBJECTTAKE_ARR.get(id).get(p) == 1 && HIT_ARR.get(SAMEOBJHITVALArr.get(p)) == 0) ++count;
    }
    showCount(id, count);
  }
}

void LevelEngine::showCount(int id, int count) {
  rt::ClipRef item = panelItem(id);
  item.setValue("count", count);
  rt::ClipRef text = item.child("stxt");
  text.setVisible(true);
  text.setText(std::to_string(count));
}

void LevelEngine::OBJECT_SPLICE_FUN(int id) {
  auto it = std::find(GAME_Arr.begin(), GAME_Arr.end(), id);
  if (it == GAME_Arr.end()) return;
  // layoutPanel moves only items still in GAME_Arr, so without this the removed clip would stay in
  // its old slot.
  panelItem(id).setPosition(kRemovedParked.x, kRemovedParked.y);
  GAME_Arr.erase(it);
  OBJ_ARRANGE_FUN();
}

// Rebuilds the panel list from the take flags. It adds to GAME_Arr without clearing it, so ids
// already there would appear twice. Ids are walked upward and put in front: items 2 and 5 come out
// as 5, 2, in whatever order they were taken.
void LevelEngine::OBJECT_PROC_FUN() {
  for (int id = 1; id <= OBJECTTAKE_ARR.size(); ++id) {
    if (tables_.piecesOf(id) == 1) {
      if (OBJECTTAKE_ARR[id][1] == 1) GAME_Arr.insert(GAME_Arr.begin(), id);
      continue;
    }
    const Table<int>& pieces = OBJECTTAKE_ARR[id];
    const int count = static_cast<int>(std::count(pieces.begin(), pieces.end(), 1));
    // Set for 0 as well, so that SM_CLIP_FUN still recognises the first piece.
    panelItem(id).setValue("count", count);
    if (count >= 1) {
      GAME_Arr.insert(GAME_Arr.begin(), id);
      showCount(id, count);
    }
  }
  OBJ_ARRANGE_FUN();
}

}  // namespace escape
