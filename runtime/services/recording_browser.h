#pragma once
// A browser that opens nothing: it keeps the addresses it would have opened apart from those it
// refused, by the same check as the real one (refusals are also written to the debug output).
// It can stand for a machine without a program that opens web pages: then no address opens,
// each is kept among the failed ones, and the debug output says why as the real one does.
#include <string>
#include <vector>

#include "runtime/services/browser.h"

namespace rt {

class RecordingBrowser : public BrowserService {
 public:
  bool open(const std::string& url) override;

  // Whether a program that opens web pages is there (at first it is).
  void setOpener(bool present) { opener_ = present; }

  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<std::string>& refused() const { return refused_; }
  const std::vector<std::string>& failed() const { return failed_; }

 private:
  bool opener_ = true;
  std::vector<std::string> opened_, refused_, failed_;
};

}  // namespace rt
