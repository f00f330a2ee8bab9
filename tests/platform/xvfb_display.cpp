#include "tests/platform/xvfb_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace platformtest {

namespace {

constexpr int kStartTimeoutMs = 10000;

// The child: Xvfb writes its display number to the pipe once it accepts clients. It is asked to
// end with the test process, so no display outlives a crashed test.
[[noreturn]] void RunXvfb(int numberPipe) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
    }
    std::string fd = std::to_string(numberPipe);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
}

// Reads the display number the server writes ("N\n"); empty when it ends or times out first.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd waiting{fd, POLLIN, 0};
    char c = 0;
    while (poll(&waiting, 1, kStartTimeoutMs) == 1 && read(fd, &c, 1) == 1 && c != '\n') {
        number += c;
    }
    return c == '\n' ? number : std::string();
}

std::string Start(std::string* why) {
    int numberPipe[2];
    if (pipe(numberPipe) != 0) {
        *why = "no pipe";
        return "";
    }
    pid_t pid = fork();
    if (pid == 0) {
        close(numberPipe[0]);
        RunXvfb(numberPipe[1]);
    }
    close(numberPipe[1]);
    std::string number = pid > 0 ? ReadDisplayNumber(numberPipe[0]) : "";
    close(numberPipe[0]);
    if (number.empty()) {
        *why = pid > 0 ? "Xvfb did not start (is the xvfb package installed?)" : "cannot fork";
        return "";
    }
    std::string display = ":" + number;
    setenv("DISPLAY", display.c_str(), 1);
    return display;
}

}  // namespace

const std::string& XvfbDisplay(std::string* why) {
    static std::string reason;
    static const std::string display = Start(&reason);
    *why = reason;
    return display;
}

}  // namespace platformtest
