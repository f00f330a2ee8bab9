#pragma once
// The voice's folder name comes from the map's parameter file and is appended to the sounds
// folder, so only a plain name is taken: 1 to 15 letters, digits, '_' or '-'.
constexpr int kMostVoiceFolderNameUnits = 15;

bool IsPlainVoiceFolderName(const unsigned short* name);
// True when the last part of folder (after its last '/') is a plain voice folder name.
bool EndsInPlainVoiceFolderName(const unsigned short* folder);
