#pragma once
// The service manager: the registry of services by name.
#include <vector>

#include "platform/binder/ibinder.h"
#include "platform/binder/string16.h"
#include "platform/binder/strong_pointer.h"

namespace android {

class IServiceManager {
public:
    virtual ~IServiceManager() = default;

    // The names of all registered services, in the manager's order.
    virtual std::vector<String16> listServices() = 0;
    // The service's binder without waiting for it to appear; null when it is not registered.
    virtual sp<IBinder> checkService(const String16& name) = 0;
};

// The service manager at ServiceManagerSocketPath(), or null when none answers there.
sp<IServiceManager> defaultServiceManager();

}  // namespace android
