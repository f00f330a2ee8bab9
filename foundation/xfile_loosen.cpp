#include "foundation/xfile_loosen.h"

#include "foundation/byte_order.h"

#include <sys/stat.h>

#include <cstring>
#include <new>

#include "foundation/gf_read_write.h"

namespace {

constexpr char kSignatureText[] = "FILETIGHTENDEFBYQJ@KESTRINBRENOR V100";
constexpr unsigned int kSignatureTextSize = 64;
static_assert(sizeof(kSignatureText) <= kSignatureTextSize, "the signature text fits its field");
constexpr int64_t kIndexStart = CXFileLoosen::kSignatureBlockSize + CXFileLoosen::kHeaderSize;

int64_t StreamSize(FILE* stream) {
    struct stat st;
    return fstat(fileno(stream), &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

}  // namespace

CXFileLoosen::CXFileLoosen() : m_header(), m_count(0), m_stream(nullptr), m_bufferSize(0) {
    std::memset(m_signature, 0, sizeof(m_signature));
    m_signature[0] = static_cast<unsigned char>(kVersion);
    m_signature[1] = static_cast<unsigned char>(kVersion >> 8);
    m_signature[2] = static_cast<unsigned char>(kVersion >> 16);
    m_signature[3] = static_cast<unsigned char>(kVersion >> 24);
    std::memcpy(m_signature + 4, kSignatureText, sizeof(kSignatureText) - 1);
}

CXFileLoosen::~CXFileLoosen() {
    CloseFile();
}

int CXFileLoosen::OpenFile(const unsigned short* path) {
    DropIndex();
    if (m_stream || (m_stream = CGFReadWrite::OpenForReading(path)) == nullptr) {
        return 0;
    }
    if (!LoadContainer()) {
        DropIndex();
        return 0;
    }
    return 1;
}

bool CXFileLoosen::LoadContainer() {
    if (!ReadSignatureBlock() || !ReadHeader() || !FitsInFile()) {
        return false;
    }
    m_buffer.reset(new (std::nothrow) unsigned char[m_header.largestRecord]);
    if (!m_buffer) {
        return false;
    }
    m_bufferSize = m_header.largestRecord;
    return ReadIndex() && ReadSignatureBlock();
}

bool CXFileLoosen::ReadSignatureBlock() {
    unsigned char block[kSignatureBlockSize];
    return std::fread(block, 1, sizeof(block), m_stream) == sizeof(block) &&
           std::memcmp(block, m_signature, sizeof(block)) == 0;
}

bool CXFileLoosen::ReadHeader() {
    unsigned char raw[kHeaderSize];
    if (std::fread(raw, 1, sizeof(raw), m_stream) != sizeof(raw)) {
        return false;
    }
    m_header.count = LoadLeU32(raw);
    m_header.reserved = LoadLeU32(raw + 4);
    m_header.dataBase = LoadLeU32(raw + 8);
    m_header.dataSize = LoadLeU32(raw + 12);
    m_header.largestRecord = LoadLeU32(raw + 16);
    return m_header.count != 0;
}

// The count and the largest record size decide what is allocated: both must be borne out by the
// file before anything is, so that a damaged header cannot ask for more memory than the file holds.
bool CXFileLoosen::FitsInFile() const {
    const int64_t fileSize = StreamSize(m_stream);
    const int64_t indexEnd = kIndexStart + int64_t{kIndexEntrySize} * m_header.count + kSignatureBlockSize;
    return fileSize >= 0 && indexEnd <= fileSize && int64_t{m_header.largestRecord} <= fileSize;
}

bool CXFileLoosen::ReadIndex() {
    m_index.reset(new (std::nothrow) S_XFILE_INDEX_ENTRY[m_header.count]);
    if (!m_index) {
        return false;
    }
    unsigned char raw[kIndexEntrySize];
    for (uint32_t i = 0; i < m_header.count; ++i) {
        if (std::fread(raw, 1, sizeof(raw), m_stream) != sizeof(raw)) {
            return false;
        }
        m_index[i] = {LoadLeU32(raw), LoadLeU32(raw + 4), LoadLeU16(raw + 8), LoadLeU16(raw + 10)};
    }
    m_count = m_header.count;
    return true;
}

int64_t CXFileLoosen::RecordLength(uint32_t i) const {
    const int64_t end = i + 1 < m_count ? int64_t{m_index[i + 1].offset} : int64_t{m_header.dataSize};
    return end - m_index[i].offset;
}

int CXFileLoosen::GetRecord(uint32_t id, S_XFILE_RESULT* result) {
    if (!m_index || m_count == 0 || !m_stream || !result) {
        return 0;
    }
    uint32_t i = 0;
    while (i < m_count && m_index[i].id != id) {
        ++i;
    }
    if (i == m_count) {
        return 0;
    }
    const int64_t length = RecordLength(i);
    if (length <= 0 || length > int64_t{m_bufferSize}) {
        return 0;
    }
    std::memset(m_buffer.get(), 0, m_bufferSize);
    const int64_t position = int64_t{m_header.dataBase} + m_index[i].offset;
    if (fseeko(m_stream, static_cast<off_t>(position), SEEK_SET) != 0 ||
        std::fread(m_buffer.get(), 1, static_cast<size_t>(length), m_stream) != static_cast<size_t>(length)) {
        return 0;
    }
    *result = {m_index[i].id, m_index[i].attribute1, m_index[i].attribute2, m_buffer.get(),
               static_cast<uint32_t>(length)};
    return 1;
}

void CXFileLoosen::CloseFile() {
    if (m_stream) {
        std::fclose(m_stream);
        m_stream = nullptr;
    }
    DropIndex();
}

void CXFileLoosen::DropIndex() {
    m_index.reset();
    m_count = 0;
    m_buffer.reset();
    m_bufferSize = 0;
}
