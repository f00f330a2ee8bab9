#pragma once
// Frames on a stream socket: the payload's length as 4 little-endian bytes, then the payload.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace android {

// No frame between the binder stand-in and its service manager is longer than this.
constexpr size_t kMaxFrameBytes = 1 << 20;

// Sends one frame; false when the payload is too long or the socket fails.
bool WriteFrame(int socketFd, const uint8_t* payload, size_t size);

// Receives one frame; false when the socket fails or closes early, or when the announced length
// is above kMaxFrameBytes (nothing more is read then).
bool ReadFrame(int socketFd, std::vector<uint8_t>* payload);

}  // namespace android
