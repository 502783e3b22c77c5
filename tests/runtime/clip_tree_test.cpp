#include <gtest/gtest.h>
#include "runtime/core/runtime.h"
TEST(Smoke, Loads) {
  auto load = rt::loadArtFromText(R"({"stage":{"width":100,"height":100,"frameRate":10},"root":"R","symbols":{"R":{"frames":2}}})", "x.json");
  ASSERT_TRUE(load.art) << load.error;
  rt::Runtime r(*load.art);
  r.loop.runFor(250);
  EXPECT_EQ(r.loop.framesRun(), 2u);
}
