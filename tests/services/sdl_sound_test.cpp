// The real sound backend on SDL's dummy audio driver (it plays into nothing), and without any
// usable driver or device: it must run, open the device only when a sound first plays, stay
// silent when it has to, say so in one line, and report bad names and files once.
#include "runtime/services/sdl_sound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "debug_capture.h"
#include "runtime/services/sound_repeat.h"
#include "tests/support/standard_error_capture.h"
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
  // An art directory of its own: the game's two sounds, a file that is no sound, and a link to a
  // sound outside the directory.
  void SetUp() override {
    namespace fs = std::filesystem;
    art.dir = scratch_.path();
    fs::create_directories(art.dir / "sounds");
    for (const char* file : {"sounds/button.wav", "sounds/bg_music.wav"}) fs::copy_file(fs::path(ESCAPE_ART_DIR) / file, art.dir / file);
    broken_ = art.dir / "broken.wav";
    std::ofstream(broken_) << "this is not a sound file";
    fs::create_symlink(fs::path(ESCAPE_ART_DIR) / "sounds/button.wav", art.dir / "linked.wav");
    art.sounds = {{"Button", "sounds/button.wav"},
                  {"bgSound", "sounds/bg_music.wav"},
                  {"Broken", "broken.wav"},
                  {"Linked", "linked.wav"},
                  {"Missing", "sounds/no-such-sound.wav"}};
  }

  // The backend on the given audio driver, which stays set for the test: the driver is read
  // when the audio starts, at the first play.
  std::unique_ptr<SdlSound> open(const char* driver) {
    driver_.emplace(driver);
    return std::make_unique<SdlSound>(art);
  }
  std::string firstLine() const { return debug.lines().empty() ? "" : debug.lines().front(); }

  testing::DebugCapture debug;
  ArtLibrary art;
  escape::testing::TempDir scratch_{"escape-sound"};
  std::filesystem::path broken_;
  std::optional<AudioDriver> driver_;
};

TEST_F(SdlSoundTest, PlaysTheLibrarySoundsOnTheDummyDriver) {
  auto sound = open("dummy");
  sound->play("Button", 1);
  ASSERT_FALSE(sound->silent()) << firstLine();
  sound->play("bgSound", kPlayForever);
  EXPECT_TRUE(sound->playing("bgSound"));
  sound->stopAll();
  EXPECT_FALSE(sound->playing("bgSound"));
  EXPECT_FALSE(sound->playing("Button"));
  EXPECT_TRUE(debug.lines().empty()) << firstLine();
}

TEST_F(SdlSoundTest, ASoundPlayedOnceEndsByItselfWhileALoopedOnePlaysOn) {
  auto sound = open("dummy");
  sound->play("bgSound", kPlayForever);
  sound->play("Button", 1);
  ASSERT_FALSE(sound->silent()) << firstLine();
  EXPECT_TRUE(sound->playing("Button"));
  // The button's click lasts a few hundredths of a second; the dummy device plays in real time.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (sound->playing("Button") && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(sound->playing("Button"));
  EXPECT_TRUE(sound->playing("bgSound"));
}

TEST_F(SdlSoundTest, ManyPlaysAtOnceAllFindAChannel) {
  auto sound = open("dummy");
  for (int i = 0; i < 40; ++i) sound->play("bgSound", kPlayForever);
  ASSERT_FALSE(sound->silent()) << firstLine();
  sound->play("Button", kPlayForever);
  EXPECT_TRUE(sound->playing("Button"));
  EXPECT_TRUE(debug.lines().empty()) << firstLine();
}

TEST_F(SdlSoundTest, ReportsAnUnknownNameOrABadFileOncePerName) {
  auto sound = open("dummy");
  for (int i = 0; i < 3; ++i) {
    sound->play("NoSuchSound", 1);
    sound->play("Broken", 1);
    sound->play("Missing", kPlayForever);
    sound->play("Linked", 1);
  }
  ASSERT_FALSE(sound->silent()) << firstLine();
  EXPECT_EQ(debug.lines().size(), 4u);
  EXPECT_EQ(debug.count("no library sound named \"NoSuchSound\""), 1u);
  EXPECT_EQ(debug.count(broken_.string()), 1u);
  EXPECT_EQ(debug.count("no-such-sound.wav: no such file"), 1u);
  EXPECT_EQ(debug.count("linked.wav: it leads outside"), 1u);
  EXPECT_FALSE(sound->playing("Linked"));
  EXPECT_FALSE(sound->playing("NoSuchSound"));
  EXPECT_FALSE(sound->playing("Missing"));
  sound->play("bgSound", kPlayForever);  // the good ones still play
  EXPECT_TRUE(sound->playing("bgSound"));
}

TEST_F(SdlSoundTest, WithoutAnAudioDeviceTheGameRunsSilentAndSaysSoOnce) {
  auto sound = open("no-such-audio-driver");
  sound->play("bgSound", kPlayForever);
  EXPECT_TRUE(sound->silent());
  sound->play("NoSuchSound", 1);
  sound->stopAll();
  EXPECT_FALSE(sound->playing("bgSound"));
  ASSERT_EQ(debug.lines().size(), 1u);
  EXPECT_NE(debug.lines()[0].find("runs silent"), std::string::npos) << debug.lines()[0];
}

TEST_F(SdlSoundTest, TheAudioDeviceIsOpenedAtTheFirstPlayNotAtTheStart) {
  // While the game starts no driver would open; by its first sound one does.
  auto sound = open("no-such-audio-driver");
  sound->stopAll();
  EXPECT_FALSE(sound->playing("bgSound"));
  EXPECT_FALSE(sound->silent());
  driver_.emplace("dummy");
  sound->play("bgSound", kPlayForever);
  EXPECT_FALSE(sound->silent()) << firstLine();
  EXPECT_TRUE(sound->playing("bgSound"));
  EXPECT_TRUE(debug.lines().empty()) << firstLine();
}

// A WAV file of PCM silence: `channels` channels of `bits` bits at `rate` samples a second, then
// `data` bytes of sound, whose chunk claims `claimed` bytes (unless given, the data's own length).
std::string wav(uint32_t channels, uint32_t rate, size_t data, std::optional<uint32_t> claimed = {}, uint32_t bits = 16) {
  std::string out;
  const auto number = [&out](uint32_t n, int bytes) {
    for (int i = 0; i < bytes; ++i, n >>= 8) out += static_cast<char>(n & 0xFF);
  };
  out += "RIFF";
  number(static_cast<uint32_t>(36 + data), 4);
  out += "WAVEfmt ";
  number(16, 4);
  number(1, 2);  // PCM
  number(channels, 2);
  number(rate, 4);
  number(rate * channels * bits / 8, 4);
  number(channels * bits / 8, 2);
  number(bits, 2);
  out += "data";
  number(claimed.value_or(static_cast<uint32_t>(data)), 4);
  return out + std::string(data, '\0');
}

// Sounds that are not what the mixer takes, or not whole, made by the test: each is refused in one
// line that names its file and says what is wrong, before anything larger than the file is made;
// those at the edges of what the mixer takes play.
struct HostileSound {
  const char* what;
  std::function<std::string()> bytes;
  const char* expect;  // a fragment of the line; empty: the sound plays
};

void PrintTo(const HostileSound& c, std::ostream* out) { *out << c.what; }

class HostileSounds : public SdlSoundTest, public ::testing::WithParamInterface<HostileSound> {};

TEST_P(HostileSounds, AreRefusedInOneLineBeforeTheyAreConverted) {
  const HostileSound& c = GetParam();
  std::ofstream(art.dir / "hostile.wav", std::ios::binary) << c.bytes();
  art.sounds["Hostile"] = "hostile.wav";
  auto sound = open("dummy");
  sound->play("Hostile", kPlayForever);
  ASSERT_FALSE(sound->silent()) << firstLine();
  if (*c.expect == '\0') {
    EXPECT_TRUE(sound->playing("Hostile")) << c.what;
    EXPECT_TRUE(debug.lines().empty()) << c.what << ": " << firstLine();
    return;
  }
  EXPECT_FALSE(sound->playing("Hostile")) << c.what;
  ASSERT_EQ(debug.lines().size(), 1u) << c.what;
  EXPECT_NE(firstLine().find("sound: library sound \"Hostile\": cannot load " + (art.dir / "hostile.wav").string() +
                             ": " + c.expect),
            std::string::npos)
      << c.what << ": " << firstLine();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSounds,
    ::testing::Values(
        HostileSound{"one sample a second", [] { return wav(1, 1, 200); },
                     "its sample rate is 1 Hz: expected 8000 to 192000"},
        HostileSound{"just below the lowest rate", [] { return wav(1, 7999, 200); }, "its sample rate is 7999 Hz"},
        HostileSound{"the lowest rate", [] { return wav(1, 8000, 200); }, ""},
        HostileSound{"the highest rate", [] { return wav(2, 192000, 800); }, ""},
        HostileSound{"just above it", [] { return wav(2, 192001, 800); }, "its sample rate is 192001 Hz"},
        HostileSound{"no channels", [] { return wav(0, 16000, 200); }, "it has 0 channels: expected 1 to 8"},
        HostileSound{"eight channels", [] { return wav(8, 16000, 320); }, ""},
        HostileSound{"nine channels", [] { return wav(9, 16000, 360); }, "it has 9 channels: expected 1 to 8"},
        HostileSound{"data claiming four gigabytes", [] { return wav(1, 16000, 200, 0xFFFFFFFF); },
                     "it is cut short: its sound data claims 4294967295 bytes where 200 follow"},
        HostileSound{"cut short in its format", [] { return wav(1, 16000, 200).substr(0, 30); },
                     "it is cut short: the chunk at byte 12 claims 16 bytes where 10 follow"},
        HostileSound{"no sound data", [] { return wav(1, 16000, 200).substr(0, 36); }, "it has no sound data"},
        HostileSound{"sound data before its format", [] {
                       const std::string w = wav(1, 16000, 2);  // the data chunk moved before the format
                       return w.substr(0, 12) + w.substr(36) + w.substr(12, 24);
                     },
                     "it has no format before its sound data"},
        HostileSound{"too long to convert", [] { return wav(1, 8000, size_t{16} << 20, {}, 8); },
                     "its conversion for the audio device takes "}));

TEST_F(SdlSoundTest, ALSAWithoutADeviceAddsNoLinesOfItsOwnToTheGamesOne) {
  // An empty ALSA configuration knows no device, on any machine.
  const auto dir = std::filesystem::temp_directory_path() / ("escape-alsa-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "asound.conf").close();
  setenv("ALSA_CONFIG_PATH", (dir / "asound.conf").c_str(), 1);
  std::string written;
  {
    escape::testing::StandardErrorCapture capture(dir / "stderr.txt");
    auto sound = open("alsa");
    sound->play("Button", 1);
    sound->play("bgSound", kPlayForever);
    written = capture.take();
    EXPECT_TRUE(sound->silent());
  }
  unsetenv("ALSA_CONFIG_PATH");
  std::filesystem::remove_all(dir);
  EXPECT_EQ(written, "");
  ASSERT_EQ(debug.lines().size(), 1u);
  EXPECT_NE(debug.lines()[0].find("runs silent"), std::string::npos) << debug.lines()[0];
}

}  // namespace
}  // namespace rt
