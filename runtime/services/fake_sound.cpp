/*
 * Tracks sounding playbacks in a list that play fills and that a timer or stopAll empties, while
 * the records of plays and stops only grow.
 */
#include "runtime/services/fake_sound.h"

#include <algorithm>

#include "runtime/services/sound_repeat.h"

namespace rt {

void FakeSound::play(const std::string& name, int times) {
  plays_.push_back({name, times, work_.nowMs()});
  if (times < 1) return;
  // The end timer finds its playback by this id, since one name can sound several times at once.
  const uint64_t id = ++lastId_;
  EventLoop::TimerId end = 0;
  if (!playsForever(times)) {
    end = work_.after(playMs_ * times, "sound ends: " + name,
                      [this, id] { std::erase_if(sounding_, [id](const Playback& p) { return p.id == id; }); });
  }
  sounding_.push_back({id, name, end});
}

void FakeSound::stopAll() {
  stops_.push_back(work_.nowMs());
  for (const Playback& p : sounding_) work_.cancel(p.end);
  sounding_.clear();
}

bool FakeSound::playing(const std::string& name) const {
  return std::any_of(sounding_.begin(), sounding_.end(), [&](const Playback& p) { return p.name == name; });
}

}  // namespace rt
