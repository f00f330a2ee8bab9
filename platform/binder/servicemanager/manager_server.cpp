#include "platform/binder/servicemanager/manager_server.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/binder/frame_io.h"
#include "platform/binder/local_socket.h"

namespace servicemanager {

namespace {

volatile sig_atomic_t g_stopRequested = 0;

void RequestStop(int) {
    g_stopRequested = 1;
}

// Blocks the stop signals except while waiting for a connection, so none is lost between the
// check of the flag and the wait.
sigset_t InstallStopHandlers() {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = RequestStop;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigset_t waitMask;
    sigprocmask(SIG_BLOCK, &stopSignals, &waitMask);
    sigdelset(&waitMask, SIGTERM);
    sigdelset(&waitMask, SIGINT);
    return waitMask;
}

bool IsSameUser(int connectionFd) {
    ucred peer;
    socklen_t size = sizeof peer;
    return getsockopt(connectionFd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == getuid();
}

// Removes a socket file nobody listens at any more; false when the path is in use or not a socket.
bool ClearStaleSocket(const std::string& socketPath) {
    struct stat info;
    if (lstat(socketPath.c_str(), &info) != 0) {
        return errno == ENOENT;
    }
    if (!S_ISSOCK(info.st_mode)) {
        return false;
    }
    const int probe = android::ConnectToLocalSocket(socketPath);
    if (probe >= 0) {
        close(probe);
        return false;
    }
    return unlink(socketPath.c_str()) == 0;
}

int Listen(const std::string& socketPath) {
    sockaddr_un address;
    if (!android::FillLocalAddress(socketPath, &address) || !ClearStaleSocket(socketPath)) {
        return -1;
    }
    const int listenFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd < 0) {
        return -1;
    }
    if (bind(listenFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listenFd, 16) != 0) {
        close(listenFd);
        return -1;
    }
    return listenFd;
}

void Serve(int connectionFd, RequestHandler& handler) {
    const timeval timeout{2, 0};
    setsockopt(connectionFd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(connectionFd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    std::vector<uint8_t> bytes;
    if (!IsSameUser(connectionFd) || !android::ReadFrame(connectionFd, &bytes)) {
        return;
    }
    android::Parcel request;
    request.setData(bytes.data(), bytes.size());
    const android::Parcel answer = handler.handle(request);
    android::WriteFrame(connectionFd, answer.data(), answer.dataSize());
}

}  // namespace

int RunManagerServer(const std::string& socketPath, RequestHandler& handler) {
    const sigset_t waitMask = InstallStopHandlers();
    const int listenFd = Listen(socketPath);
    if (listenFd < 0) {
        std::fprintf(stderr, "servicemanager: cannot listen at %s\n", socketPath.c_str());
        return 1;
    }
    while (!g_stopRequested) {
        pollfd waiting{listenFd, POLLIN, 0};
        if (ppoll(&waiting, 1, nullptr, &waitMask) <= 0) {
            continue;
        }
        const int connectionFd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (connectionFd >= 0) {
            Serve(connectionFd, handler);
            close(connectionFd);
        }
    }
    close(listenFd);
    unlink(socketPath.c_str());
    return 0;
}

}  // namespace servicemanager
