/*
 * Builds a whole mono 16-bit WAV file in a string: a 44-byte header, then the samples, with each
 * number written low byte first by one helper.
 */
#include "tools/voiceclips/wav_data.h"

namespace voiceclips_tool {

namespace {

// WAV numbers are little-endian whatever the machine.
void AppendLittleEndian(std::string* bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

std::string WavFileBytes(const std::vector<int16_t>& samples, uint32_t sampleRate) {
    constexpr uint32_t kBytesPerSample = 2;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * kBytesPerSample;
    std::string bytes = "RIFF";
    // The RIFF size leaves out the first 8 bytes, so it counts the 36 header bytes behind it plus
    // the data: 100 samples give 236 in a file of 244 bytes.
    AppendLittleEndian(&bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(&bytes, 16, 4);                            // format chunk size
    AppendLittleEndian(&bytes, 1, 2);                             // PCM
    AppendLittleEndian(&bytes, 1, 2);                             // one channel
    AppendLittleEndian(&bytes, sampleRate, 4);                    //
    AppendLittleEndian(&bytes, sampleRate * kBytesPerSample, 4);  // bytes a second
    AppendLittleEndian(&bytes, kBytesPerSample, 2);               // bytes a frame
    AppendLittleEndian(&bytes, 16, 2);                            // bits a sample
    bytes += "data";
    AppendLittleEndian(&bytes, dataBytes, 4);
    for (int16_t sample : samples) {
        // The cast keeps the bit pattern: -2 becomes 0xFFFE and is written as FE FF.
        AppendLittleEndian(&bytes, static_cast<uint16_t>(sample), 2);
    }
    return bytes;
}

}  // namespace voiceclips_tool
