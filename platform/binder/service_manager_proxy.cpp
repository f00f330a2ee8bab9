// The service manager as the binder stand-in reaches it: every call is one request to the
// servicemanager program over its local socket.
#include <memory>

#include "platform/binder/iservice_manager.h"
#include "platform/binder/manager_call.h"
#include "platform/binder/manager_protocol.h"
#include "platform/binder/parcel.h"
#include "platform/binder/remote_binder.h"

namespace android {

namespace {

Parcel RequestOf(ManagerRequest kind) {
    Parcel request;
    request.writeInt32(static_cast<int32_t>(kind));
    return request;
}

class ServiceManagerProxy : public IServiceManager {
public:
    std::vector<String16> listServices() override {
        Parcel answer;
        int32_t count = 0;
        if (CallServiceManager(RequestOf(ManagerRequest::kListServices), &answer) != NO_ERROR ||
            answer.readInt32(&count) != NO_ERROR) {
            return {};
        }
        std::vector<String16> names;
        String16 name;
        for (int32_t i = 0; i < count && answer.readString16(&name) == NO_ERROR; ++i) {
            names.push_back(name);
        }
        return names;
    }

    sp<IBinder> checkService(const String16& name) override {
        Parcel request = RequestOf(ManagerRequest::kCheckService);
        request.writeString16(name);
        Parcel answer;
        int32_t registered = 0;
        if (CallServiceManager(request, &answer) != NO_ERROR || answer.readInt32(&registered) != NO_ERROR ||
            registered != 1) {
            return nullptr;
        }
        return std::make_shared<RemoteBinder>(name);
    }
};

}  // namespace

sp<IServiceManager> defaultServiceManager() {
    Parcel answer;
    if (CallServiceManager(RequestOf(ManagerRequest::kPing), &answer) != NO_ERROR) {
        return nullptr;
    }
    return std::make_shared<ServiceManagerProxy>();
}

}  // namespace android
