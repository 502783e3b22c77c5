#pragma once
// The stand-in advertisements above the stage: what shows, where, and its close button.
//
// A full-screen advertisement (an interstitial or a video) covers the whole stage and takes
// every pointer: only its close button does something. The banner is a strip that takes the
// pointers on it, as a real banner above the game would.
#include <string>

#include "runtime/core/clip.h"
#include "runtime/sdl/desktop.h"
#include "runtime/sdl/viewport.h"
#include "runtime/services/stand_in_ads.h"

namespace rt::sdl {

// What the advertisements show at one moment, in stage coordinates.
struct AdPicture {
  bool interstitial = false;
  bool video = false;
  bool banner = false;
  Rect bannerRect;

  bool fullScreen() const { return interstitial || video; }
  // The title of the full-screen panel: the video's when both show, since it is on top.
  std::string title() const { return video ? "Video advertisement" : "Advertisement"; }
};

bool contains(const Rect& r, Point p);
// The close button of a full-screen advertisement on a stage of this size: top right.
Rect closeButton(Size stage);

class AdLayer {
 public:
  explicit AdLayer(AdOverlays overlays) : overlays_(overlays) {}

  AdPicture picture() const;
  // Whether an advertisement takes a pointer at this stage point.
  bool covers(Point p) const;
  // Closes the topmost full-screen advertisement, as its close button does.
  void closeShown();

 private:
  AdOverlays overlays_;
};

}  // namespace rt::sdl
