// The search result file: kind tag, header block and fixed-size records, the count taken from the
// file length. Offsets and counts are 64-bit so that no record number of a file overflows them.
#include "app/search/search_result_file.h"

#include <cstring>
#include <limits>

#include "foundation/byte_order.h"
#include "foundation/gf_read_write.h"
#include "foundation/mstring.h"

// Keeps one result file open and works out every position in it from the tag, header and record
// sizes. The sizes have to be set before the record count means anything, so Open calls SetSize
// ahead of SetFileName. Reads and header writes check the kind tag on disk first, while appends
// are placed by the count held in memory. Opening leaves the tag of an existing file alone;
// CleanUp replaces the file with an empty one of this kind.
const char16_t* const kResultFileNames[FQ9_RESULT_TYPES] = {
    u"~fkwq9_rd",         u"~fkwq9_rdol",  u"~fkwq9_rddr",    u"~fkwq9_poi",   u"~fkwq9_crs",
    u"~fnbq9_rp",         u"~fnbq9_poi",   u"~fnbq9_array",   u"~frtq9_area",  u"~frtq9_rkwi",
    u"~frtq9_pkwi",       u"~frtq9_campy", u"~fbsq9_gisfind", u"~fbsq9_gisnb", u"~fbsq9_r1",
    u"~fbsq9_r2",         u"~fbsq9_r3",    u"~fbsq9_map",     u"~fbsq9_mypoi", u"~fbsq9_recent",
    u"~fbsq9_travelbook",
};
const char16_t kResultFileExtension[] = u"fjg";

namespace {

constexpr long long kTagSize = 4;

}  // namespace

void S_FINDQ9_FILTER::Reset() {
    for (uint32_t& flag : layers) {
        flag = 1;
    }
    for (SAdmArea& area : areas) {
        area = {-1, -1};
    }
    areaCount = 0;
    // The filter is stored byte for byte inside the result header, so the padding gets a defined
    // value too.
    padding = 0;
}

CFQ9FindResultFile::CFQ9FindResultFile(uint32_t kindTag) : m_uKindTag(kindTag) {}

// A headed file has already written its header and closed in the derived destructor, since m_Head
// is gone by this point.
CFQ9FindResultFile::~CFQ9FindResultFile() {
    CloseFile();
    delete[] m_pPath;
}

void CFQ9FindResultFile::SetSize(uint32_t headerSize, uint32_t recordSize) {
    m_uHeaderSize = headerSize;
    m_uRecordSize = recordSize;
    SetRecordCount();
}

int CFQ9FindResultFile::SetFileName(const unsigned short* path, int force) {
    if (m_pPath && !force && path && MStrCmp(m_pPath, path) == 0) {
        return 0;
    }
    delete[] m_pPath;
    m_pPath = nullptr;
    // A null path leaves no name: OpenFile then only closes the old file, and the count becomes 0.
    if (path) {
        m_pPath = new unsigned short[MStrLen(path) + 1];
        MStrCpy(m_pPath, path);
    }
    OpenFile();
    return SetRecordCount();
}

int CFQ9FindResultFile::OpenFile() {
    CloseFile();
    if (!m_pPath) {
        return 0;
    }
    // Tried without the create flag first, so that existing contents survive. The tag is written
    // only for a newly created file.
    if (m_File.Open(m_pPath, GFILE_READWRITE | GFILE_BINARY)) {
        return 1;
    }
    if (!m_File.Open(m_pPath, GFILE_READWRITE | GFILE_CREATE | GFILE_BINARY)) {
        return 0;
    }
    unsigned char tag[kTagSize];
    StoreLeU32(tag, m_uKindTag);
    // A file whose tag could not be written whole is closed again, so later calls see it as not
    // open.
    if (m_File.Write(tag, sizeof(tag)) != sizeof(tag)) {
        CloseFile();
        return 0;
    }
    return 1;
}

void CFQ9FindResultFile::CloseFile() {
    if (m_File.IsAvailable()) {
        m_File.Close();
    }
}

int CFQ9FindResultFile::ReOpen() {
    OpenFile();
    return SetRecordCount();
}

long long CFQ9FindResultFile::FileLength() {
    // Measuring moves the stream to the end, so whoever reads or writes afterwards must seek
    // first.
    if (m_File.Seek(0, GFILE_SEEK_END) != 0) {
        return 0;
    }
    const long long length = m_File.GetPosition();
    return length > 0 ? length : 0;
}

bool CFQ9FindResultFile::SeekTo(long long offset) {
    // The stream seeks by signed 32-bit offsets: a position beyond them is refused.
    return offset >= 0 && offset <= std::numeric_limits<int32_t>::max() &&
           m_File.Seek(offset, GFILE_SEEK_BEGIN) == 0;
}

int CFQ9FindResultFile::SetRecordCount() {
    m_nRecordCount = 0;
    if (!IsOpen() || m_uRecordSize == 0) {
        return 0;
    }
    // The 64-bit tag size makes this signed, so a new file holding only its tag gives a negative
    // number and no records. For an area file of 20 bytes, 20 - 4 - 4 leaves 12, which is 3
    // records; a partial record at the end is not counted.
    const long long records = FileLength() - kTagSize - m_uHeaderSize;
    if (records > 0) {
        const long long count = records / m_uRecordSize;
        m_nRecordCount = count > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                                     : static_cast<int32_t>(count);
    }
    return m_nRecordCount;
}

bool CFQ9FindResultFile::TagMatches() {
    unsigned char tag[kTagSize];
    return SeekTo(0) && m_File.Read(tag, sizeof(tag)) == sizeof(tag) && LoadLeU32(tag) == m_uKindTag;
}

int CFQ9FindResultFile::ReadHeader(void* buf) {
    // TagMatches comes last because it leaves the stream just behind the tag, where the header
    // starts; the read below needs no seek of its own.
    if (!IsOpen() || m_uHeaderSize == 0 || !buf || !TagMatches()) {
        return 0;
    }
    return m_File.Read(buf, m_uHeaderSize) == m_uHeaderSize ? 1 : 0;
}

int CFQ9FindResultFile::WriteHeader(const void* buf) {
    // A file of another kind keeps its header: only CleanUp gives it this kind.
    if (!IsOpen() || m_uHeaderSize == 0 || !buf || !TagMatches() || !SeekTo(kTagSize)) {
        return 0;
    }
    return m_File.Write(buf, m_uHeaderSize) == m_uHeaderSize ? 1 : 0;
}

int CFQ9FindResultFile::ReadData(uint32_t first, void* buf, int n) {
    if (!IsOpen() || !buf || n <= 0 || m_uRecordSize == 0 || first >= static_cast<uint32_t>(m_nRecordCount) ||
        !TagMatches()) {
        return 0;
    }
    const long long available = static_cast<long long>(m_nRecordCount) - first;
    // With 10 records, first 8 and n 5, two are read and the rest of buf is untouched. The result
    // does not tell how many, so callers work that out from GetRecordCount.
    const long long records = n < available ? n : available;
    if (!SeekTo(kTagSize + m_uHeaderSize + static_cast<long long>(first) * m_uRecordSize)) {
        return 0;
    }
    return m_File.Read(buf, static_cast<unsigned int>(records * m_uRecordSize)) > 0 ? 1 : 0;
}

int CFQ9FindResultFile::AppendData(const void* buf, int n) {
    // Both limits are tested before anything is written: the new count must fit 32 signed bits and
    // the byte size must fit the write call's unsigned length.
    if (!IsOpen() || !buf || n <= 0 || m_uRecordSize == 0 ||
        static_cast<long long>(n) > std::numeric_limits<int32_t>::max() - m_nRecordCount ||
        static_cast<unsigned long long>(n) * m_uRecordSize > std::numeric_limits<unsigned int>::max()) {
        return 0;
    }
    const unsigned int bytes = static_cast<unsigned int>(n) * m_uRecordSize;
    // The position comes from the count, not the file's end, so a partial record left there is
    // overwritten.
    if (!SeekTo(kTagSize + m_uHeaderSize + static_cast<long long>(m_nRecordCount) * m_uRecordSize) ||
        m_File.Write(buf, bytes) != bytes) {
        return 0;
    }
    // Counted only after a whole write; after a failed one the next append starts at the same
    // place.
    m_nRecordCount += n;
    return 1;
}

void CFQ9FindResultFile::CleanUp(int resetHead) {
    CloseFile();
    if (m_pPath) {
        CGFReadWrite::DeleteFile(m_pPath);
    }
    // With resetHead 0 the header in memory survives and can be written to the new file.
    if (resetHead) {
        ResetHead();
    }
    OpenFile();
    SetRecordCount();
}

void CIQ9FindResultStrJug::ResetHead() {
    std::memset(&m_Head, 0, sizeof(m_Head));
    // Zero bytes would mean no layer searched and area code 0, so the filter needs its own reset
    // after the memset.
    m_Head.filter.Reset();
    m_Head.group = 1;
}

void CIQ9FindBroswerJug::ResetHead() {
    // Only the place and the point are cleared; myPoiIndex keeps its value.
    std::memset(&m_Head.info, 0, sizeof(m_Head.info));
    m_Head.x = 0;
    m_Head.y = 0;
}

void CIQ9FindBrswMyPOIJug::ResetHead() {
    std::memset(&m_Head.poi, 0, sizeof(m_Head.poi));
}

void CIQ9FindResultAreaJug::ResetHead() {
    // Codes of -1 stand for no area, which zeroes would not.
    m_Head = {-1, -1};
}
