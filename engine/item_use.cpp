// Using the selected item on a hit zone: the item drop, the reusable use and the double use.
#include "engine/art_names.h"
#include "engine/level_engine.h"

namespace escape {

namespace {
enum class Use { Drop, Reusable };
}

// A handler made for one arming: it acts only for the step that armed it, with that step's own
// item held and selected, while the hit target still waits on the frame it waited on then.
static rt::Listener useHandler(LevelEngine& level, Use use, int item, rt::ClipRef target) {
  const int armedFrame = target.frame();
  return rt::Listener::unique([w = level.weak_from_this(), use, item, target, armedFrame](const rt::TapEvent&) mutable {
    auto self = w.lock();
    if (!self) return;
    if (!self->held(item) || self->panelItem(item).frame() != 2) return;
    if (!self->HIT_PARENT_CLIP.alive() || !(self->HIT_PARENT_CLIP == target)) return;
    if (target.frame() != armedFrame) return;
    if (use == Use::Drop) {
      self->OBJECT_SPLICE_FUN(item);
    } else {
      self->panelItem(item).setVisible(false);  // keeps its slot and stays selected
    }
    target.gotoAndPlay(target.frame() + 1);
    self->HIT_PARENT_CLIP.reset();
    self->HIT_ID = 0;
  });
}

rt::Listener LevelEngine::HitCheckFun(int inum, rt::ClipRef mc) { return useHandler(*this, Use::Drop, inum, mc); }

rt::Listener LevelEngine::ObjectHitCheckFun(int onum, rt::ClipRef omc) {
  return useHandler(*this, Use::Reusable, onum, omc);
}

void LevelEngine::armItemUse(rt::ClipRef zone, int item, rt::ClipRef target, bool reusable) {
  HIT_ID = item;
  HIT_PARENT_CLIP = target;
  zone.setHandCursor(true);
  zone.addTap(reusable ? ObjectHitCheckFun(item, target) : HitCheckFun(item, target));
}

void LevelEngine::SameObjectHit(int item, rt::ClipRef target) {
  if (!DUMMY_CLIP.alive()) return;  // no panel item pressed since the last double use
  rt::ClipRef md = panelItem(item);
  // A tap without the item selected uses nothing and changes nothing, not even the pending use.
  if (md.frame() != 2) return;
  HIT_ID = item;
  HIT_PARENT_CLIP = target;
  HIT_CLIP = target;
  const int left = md.intValue("count") - 1;
  md.setValue("count", left);
  if (left <= 0) {
    OBJECT_SPLICE_FUN(item);
  } else {
    rt::ClipRef text = md.child("stxt");
    text.setVisible(true);
    text.setText(std::to_string(left));
    md.gotoAndStop(1);  // the next piece must be selected again
  }
  for (int k = 1; k <= SAMEOBJHITVALArr.size(); ++k) {
    const int flag = SAMEOBJHITVALArr[k];
    if (HIT_ARR.get(flag, 1) == 0) {
      HIT_ARR[flag] = 1;
      HITCOUNT += 1;
      HIT_ID = 0;
      HIT_CLIP.reset();
      DUMMY_CLIP.reset();
      break;
    }
  }
  target.child(art::dropMark(HITCOUNT)).gotoAndStop(2);
  if (HITCOUNT == SAMEOBJHITVALArr.size()) {
    target.gotoAndPlay(target.frame() + 1);
    HIT_PARENT_CLIP.reset();
    HIT_CLIP.reset();
    HITCOUNT = 0;
    HIT_ID = 0;
  }
}

}  // namespace escape
