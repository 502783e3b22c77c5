#include "runtime/services/sdl_sound.h"

#include <dlfcn.h>

#include <cstring>

#include "runtime/core/file_read.h"
#include "runtime/core/printable.h"
#include "runtime/services/wav_header.h"

namespace rt {
namespace {
constexpr int kFrequency = 44100;
constexpr Uint16 kBufferFrames = 1024;

// ALSA's own error handler, as its library declares it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes each failed step of finding a device to standard error itself: on a machine without
// one, eight lines before the game's own. Its library is loaded here first (SDL then shares it)
// and told to keep quiet; what failed still comes in SDL's error. The library stays loaded, so
// that the setting holds for as long as SDL uses it.
void silenceAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) return;  // no ALSA here: nothing to quiet
  using SetHandler = int (*)(AlsaErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(ignoreAlsaError);
}

// Holds the audio device's lock, which the mixing on the audio thread holds while it runs.
class AudioLock {
 public:
  explicit AudioLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~AudioLock() { SDL_UnlockAudioDevice(device_); }
  AudioLock(const AudioLock&) = delete;
  AudioLock& operator=(const AudioLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};
}  // namespace

SdlSound::SdlSound(const ArtLibrary& art) : dir_(art.dir), files_(art.sounds) {}

SdlSound::~SdlSound() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);  // the mixing has stopped when it returns
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::ensureOpen() {
  if (tried_) return device_ != 0;
  tried_ = true;
  silenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::log(std::string("sound: no audio device (") + SDL_GetError() + "); the game runs silent");
    return false;
  }
  // A failed open keeps the audio started until the end: stopping it waits for SDL's device
  // watch, up to a tenth of a second, which the game would feel.
  started_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = kFrequency;
  wanted.format = VoiceMixer::kFormat;
  wanted.channels = 2;
  wanted.samples = kBufferFrames;
  wanted.callback = &SdlSound::fill;
  wanted.userdata = this;
  // Without allowed changes SDL converts from this format to whatever the device takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &format_, 0);
  if (device_ == 0) {
    Debug::log(std::string("sound: the audio device cannot be opened (") + SDL_GetError() + "); the game runs silent");
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

std::unique_ptr<SdlSound::Samples> SdlSound::load(const std::filesystem::path& path, std::string& error) const {
  const FileRead read = readRegularFile(path, kArtMediaLimit, dir_);
  if (!read.text) {
    error = read.error;
    return nullptr;
  }
  if (!checkWavHeader(*read.text, error)) return nullptr;
  SDL_AudioSpec loaded{};
  Uint8* wav = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(read.text->data(), static_cast<int>(read.text->size())), 1, &loaded, &wav,
                      &length)) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_AudioCVT cvt{};
  const int conversion = SDL_BuildAudioCVT(&cvt, loaded.format, loaded.channels, loaded.freq, format_.format,
                                           format_.channels, format_.freq);
  auto samples = std::make_unique<Samples>();
  // The conversion works in place, in a buffer `len_mult` times the sound's size.
  const size_t converting = static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult);
  if (conversion < 0) {
    error = std::string("its format cannot be played (") + SDL_GetError() + ")";
    samples.reset();
  } else if (conversion > 0 && converting > VoiceMixer::kMaxConversionBytes) {
    error = "its conversion for the audio device takes " + std::to_string(converting >> 20) + " MiB: expected at most " +
            std::to_string(VoiceMixer::kMaxConversionBytes >> 20) + " MiB";
    samples.reset();
  } else if (conversion == 0) {
    samples->assign(wav, wav + length);
  } else {
    samples->resize(converting);
    std::memcpy(samples->data(), wav, length);
    cvt.buf = samples->data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) {
      error = std::string("it cannot be converted for the audio device (") + SDL_GetError() + ")";
      samples.reset();
    } else {
      samples->resize(static_cast<size_t>(cvt.len_cvt));
    }
  }
  SDL_FreeWAV(wav);
  if (samples) {
    // Whole frames only, so that the mixing never splits one.
    const size_t frame = static_cast<size_t>(SDL_AUDIO_BITSIZE(format_.format) / 8) * format_.channels;
    samples->resize(samples->size() - samples->size() % frame);
  }
  return samples;
}

const SdlSound::Samples* SdlSound::samples(const std::string& name) {
  if (auto it = samples_.find(name); it != samples_.end()) return it->second.get();
  std::unique_ptr<Samples> loaded;
  if (auto file = files_.find(name); file == files_.end()) {
    report_(name, "sound: the art has no library sound named \"" + printable(name) + "\"");
  } else {
    const std::filesystem::path path = dir_ / file->second;
    std::string error;
    loaded = load(path, error);
    if (!loaded) {
      report_(name, "sound: library sound \"" + printable(name) + "\": cannot load " + printable(path.string()) + ": " +
                        printable(error));
    }
  }
  return samples_.emplace(name, std::move(loaded)).first->second.get();
}

void SdlSound::fill(void* self, Uint8* out, int bytes) {
  static_cast<SdlSound*>(self)->mixer_.mix(out, static_cast<size_t>(bytes));
}

void SdlSound::play(const std::string& name, int times) {
  if (times < 1 || !ensureOpen()) return;
  const Samples* s = samples(name);
  if (s == nullptr) return;
  bool started = false;
  {
    const AudioLock lock(device_);
    started = mixer_.start(*s, name, times);
  }
  if (!started) {
    report_(name, "sound: library sound \"" + printable(name) + "\" cannot be played: " +
                      std::to_string(VoiceMixer::kMaxVoices) + " sounds are playing already");
  }
}

void SdlSound::stopAll() {
  if (device_ == 0) return;
  const AudioLock lock(device_);
  mixer_.clear();
}

bool SdlSound::playing(const std::string& name) const {
  if (device_ == 0) return false;
  const AudioLock lock(device_);
  return mixer_.playing(name);
}

}  // namespace rt
