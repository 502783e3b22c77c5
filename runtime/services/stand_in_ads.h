#pragma once
// The banner and interstitial advertising service of this machine: no ad network exists here,
// so this stand-in answers the game's calls with the events a real one would send, after a
// load latency, and keeps what is loaded and on screen for the front ends to draw.
//
// Every event comes on a later turn of the event loop, never inside the call, so a game that
// asks again at once after a failure does not recurse. When the service is switched off
// (setSupported(false)) every call does nothing and no event comes.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "runtime/services/ads.h"
#include "runtime/services/event_channel.h"
#include "runtime/services/guarded_loop.h"
#include "runtime/services/shown_ad.h"
#include "runtime/services/stand_in_settings.h"

namespace rt {

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
};

enum class InterstitialOutcome { Fill, NoFill, Fail };
enum class BannerOutcome { Fill, Fail };

class StandInAds : public AdService, public StandInSettings {
 public:
  static constexpr double kBannerHeight = 50;
  static constexpr double kDefaultCloseAfterMs = 2000;

  // The banner takes the stage's full width (the adaptive size) and the stage's height tells
  // where its bottom edge is.
  StandInAds(EventLoop& loop, double stageWidth, double stageHeight);

  // Behaviour besides that of StandInSettings; an outcome applies to the requests made after it.
  void setInterstitialOutcome(InterstitialOutcome outcome) { interstitialOutcome_ = outcome; }
  void setBannerOutcome(BannerOutcome outcome) { bannerOutcome_ = outcome; }

  bool supported() const override { return supported_; }
  void initialise(const std::string& appId) override;
  void setListener(std::function<void(const AdEvent&)> fn) override { events_.setListener(std::move(fn)); }

  void bannerSetup(const std::string& unitId) override;
  // Answers Loaded (with the banner's size, after SizeMeasured) or Failed after the latency.
  void bannerRequest() override;
  void bannerDispose() override;
  void bannerPosition(double x, double y) override;

  // Setting up the unit that is already set up keeps its loaded interstitial.
  void interstitialSetup(const std::string& unitId) override;
  // Answers Loaded or Failed (with an error text) after the latency; an interstitial that is
  // already loaded stays loaded and is announced again.
  void interstitialRequest() override;
  // Only a loaded interstitial appears: Opened, and Closed when it closes. Otherwise nothing.
  void interstitialShow() override;
  // Drops the loaded interstitial and any load under way; one on screen stays until closed.
  void interstitialDispose() override;

  // What is ready and what shows, for the front ends and tests.
  bool initialised() const { return initialised_; }
  const std::string& appId() const { return appId_; }
  bool interstitialLoaded() const { return interstitial_.loaded; }
  bool interstitialShowing() const { return shown_.showing(); }
  const std::string& interstitialUnit() const { return interstitial_.unit; }
  bool bannerLoaded() const { return banner_.loaded; }
  bool bannerShown() const { return banner_.loaded && banner_.placed; }
  // Where the shown banner is; all zero while none shows.
  Rect bannerRect() const;
  bool bannerAtBottom() const;
  const std::string& bannerUnit() const { return banner_.unit; }
  // Closes what is showing, as its close button would; returns whether anything closed.
  bool closeShown();

  int interstitialRequests() const { return interstitialRequests_; }
  int interstitialsShown() const { return interstitialsShown_; }
  int bannerRequests() const { return bannerRequests_; }
  // The last position the game gave the banner, if any.
  std::optional<std::pair<double, double>> lastBannerPosition() const { return lastBannerPosition_; }

 private:
  // One ad unit's state. A new generation is started by every set-up and dispose, so that the
  // answer to a request made before it is dropped.
  struct Unit {
    std::string unit;
    uint64_t generation = 0;
    bool loaded = false;
    bool placed = false;  // banner only
    double x = 0, y = 0;  // banner only
  };
  void renew(Unit& unit, const std::string& unitId);
  // Why a request of `unit` cannot load; empty when it can.
  std::string requestError(const Unit& unit, const char* kind) const;
  void send(AdEventType type, AdUnit unit, std::string error = {});

  GuardedLoop work_;
  EventChannel<AdEvent> events_;
  ShownAd shown_;
  double stageWidth_, stageHeight_;

  InterstitialOutcome interstitialOutcome_ = InterstitialOutcome::Fill;
  BannerOutcome bannerOutcome_ = BannerOutcome::Fill;

  bool initialised_ = false;
  std::string appId_;
  uint64_t generations_ = 0;
  Unit banner_, interstitial_;
  int interstitialRequests_ = 0, interstitialsShown_ = 0, bannerRequests_ = 0;
  std::optional<std::pair<double, double>> lastBannerPosition_;
};

}  // namespace rt
