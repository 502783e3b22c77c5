#pragma once
// The banner and interstitial advertising service. Every event is delivered on a later turn of
// the event loop, never inside the call that caused it.
#include <functional>
#include <string>

namespace rt {

enum class AdUnit { Banner, Interstitial };
enum class AdEventType { Loaded, Failed, Opened, Closed, LeftApp, SizeMeasured };

struct AdEvent {
  AdEventType type;
  AdUnit unit;
  double width = 0, height = 0;  // the banner's size (Loaded, SizeMeasured)
  std::string error;             // Failed
};

class AdService {
 public:
  virtual ~AdService() = default;
  // The platform test: whether the service exists here at all. When it does not, every other
  // call does nothing and no event ever comes.
  virtual bool supported() const = 0;
  virtual void initialise(const std::string& appId) = 0;
  virtual void setListener(std::function<void(const AdEvent&)> fn) = 0;

  virtual void bannerSetup(const std::string& unitId) = 0;  // adaptive size
  virtual void bannerRequest() = 0;
  virtual void bannerDispose() = 0;
  virtual void bannerPosition(double x, double y) = 0;

  virtual void interstitialSetup(const std::string& unitId) = 0;
  virtual void interstitialRequest() = 0;
  virtual void interstitialShow() = 0;
  virtual void interstitialDispose() = 0;
};

}  // namespace rt
