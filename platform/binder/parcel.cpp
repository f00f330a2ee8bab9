#include "platform/binder/parcel.h"

#include <cstring>

#include "platform/binder/ibinder.h"

namespace android {

namespace {

// Written ahead of every interface token: "gather strict-mode violations", the policy a caller
// without a policy of its own sends.
constexpr int32_t kStrictModePenaltyGather = 0x40 << 16;

constexpr uint32_t kBinderTypeBinder = B_PACK_CHARS('s', 'b', '*', 0x85);
constexpr size_t kFlatBinderObjectSize = 24;

constexpr uint64_t PaddedSize(uint64_t size) {
    return (size + 3) & ~uint64_t{3};
}

void PutWord(uint8_t* bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

uint32_t GetWord(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

}  // namespace

template <typename Read>
status_t Parcel::rewindOnFailure(Read read) {
    const size_t start = m_readPosition;
    const status_t status = read();
    if (status != NO_ERROR) {
        m_readPosition = start;
    }
    return status;
}

void Parcel::setData(const uint8_t* bytes, size_t size) {
    m_data.assign(bytes, bytes + size);
    m_readPosition = 0;
}

status_t Parcel::writeInt32(int32_t value) {
    uint8_t word[4];
    PutWord(word, static_cast<uint32_t>(value));
    writePadded(word, sizeof word);
    return NO_ERROR;
}

status_t Parcel::writeString16(const String16& text) {
    if (text.size() >= static_cast<size_t>(INT32_MAX)) {
        return BAD_VALUE;
    }
    writeInt32(static_cast<int32_t>(text.size()));
    std::vector<uint8_t> bytes;
    bytes.reserve((text.size() + 1) * 2);
    for (size_t i = 0; i <= text.size(); ++i) {  // the units and their 0 terminator
        bytes.push_back(static_cast<uint8_t>(text.string()[i]));
        bytes.push_back(static_cast<uint8_t>(text.string()[i] >> 8));
    }
    writePadded(bytes.data(), bytes.size());
    return NO_ERROR;
}

status_t Parcel::writeInterfaceToken(const String16& descriptor) {
    writeInt32(kStrictModePenaltyGather);
    return writeString16(descriptor);
}

status_t Parcel::writeStrongBinder(const sp<IBinder>& binder) {
    if (binder != nullptr) {
        return BAD_TYPE;
    }
    uint8_t object[kFlatBinderObjectSize] = {};
    PutWord(object, kBinderTypeBinder);
    writePadded(object, sizeof object);
    return NO_ERROR;
}

status_t Parcel::writeByteVector(const std::vector<uint8_t>& bytes) {
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        return BAD_VALUE;
    }
    writeInt32(static_cast<int32_t>(bytes.size()));
    writePadded(bytes.data(), bytes.size());
    return NO_ERROR;
}

status_t Parcel::readInt32(int32_t* value) {
    const uint8_t* word = readInplace(4);
    if (word == nullptr) {
        return NOT_ENOUGH_DATA;
    }
    *value = static_cast<int32_t>(GetWord(word));
    return NO_ERROR;
}

status_t Parcel::readString16(String16* text) {
    return rewindOnFailure([&]() -> status_t {
        int32_t count = 0;
        if (status_t status = readInt32(&count); status != NO_ERROR) {
            return status;
        }
        if (count == -1) {
            *text = String16();
            return NO_ERROR;
        }
        if (count < 0) {
            return BAD_VALUE;
        }
        const size_t units = static_cast<size_t>(count);
        const uint8_t* bytes = readInplace((units + 1) * 2);
        if (bytes == nullptr) {
            return NOT_ENOUGH_DATA;
        }
        if (bytes[2 * units] != 0 || bytes[2 * units + 1] != 0) {
            return BAD_VALUE;  // the terminator is missing
        }
        std::vector<unsigned short> decoded(units);
        for (size_t i = 0; i < units; ++i) {
            decoded[i] = static_cast<unsigned short>(bytes[2 * i] | bytes[2 * i + 1] << 8);
        }
        *text = String16(decoded.data(), decoded.size());
        return NO_ERROR;
    });
}

String16 Parcel::readString16() {
    String16 text;
    readString16(&text);
    return text;
}

status_t Parcel::readByteVector(std::vector<uint8_t>* bytes) {
    return rewindOnFailure([&]() -> status_t {
        int32_t count = 0;
        if (status_t status = readInt32(&count); status != NO_ERROR) {
            return status;
        }
        if (count < 0) {
            return BAD_VALUE;
        }
        const uint8_t* payload = readInplace(static_cast<size_t>(count));
        if (payload == nullptr) {
            return NOT_ENOUGH_DATA;
        }
        bytes->assign(payload, payload + count);
        return NO_ERROR;
    });
}

void Parcel::writePadded(const uint8_t* bytes, size_t size) {
    m_data.insert(m_data.end(), bytes, bytes + size);
    m_data.resize(PaddedSize(m_data.size()), 0);
}

const uint8_t* Parcel::readInplace(size_t length) {
    const uint64_t padded = PaddedSize(length);
    if (padded > m_data.size() - m_readPosition) {
        return nullptr;
    }
    const uint8_t* bytes = m_data.data() + m_readPosition;
    m_readPosition += static_cast<size_t>(padded);
    return bytes;
}

}  // namespace android
