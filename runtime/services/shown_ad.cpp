/*
 * Ties an ad's closing timer and callback to one flag, so whichever close comes first ends the ad
 * and the other does nothing.
 */
#include "runtime/services/shown_ad.h"

namespace rt {

void ShownAd::open(std::optional<double> closeAfterMs, std::function<void()> onClose) {
  showing_ = true;
  onClose_ = std::move(onClose);
  if (closeAfterMs) timer_ = work_.after(*closeAfterMs, name_ + " closes by itself", [this] { close(); });
}

bool ShownAd::close() {
  if (!showing_) return false;
  showing_ = false;
  work_.cancel(timer_);
  timer_ = 0;
  // Cleared before the call, so that a callback which opens the ad again keeps its new callback.
  auto onClose = std::move(onClose_);
  onClose_ = nullptr;
  if (onClose) onClose();
  return true;
}

}  // namespace rt
