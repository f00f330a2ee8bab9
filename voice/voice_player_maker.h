#pragma once
// The voice prompts' maker of the core data's sound players. The system-sound player is the
// play list; the navigation voice players are the Mandarin and English clip players and the
// speech player, each with its voice folder (the speech player's start-up, beep and over-speed
// clips come from it).

// Installs the maker (CVoicePlayers::SetMaker), so that the core data made after this call has a
// player, and the position notices the GPS indicator and route-planning processes give through
// it (SetGPSStatusPrompts). The library does so as it is loaded.
void InstallVoicePlayers();
