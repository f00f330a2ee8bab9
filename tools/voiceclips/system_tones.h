#pragma once
// The eight system sounds (clicks, beeps, the start-up and warning signals) made as tones, in the
// WAV format of the clips.
#include <string>

namespace voiceclips_tool {

// The WAV bytes of system sound n (0 to 7); "" for any other number.
std::string SystemToneWav(int n);

}  // namespace voiceclips_tool
