/*
 * Files each address under opened or refused by admitUrl's answer, duplicates included.
 */
#include "runtime/services/recording_browser.h"

#include "runtime/services/url_check.h"

namespace rt {

void RecordingBrowser::open(const std::string& url) { (admitUrl(url) ? opened_ : refused_).push_back(url); }

}  // namespace rt
