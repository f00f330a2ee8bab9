#include "platform/binder/remote_binder.h"

#include <vector>

#include "platform/binder/manager_call.h"
#include "platform/binder/manager_protocol.h"
#include "platform/binder/parcel.h"

namespace android {

status_t RemoteBinder::transact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags) {
    Parcel request;
    request.writeInt32(static_cast<int32_t>(ManagerRequest::kTransact));
    request.writeString16(m_name);
    request.writeInt32(static_cast<int32_t>(code));
    request.writeInt32(static_cast<int32_t>(flags));
    request.writeByteVector(std::vector<uint8_t>(data.data(), data.data() + data.dataSize()));

    Parcel answer;
    status_t status = CallServiceManager(request, &answer);
    std::vector<uint8_t> replyBytes;
    if (status == NO_ERROR && answer.readByteVector(&replyBytes) != NO_ERROR) {
        status = DEAD_OBJECT;
    }
    if (status == NO_ERROR && reply != nullptr) {
        reply->setData(replyBytes.data(), replyBytes.size());
    }
    return status;
}

}  // namespace android
