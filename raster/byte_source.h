#pragma once
// The file a binary reader works on, seen the same way whether it is a stdio file (CGFile, also
// CGMMFile through that interface) or a block-cached CMMFile: whole reads, absolute positions and
// the file's size, so readers can check every offset and length against the bytes there are.
#include <cstdint>

class CGFile;
class CMMFile;

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // True when all n bytes were read from the current position.
    virtual bool Read(void* buffer, uint32_t n) = 0;
    // Moves to a position from the start; false outside 0..UINT32_MAX or when the file refuses.
    virtual bool SeekTo(int64_t position) = 0;
    // The current position; -1 when unknown.
    virtual int64_t Position() = 0;
    // The file's size in bytes; -1 when unknown. The position is kept.
    virtual int64_t Size() = 0;
};

class GFileSource : public ByteSource {
public:
    explicit GFileSource(CGFile* file) : m_file(file) {}
    bool Read(void* buffer, uint32_t n) override;
    bool SeekTo(int64_t position) override;
    int64_t Position() override;
    int64_t Size() override;

private:
    CGFile* m_file;
};

class MMFileSource : public ByteSource {
public:
    explicit MMFileSource(CMMFile* file) : m_file(file) {}
    bool Read(void* buffer, uint32_t n) override;
    bool SeekTo(int64_t position) override;
    int64_t Position() override;
    int64_t Size() override;

private:
    CMMFile* m_file;
};

// Little-endian fields of bytes read from a file.
inline uint16_t LoadLE16(const unsigned char* bytes) {
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}
inline uint32_t LoadLE32(const unsigned char* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

// The source over either kind of file, for readers written once for both.
inline GFileSource SourceOf(CGFile* file) {
    return GFileSource(file);
}
inline MMFileSource SourceOf(CMMFile* file) {
    return MMFileSource(file);
}
