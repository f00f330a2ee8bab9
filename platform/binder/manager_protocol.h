#pragma once
// Requests between the binder stand-in and its service manager. Each request and each answer is
// one parcel sent as one frame (frame_io.h); the connection carries a single request.
//
//   request                                        answer
//   kPing                                          status
//   kListServices                                  status, count, count names (UTF-16 strings)
//   kCheckService, name                            status, 1 when registered else 0
//   kTransact, name, code, flags, data (bytes)     status, reply (bytes) when status is 0
//
// The first word of each request is its kind; status is the manager's or the service's status_t.
#include <cstdint>

namespace android {

enum class ManagerRequest : int32_t {
    kPing = 1,
    kListServices = 2,
    kCheckService = 3,
    kTransact = 4,
};

}  // namespace android
