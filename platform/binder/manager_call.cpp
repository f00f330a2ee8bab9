#include "platform/binder/manager_call.h"

#include <unistd.h>

#include <vector>

#include "platform/binder/frame_io.h"
#include "platform/binder/local_socket.h"

namespace android {

status_t CallServiceManager(const Parcel& request, Parcel* answer) {
    const int socketFd = ConnectToLocalSocket(ServiceManagerSocketPath());
    if (socketFd < 0) {
        return DEAD_OBJECT;
    }
    std::vector<uint8_t> bytes;
    const bool exchanged =
        WriteFrame(socketFd, request.data(), request.dataSize()) && ReadFrame(socketFd, &bytes);
    close(socketFd);
    int32_t status = DEAD_OBJECT;
    if (exchanged) {
        answer->setData(bytes.data(), bytes.size());
        if (answer->readInt32(&status) != NO_ERROR) {
            status = DEAD_OBJECT;
        }
    }
    return status;
}

}  // namespace android
