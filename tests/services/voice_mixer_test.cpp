// The game's own mixing of its sounds: each play gives its samples the number of times asked,
// one after the other, then silence; a looped one plays until cleared; plays at once add up.
#include "runtime/services/voice_mixer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/services/sound_repeat.h"

namespace rt {
namespace {

// The mixer takes raw bytes, two per sample. They are copied in the machine's own byte order, the
// same order in which the mixed output is read back.
VoiceMixer::Samples samplesOf(const std::vector<int16_t>& values) {
  VoiceMixer::Samples bytes(values.size() * sizeof(int16_t));
  std::memcpy(bytes.data(), values.data(), bytes.size());
  return bytes;
}

// The next `count` samples of the mix, taken in pieces of `piece` samples.
std::vector<int16_t> take(VoiceMixer& mixer, size_t count, size_t piece) {
  std::vector<int16_t> out(count, 12345);  // anything but silence, which the mix must write
  for (size_t at = 0; at < count; at += piece) {
    // The last piece is cut to what is left: 16 samples in pieces of 7 are taken as 7, 7 and 2.
    const size_t n = std::min(piece, count - at);
    // The position counts samples, but the mixer is given its length in bytes.
    mixer.mix(reinterpret_cast<uint8_t*>(out.data() + at), n * sizeof(int16_t));
  }
  return out;
}

// Builds the expected mix: the values `times` over with no gap between rounds, then zeros.
std::vector<int16_t> repeated(const std::vector<int16_t>& values, int times, size_t silenceAfter) {
  std::vector<int16_t> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), values.begin(), values.end());
  out.insert(out.end(), silenceAfter, 0);
  return out;
}

TEST(VoiceMixerTest, ASoundPlaysTheTimesAskedOneAfterTheOtherThenSilence) {
  const std::vector<int16_t> values{100, -200, 300, -400, 500, -600};
  const VoiceMixer::Samples sound = samplesOf(values);
  for (int times : {1, 2, 3}) {
    // Against a sound of 6 samples these pieces cover a single sample, an end inside a round, an
    // exact round, a piece that crosses into the next round, and one that holds the longest case
    // (3 * 6 + 10 = 28) whole.
    for (size_t piece : {1u, 4u, 6u, 7u, 64u}) {
      VoiceMixer mixer;
      ASSERT_TRUE(mixer.start(sound, "Button", times));
      EXPECT_TRUE(mixer.playing("Button"));
      EXPECT_EQ(take(mixer, values.size() * times + 10, piece), repeated(values, times, 10))
          << times << " times, in pieces of " << piece;
      EXPECT_FALSE(mixer.playing("Button")) << times << " times, in pieces of " << piece;
      EXPECT_EQ(mixer.voices(), 0u);
    }
  }
}

TEST(VoiceMixerTest, ASoundEndsWithTheMixThatGivesItsLastSample) {
  const VoiceMixer::Samples sound = samplesOf({1, 2, 3, 4});
  VoiceMixer mixer;
  mixer.start(sound, "Button", 2);
  // Two rounds of 4 samples make 8, so 7 leave exactly one to come.
  take(mixer, 7, 7);
  EXPECT_TRUE(mixer.playing("Button")) << "one sample is still to come";
  take(mixer, 1, 1);
  EXPECT_FALSE(mixer.playing("Button"));
}

TEST(VoiceMixerTest, AForeverSoundLoopsUntilCleared) {
  const std::vector<int16_t> values{7, 8, 9};
  const VoiceMixer::Samples sound = samplesOf(values);
  VoiceMixer mixer;
  mixer.start(sound, "bgSound", kPlayForever);
  // 50 is not a multiple of 3, so the pieces start at different places in the sound and the loop
  // has to carry its position from one mix to the next.
  EXPECT_EQ(take(mixer, 3 * 1000, 50), repeated(values, 1000, 0));
  EXPECT_TRUE(mixer.playing("bgSound"));
  mixer.clear();
  EXPECT_FALSE(mixer.playing("bgSound"));
  EXPECT_EQ(take(mixer, 5, 5), std::vector<int16_t>(5, 0));
}

TEST(VoiceMixerTest, SoundsAtOnceAddUpAndClipAtTheLoudest) {
  const VoiceMixer::Samples a = samplesOf({1000, -1000, 30000, -30000});
  const VoiceMixer::Samples b = samplesOf({10, 20});
  VoiceMixer mixer;
  mixer.start(a, "a", 1);
  mixer.start(b, "b", 1);
  mixer.start(b, "b", 1);  // the same sound twice is two voices
  // 1000 + 10 + 10 = 1020 and -1000 + 20 + 20 = -960; then both short voices have ended and the
  // long one goes on alone, with silence in the fifth sample.
  EXPECT_EQ(take(mixer, 5, 5), (std::vector<int16_t>{1020, -960, 30000, -30000, 0}));
  VoiceMixer loud;
  loud.start(a, "a", 1);
  loud.start(a, "again", 1);
  // 30000 + 30000 is beyond 16 bits and must stop at 32767, and its negative at -32768, rather
  // than wrap round to the opposite sign.
  EXPECT_EQ(take(loud, 4, 4), (std::vector<int16_t>{2000, -2000, 32767, -32768}));
}

TEST(VoiceMixerTest, NothingPlaysForNoTimesOrAnEmptySound) {
  const VoiceMixer::Samples sound = samplesOf({5, 5});
  const VoiceMixer::Samples empty;
  VoiceMixer mixer;
  // Having nothing to play counts as success and takes no voice; false is the answer when all
  // voices are in use. An empty sound must not loop even when asked to play forever, as it has no
  // sample to give.
  EXPECT_TRUE(mixer.start(sound, "none", 0));
  EXPECT_TRUE(mixer.start(sound, "negative", -3));
  EXPECT_TRUE(mixer.start(empty, "empty", kPlayForever));
  EXPECT_EQ(mixer.voices(), 0u);
  EXPECT_FALSE(mixer.playing("empty"));
  EXPECT_EQ(take(mixer, 3, 3), std::vector<int16_t>(3, 0));
}

TEST(VoiceMixerTest, APlayBeyondTheMostVoicesIsRefusedAndTheOthersPlayOn) {
  const VoiceMixer::Samples sound = samplesOf({1});
  VoiceMixer mixer;
  for (size_t i = 0; i < VoiceMixer::kMaxVoices; ++i) ASSERT_TRUE(mixer.start(sound, "s", kPlayForever));
  EXPECT_FALSE(mixer.start(sound, "one more", 1));
  EXPECT_FALSE(mixer.playing("one more"));
  EXPECT_EQ(mixer.voices(), VoiceMixer::kMaxVoices);
  mixer.clear();
  // Clearing frees the voices, so the sound refused before is now accepted.
  EXPECT_TRUE(mixer.start(sound, "one more", 1));
}

}  // namespace
}  // namespace rt
