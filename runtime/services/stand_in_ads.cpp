/*
 * Answers ad calls by timers: a request settles its error at once, waits out the latency, then
 * updates its unit and sends the event. The delayed answer carries the generation its unit had at
 * the request; renewing the unit gives it another number, which makes that answer void. Showing an
 * interstitial uses up the loaded state and leaves the closing to the shown ad, whose callback
 * sends the last event.
 */
#include "runtime/services/stand_in_ads.h"

#include <algorithm>

namespace rt {
namespace {
constexpr const char* kNoFill = "no fill: no advertisement is available right now";
constexpr const char* kLoadFailed = "network error: the advertisement could not be loaded";

const char* outcomeError(InterstitialOutcome outcome) {
  switch (outcome) {
    case InterstitialOutcome::NoFill:
      return kNoFill;
    case InterstitialOutcome::Fail:
      return kLoadFailed;
    case InterstitialOutcome::Fill:
      break;
  }
  return "";
}
}  // namespace

StandInAds::StandInAds(EventLoop& loop, double stageWidth, double stageHeight)
    : StandInSettings(kDefaultCloseAfterMs),
      work_(loop),
      events_(work_, "ads: event", supported_),
      shown_(work_, "ads: interstitial"),
      stageWidth_(std::max(0.0, stageWidth)),
      stageHeight_(std::max(0.0, stageHeight)) {}

// The size goes only with the banner's SizeMeasured and Loaded; other events carry zeros. The
// height is limited by the stage: on one 30 high the banner is 30, not 50.
void StandInAds::send(AdEventType type, AdUnit unit, std::string error) {
  AdEvent event{type, unit, 0, 0, {}};
  if (unit == AdUnit::Banner && (type == AdEventType::Loaded || type == AdEventType::SizeMeasured)) {
    event.width = stageWidth_;
    event.height = std::min(kBannerHeight, stageHeight_);
  }
  event.error = std::move(error);
  events_.send(std::move(event));
}

void StandInAds::initialise(const std::string& appId) {
  if (!supported_) return;
  initialised_ = true;
  appId_ = appId;
}

// Assigning a fresh Unit also clears its loaded and placed flags, so a banner set up anew shows
// only after it has been both loaded and positioned again. Both units draw on one counter, so no
// generation comes twice.
void StandInAds::renew(Unit& unit, const std::string& unitId) { unit = Unit{unitId, ++generations_}; }

std::string StandInAds::requestError(const Unit& unit, const char* kind) const {
  if (!initialised_) return "the ad service is not initialised";
  if (unit.unit.empty()) return std::string("no ") + kind + " unit is set up";
  return {};
}

void StandInAds::bannerSetup(const std::string& unitId) {
  if (!supported_) return;
  renew(banner_, unitId);
}

void StandInAds::bannerRequest() {
  if (!supported_) return;
  ++bannerRequests_;
  std::string error = requestError(banner_, "banner");
  if (error.empty() && bannerOutcome_ == BannerOutcome::Fail) error = kLoadFailed;
  work_.after(latencyMs_, "ads: banner load", [this, generation = banner_.generation, error] {
    if (!supported_ || generation != banner_.generation) return;  // disposed or set up anew
    // A failed reload takes down a banner that was loaded before, whereas an interstitial stays
    // loaded through a failure.
    banner_.loaded = error.empty();
    if (!error.empty()) return send(AdEventType::Failed, AdUnit::Banner, error);
    send(AdEventType::SizeMeasured, AdUnit::Banner);
    send(AdEventType::Loaded, AdUnit::Banner);
  });
}

void StandInAds::bannerDispose() {
  if (!supported_) return;
  renew(banner_, "");
}

void StandInAds::bannerPosition(double x, double y) {
  if (!supported_) return;
  // Recorded ahead of the unit check, so the position is known even when no banner is set up to
  // take it.
  lastBannerPosition_ = {x, y};
  if (banner_.unit.empty()) return;  // no banner to place
  banner_.placed = true;
  banner_.x = x;
  banner_.y = y;
}

Rect StandInAds::bannerRect() const {
  if (!bannerShown()) return {};
  return Rect{banner_.x, banner_.y, stageWidth_, std::min(kBannerHeight, stageHeight_)};
}

bool StandInAds::bannerAtBottom() const {
  const Rect r = bannerRect();
  // The rectangle is all zero while nothing shows, which would pass for the bottom of a stage of
  // height 0, hence the separate test. On a stage 480 high the banner must stand at y = 430
  // exactly.
  return bannerShown() && r.x == 0 && r.y + r.h == stageHeight_;
}

void StandInAds::interstitialSetup(const std::string& unitId) {
  if (!supported_ || unitId == interstitial_.unit) return;
  renew(interstitial_, unitId);
}

void StandInAds::interstitialRequest() {
  if (!supported_) return;
  ++interstitialRequests_;
  std::string error = requestError(interstitial_, "interstitial");
  if (error.empty()) error = outcomeError(interstitialOutcome_);
  work_.after(latencyMs_, "ads: interstitial load", [this, generation = interstitial_.generation, error] {
    if (!supported_ || generation != interstitial_.generation) return;  // disposed or set up anew
    // The loaded flag is read when the answer comes: if an earlier request has filled the unit
    // meanwhile, even a failed one reports Loaded.
    if (interstitial_.loaded || error.empty()) {
      interstitial_.loaded = true;
      return send(AdEventType::Loaded, AdUnit::Interstitial);
    }
    send(AdEventType::Failed, AdUnit::Interstitial, error);
  });
}

void StandInAds::interstitialShow() {
  if (!supported_ || !interstitial_.loaded || shown_.showing()) return;
  // One load gives one show; the next show needs another request.
  interstitial_.loaded = false;
  ++interstitialsShown_;
  send(AdEventType::Opened, AdUnit::Interstitial);
  shown_.open(closeAfterMs_, [this] { send(AdEventType::Closed, AdUnit::Interstitial); });
}

void StandInAds::interstitialDispose() {
  if (!supported_) return;
  renew(interstitial_, "");
}

bool StandInAds::closeShown() { return supported_ && shown_.close(); }

}  // namespace rt
