/*
 * Each call files its address in exactly one list, repeats included.
 */
#include "runtime/services/recording_browser.h"

#include "runtime/services/url_check.h"

namespace rt {

bool RecordingBrowser::open(const std::string& url) {
  if (!admitUrl(url)) {
    refused_.push_back(url);
    return false;
  }
  // Tested second, so without an opener a refused address still counts as refused.
  if (!opener_) {
    reportNoOpener(url);
    failed_.push_back(url);
    return false;
  }
  opened_.push_back(url);
  return true;
}

}  // namespace rt
