#pragma once
// A binder object: something a transaction can be sent to.
#include <cstdint>

#include "platform/binder/errors.h"
#include "platform/binder/strong_pointer.h"

namespace android {

class Parcel;

// Builds a transaction code from four characters, first character in the top byte.
constexpr uint32_t B_PACK_CHARS(char c1, char c2, char c3, char c4) {
    return static_cast<uint32_t>(static_cast<unsigned char>(c1)) << 24 |
           static_cast<uint32_t>(static_cast<unsigned char>(c2)) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(c3)) << 8 | static_cast<unsigned char>(c4);
}

class IBinder {
public:
    // Asks for the interface descriptor; the reply holds it as one UTF-16 string.
    static constexpr uint32_t INTERFACE_TRANSACTION = B_PACK_CHARS('_', 'N', 'T', 'F');

    virtual ~IBinder() = default;

    // Sends data with code and flags; on success (0) reply holds the answer.
    virtual status_t transact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags = 0) = 0;
};

}  // namespace android
