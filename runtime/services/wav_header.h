#pragma once
// A WAV file's header read from the file's bytes before they are decoded, and held against what
// the mixer takes (VoiceMixer's rates and channels), so that a small file cannot ask for far more
// memory than it holds, and a file cut short is refused as such.
#include <string>
#include <string_view>

namespace rt {

// Whether `file` is a WAV file whose format the mixer takes and whose sound data lies whole in
// it; if not, `error` says what is wrong in one line ("its sample rate is 1 Hz: ...").
bool checkWavHeader(std::string_view file, std::string& error);

}  // namespace rt
