// Arbitrary bytes arrive on a stream socket (one end of an in-process socket pair) where the
// binder stand-in and its service manager read frames; frames are read until one fails.
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/binder/frame_io.h"
#include "tests/fuzz/service/service_manager_seeds.h"

namespace {

// The seed requests framed, one by one and back to back, as the stand-in writes them.
fuzz::SeedList FrameSeeds() {
    fuzz::SeedList seeds;
    std::string all;
    for (const android::Parcel& request : fuzz::ManagerRequests()) {
        int pair[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) {
            continue;
        }
        android::WriteFrame(pair[0], request.data(), request.dataSize());
        close(pair[0]);
        std::string frame;
        char buffer[4096];
        for (ssize_t n; (n = read(pair[1], buffer, sizeof(buffer))) > 0;) {
            frame.append(buffer, static_cast<size_t>(n));
        }
        close(pair[1]);
        seeds.push_back(frame);
        all += frame;
    }
    seeds.push_back(all);
    return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(FrameSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) {
        return 0;
    }
    // A fuzz input is far below the socket's buffer, so it is written whole before reading.
    const bool written = size == 0 || send(pair[0], data, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
    close(pair[0]);
    std::vector<uint8_t> payload;
    while (written && android::ReadFrame(pair[1], &payload)) {
        // A frame can only hold what the input had; a longer payload was never read.
        if (payload.size() > size) {
            std::abort();
        }
    }
    close(pair[1]);
    return 0;
}
