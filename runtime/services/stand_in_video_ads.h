#pragma once
// The video advertising network of this machine: a stand-in that answers requests by zone
// after a load latency, shows the video it filled last and closes it by time or by its close
// button. Every event comes on a later turn of the event loop, never inside the call. When the
// network is switched off (setSupported(false)) every call does nothing and no event comes.
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/services/event_channel.h"
#include "runtime/services/guarded_loop.h"
#include "runtime/services/shown_ad.h"
#include "runtime/services/stand_in_settings.h"
#include "runtime/services/video_ads.h"

namespace rt {

enum class VideoOutcome { Fill, NoFill };

class StandInVideoAds : public VideoAdService, public StandInSettings {
 public:
  static constexpr double kDefaultCloseAfterMs = 3000;

  explicit StandInVideoAds(EventLoop& loop);

  // Behaviour besides that of StandInSettings; an outcome applies to the requests made after it.
  void setOutcome(VideoOutcome outcome) { outcome_ = outcome; }

  bool supported() const override { return supported_; }
  void setListener(std::function<void(const VideoEvent&)> fn) override { events_.setListener(std::move(fn)); }
  void configure(const VideoOptions& options, const std::string& appId, const std::string& zoneId) override;
  // Answers RequestFilled with a new video of that zone, or RequestNotFilled (also when the
  // network is not configured), after the latency.
  void request(const std::string& zoneId) override;
  // Shows the video filled last, once: Open, and Close (with the video) when it closes. Any
  // other video, or a show while one is on screen, does nothing.
  void show(const Video& video) override;

  // What is ready and what shows, for the front ends and tests.
  bool configured() const { return configured_; }
  const VideoOptions& lastOptions() const { return options_; }
  const std::string& appId() const { return appId_; }
  const std::string& zoneId() const { return zoneId_; }
  const std::optional<Video>& ready() const { return ready_; }
  bool showing() const { return shown_.showing(); }
  // Closes the video on screen, as its close button would; returns whether one was showing.
  bool closeShown() { return supported_ && shown_.close(); }
  int requests() const { return requests_; }
  int shows() const { return shows_; }

 private:
  GuardedLoop work_;
  EventChannel<VideoEvent> events_;
  ShownAd shown_;

  VideoOutcome outcome_ = VideoOutcome::Fill;

  bool configured_ = false;
  VideoOptions options_;
  std::string appId_, zoneId_;
  uint64_t lastVideoId_ = 0;
  std::optional<Video> ready_;
  int requests_ = 0, shows_ = 0;
};

}  // namespace rt
