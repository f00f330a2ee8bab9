#include "tools/service/interface_descriptor.h"

#include "platform/binder/parcel.h"

android::String16 InterfaceDescriptorOf(const android::sp<android::IBinder>& binder) {
    if (binder == nullptr) {
        return android::String16();
    }
    android::Parcel data;
    android::Parcel reply;
    if (binder->transact(android::IBinder::INTERFACE_TRANSACTION, data, &reply, 0) != android::NO_ERROR) {
        return android::String16();
    }
    return reply.readString16();
}
