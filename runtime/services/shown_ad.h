#pragma once
// A full-screen advertisement on screen: it closes by its close button or, when the stand-in is
// told so, by itself after a while. Closing twice closes once.
#include <functional>
#include <optional>
#include <string>

#include "runtime/services/guarded_loop.h"

namespace rt {

class ShownAd {
 public:
  ShownAd(GuardedLoop& work, std::string name) : work_(work), name_(std::move(name)) {}

  bool showing() const { return showing_; }
  // Puts the ad on screen; `onClose` runs once when it closes, by time or by close().
  // `closeAfterMs` empty: it stays until close().
  void open(std::optional<double> closeAfterMs, std::function<void()> onClose);
  // Returns whether an ad was showing.
  bool close();

 private:
  GuardedLoop& work_;
  std::string name_;
  bool showing_ = false;
  EventLoop::TimerId timer_ = 0;
  std::function<void()> onClose_;
};

}  // namespace rt
