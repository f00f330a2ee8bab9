#include "tools/voiceclips/system_tones.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/voiceclips/wav_data.h"

namespace voiceclips_tool {

namespace {

constexpr uint32_t kSampleRate = 22050;  // espeak-ng's rate, so every clip plays alike
constexpr double kAmplitude = 0.5 * 32767;
constexpr double kFadeSeconds = 0.004;  // ramps at both ends of a note keep it from clicking

// One note of a sound: a sine of frequency Hz (0 for silence) lasting milliseconds.
struct SNote {
    double frequency;
    int milliseconds;
};

constexpr int kMaxNotes = 6;
struct SSound {
    SNote notes[kMaxNotes];  // unused notes last 0 ms
};

// In system sound order: Click01, Disable01, Click02, SpeedCamera, Click04, OverSpeed, StartUP, Beep2.
constexpr SSound kSounds[] = {
    {{{1800, 30}}},
    {{{660, 90}, {0, 30}, {440, 140}}},
    {{{2400, 25}}},
    {{{1000, 120}, {0, 80}, {1000, 120}, {0, 80}, {1000, 120}}},
    {{{1200, 40}}},
    {{{880, 150}, {660, 150}, {880, 150}, {660, 150}, {880, 150}, {660, 150}}},
    {{{523.25, 120}, {659.25, 120}, {783.99, 240}}},
    {{{1000, 200}}},
};

void AppendNote(const SNote& note, std::vector<int16_t>* samples) {
    const int count = static_cast<int>(kSampleRate * note.milliseconds / 1000);
    const double fadeSamples = kFadeSeconds * kSampleRate;
    const double pi = std::acos(-1.0);
    for (int i = 0; i < count; ++i) {
        const double edge = std::fmin(1.0, std::fmin(i, count - 1 - i) / fadeSamples);
        const double wave = std::sin(2 * pi * note.frequency * i / kSampleRate);
        samples->push_back(static_cast<int16_t>(std::lround(kAmplitude * edge * wave)));
    }
}

}  // namespace

std::string SystemToneWav(int n) {
    if (n < 0 || n >= static_cast<int>(sizeof(kSounds) / sizeof(kSounds[0]))) {
        return std::string();
    }
    std::vector<int16_t> samples;
    for (const SNote& note : kSounds[n].notes) {
        AppendNote(note, &samples);
    }
    return WavFileBytes(samples, kSampleRate);
}

}  // namespace voiceclips_tool
