#pragma once
// The play list: clips queued by the voice players and played one after the other, each to its
// end, on a thread of its own through the host's blocking play; and the system sounds, played at
// once on the caller's thread. One object serves the whole run (the core data's CPlaySoundBond).
//
// The list and its count are touched only under the mutex; the play call itself runs outside it,
// so queuing never waits for a clip to end. The play thread sleeps on a condition variable whose
// predicate is the count, so a clip queued at any moment is played and a stop wakes an idle thread.
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "host/thread_process.h"

class CPlaySound : public CThreadProcess {
public:
    static constexpr int kListEntries = 64;
    static constexpr int kMaxQueued = kListEntries - 1;
    static constexpr int kFolderUnits = 64;  // terminator included
    static constexpr int kFileUnits = 32;    // terminator included

    explicit CPlaySound(int id);
    ~CPlaySound() override;

    // Empties the list.
    void Construct(int reset) override;
    // Ends the thread and empties the list; the base Terminate runs only when flag is non-zero.
    void Terminate(int flag) override;
    // On the play thread: plays the next clip, if any. Returns 0, or 1 once a stop is asked for.
    int DoProc() override;
    // On the play thread: returns at once while clips are queued, else sleeps until one is queued
    // or a stop is asked for. Returns 1.
    int Wait() override;

    // Queues prompt clip index of folder when the clip has a name and its file exists. 1 when queued.
    int PlaySound(const unsigned short* folder, int index);
    // Queues (folder, file), starting the thread if needed. Refused: a full list, a file name equal
    // to that of the last queued clip, or a folder or name that does not fit an entry. 1 when queued.
    int Add2PlayList(const unsigned short* folder, const unsigned short* file);
    // Creates the play thread when it does not run. Returns 1.
    int StartPlay();
    void ClearPlayList();
    // Non-zero stopThread ends the thread first (waiting for the clip playing now to end); the list
    // is emptied either way. With 0 a clip that plays already plays to its end.
    void StopPlay(int stopThread);
    // Plays system sound n of soundFolder at once, dropping every queued clip. 1 when its file
    // exists and was handed to the host, else 0.
    int PlaySoundSYS(const unsigned short* soundFolder, int n);

private:
    struct SPlayListEntry {
        unsigned short folder[kFolderUnits];
        unsigned short file[kFileUnits];
    };

    // One pass of the thread: takes entry 0 off the list and plays it when its file exists.
    void PlaySoundProc();
    // Moves entry 0 into clip; false when the list is empty.
    bool TakeNextClip(SPlayListEntry* clip);
    bool CanQueue(const unsigned short* file) const;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bStopping = false;
    SPlayListEntry m_List[kListEntries];
    uint8_t m_nCount = 0;
};

// The core data's play list.
class CPlaySoundBond final : public CPlaySound {
public:
    CPlaySoundBond() : CPlaySound(0) {}
    // The play thread calls this object's virtual operations: it is stopped before the object
    // starts to come apart.
    ~CPlaySoundBond() override { StopPlay(1); }
};
