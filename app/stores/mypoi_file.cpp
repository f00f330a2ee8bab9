/*
 * Reads the store's file by position and replaces it as a whole. Reads of the header and of
 * records go through ReadAt, which treats a short read as a failure, and the bytes are decoded
 * only once they are complete. Replace builds the new file image in memory, hands it to
 * ReplaceWholeFile and then switches the stream to the result. Open has to come first, since it
 * sets the path the other operations rely on.
 */
#include "app/stores/mypoi_file.h"

#include <unistd.h>

#include <vector>

#include "foundation/text_convert.h"
#include "foundation/whole_file_writer.h"

namespace {

// Where a damaged file is kept.
std::string BackupPath(const std::string& path) {
    return path + ".bak";
}

// The whole content of in, from its start; false when it cannot be read.
bool ReadWholeStream(FILE* in, std::vector<unsigned char>& out) {
    if (std::fseek(in, 0, SEEK_SET) != 0) {
        return false;
    }
    unsigned char block[4096];
    size_t got;
    while ((got = std::fread(block, 1, sizeof(block), in)) > 0) {
        out.insert(out.end(), block, block + got);
    }
    // fread returns 0 both at the end and on an error, so ferror tells them apart; without it a
    // partly read file would be backed up as if whole.
    return !std::ferror(in);
}

}  // namespace

CMyPOIFile::~CMyPOIFile() {
    Close();
}

int CMyPOIFile::Open(const unsigned short* path) {
    Close();
    std::vector<char> narrow(kNarrowPathCapacity);
    // The path stays remembered even when the file does not open, so Exists and Replace can work
    // on a file that is still missing.
    m_path = MNarrowPath(path, narrow.data(), kNarrowPathCapacity) ? narrow.data() : "";
    return ReopenForReading() ? 1 : 0;
}

void CMyPOIFile::Close() {
    if (m_stream) {
        std::fclose(m_stream);
        // The null marks the stream as closed, so another Close, or the destructor, does not close
        // it twice.
        m_stream = nullptr;
    }
}

bool CMyPOIFile::Exists() const {
    return !m_path.empty() && access(m_path.c_str(), F_OK) == 0;
}

bool CMyPOIFile::ReopenForReading() {
    Close();
    m_stream = m_path.empty() ? nullptr : std::fopen(m_path.c_str(), "rb");
    return m_stream != nullptr;
}

// Seeks before each read, so callers may read in any order. After a failure out may be partly
// overwritten.
bool CMyPOIFile::ReadAt(unsigned long offset, unsigned char* out, unsigned size) {
    return m_stream && std::fseek(m_stream, static_cast<long>(offset), SEEK_SET) == 0 &&
           std::fread(out, 1, size, m_stream) == size;
}

bool CMyPOIFile::ReadHeader(SMyPOIHeader& out) {
    std::vector<unsigned char> bytes(kMyPOIHeaderSize);
    if (!ReadAt(0, bytes.data(), kMyPOIHeaderSize)) {
        return false;
    }
    DecodeMyPOIHeader(bytes.data(), out);
    return true;
}

bool CMyPOIFile::ReadRecord(unsigned number, tagMYPOI_INFOQ3& out) {
    unsigned char bytes[kMyPOIRecordSize];
    const unsigned long offset = kMyPOIRecordsOffset + static_cast<unsigned long>(number) * kMyPOIRecordSize;
    if (!ReadAt(offset, bytes, kMyPOIRecordSize)) {
        return false;
    }
    DecodeMyPOIRecord(bytes, out);
    return true;
}

bool CMyPOIFile::Backup() {
    std::vector<unsigned char> bytes;
    return m_stream && ReadWholeStream(m_stream, bytes) && ReplaceWholeFile(BackupPath(m_path), bytes);
}

// The record source may itself read from the stream that is open here, so that stream must stay
// open until the last slot is filled. When the source fails, the function returns before anything
// on the disk is touched.
bool CMyPOIFile::Replace(const tagMYPOI_LAYER* layers, unsigned count, const RecordSource& record) {
    if (m_path.empty()) {
        return false;
    }
    std::vector<unsigned char> bytes(kMyPOIHeaderSize + static_cast<size_t>(count) * kMyPOIRecordSize);
    EncodeMyPOIHeader(layers, count, bytes.data());
    for (unsigned slot = 0; slot < count; ++slot) {
        tagMYPOI_INFOQ3 place;
        if (!record(slot, place)) {
            return false;
        }
        EncodeMyPOIRecord(place,
                          bytes.data() + kMyPOIHeaderSize + static_cast<size_t>(slot) * kMyPOIRecordSize);
    }
    const bool replaced = ReplaceWholeFile(m_path, bytes);
    // The stream held so far still reads the old file; from now on the new one is read (a new
    // file that will not open leaves the store with nothing to read, as the disk holds it).
    if (replaced) {
        ReopenForReading();
    }
    return replaced;
}
