/*
 * Gives the window tests a runtime on the greybox art and a way to check what it draws. A
 * screenshot is written to a scratch file and read back as a Picture, whose pixels are then
 * compared or counted within a rectangle. The runtime refers to the art, so the two are always
 * replaced together.
 */
#include "tests/sdl/greybox_fixture.h"

#include <SDL_image.h>

#include <set>

namespace rt::sdl::testing {

// RGBA32 puts the bytes in the order r, g, b, a on every machine, and at() relies on that.
Picture::Picture(const std::filesystem::path& file) {
  if (SDL_Surface* raw = IMG_Load(file.string().c_str())) {
    surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
  }
}

Picture::~Picture() {
  if (surface_) SDL_FreeSurface(surface_);
}

int Picture::width() const { return surface_ ? surface_->w : 0; }
int Picture::height() const { return surface_ ? surface_->h : 0; }

// A point outside the picture, or any point of one that failed to load, reads as transparent black
// instead of failing. Rows are pitch bytes apart, which may be more than 4 * w.
SDL_Color Picture::at(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

// Each colour is packed into one number for the set: opaque red becomes 0xFF0000FF. Any part of
// the rectangle outside the picture adds transparent black as a colour.
int Picture::distinctColours(const SDL_Rect& r) const {
  std::set<Uint32> colours;
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      const SDL_Color c = at(x, y);
      colours.insert(Uint32(c.r) << 24 | Uint32(c.g) << 16 | Uint32(c.b) << 8 | c.a);
    }
  }
  return static_cast<int>(colours.size());
}

int Picture::countNot(const SDL_Rect& r, SDL_Color c) const {
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) n += !same(at(x, y), c);
  }
  return n;
}

// Where only one of the pictures covers a point, the other reads as transparent black, so
// differing sizes usually count as differences.
int Picture::countDifferent(const Picture& other, const SDL_Rect& r) const {
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) n += !same(at(x, y), other.at(x, y));
  }
  return n;
}

bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

std::string describe(SDL_Color c) {
  return "rgba(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
         std::to_string(c.a) + ")";
}

void GreyboxTest::SetUp() { reload(); }

// If loading fails, the assertion returns before use(), leaving the former art and runtime in
// place.
void GreyboxTest::reload() {
  ArtLoad load = loadArt(fixtureDir() / "art.json");
  ASSERT_TRUE(load.art) << load.error;
  use(std::move(*load.art));
}

void GreyboxTest::use(ArtLibrary other) {
  runtime.reset();  // the runtime refers to its art
  art = std::make_unique<ArtLibrary>(std::move(other));
  runtime = std::make_unique<Runtime>(*art);
}

// The counter gives each shot its own file, so a later one does not overwrite an earlier one. The
// checks are EXPECT because ASSERT cannot be used in a function that returns a value; after a
// failure the caller still gets a Picture, not null.
std::unique_ptr<Picture> GreyboxTest::shoot(AdOverlays overlays, bool captions) {
  const auto file = scratch.path() / ("shot" + std::to_string(++shots_) + ".png");
  std::string error;
  EXPECT_TRUE(writeScreenshot(*runtime, overlays, file, error, captions)) << error;
  auto picture = std::make_unique<Picture>(file);
  EXPECT_TRUE(picture->loaded()) << file << ": " << IMG_GetError();
  return picture;
}

}  // namespace rt::sdl::testing
