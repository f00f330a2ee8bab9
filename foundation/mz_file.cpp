/*
 * Reads a chunked LZMA file as if it were its decoded contents. Open validates the header field by
 * field and turns the chunk table into absolute file positions. A later read goes to MCacheRead
 * with a chunk source; on a miss that source moves the packed file to the chunk's position and
 * lets the decoder pull input from there. That input comes through the packed file's own cached
 * reads, so one cache read can run inside another. The presence of m_decoder marks the object as
 * open.
 */
#include "foundation/mz_file.h"

#include <strings.h>

#include <cstdint>
#include <cstring>
#include <new>

#include "foundation/block_cache.h"
#include "foundation/lzma_chunk_decoder.h"
#include "foundation/text_convert.h"

namespace {

constexpr std::uint32_t kFirstMarker = 0xFFFFFFEA;
constexpr std::uint32_t kSecondMarker = 0xFFFFFFFF;

// Little-endian fields read in turn from the current position; once a read comes up short every
// later field reads as 0 and ok() stays false.
class CHeaderReader {
public:
    explicit CHeaderReader(CMMFile& file) : m_file(file) {}

    bool ok() const { return m_ok; }

    void Bytes(unsigned char* out, unsigned int n) {
        // The && order stops reading after the first failure, and the zero fill below keeps
        // callers from using uninitialised bytes.
        m_ok = m_ok && m_file.Read(out, n) == n;
        if (!m_ok) {
            std::memset(out, 0, n);
        }
    }
    // Assembles from the last byte down, so the bytes 34 12 (hexadecimal) give 0x1234. bytes must
    // not exceed 8, the size of raw.
    std::uint64_t Unsigned(unsigned int bytes) {
        unsigned char raw[8];
        Bytes(raw, bytes);
        std::uint64_t value = 0;
        for (unsigned int i = bytes; i-- > 0;) {
            value = value << 8 | raw[i];
        }
        return value;
    }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Unsigned(4)); }

private:
    CMMFile& m_file;
    bool m_ok = true;
};

// Whether the stored name equals the base name of the opened path, ASCII case ignored.
bool StoredNameMatches(const unsigned short* stored, const unsigned short* path) {
    char storedNarrow[CMMFile::kNameUnits * 3 + 1];
    char pathNarrow[kNarrowPathCapacity];
    if (!MNarrowPath(stored, storedNarrow, sizeof storedNarrow) ||
        !MNarrowPath(path, pathNarrow, sizeof pathNarrow)) {
        return false;
    }
    const char* slash = std::strrchr(pathNarrow, '/');
    return strcasecmp(storedNarrow, slash ? slash + 1 : pathNarrow) == 0;
}

// Produces decoded chunks for the cache: each chunk's stream is decoded from its start, the
// decoder pulling the compressed bytes through the packed file.
class CChunkBlocks : public CBlockSource, private CLzmaInput {
public:
    // Keeps references only, so the packed file, table and decoder must outlive it; ReadFrom
    // builds one per call.
    CChunkBlocks(CMMFile& packed, const std::vector<unsigned int>& positions, CLzmaChunkDecoder& decoder)
        : m_packed(packed), m_positions(positions), m_decoder(decoder) {}

    bool FillBlock(unsigned int index, unsigned char* dst, unsigned int len) override {
        if (index >= m_positions.size()) {
            return false;
        }
        // ReadInput continues from the packed file's current position, so this must come before
        // decoding. The logical position is kept apart in CMZFile::m_position and is not
        // disturbed.
        m_packed.SetCurrentPos(m_positions[index]);
        return m_decoder.DecodeChunk(*this, dst, len);
    }

private:
    unsigned int ReadInput(unsigned char* buf, unsigned int n) override { return m_packed.Read(buf, n); }

    CMMFile& m_packed;
    const std::vector<unsigned int>& m_positions;
    CLzmaChunkDecoder& m_decoder;
};

}  // namespace

CMZFile::CMZFile() : m_size(0), m_position(0), m_buckets(MCacheNewBuckets()) {}

// The buckets go last because Close still passes them to the cache.
CMZFile::~CMZFile() {
    Close();
    MCacheDeleteBuckets(m_buckets);
}

int CMZFile::Open(const unsigned short* path) {
    if (m_packed.Open(path)) {
        // The decoder has to exist before ReadHeader, which gives it the LZMA properties.
        m_decoder.reset(new (std::nothrow) CLzmaChunkDecoder());
        if (m_decoder && ReadHeader(path)) {
            return 1;
        }
    }
    // Also reached after a partial open, so Close has to cope with a missing decoder, an
    // unfinished table or a packed file that never opened.
    Close();
    return 0;
}

bool CMZFile::ReadHeader(const unsigned short* path) {
    const std::uint64_t fileSize = m_packed.GetFileSize();
    CHeaderReader in(m_packed);
    // The ok() test is needed for an empty file: its failed read yields 0, which would equal the
    // size 0.
    if (in.U32() != fileSize || !in.ok()) {
        return false;
    }
    // The one-byte count is at most 255, so the zero-filled array of 256 units keeps a terminator.
    unsigned short name[CMMFile::kNameUnits] = {};
    const unsigned int nameUnits = static_cast<unsigned int>(in.Unsigned(1));
    for (unsigned int i = 0; i < nameUnits; ++i) {
        // Undoes the complement and keeps the low 16 bits: a stored 0xFF9E becomes 0x0061, 'a'.
        name[i] = static_cast<unsigned short>(~in.Unsigned(2));
    }
    if (!in.ok() || !StoredNameMatches(name, path) || in.U32() != kFirstMarker || in.U32() != kSecondMarker) {
        return false;
    }
    unsigned char properties[CLzmaChunkDecoder::kPropertyBytes];
    in.Bytes(properties, sizeof properties);
    m_size = static_cast<std::uint32_t>(in.Unsigned(8));
    const std::uint32_t chunkCount = in.U32();
    // The count must match the logical size and its table must lie inside the file before
    // anything is allocated for it.
    const std::uint64_t tableEnd = std::uint64_t{m_packed.GetCurrentPos()} + std::uint64_t{chunkCount} * 4;
    if (!in.ok() || !m_decoder->SetProperties(properties) || chunkCount != MCacheBlockCount(m_size) ||
        tableEnd > fileSize) {
        return false;
    }
    m_chunkPositions.resize(chunkCount);
    for (unsigned int& position : m_chunkPositions) {
        // Table entries are relative to tableEnd. The sum is 64-bit, and the bound against
        // fileSize, itself a 32-bit value, makes the narrowing below lossless.
        const std::uint64_t absolute = tableEnd + in.U32();
        if (!in.ok() || absolute > fileSize) {
            return false;
        }
        position = static_cast<unsigned int>(absolute);
    }
    return m_packed.GetCurrentPos() == tableEnd;
}

unsigned int CMZFile::ReadFrom(unsigned int pos, void* buf, unsigned int n) {
    if (!m_decoder) {
        return 0;
    }
    CChunkBlocks chunks(m_packed, m_chunkPositions, *m_decoder);
    return MCacheRead(m_buckets, chunks, m_size, pos, buf, n, m_position);
}

unsigned int CMZFile::Read(void* buf, unsigned int n) {
    return ReadFrom(m_position, buf, n);
}

void CMZFile::Close() {
    MCacheDropFile(m_buckets);
    m_decoder.reset();
    m_chunkPositions.clear();
    m_chunkPositions.shrink_to_fit();
    m_size = 0;
    m_position = 0;
    m_packed.Close();
}
