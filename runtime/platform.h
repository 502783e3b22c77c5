#pragma once
// Every platform service the game uses, handed to the game as one bundle. Each service has a
// real implementation and a deterministic test double; the front end chooses.
#include "runtime/core/runtime.h"
#include "runtime/services/ads.h"
#include "runtime/services/browser.h"
#include "runtime/services/lifecycle.h"
#include "runtime/services/network.h"
#include "runtime/services/sound.h"
#include "runtime/services/video_ads.h"
#include "runtime/store/local_store.h"

namespace rt {

struct Platform {
  Runtime& runtime;
  SoundService& sound;
  NetworkService& network;
  BrowserService& browser;
  AdService& ads;
  VideoAdService& video;
  Lifecycle& lifecycle;
  StoreDatabase& stores;
};

}  // namespace rt
