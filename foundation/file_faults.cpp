#include "foundation/file_faults.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

namespace {

std::atomic<long long> g_steps{0};
std::atomic<long long> g_killAtStep{-1};
std::atomic<long long> g_bytesLeft{-1};

// Counts one step, and ends the process there when a test asked for it.
void Step() {
    const long long step = g_steps.fetch_add(1);
    if (step == g_killAtStep.load()) {
        raise(SIGKILL);
    }
}

// How many of the n bytes a write at the stream's position would put past the file's end: only
// those need room on the disk (bytes still in the stream's buffer count as past the end).
size_t GrowingBytes(FILE* stream, size_t n) {
    struct stat status;
    const long at = std::ftell(stream);
    if (at < 0 || fstat(fileno(stream), &status) != 0) {
        return n;
    }
    const long long end = static_cast<long long>(at) + static_cast<long long>(n);
    return end <= status.st_size ? 0 : static_cast<size_t>(std::min<long long>(n, end - status.st_size));
}

// How many of the n bytes of a write the disk takes: all that stay inside the file, and of those
// that grow it as many as there is room left for.
size_t TakeSpace(FILE* stream, size_t n) {
    long long left = g_bytesLeft.load();
    if (left < 0) {
        return n;
    }
    const size_t growing = GrowingBytes(stream, n);
    while (left >= 0) {
        const long long taken = std::min(left, static_cast<long long>(growing));
        if (g_bytesLeft.compare_exchange_weak(left, left - taken)) {
            return n - growing + static_cast<size_t>(taken);
        }
    }
    return n;
}

}  // namespace

size_t MFileWrite(const void* bytes, size_t n, FILE* stream) {
    Step();
    const size_t fits = TakeSpace(stream, n);
    const size_t written = fits ? std::fwrite(bytes, 1, fits, stream) : 0;
    if (fits < n) {
        errno = ENOSPC;
    }
    return written;
}

int MFileRename(const char* from, const char* to) {
    Step();
    return std::rename(from, to);
}

int MFileRemove(const char* path) {
    Step();
    return std::remove(path);
}

int MFileExchange(const char* a, const char* b) {
    Step();
#ifdef RENAME_EXCHANGE
    return renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_EXCHANGE);
#else
    (void)a;
    (void)b;
    errno = ENOSYS;
    return -1;
#endif
}

void MFileFaultDiskFullAfter(long long bytes) {
    g_bytesLeft = bytes < 0 ? -1 : bytes;
}

void MFileFaultKillAtStep(long long step) {
    g_killAtStep = step < 0 ? -1 : g_steps.load() + step;
}

long long MFileFaultSteps() {
    return g_steps.load();
}

void MFileFaultReset() {
    g_killAtStep = -1;
    g_bytesLeft = -1;
    g_steps = 0;
}
