#pragma once
// The greybox fixture art (fixtures/greybox) on a runtime, and screenshots of it read back as
// pixels. Its stage is 400x340, with room for a banner below the buttons. Stage positions of its clips: room (10, 30) 380x200; in it door (20, 40) 80x150,
// lamp (120, 40) 90x50, key (230, 40) 70x50 with its count text at (275, 65), wheel (120, 120)
// 90x50, tile (230, 120) 70x50, dialog (310, 40) 70x60, thing (310, 120) 70x50; below the room
// showAd (10, 240) 110x40, showVideo (130, 240) and panel (250, 240) 140x50.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/core/runtime.h"
#include "runtime/sdl/desktop.h"
#include "runtime/sdl/viewport.h"
#include "tests/support/temp_dir.h"

namespace rt::sdl::testing {

inline constexpr Size kStage{400, 340};

inline std::filesystem::path fixtureDir() { return std::filesystem::path(ESCAPE_SDL_FIXTURES) / "greybox"; }

// A PNG read back as RGBA pixels.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& file);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool loaded() const { return surface_ != nullptr; }
  int width() const;
  int height() const;
  SDL_Color at(int x, int y) const;
  int distinctColours(const SDL_Rect& r) const;
  // Pixels of the region whose colour differs from `c` / from the same pixel in `other`.
  int countNot(const SDL_Rect& r, SDL_Color c) const;
  int countDifferent(const Picture& other, const SDL_Rect& r) const;

 private:
  SDL_Surface* surface_ = nullptr;
};

bool same(SDL_Color a, SDL_Color b);
std::string describe(SDL_Color c);

class GreyboxTest : public ::testing::Test {
 protected:
  void SetUp() override;
  // Starts over on the fixture art, or on another art.
  void reload();
  void use(ArtLibrary other);
  // Writes a screenshot of the stage as it stands now (with the clips' developer captions when
  // asked) and reads it back.
  std::unique_ptr<Picture> shoot(AdOverlays overlays = {}, bool captions = false);
  ClipRef at(const std::string& path) { return runtime->stage.find(path); }

  escape::testing::TempDir scratch{"escape-sdl"};  // a folder for the test's files
  std::unique_ptr<ArtLibrary> art;
  std::unique_ptr<Runtime> runtime;

 private:
  int shots_ = 0;
};

}  // namespace rt::sdl::testing
