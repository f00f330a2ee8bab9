#pragma once
// The "KU" key/value file: a 32-byte header, a table of (section, key, value) string-number
// triplets, a table of string records (offset into the string data, length in bytes) and the
// strings back to back without terminators; little-endian throughout. These readers check every
// position against the file's size before they read, so a damaged file reads as missing pieces,
// never past its end.
#include <cstdint>

class CGFile;

constexpr uint32_t kKuFileTag = 0x0009000F;
constexpr uint32_t kKuHeaderBytes = 32;
constexpr uint32_t kKuTripletBytes = 12;
constexpr uint32_t kKuRecordBytes = 8;
// A string of this many bytes or more is not read.
constexpr uint32_t kKuMaxStringBytes = 1024;

struct SKuFileHeader {
    uint32_t tag;
    uint32_t tripletCount;
    uint32_t tripletOffset;
    uint32_t tripletBytes;
    uint32_t recordOffset;
    uint32_t recordBytes;
    uint32_t stringOffset;
    uint32_t stringBytes;
};

struct SKuTriplet {
    uint32_t section;
    uint32_t key;
    uint32_t value;
};

// One string read back: where it lies and its text.
struct CKuStringData {
    uint32_t offset;
    uint32_t length;                   // at most kKuMaxStringBytes
    char text[kKuMaxStringBytes + 1];  // zero-filled beyond the string, so always terminated
};

struct SKuStringRecord {
    uint32_t offset;  // from the start of the string data
    uint32_t length;  // bytes
};

// The open file's size in bytes (the position is left at the start); -1 when it cannot be told.
long long KuFileSize(CGFile& file);
// The header from the file's start; false when the file is shorter than a header.
bool ReadKuHeader(CGFile& file, SKuFileHeader* out);
// Whether the header's triplet count can be real: every triplet must fit in the file.
bool KuTripletCountFits(const SKuFileHeader& header, long long fileSize);
// Triplet i and the record of string `number`; false when it lies outside the file.
bool ReadKuTriplet(CGFile& file, const SKuFileHeader& header, long long fileSize, uint32_t i,
                   SKuTriplet* out);
bool ReadKuStringRecord(CGFile& file, const SKuFileHeader& header, long long fileSize, uint32_t number,
                        SKuStringRecord* out);
// The string's bytes into out, zero-terminated; false (out empty) when its length is
// kKuMaxStringBytes or more, is capacity or more, or it lies outside the file.
bool ReadKuString(CGFile& file, const SKuFileHeader& header, long long fileSize,
                  const SKuStringRecord& record, char* out, uint32_t capacity);
// The header as its 32 stored bytes.
void EncodeKuHeader(const SKuFileHeader& header, unsigned char out[kKuHeaderBytes]);
