#pragma once
// Little-endian loads and stores of the stored file and message formats. Records are always
// decoded and encoded field by field through these, never copied as memory images, so the layout
// stays byte-exact whatever the host's word size and byte order.
#include <cstdint>

inline uint16_t LoadLeU16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

inline uint32_t LoadLeU32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

inline int16_t LoadLeI16(const unsigned char* p) {
    return static_cast<int16_t>(LoadLeU16(p));
}

inline int32_t LoadLeI32(const unsigned char* p) {
    return static_cast<int32_t>(LoadLeU32(p));
}

inline void StoreLeU16(unsigned char* p, uint16_t value) {
    p[0] = static_cast<unsigned char>(value);
    p[1] = static_cast<unsigned char>(value >> 8);
}

inline void StoreLeU32(unsigned char* p, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}
