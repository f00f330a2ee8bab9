/*
 * Supplies a service configuration text and request parcels that begin with their kind as a 32-bit
 * integer. The requests that name a service ask for "phone", and the transactions carry the
 * descriptor the text gives it, so a change to either name has to be made in both places. The
 * functions and the text are inline, so several sources can include them.
 */
#pragma once
// Seeds of the binder stand-in's targets: a service manager configuration with every field, and
// the request parcels the stand-in sends its service manager, one of each kind.
#include <cstdint>
#include <vector>

#include "platform/binder/ibinder.h"
#include "platform/binder/manager_protocol.h"
#include "platform/binder/parcel.h"
#include "platform/binder/string16.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace fuzz {

// A hex escape takes in every hex digit after it, so a letter from a to f must not directly follow
// \xa9.
inline constexpr const char kServiceConfigText[] =
    "# name, then descriptor, reply and status\n"
    "phone descriptor=com.example.IPhone reply=0100000002000000\n"
    "\n"
    "blank\n"
    "failing descriptor=com.example.IFailing status=-22\n"
    "caf\xc3\xa9s descriptor=\xc3\xa9lan.IFoo\n";

inline android::Parcel ManagerRequest(android::ManagerRequest kind) {
    android::Parcel request;
    request.writeInt32(static_cast<int32_t>(kind));
    return request;
}

inline std::vector<android::Parcel> ManagerRequests() {
    using android::ManagerRequest;
    std::vector<android::Parcel> requests;
    // The fuzz:: qualifier is needed because the using-declaration above hides the function behind
    // the enum of the same name.
    requests.push_back(fuzz::ManagerRequest(ManagerRequest::kPing));
    requests.push_back(fuzz::ManagerRequest(ManagerRequest::kListServices));
    android::Parcel check = fuzz::ManagerRequest(ManagerRequest::kCheckService);
    check.writeString16(android::String16("phone"));
    requests.push_back(check);
    for (uint32_t code : {1u, android::IBinder::INTERFACE_TRANSACTION}) {
        android::Parcel transact = fuzz::ManagerRequest(ManagerRequest::kTransact);
        transact.writeString16(android::String16("phone"));
        transact.writeInt32(static_cast<int32_t>(code));
        transact.writeInt32(0);
        // The call's own data is built as a separate parcel and embedded as a byte vector, after
        // the service name, the code and a zero word.
        android::Parcel data;
        data.writeInterfaceToken(android::String16("com.example.IPhone"));
        data.writeInt32(7);
        data.writeString16(android::String16("text"));
        transact.writeByteVector(std::vector<uint8_t>(data.data(), data.data() + data.dataSize()));
        requests.push_back(transact);
    }
    return requests;
}

}  // namespace fuzz
