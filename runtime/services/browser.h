#pragma once
// Opening a web page in a new browser window.
#include <string>

namespace rt {

class BrowserService {
 public:
  virtual ~BrowserService() = default;
  // Hands the page to the system's browser; false when it could not be opened: only http and
  // https addresses are opened, and a machine may have no program that opens web pages, or the
  // system may fail. Why goes to the debug output.
  virtual bool open(const std::string& url) = 0;
};

}  // namespace rt
