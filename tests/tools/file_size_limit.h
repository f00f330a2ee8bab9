#pragma once
// A disk that fills up, for the tools run as programs: while a FileSizeLimit lives, no file that
// this process or a program it starts writes may grow beyond the limit. A write past it fails with
// EFBIG ("File too large") where a full disk fails with ENOSPC, through the same error paths.
#include <signal.h>
#include <sys/resource.h>

namespace tools_tests {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limit{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        // Without this the write past the limit would end the program with SIGXFSZ; an ignored
        // signal stays ignored in the programs started.
        m_signalBefore = signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        signal(SIGXFSZ, m_signalBefore);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
    sighandler_t m_signalBefore = SIG_DFL;
};

}  // namespace tools_tests
