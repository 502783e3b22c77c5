/*
 * Walks each voice through the output buffer, going back to the start of its samples while passes
 * are left.
 */
#include "runtime/services/voice_mixer.h"

#include <algorithm>
#include <cstring>

#include "runtime/services/sound_repeat.h"

namespace rt {

bool VoiceMixer::Voice::ended() const { return at >= samples->size() && passesLeft == 0; }

bool VoiceMixer::start(const Samples& samples, std::string name, int times) {
  // An empty sound must not become a voice: looped, it would add 0 bytes a turn and mix would
  // never finish.
  if (times < 1 || samples.empty()) return true;
  if (voices_.size() >= kMaxVoices) return false;
  // The pass about to play is not counted: 3 times leaves 2.
  voices_.push_back(Voice{&samples, std::move(name), 0, playsForever(times) ? kPlayForever : times - 1});
  return true;
}

bool VoiceMixer::playing(std::string_view name) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.name == name; });
}

void VoiceMixer::mix(uint8_t* out, size_t bytes) {
  std::memset(out, 0, bytes);  // silence
  for (Voice& v : voices_) {
    size_t done = 0;
    while (done < bytes && !v.ended()) {
      if (v.at >= v.samples->size()) {
        // An endless voice is not counted down, since one step below kPlayForever would make it
        // finite.
        if (!playsForever(v.passesLeft)) --v.passesLeft;
        v.at = 0;
      }
      // A 100-byte sound played 3 times fills a 250-byte buffer as 100, 100 and 50.
      const size_t n = std::min(v.samples->size() - v.at, bytes - done);
      SDL_MixAudioFormat(out + done, v.samples->data() + v.at, kFormat, static_cast<Uint32>(n), SDL_MIX_MAXVOLUME);
      v.at += n;
      done += n;
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return v.ended(); });
}

}  // namespace rt
