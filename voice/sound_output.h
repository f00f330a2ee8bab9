#pragma once
// Where clips are played: the host's blocking play (used only on the play thread, it returns when
// the clip has ended) and its non-blocking play (system sounds, on the caller's thread). Tests put
// recorders in their place.

// Plays the UTF-8 file path.
using SoundOutputCall = void (*)(const char* path);

// Replaces the two host calls; null restores the host's own.
void SetSoundOutput(SoundOutputCall blocking, SoundOutputCall immediate);

void PlaySoundFileBlocking(const char* path);
void PlaySoundFileNow(const char* path);
