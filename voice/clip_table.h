#pragma once
// The recorded clips every voice prompt is made of, addressed by index: the prompt clips 0 to 169
// (looked up in a voice folder) and the eight system sounds after them (looked up in the sounds
// folder itself), and the distance clip that names a distance in metres.

constexpr int kPromptClipCount = 170;
constexpr int kSystemSoundCount = 8;
constexpr int kClipCount = kPromptClipCount + kSystemSoundCount;

// The ASCII file name of prompt clip index (0 to 169); null for any other index, the system
// sounds included.
const char* GetPlaySoundFileName(int index);
// The file name of system sound n (0 to 7); null for any other number.
const char* GetSystemSoundFileName(int n);
// The clip index of the largest named distance not above metres; -1 under 50 m.
int GetSoundFileDistanceIndex(unsigned int metres);
