#include "runtime/sdl/pointer_input.h"

namespace rt::sdl {

bool PointerInput::onCloseButton(Point p) const {
  return ads_.picture().fullScreen() && contains(closeButton({stage_.width(), stage_.height()}), p);
}

void PointerInput::down(PointerSource source, Point p) {
  if (down_) return;
  stage_.setPointer(p);
  Down d;
  d.source = source;
  if (ads_.covers(p)) {
    d.onAd = true;
    d.onClose = onCloseButton(p);
  } else {
    d.target = stage_.hitTest(p);
    stage_.pressAt(p);
  }
  down_ = d;
}

void PointerInput::up(PointerSource source, Point p) {
  if (!down_ || !(down_->source == source)) return;
  const Down d = *down_;
  down_.reset();
  stage_.setPointer(p);
  if (d.onAd) {
    if (d.onClose && onCloseButton(p)) ads_.closeShown();
    return;
  }
  // An advertisement that came up while the pointer was down takes its release.
  if (ads_.covers(p)) return;
  // The press may have changed the stage; the tap goes only to the clip that is still under
  // the pointer as it was at the press.
  if (d.target && stage_.hitTest(p) == d.target) stage_.tapAt(p);
}

void PointerInput::moved(PointerSource source, Point p) {
  if (source.finger && !(down_ && down_->source == source)) return;
  stage_.setPointer(p);
}

bool PointerInput::wantsHandCursor() const {
  const Point p = stage_.pointer();
  if (ads_.covers(p)) return onCloseButton(p);
  for (ClipRef clip = stage_.hitTest(p); clip; clip = clip.parent()) {
    if (clip.handCursor()) return true;
  }
  return false;
}

}  // namespace rt::sdl
