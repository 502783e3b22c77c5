// Close-up windows: the window clip, its scripts, the close button, the parked hit target and
// the check that lets the opening item go once everything listed has been taken.
#include "engine/art_names.h"
#include "engine/level_engine.h"

namespace escape {

void LevelEngine::IN_WIN_PAN_FUN() {
  Z_IN_WIN_CLIP = GAME_LEVEL.child("InWind");
  for (int k = 1; k <= tables_.windowCount(); ++k) {
    hook(Z_IN_WIN_CLIP, art::label(k), "IN_WIN_" + std::to_string(k) + "_FUN", [this, k] { IN_WIN_FUN(k); });
  }
}

void LevelEngine::CLOSE_BTN() {
  rt::ClipRef close = GAME_LEVEL.child("CloseBtn");
  close.setVisible(false);
  close.setHandCursor(true);
  close.addTap(tap("CLOSE_BTN_FUN", [this](rt::ClipRef) { CLOSE_BTN_FUN(); }));
}

void LevelEngine::CLOSE_BTN_FUN() {
  if (TEMP_HIT_PARENT_CLIP.alive()) HIT_PARENT_CLIP = TEMP_HIT_PARENT_CLIP;
  TEMP_HIT_PARENT_CLIP.reset();
  GAME_LEVEL.child("CloseBtn").setVisible(false);
  Z_IN_WIN_CLIP.gotoAndStop("empty");
}

void LevelEngine::IN_WIN_OBJ_FUN() {
  if (!Z_IN_WIN_CLIP.alive() || Z_IN_WIN_CLIP.label() == "empty") return;
  const int k = Z_IN_WIN_CLIP.frame();
  const ContentList list = GME_IN_WIN_OBJ_ARR.get(k);
  size_t taken = 0;
  for (const ContentEntry& e : list) {
    if (e.kind == ContentEntry::Item && OBJECTTAKE_ARR.get(e.id).get(1) == 1) ++taken;
    if (e.kind == ContentEntry::Piece && OBJECTTAKE_ARR.get(e.id).get(e.piece) == 1) ++taken;
  }
  if (taken != 0 && taken == list.size()) OBJECT_SPLICE_FUN(GME_IN_WIN_ARR.get(k));
}

}  // namespace escape
