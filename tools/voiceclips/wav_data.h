#pragma once
// Mono 16-bit PCM samples as the bytes of a WAV file, the format the host plays clips in.
#include <cstdint>
#include <string>
#include <vector>

namespace voiceclips_tool {

std::string WavFileBytes(const std::vector<int16_t>& samples, uint32_t sampleRate);

}  // namespace voiceclips_tool
