#pragma once
// A browser that opens nothing: it keeps the addresses it would have opened apart from those it
// refused, by the same check as the real one (refusals are also written to the debug output).
#include <string>
#include <vector>

#include "runtime/services/browser.h"

namespace rt {

class RecordingBrowser : public BrowserService {
 public:
  void open(const std::string& url) override;

  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<std::string>& refused() const { return refused_; }

 private:
  std::vector<std::string> opened_, refused_;
};

}  // namespace rt
