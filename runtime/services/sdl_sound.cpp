#include "runtime/services/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>

#include "runtime/core/file_read.h"
#include "runtime/core/printable.h"
#include "runtime/services/sound_repeat.h"

namespace rt {
namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkBytes = 1024;
constexpr int kChannels = 16;
constexpr int kMaxChannels = 256;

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
}  // namespace

void SdlSound::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlSound::SdlSound(const ArtLibrary& art) : dir_(art.dir), files_(art.sounds) {}

SdlSound::~SdlSound() {
  if (open_) {
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
  }
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::ensureOpen() {
  if (tried_) return open_;
  tried_ = true;
  silenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::log(std::string("sound: no audio device (") + SDL_GetError() + "); the game runs silent");
    return false;
  }
  // A failed open keeps the audio started until the end: stopping it waits for SDL's device
  // watch, up to a tenth of a second, which the game would feel.
  started_ = true;
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
    Debug::log(std::string("sound: the audio device cannot be opened (") + Mix_GetError() + "); the game runs silent");
    return false;
  }
  open_ = true;
  channelSound_.resize(static_cast<size_t>(Mix_AllocateChannels(kChannels)));
  return true;
}

Mix_Chunk* SdlSound::chunk(const std::string& name) {
  if (auto it = chunks_.find(name); it != chunks_.end()) return it->second.get();
  Chunk loaded;
  if (auto file = files_.find(name); file == files_.end()) {
    report_(name, "sound: the art has no library sound named \"" + name + "\"");
  } else {
    const std::filesystem::path path = dir_ / file->second;
    const FileRead read = readRegularFile(path, kArtMediaLimit, dir_);
    if (read.text) loaded.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(read.text->data(), static_cast<int>(read.text->size())), 1));
    if (!loaded) {
      report_(name, "sound: library sound \"" + printable(name) + "\": cannot load " + printable(path.string()) + ": " +
                        (read.text ? Mix_GetError() : read.error));
    }
  }
  return chunks_.emplace(name, std::move(loaded)).first->second.get();
}

int SdlSound::startOnFreeChannel(Mix_Chunk* chunk, int loops) {
  int channel = Mix_PlayChannel(-1, chunk, loops);
  const int channels = static_cast<int>(channelSound_.size());
  if (channel < 0 && channels < kMaxChannels) {  // every channel busy: add some and try again
    channelSound_.resize(static_cast<size_t>(Mix_AllocateChannels(std::min(kMaxChannels, channels * 2))));
    channel = Mix_PlayChannel(-1, chunk, loops);
  }
  return channel;
}

void SdlSound::play(const std::string& name, int times) {
  if (times < 1 || !ensureOpen()) return;
  Mix_Chunk* sound = chunk(name);
  if (sound == nullptr) return;
  const int channel = startOnFreeChannel(sound, playsForever(times) ? -1 : times - 1);
  if (channel < 0) {
    report_(name, "sound: library sound \"" + name + "\" cannot be played: " + Mix_GetError());
    return;
  }
  channelSound_[static_cast<size_t>(channel)] = name;
}

void SdlSound::stopAll() {
  if (open_) Mix_HaltChannel(-1);
}

bool SdlSound::playing(const std::string& name) const {
  if (!open_) return false;
  for (size_t channel = 0; channel < channelSound_.size(); ++channel) {
    if (channelSound_[channel] == name && Mix_Playing(static_cast<int>(channel)) != 0) return true;
  }
  return false;
}

}  // namespace rt
