#pragma once
// Opening a web page in a new browser window.
#include <string>

namespace rt {

class BrowserService {
 public:
  virtual ~BrowserService() = default;
  // Only http and https addresses are opened; a failure goes to the debug output only.
  virtual void open(const std::string& url) = 0;
};

}  // namespace rt
