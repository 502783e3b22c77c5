#pragma once
// Opens web pages in the desktop's browser. Refused addresses and failures go to the debug
// output only, and so does a machine without a program that opens web pages (which the system
// would not report); the address is handed to the system directly, never through a shell.
#include "runtime/services/browser.h"

namespace rt {

class SdlBrowser : public BrowserService {
 public:
  void open(const std::string& url) override;
};

}  // namespace rt
