#pragma once
// Status codes of the binder stand-in: 0 for success, negative values for failures.
#include <cerrno>
#include <cstdint>

namespace android {

using status_t = int32_t;

enum : status_t {
    NO_ERROR = 0,
    UNKNOWN_ERROR = INT32_MIN,
    NO_MEMORY = -ENOMEM,
    BAD_VALUE = -EINVAL,
    NAME_NOT_FOUND = -ENOENT,
    DEAD_OBJECT = -EPIPE,
    NOT_ENOUGH_DATA = -ENODATA,
    BAD_TYPE = UNKNOWN_ERROR + 1,
};

}  // namespace android
