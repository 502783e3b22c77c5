// The sound double on the loop's virtual clock: what it records and how long a sound plays.
#include "runtime/services/fake_sound.h"

#include <gtest/gtest.h>

#include "runtime/services/sound_repeat.h"

namespace rt {
namespace {

// Plays sounds on the double and moves the loop's clock by hand, so lengths are checked to the
// millisecond without real waiting. The sound is built on the loop and takes its time from it,
// which is why the loop is declared first. The tests read back the recorded plays and stops, or
// ask whether a name is still playing just before and just after its end is due.
class FakeSoundTest : public ::testing::Test {
 protected:
  EventLoop loop;
  FakeSound sound{loop};
};

TEST_F(FakeSoundTest, RecordsEveryPlayAndStopWithTheClock) {
  sound.play("Button", 1);
  loop.runFor(250);
  sound.play("bgSound", kPlayForever);
  sound.stopAll();
  ASSERT_EQ(sound.plays().size(), 2u);
  EXPECT_EQ(sound.plays()[0].name, "Button");
  EXPECT_EQ(sound.plays()[0].times, 1);
  EXPECT_EQ(sound.plays()[0].atMs, 0);
  EXPECT_EQ(sound.plays()[1].name, "bgSound");
  EXPECT_EQ(sound.plays()[1].times, kPlayForever);
  EXPECT_EQ(sound.plays()[1].atMs, 250);
  EXPECT_EQ(sound.stops(), (std::vector<double>{250}));
}

TEST_F(FakeSoundTest, AFinitePlayLastsItsLengthTimesItsCount) {
  struct Case {
    double playMs;
    int times;
  };
  for (const Case c : {Case{FakeSound::kDefaultPlayMs, 1}, Case{FakeSound::kDefaultPlayMs, 3}, Case{80, 2}}) {
    SCOPED_TRACE(std::to_string(c.playMs) + " ms x " + std::to_string(c.times));
    // A fresh loop and sound for each case, hiding the fixture's, so every case starts at time 0
    // with nothing playing.
    EventLoop loop;
    FakeSound sound(loop);
    sound.setPlayLength(c.playMs);
    sound.play("Button", c.times);
    EXPECT_TRUE(sound.playing("Button"));
    // For 80 ms x 2 this stops at 159, still playing; one more millisecond reaches 160 and the
    // sound is over.
    loop.runFor(c.playMs * c.times - 1);
    EXPECT_TRUE(sound.playing("Button"));
    loop.runFor(1);
    EXPECT_FALSE(sound.playing("Button"));
  }
}

TEST_F(FakeSoundTest, ALoopedSoundPlaysUntilStopAll) {
  sound.play("bgSound", kPlayForever);
  loop.runFor(3600.0 * 1000);  // an hour
  EXPECT_TRUE(sound.playing("bgSound"));
  EXPECT_FALSE(sound.playing("Button"));
  sound.stopAll();
  EXPECT_FALSE(sound.playing("bgSound"));
}

TEST_F(FakeSoundTest, AStoppedPlayDoesNotCutShortALaterPlayOfTheSameSound) {
  sound.play("Button", 1);  // would end at 500
  loop.runFor(100);
  sound.stopAll();
  loop.runFor(100);
  sound.play("Button", 1);  // ends at 700
  // Now at 650, past 500, where the stopped play's end would have fallen; the second play began at
  // 200 and has 50 ms left.
  loop.runFor(450);
  EXPECT_TRUE(sound.playing("Button"));
  loop.runFor(50);
  EXPECT_FALSE(sound.playing("Button"));
}

TEST_F(FakeSoundTest, OverlappingPlaysOfOneSoundEachRunTheirOwnLength) {
  sound.play("Button", 1);
  loop.runFor(300);
  sound.play("Button", 1);
  loop.runFor(200);  // the first ended
  EXPECT_TRUE(sound.playing("Button"));
  // The second play began at 300, so it ends at 800, not at 500 with the first.
  loop.runFor(300);
  EXPECT_FALSE(sound.playing("Button"));
}

TEST_F(FakeSoundTest, PlayingNoTimesIsRecordedButSilent) {
  sound.play("Button", 0);
  EXPECT_EQ(sound.plays().size(), 1u);
  EXPECT_FALSE(sound.playing("Button"));
}

}  // namespace
}  // namespace rt
