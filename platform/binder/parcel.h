#pragma once
// A transaction's payload: a little-endian byte buffer of 32-bit aligned items.
//
// Layout of the items:
// - int32: 4 bytes, little-endian.
// - UTF-16 string: its unit count as int32 (-1 for a null string), then the units and a 0 unit,
//   2 bytes each, padded with zero bytes to a multiple of 4.
// - interface token: the strict-mode policy word, then the descriptor as a UTF-16 string.
// - binder object: type word, flags word, 8-byte object and 8-byte cookie (24 bytes).
// - byte vector: its byte count as int32, then the bytes padded with zero bytes to a multiple of 4.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/binder/errors.h"
#include "platform/binder/string16.h"
#include "platform/binder/strong_pointer.h"

namespace android {

class IBinder;
class TextOutput;

class Parcel {
public:
    const uint8_t* data() const { return m_data.data(); }
    size_t dataSize() const { return m_data.size(); }
    // Replaces the content with a copy of size bytes and starts reading from the beginning.
    void setData(const uint8_t* bytes, size_t size);

    status_t writeInt32(int32_t value);
    status_t writeString16(const String16& text);
    status_t writeInterfaceToken(const String16& descriptor);
    // Only the null binder can be flattened here: objects do not cross the stand-in's socket.
    status_t writeStrongBinder(const sp<IBinder>& binder);
    status_t writeByteVector(const std::vector<uint8_t>& bytes);

    // The readers check every length against the bytes left and leave the read position where it
    // was when they fail.
    status_t readInt32(int32_t* value);
    status_t readString16(String16* text);
    // The next string, or an empty one when there is none or it is null.
    String16 readString16();
    status_t readByteVector(std::vector<uint8_t>* bytes);

    void print(TextOutput& out, uint32_t flags = 0) const;

private:
    template <typename Read>
    status_t rewindOnFailure(Read read);
    void writePadded(const uint8_t* bytes, size_t size);
    // The next length bytes (padded to a multiple of 4), or null when fewer are left.
    const uint8_t* readInplace(size_t length);

    std::vector<uint8_t> m_data;
    size_t m_readPosition = 0;
};

}  // namespace android
