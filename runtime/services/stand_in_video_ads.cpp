/*
 * Answers video requests after a delay and holds at most one filled video ready. Each fill gets a
 * new id and replaces the video before it. A show must name that id; it empties the ready slot,
 * and the closing callback sends Close with the same video.
 */
#include "runtime/services/stand_in_video_ads.h"

#include "runtime/core/debug.h"

namespace rt {

StandInVideoAds::StandInVideoAds(EventLoop& loop)
    : StandInSettings(kDefaultCloseAfterMs),
      work_(loop),
      events_(work_, "video ads: event", supported_),
      shown_(work_, "video ads: video") {}

void StandInVideoAds::configure(const VideoOptions& options, const std::string& appId, const std::string& zoneId) {
  if (!supported_) return;
  configured_ = true;
  options_ = options;
  appId_ = appId;
  zoneId_ = zoneId;
}

void StandInVideoAds::request(const std::string& zoneId) {
  if (!supported_) return;
  ++requests_;
  // Settled at the request: configuring during the latency does not turn it into a fill.
  const bool fills = configured_ && !zoneId.empty() && outcome_ == VideoOutcome::Fill;
  work_.after(latencyMs_, "video ads: request", [this, fills, zoneId] {
    if (!supported_) return;
    if (!fills) return events_.send(VideoEvent{VideoEventType::RequestNotFilled, std::nullopt});
    ready_ = Video{++lastVideoId_, zoneId};
    events_.send(VideoEvent{VideoEventType::RequestFilled, ready_});
  });
}

void StandInVideoAds::show(const Video& video) {
  if (!supported_ || shown_.showing()) return;
  // Only the id is compared. Ids start at 1, so a default Video, with id 0, matches nothing.
  if (!ready_ || ready_->id != video.id) {
    Debug::log("video ads: show of video " + std::to_string(video.id) + " (zone \"" + video.zone +
               "\") ignored: it is not the video filled last, or it was shown already");
    return;
  }
  // Copied before the reset, because `video` may refer into ready_ itself, which ready() hands out
  // by reference.
  const Video shown = *ready_;
  ready_.reset();
  ++shows_;
  events_.send(VideoEvent{VideoEventType::Open, shown});
  shown_.open(closeAfterMs_, [this, shown] { events_.send(VideoEvent{VideoEventType::Close, shown}); });
}

}  // namespace rt
