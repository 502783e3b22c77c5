#pragma once
// Sounds on the event loop's clock, for tests and the headless player: every play and every
// stopAll is recorded. A sound played a finite number of times counts as playing for the play
// length times that number, then stops by itself; a sound played kPlayForever times plays
// until stopAll.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/services/guarded_loop.h"
#include "runtime/services/sound.h"

namespace rt {

struct SoundPlay {
  std::string name;
  int times = 0;
  double atMs = 0;  // the loop's clock when it was played
};

class FakeSound : public SoundService {
 public:
  static constexpr double kDefaultPlayMs = 500;

  explicit FakeSound(EventLoop& loop) : work_(loop) {}

  // How long one play of any sound lasts; applies to the plays after it.
  void setPlayLength(double ms) { playMs_ = ms < 0 ? 0 : ms; }

  // `times` < 1 is recorded but plays nothing.
  void play(const std::string& name, int times) override;
  void stopAll() override;
  bool playing(const std::string& name) const override;

  const std::vector<SoundPlay>& plays() const { return plays_; }
  // The loop's clock at each stopAll.
  const std::vector<double>& stops() const { return stops_; }

 private:
  struct Playback {
    uint64_t id;
    std::string name;
    EventLoop::TimerId end;  // 0 while it plays until stopAll
  };

  GuardedLoop work_;
  double playMs_ = kDefaultPlayMs;
  std::vector<SoundPlay> plays_;
  std::vector<double> stops_;
  std::vector<Playback> sounding_;
  uint64_t lastId_ = 0;
};

}  // namespace rt
