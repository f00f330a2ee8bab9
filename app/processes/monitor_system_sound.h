#pragma once
// The system sounds (key clicks, the start-up sound): played through the core data's system-sound
// player when the configuration's system-sound switch is on.

// Plays system sound n of the sounds folder; nothing when the switch is off or there is no player.
void PlaySystemSound(int n);
