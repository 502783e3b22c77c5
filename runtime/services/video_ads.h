#pragma once
// The video advertising network: consent options, requests by zone, and video events.
// Every event is delivered on a later turn of the event loop.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace rt {

struct Video {
  uint64_t id = 0;
  std::string zone;
};

enum class VideoEventType { RequestFilled, RequestNotFilled, Close, Click, Open, Expiring, LeftApp, InAppPurchase };

struct VideoEvent {
  VideoEventType type;
  std::optional<Video> video;
};

struct VideoOptions {
  bool consentRequired = false;
  std::string consent;
};

class VideoAdService {
 public:
  virtual ~VideoAdService() = default;
  virtual bool supported() const = 0;
  virtual void setListener(std::function<void(const VideoEvent&)> fn) = 0;
  virtual void configure(const VideoOptions& options, const std::string& appId, const std::string& zoneId) = 0;
  virtual void request(const std::string& zoneId) = 0;
  virtual void show(const Video& video) = 0;
};

}  // namespace rt
