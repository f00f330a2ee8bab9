/*
 * Plays clips through two replaceable function pointers, atomic so that a swap on one thread is
 * seen whole on another.
 */
#include "voice/sound_output.h"

#include <atomic>

#include "host/host_bridge.h"

namespace {

// Set on the host thread, read on the play thread.
std::atomic<SoundOutputCall> g_blocking{&Ext_PlaySoundBlock};
std::atomic<SoundOutputCall> g_immediate{&Ext_PlaySound};

}  // namespace

void SetSoundOutput(SoundOutputCall blocking, SoundOutputCall immediate) {
    g_blocking = blocking ? blocking : &Ext_PlaySoundBlock;
    g_immediate = immediate ? immediate : &Ext_PlaySound;
}

void PlaySoundFileBlocking(const char* path) {
    // A call already loaded runs to its end even if the pointer is replaced meanwhile.
    g_blocking.load()(path);
}

void PlaySoundFileNow(const char* path) {
    g_immediate.load()(path);
}
