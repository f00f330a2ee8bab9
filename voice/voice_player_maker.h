#pragma once
// The voice prompts' maker of the core data's sound players. The system-sound player is the
// play list; the navigation voice players are not made yet, so every navigation prompt is silent.

// Installs the maker (CVoicePlayers::SetMaker); the core data made after this call has a player.
// The library does so as it is loaded.
void InstallVoicePlayers();
