#pragma once
// The voice prompts' maker of the core data's sound players. The system-sound player is the
// play list; of the navigation voice players the Mandarin clip player is made (the English clip
// player and the speech player are not yet, so those voices are silent).

// Installs the maker (CVoicePlayers::SetMaker); the core data made after this call has a player.
// The library does so as it is loaded.
void InstallVoicePlayers();
