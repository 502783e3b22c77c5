#include "runtime/sdl/ad_layer.h"

#include <algorithm>

#include "runtime/services/stand_in_video_ads.h"

namespace rt::sdl {

bool contains(const Rect& r, Point p) { return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h; }

Rect closeButton(Size stage) {
  // The smaller stage side sets the size: 480 by 320 gives side 40, margin 10 and left edge 430.
  // Below 192 the minimum of 24 holds.
  const double side = std::max(24.0, std::min(stage.w, stage.h) / 8.0);
  const double margin = side / 4;
  return {stage.w - side - margin, margin, side, side};
}

AdPicture AdLayer::picture() const {
  AdPicture p;
  if (overlays_.ads) {
    p.interstitial = overlays_.ads->interstitialShowing();
    p.banner = overlays_.ads->bannerShown();
    if (p.banner) p.bannerRect = overlays_.ads->bannerRect();
  }
  if (overlays_.video) p.video = overlays_.video->showing();
  return p;
}

bool AdLayer::covers(Point p) const {
  const AdPicture shown = picture();
  return shown.fullScreen() || (shown.banner && contains(shown.bannerRect, p));
}

void AdLayer::closeShown() {
  // The video is tried first, and one call closes at most one advertisement.
  if (overlays_.video && overlays_.video->showing()) {
    overlays_.video->closeShown();
  } else if (overlays_.ads && overlays_.ads->interstitialShowing()) {
    overlays_.ads->closeShown();
  }
}

}  // namespace rt::sdl
