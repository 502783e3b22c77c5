#pragma once
// Small fixture arts for the runtime's tests, written inline as JSON.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/core/debug.h"
#include "runtime/core/runtime.h"

namespace rt::testing {

inline ArtLibrary art(const std::string& symbols, double fps = 10, const std::string& root = "Root") {
  const std::string text = R"({"stage":{"width":200,"height":100,"frameRate":)" + std::to_string(fps) +
                           R"(},"root":")" + root + R"(","symbols":)" + symbols + "}";
  ArtLoad load = loadArtFromText(text, "fixture.json");
  EXPECT_TRUE(load.art) << load.error;
  return load.art ? *load.art : ArtLibrary{};
}

// A runtime on a fixture art; a fault it reports (art addressed but not there) fails the test.
class RuntimeTest : public ::testing::Test {
 protected:
  void load(const std::string& symbols, double fps = 10) {
    art_ = std::make_unique<ArtLibrary>(art(symbols, fps));
    rt_ = std::make_unique<Runtime>(*art_);
  }
  void TearDown() override {
    rt_.reset();
    EXPECT_TRUE(faults_.empty()) << faults_.faults().front().describe();
  }
  ClipRef root() { return rt_->stage.root(); }
  ClipRef at(const std::string& path) { return rt_->stage.find(path); }
  void pass() { rt_->stage.framePass(); }

  FaultWatch faults_;
  std::unique_ptr<ArtLibrary> art_;
  std::unique_ptr<Runtime> rt_;
};

}  // namespace rt::testing
