#pragma once
// Opens web pages in the desktop's browser. Refused addresses and failures are told to the game
// (open returns false) and said in the debug output, and so is a machine without a program that
// opens web pages (which the system would not report); the address is handed to the system
// directly, never through a shell.
#include "runtime/services/browser.h"

namespace rt {

class SdlBrowser : public BrowserService {
 public:
  bool open(const std::string& url) override;
};

}  // namespace rt
