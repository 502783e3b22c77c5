/*
 * Walks the display tree down from the root to gather the clips that take input, and leaves it to
 * the stage's own aim to tell whether one of them can be hit. A gathered clip may therefore still
 * be covered or off the stage.
 */
#include "tests/monkey/reach.h"

namespace escape::monkey {
namespace {

void collect(const rt::ClipRef& clip, std::vector<rt::ClipRef>& out) {
  if (!clip.visible()) return;
  // A clip that takes no input itself is still searched for children that do.
  if (clip.mouseEnabled() && (clip.tapCount() > 0 || clip.handCursor())) out.push_back(clip);
  if (!clip.mouseChildren()) return;
  for (const rt::ClipRef& child : clip.children()) collect(child, out);
}

}  // namespace

rt::Point centreOf(const rt::ClipRef& clip) {
  const rt::Point at = clip.stagePosition();
  return {at.x + clip.width() / 2, at.y + clip.height() / 2};
}

bool onStage(const rt::Stage& stage, rt::Point p) { return p.x >= 0 && p.y >= 0 && p.x < stage.width() && p.y < stage.height(); }

std::vector<rt::ClipRef> interactiveClips(const rt::Stage& stage) {
  std::vector<rt::ClipRef> out;
  rt::ClipRef root = stage.root();
  if (!root.mouseChildren()) return out;  // the input lock
  for (const rt::ClipRef& child : root.children()) collect(child, out);
  return out;
}

std::optional<rt::Point> reachablePoint(const rt::Stage& stage, const rt::ClipRef& clip) {
  const rt::Stage::Aim aim = stage.aim(clip);
  if (aim.outcome != rt::Stage::Delivery::Delivered) return std::nullopt;
  return aim.at;
}

}  // namespace escape::monkey
