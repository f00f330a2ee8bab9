#include "platform/binder/frame_io.h"

#include <sys/socket.h>

#include <cerrno>

namespace android {

namespace {

bool SendAll(int socketFd, const uint8_t* bytes, size_t size) {
    while (size > 0) {
        const ssize_t sent = send(socketFd, bytes, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        bytes += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

bool ReceiveAll(int socketFd, uint8_t* bytes, size_t size) {
    while (size > 0) {
        const ssize_t received = recv(socketFd, bytes, size, 0);
        if (received < 0 && errno == EINTR) {
            continue;
        }
        if (received <= 0) {
            return false;
        }
        bytes += received;
        size -= static_cast<size_t>(received);
    }
    return true;
}

}  // namespace

bool WriteFrame(int socketFd, const uint8_t* payload, size_t size) {
    if (size > kMaxFrameBytes) {
        return false;
    }
    const uint8_t header[4] = {static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8),
                               static_cast<uint8_t>(size >> 16), static_cast<uint8_t>(size >> 24)};
    return SendAll(socketFd, header, sizeof header) && SendAll(socketFd, payload, size);
}

bool ReadFrame(int socketFd, std::vector<uint8_t>* payload) {
    uint8_t header[4];
    if (!ReceiveAll(socketFd, header, sizeof header)) {
        return false;
    }
    const uint32_t size = static_cast<uint32_t>(header[0]) | static_cast<uint32_t>(header[1]) << 8 |
                          static_cast<uint32_t>(header[2]) << 16 | static_cast<uint32_t>(header[3]) << 24;
    if (size > kMaxFrameBytes) {
        return false;
    }
    payload->resize(size);
    return ReceiveAll(socketFd, payload->data(), size);
}

}  // namespace android
