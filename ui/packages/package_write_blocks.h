#pragma once
// The blocks the package writers build before writing them: a fixed header or info record with
// the table of u32 offsets that follows it in the file, in one new block that FreePackageBlock
// frees (PackageBlock frees it by itself); and the one checked write of a block of bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "ui/packages/ui_package_format.h"

class CGFile;

// A group header followed by its count u32 offsets.
struct tagUIGROUPINFO : tagUIGROUPHEADER {};
// A UI file header followed by its count u32 offsets.
struct tagUIFILEINFO : tagUIFILEHEADER {};
static_assert(sizeof(tagUIGROUPINFO) == kUIGroupHeaderSize, "group block starts with the header");
static_assert(sizeof(tagUIFILEINFO) == kUIFileHeaderSize, "UI file block starts with the header");

// A zeroed block of bytes bytes (at least sizeof(T)) whose start is a T.
template <class T>
T* NewPackageBlock(size_t bytes) {
    auto* block = new unsigned char[bytes < sizeof(T) ? sizeof(T) : bytes]();
    return new (block) T();
}

inline void FreePackageBlock(const void* block) {
    delete[] static_cast<const unsigned char*>(block);
}

struct PackageBlockDeleter {
    void operator()(const void* block) const { FreePackageBlock(block); }
};
template <class T>
using PackageBlock = std::unique_ptr<T, PackageBlockDeleter>;

// Stores offset as the little-endian u32 entry index of the table that starts tableStart bytes
// into the block.
inline void StoreTableOffset(void* block, size_t tableStart, int index, uint32_t offset) {
    unsigned char bytes[4] = {static_cast<unsigned char>(offset), static_cast<unsigned char>(offset >> 8),
                              static_cast<unsigned char>(offset >> 16),
                              static_cast<unsigned char>(offset >> 24)};
    std::memcpy(static_cast<unsigned char*>(block) + tableStart + 4 * static_cast<size_t>(index), bytes, 4);
}

// 1 when all size bytes were written to the file.
int WritePackageBytes(CGFile* file, const void* bytes, uint32_t size);
// The u16 format word in front of every image entry.
int WriteImageFormatWord(CGFile* file);
