#include "platform/binder/local_socket.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace android {

namespace {

constexpr const char* kSocketPathVariable = "BINDER_SERVICE_MANAGER_SOCKET";
constexpr int kTimeoutSeconds = 5;

bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

void SetTimeouts(int socketFd) {
    const timeval timeout{kTimeoutSeconds, 0};
    setsockopt(socketFd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(socketFd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
}

}  // namespace

std::string ServiceManagerSocketPath() {
    if (const char* path = std::getenv(kSocketPathVariable); IsSet(path)) {
        return path;
    }
    if (const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR"); IsSet(runtimeDir)) {
        return std::string(runtimeDir) + "/servicemanager.socket";
    }
    return "/tmp/servicemanager-" + std::to_string(getuid()) + ".socket";
}

bool FillLocalAddress(const std::string& path, sockaddr_un* address) {
    if (path.empty() || path.size() >= sizeof address->sun_path) {
        return false;
    }
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
    return true;
}

int ConnectToLocalSocket(const std::string& path) {
    sockaddr_un address;
    if (!FillLocalAddress(path, &address)) {
        return -1;
    }
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) {
        return -1;
    }
    SetTimeouts(socketFd);
    int result;
    do {
        result = connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        close(socketFd);
        return -1;
    }
    return socketFd;
}

}  // namespace android
