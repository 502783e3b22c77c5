// The real sound backend on SDL's dummy audio driver (it plays into nothing), and without any
// usable driver: it must run, stay silent when it has to, and report bad names and files once.
#include "runtime/services/sdl_sound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "debug_capture.h"
#include "runtime/services/sound_repeat.h"
#include "tests/support/temp_dir.h"

namespace rt {
namespace {

// Sets SDL's audio driver for one test and puts back what was there.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (old_) {
      setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  std::optional<std::string> old_;
};

class SdlSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    broken_ = scratch_ / "broken.wav";
    std::ofstream(broken_) << "this is not a sound file";
    art.dir = ESCAPE_ART_DIR;
    art.sounds = {{"Button", "sounds/button.wav"},
                  {"bgSound", "sounds/bg_music.wav"},
                  {"Broken", broken_},
                  {"Missing", "sounds/no-such-sound.wav"}};
  }

  // The backend on the given audio driver; the driver is read when the audio starts.
  std::unique_ptr<SdlSound> open(const char* driver) {
    AudioDriver use(driver);
    return std::make_unique<SdlSound>(art);
  }
  std::string firstLine() const { return debug.lines().empty() ? "" : debug.lines().front(); }

  testing::DebugCapture debug;
  ArtLibrary art;
  escape::testing::TempDir scratch_{"escape-sound"};
  std::filesystem::path broken_;
};

TEST_F(SdlSoundTest, PlaysTheLibrarySoundsOnTheDummyDriver) {
  auto sound = open("dummy");
  ASSERT_FALSE(sound->silent()) << firstLine();
  sound->play("Button", 1);
  sound->play("bgSound", kPlayForever);
  EXPECT_TRUE(sound->playing("bgSound"));
  sound->stopAll();
  EXPECT_FALSE(sound->playing("bgSound"));
  EXPECT_FALSE(sound->playing("Button"));
  EXPECT_TRUE(debug.lines().empty()) << firstLine();
}

TEST_F(SdlSoundTest, ManyPlaysAtOnceAllFindAChannel) {
  auto sound = open("dummy");
  ASSERT_FALSE(sound->silent()) << firstLine();
  for (int i = 0; i < 40; ++i) sound->play("bgSound", kPlayForever);
  sound->play("Button", kPlayForever);
  EXPECT_TRUE(sound->playing("Button"));
  EXPECT_TRUE(debug.lines().empty()) << firstLine();
}

TEST_F(SdlSoundTest, ReportsAnUnknownNameOrABadFileOncePerName) {
  auto sound = open("dummy");
  ASSERT_FALSE(sound->silent()) << firstLine();
  for (int i = 0; i < 3; ++i) {
    sound->play("NoSuchSound", 1);
    sound->play("Broken", 1);
    sound->play("Missing", kPlayForever);
  }
  EXPECT_EQ(debug.lines().size(), 3u);
  EXPECT_EQ(debug.count("no library sound named \"NoSuchSound\""), 1u);
  EXPECT_EQ(debug.count(broken_.string()), 1u);
  EXPECT_EQ(debug.count("no-such-sound.wav"), 1u);
  EXPECT_FALSE(sound->playing("NoSuchSound"));
  EXPECT_FALSE(sound->playing("Missing"));
  sound->play("bgSound", kPlayForever);  // the good ones still play
  EXPECT_TRUE(sound->playing("bgSound"));
}

TEST_F(SdlSoundTest, WithoutAnAudioDeviceTheGameRunsSilentAndSaysSoOnce) {
  auto sound = open("no-such-audio-driver");
  EXPECT_TRUE(sound->silent());
  sound->play("bgSound", kPlayForever);
  sound->play("NoSuchSound", 1);
  sound->stopAll();
  EXPECT_FALSE(sound->playing("bgSound"));
  ASSERT_EQ(debug.lines().size(), 1u);
  EXPECT_NE(debug.lines()[0].find("runs silent"), std::string::npos) << debug.lines()[0];
}

}  // namespace
}  // namespace rt
