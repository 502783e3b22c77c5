#pragma once
// The sounds playing at once, mixed into one stream of 16-bit signed samples: each play of a sound
// is a voice that plays its samples a given number of times in a row, or until all voices are
// cleared. The samples are in the stream's format; they are not copied and must outlive the
// voices that play them.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class VoiceMixer {
 public:
  using Samples = std::vector<uint8_t>;

  // The most voices at once; a start beyond them is refused.
  static constexpr size_t kMaxVoices = 256;

  static constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;

  // The sounds the mixer takes, as their files give them before they are converted to the
  // stream's format: their sample rates and channels, and the most bytes a conversion may use
  // (it grows with the stream's rate over the sound's, so a sound at one sample a second would
  // ask for tens of thousands of times its own size).
  static constexpr uint32_t kMinRate = 8'000, kMaxRate = 192'000;
  static constexpr uint16_t kMaxChannels = 8;
  static constexpr size_t kMaxConversionBytes = size_t{256} << 20;

  VoiceMixer() = default;

  // Starts `samples` played `times` times in a row (kPlayForever: until clear); false when
  // kMaxVoices are playing already. Nothing is started for `times` < 1 or empty samples, which
  // end as they start.
  bool start(const Samples& samples, std::string name, int times);
  void clear() { voices_.clear(); }
  bool playing(std::string_view name) const;
  size_t voices() const { return voices_.size(); }

  // Writes the next `bytes` of the mix into `out`: silence with every voice added on it. The
  // voices that end are dropped.
  void mix(uint8_t* out, size_t bytes);

 private:
  struct Voice {
    const Samples* samples;
    std::string name;
    size_t at;       // bytes played of the current pass
    int passesLeft;  // after the current one; kPlayForever: no end
    bool ended() const;
  };

  std::vector<Voice> voices_;
};

}  // namespace rt
