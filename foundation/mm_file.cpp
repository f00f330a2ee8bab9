/*
 * Serves positioned reads from a stdio stream through the block cache. Both Open forms end in
 * Adopt, which measures the stream and only then stores it, so a non-null m_stream means that
 * m_size is valid. Reads build a short-lived block source over the stream and hand it to
 * MCacheRead together with this object's buckets, size and position. Close and Detach drop the
 * cached blocks and reset size and position.
 */
#include "foundation/mm_file.h"

#include <climits>
#include <cstring>

#include "foundation/block_cache.h"
#include "foundation/mstring.h"
#include "foundation/text_convert.h"

namespace {

// Fills cache records straight from the file's stream.
class CStreamBlocks : public CBlockSource {
public:
    explicit CStreamBlocks(FILE* stream) : m_stream(stream) {}

    bool FillBlock(unsigned int index, unsigned char* dst, unsigned int len) override {
        const long offset = static_cast<long>(index) << kCacheBlockShift;
        // Seeks before reading, so nothing depends on where the stream was left. A short read
        // counts as failure; len must therefore not run past the end of the file.
        return std::fseek(m_stream, offset, SEEK_SET) == 0 && std::fread(dst, 1, len, m_stream) == len;
    }

private:
    FILE* m_stream;
};

// The stream's size, rewound to its start; false when it cannot be measured or exceeds 32 bits.
bool MeasureStream(FILE* stream, unsigned int& size) {
    if (std::fseek(stream, 0, SEEK_END) != 0) {
        return false;
    }
    const long end = std::ftell(stream);
    if (end < 0 || static_cast<unsigned long>(end) > UINT_MAX || std::fseek(stream, 0, SEEK_SET) != 0) {
        return false;
    }
    size = static_cast<unsigned int>(end);
    return true;
}

}  // namespace

CMMFile::CMMFile() : m_name{}, m_stream(nullptr), m_size(0), m_buckets(MCacheNewBuckets()), m_position(0) {}

CMMFile::~CMMFile() {
    Close();
    MCacheDeleteBuckets(m_buckets);
}

int CMMFile::Open(const unsigned short* path, unsigned int, unsigned int) {
    if (!path || m_stream || MStrLen(path) >= static_cast<int>(kNameUnits)) {
        return 0;
    }
    char narrow[kNarrowPathCapacity];
    if (!MNarrowPath(path, narrow, sizeof narrow)) {
        return 0;
    }
    FILE* stream = std::fopen(narrow, "rb");
    if (!stream) {
        return 0;
    }
    std::setvbuf(stream, nullptr, _IONBF, 0);
    // Adopt leaves m_stream null on failure, so the stream is still this function's to close.
    if (!Adopt(stream)) {
        std::fclose(stream);
        return 0;
    }
    MStrCpy(m_name, path);
    return 1;
}

// On success the object owns the stream and Close will fclose it; on failure it stays with the
// caller.
int CMMFile::Open(FILE* stream, unsigned int) {
    if (!stream || m_stream) {
        return 0;
    }
    m_name[0] = 0;
    return Adopt(stream);
}

int CMMFile::Adopt(FILE* stream) {
    if (!MeasureStream(stream, m_size)) {
        m_size = 0;
        return 0;
    }
    m_stream = stream;
    return 1;
}

unsigned int CMMFile::ReadFrom(unsigned int pos, void* buf, unsigned int n) {
    if (!m_stream) {
        return 0;
    }
    CStreamBlocks blocks(m_stream);
    return MCacheRead(m_buckets, blocks, m_size, pos, buf, n, m_position);
}

unsigned int CMMFile::Read(void* buf, unsigned int n) {
    return ReadFrom(m_position, buf, n);
}

void CMMFile::Close() {
    if (m_stream) {
        std::fclose(m_stream);
        m_stream = nullptr;
    }
    MCacheDropFile(m_buckets);
    m_size = 0;
    m_position = 0;
}

FILE* CMMFile::Detach() {
    FILE* stream = m_stream;
    // Cleared before Close, which would otherwise fclose the stream being handed back.
    m_stream = nullptr;
    Close();
    return stream;
}
