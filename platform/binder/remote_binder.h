#pragma once
// A service registered with the service manager, reached by name through it.
#include "platform/binder/ibinder.h"
#include "platform/binder/string16.h"

namespace android {

class RemoteBinder : public IBinder {
public:
    explicit RemoteBinder(const String16& name) : m_name(name) {}

    status_t transact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags = 0) override;

private:
    String16 m_name;
};

}  // namespace android
