// Window points map to stage points through the stretch of the stage over the window.
#include <gtest/gtest.h>

#include "runtime/sdl/viewport.h"

namespace rt::sdl {
namespace {

// Feeds one Viewport per table row a point in the window and compares the stage point it returns,
// x and y apart. A row fixes the window size, the stage size and whether the stage is stretched.
struct Case {
  const char* what;
  Size window, stage;
  bool stretch;
  Point in, out;
};

TEST(Viewport, MapsWindowPointsToStagePoints) {
  const Case cases[] = {
      {"same size", {400, 300}, {400, 300}, true, {123, 45}, {123, 45}},
      {"twice as large", {800, 600}, {400, 300}, true, {800, 600}, {400, 300}},
      {"stretched wide only", {800, 300}, {400, 300}, true, {330, 65}, {165, 65}},
      {"stretched tall only", {400, 900}, {400, 300}, true, {330, 600}, {330, 200}},
      {"shrunk unevenly", {200, 100}, {400, 300}, true, {100, 50}, {200, 150}},
      {"top left stays the top left", {1000, 700}, {400, 300}, true, {0, 0}, {0, 0}},
      {"not stretched: the stage at its own size", {800, 600}, {400, 300}, false, {330, 65}, {330, 65}},
      {"minimised window: no division by zero", {0, 0}, {400, 300}, true, {10, 20}, {10, 20}},
  };
  for (const Case& c : cases) {
    // Stretching scales each axis by itself: in the 200x100 window over a 400x300 stage, x is 100
    // * 400 / 200 = 200 and y is 50 * 300 / 100 = 150.
    const Viewport v{c.window, c.stage, c.stretch};
    const Point p = v.toStage(c.in.x, c.in.y);
    EXPECT_DOUBLE_EQ(p.x, c.out.x) << c.what;
    EXPECT_DOUBLE_EQ(p.y, c.out.y) << c.what;
  }
}

}  // namespace
}  // namespace rt::sdl
