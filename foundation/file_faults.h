#pragma once
// The writes, renames and deletions of the file layer go through here, so that a test can make a
// disk fill up at a chosen byte or stop the process at a chosen step, as a kill would, and then
// look at what the stored files hold. Nothing is armed unless a test arms it: every call then
// does what the C library does.
#include <cstddef>
#include <cstdio>

// fwrite of n bytes. On a disk made full by a test, a write that would grow the file writes what
// still fits and fails with ENOSPC (the result is then below n); bytes inside the file need no
// room and are always written.
size_t MFileWrite(const void* bytes, size_t n, FILE* stream);
// rename and remove of the C library.
int MFileRename(const char* from, const char* to);
int MFileRemove(const char* path);
// Swaps what the two paths name, both existing, in one step (Linux renameat2 RENAME_EXCHANGE):
// 0, or -1 with errno (EINVAL or ENOSYS where the file system or the system cannot swap).
int MFileExchange(const char* a, const char* b);

// For tests. Every call above is one step; steps are counted from the last reset.
// Lets files grow by `bytes` more bytes, then every write that grows one falls short (negative:
// no limit).
void MFileFaultDiskFullAfter(long long bytes);
// Kills the process (SIGKILL) at the start of step `step` (0: the next one; negative: never).
void MFileFaultKillAtStep(long long step);
// The steps made since the last reset.
long long MFileFaultSteps();
// Disarms both faults and restarts the step count.
void MFileFaultReset();
