// The route learning store and its file.
#include "mapengine/routing/route_learning.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/mstring.h"
#include "foundation/text_convert.h"
#include "mapengine/database/element_headers.h"
#include "foundation/whole_file_writer.h"

namespace {

// A file is 2 * 16 + 4 = 36 header bytes plus 8 per record, so a full store of 1,024 records takes
// 8,228 bytes.
constexpr unsigned int kIdentityBytes = 2 * CRtFuzzyLearning::kIdentityUnits;
constexpr unsigned int kHeaderBytes = kIdentityBytes + 4;
constexpr unsigned int kRecordBytes = 8;

// Shifting out the lowest byte first fixes the file's byte order whatever the machine's:
// 0x01020304 goes out as 04 03 02 01.
void StoreLeU32(uint32_t value, std::vector<unsigned char>* out) {
    for (int i = 0; i < 4; ++i) {
        out->push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

// The UTF-8 form of path; empty when it cannot be narrowed.
std::string NarrowPath(const unsigned short* path) {
    char narrow[kNarrowPathCapacity];
    return MNarrowPath(path, narrow, sizeof narrow) ? std::string(narrow) : std::string();
}

bool ReadExactly(FILE* file, void* buffer, size_t bytes) {
    return std::fread(buffer, 1, bytes, file) == bytes;
}

// The record bytes of the learning file at path when it belongs to identity and holds all the
// records it counts, no more than the store holds: the record count; -1 otherwise.
int ReadRecordBytes(const std::string& path, const unsigned short* identity,
                    std::vector<unsigned char>* body) {
    FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!file) {
        return -1;
    }
    unsigned char header[kHeaderBytes];
    bool usable = ReadExactly(file, header, sizeof header);
    unsigned short storedIdentity[CRtFuzzyLearning::kIdentityUnits] = {};
    // After a short read the header is not fully set, so neither the identity nor the count is
    // decoded from it.
    for (unsigned int i = 0; usable && i < CRtFuzzyLearning::kIdentityUnits; ++i) {
        storedIdentity[i] = LoadLeU16(header + 2 * i);
    }
    const uint32_t count = usable ? LoadLeU32(header + kIdentityBytes) : 0;
    // The count is checked before it sizes the buffer, so a damaged header cannot ask for a huge
    // allocation, and the count fits the int returned.
    usable = usable && MStrNCmp(storedIdentity, identity, CRtFuzzyLearning::kIdentityUnits) == 0 &&
             count <= CRtFuzzyLearning::kMaxRecords;
    if (usable) {
        body->resize(size_t{count} * kRecordBytes);
        usable = ReadExactly(file, body->data(), body->size());
    }
    std::fclose(file);
    return usable ? static_cast<int>(count) : -1;
}

}  // namespace

int CRtFuzzyLearning::Open(const unsigned short* path, const unsigned short* identity) {
    m_open = 1;
    // ReadFile leaves the records alone when it rejects a file, so clearing first is what makes
    // the store start empty instead of keeping the last map's records.
    ClearFLDB();
    std::memset(m_identity, 0, sizeof m_identity);
    if (identity) {
        MStrNCpy(m_identity, identity, kIdentityUnits - 1);
    }
    // The identity must be in place by now, as ReadFile compares the file's with it. With no path
    // kept the store still opens and works in memory.
    if (KeepPath(path)) {
        ReadFile();
    }
    return 1;
}

bool CRtFuzzyLearning::KeepPath(const unsigned short* path) {
    std::memset(m_path, 0, sizeof m_path);
    // A path of 259 units just fits with its terminator. A rejected one leaves m_path empty, which
    // SaveFLDB takes as nothing to write to.
    if (!path || MStrLen(path) >= static_cast<int>(kPathUnits)) {
        return false;
    }
    MStrCpy(m_path, path);
    return true;
}

void CRtFuzzyLearning::ReadFile() {
    std::vector<unsigned char> body;
    const int count = ReadRecordBytes(NarrowPath(m_path), m_identity, &body);
    if (count <= 0) {
        return;
    }
    // Records are gathered here first, so a bad order found midway leaves the members untouched:
    // ids 5, 9, 9 fail at the third record.
    SRecord records[kMaxRecords];
    for (int i = 0; i < count; ++i) {
        records[i] = {LoadLeU32(&body[kRecordBytes * i]), LoadLeI32(&body[kRecordBytes * i + 4])};
        // Lookups are binary searches: the ids must rise strictly.
        if (i > 0 && records[i - 1].pathId >= records[i].pathId) {
            return;
        }
    }
    std::copy(records, records + count, m_records);
    m_count = count;
}

int CRtFuzzyLearning::SaveFLDB() {
    const std::string path = m_path[0] ? NarrowPath(m_path) : std::string();
    if (path.empty()) {
        return 0;
    }
    std::vector<unsigned char> bytes;
    bytes.reserve(kHeaderBytes + kRecordBytes * static_cast<size_t>(m_count));
    // All 16 units are written, zeros included, as the reader expects a fixed 32 bytes before the
    // count.
    for (unsigned short unit : m_identity) {
        bytes.push_back(static_cast<unsigned char>(unit));
        bytes.push_back(static_cast<unsigned char>(unit >> 8));
    }
    StoreLeU32(static_cast<uint32_t>(m_count), &bytes);
    for (int i = 0; i < m_count; ++i) {
        StoreLeU32(m_records[i].pathId, &bytes);
        StoreLeU32(static_cast<uint32_t>(m_records[i].counter), &bytes);
    }
    // The old file is replaced only by a complete new one.
    return ReplaceWholeFile(path, bytes) ? 1 : 0;
}

int CRtFuzzyLearning::SearchFLDB(unsigned int pathId, int* index) const {
    // Only the used records are searched; the zeroed slots after them would break the ascending
    // order.
    const SRecord* end = m_records + m_count;
    const SRecord* found = std::lower_bound(m_records, end, pathId,
                                            [](const SRecord& r, unsigned int id) { return r.pathId < id; });
    if (index) {
        *index = static_cast<int>(found - m_records);
    }
    // The end test comes first, since found may point past the last used record.
    return found != end && found->pathId == pathId ? 1 : 0;
}

int CRtFuzzyLearning::InsertByPathID(unsigned int pathId) {
    if (!m_open) {
        return 0;
    }
    int index = 0;
    if (SearchFLDB(pathId, &index)) {
        // A counter already at 10 changes nothing, so the file is not rewritten.
        if (m_records[index].counter < kMaxCounter) {
            ++m_records[index].counter;
            SaveFLDB();
        }
        return 1;
    }
    // Tested only after the search, so a full store still counts uses of the ids it holds.
    if (m_count >= static_cast<int>(kMaxRecords)) {
        return 0;
    }
    // The ranges overlap and move up, so copying runs from the back. Inserting 5 into 3, 7, 9
    // gives index 1: 9 moves, then 7, and 5 takes the gap.
    std::copy_backward(m_records + index, m_records + m_count, m_records + m_count + 1);
    m_records[index] = {pathId, 1};
    ++m_count;
    SaveFLDB();
    return 1;
}

int CRtFuzzyLearning::GetCountByPathID(unsigned int pathId) const {
    int index = 0;
    return SearchFLDB(pathId, &index) ? m_records[index].counter : 0;
}

int CRtFuzzyLearning::GetDataByIndex(int index, unsigned int* pathId, int* counter) const {
    if (!IndexInRange(index)) {
        return 0;
    }
    *pathId = m_records[index].pathId;
    *counter = m_records[index].counter;
    return 1;
}

void CRtFuzzyLearning::IncreaseCountByIndex(int index) {
    if (IndexInRange(index) && m_records[index].counter < kMaxCounter) {
        ++m_records[index].counter;
        SaveFLDB();
    }
}

void CRtFuzzyLearning::DecreaseCountByIndex(int index) {
    // A counter of 2 drops to 1 and stays there; only DeleteByIndex removes a record.
    if (IndexInRange(index) && m_records[index].counter >= 2) {
        --m_records[index].counter;
        SaveFLDB();
    }
}

int CRtFuzzyLearning::DeleteByIndex(int index) {
    if (!IndexInRange(index)) {
        return 0;
    }
    // Later records move down one, so their indexes change: a caller walking the store must look
    // at the same index again after a deletion.
    std::copy(m_records + index + 1, m_records + m_count, m_records + index);
    --m_count;
    // The count is already lowered, so this clears the slot the last record left.
    m_records[m_count] = {};
    SaveFLDB();
    return 1;
}

void CRtFuzzyLearning::ClearFLDB() {
    m_count = 0;
    std::fill(std::begin(m_records), std::end(m_records), SRecord{});
}

void CRtFuzzyLearning::Close() {
    m_open = 0;
    // With the count at 0 lookups find nothing and every index is out of range; InsertByPathID is
    // stopped by m_open instead.
    ClearFLDB();
}
