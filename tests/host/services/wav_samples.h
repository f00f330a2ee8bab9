#pragma once
// The samples of a 16-bit PCM WAV file, read chunk by chunk, for checking that a sound file is one
// the host can play and that it is not silent.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace services_tests {

struct WavSamples {
    bool valid = false;  // RIFF/WAVE with a PCM 16-bit "fmt " chunk and a "data" chunk
    uint32_t sampleRate = 0;
    unsigned int channels = 0;
    std::vector<int16_t> samples;
};

inline uint32_t LittleEndian(const std::string& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    }
    return value;
}

inline WavSamples ReadWavSamples(const std::string& bytes) {
    WavSamples wav;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return wav;
    }
    bool pcm16 = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        // A chunk that claims more than the file holds is read up to the end of the file.
        const size_t size = std::min<size_t>(LittleEndian(bytes, at + 4, 4), bytes.size() - at - 8);
        if (id == "fmt " && size >= 16) {
            pcm16 = LittleEndian(bytes, at + 8, 2) == 1 && LittleEndian(bytes, at + 22, 2) == 16;
            wav.channels = LittleEndian(bytes, at + 10, 2);
            wav.sampleRate = LittleEndian(bytes, at + 12, 4);
        } else if (id == "data" && pcm16) {
            for (size_t i = 0; i + 1 < size; i += 2) {
                wav.samples.push_back(static_cast<int16_t>(LittleEndian(bytes, at + 8 + i, 2)));
            }
            wav.valid = wav.channels == 1 && wav.sampleRate > 0;
            return wav;
        }
        at += 8 + size + (size & 1);
    }
    return wav;
}

// The largest sample magnitude, 0 to 32768.
inline int PeakAmplitude(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t sample : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

}  // namespace services_tests
