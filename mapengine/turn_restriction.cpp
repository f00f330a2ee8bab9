// Reading the turn restriction files and checking a step of the route search against them.
#include "mapengine/turn_restriction.h"

#include "foundation/text_convert.h"
#include "mapengine/element_headers.h"
#include "mapengine/map_filename.h"

namespace {

constexpr unsigned int kRecordsBase = 8;  // records of SSC.trtb start after magic and count
constexpr unsigned int kIndexBase = 16;   // offsets of SSC.tri start after magic, word, min, max
constexpr uint32_t kNoRecord = 0xFFFFFFFF;

bool ReadU32(CMMFile& file, unsigned int pos, uint32_t* value) {
    unsigned char bytes[4];
    if (file.ReadFrom(pos, bytes, sizeof bytes) != sizeof bytes) {
        return false;
    }
    *value = LoadLeU32(bytes);
    return true;
}

}  // namespace

int CNoTurn::Open(CMapFilename& names) {
    Close();
    const int result = OpenFiles(names);
    if (result != 1) {
        Close();
        return result;
    }
    m_open = 1;
    return 1;
}

int CNoTurn::OpenFiles(CMapFilename& names) {
    if (!m_records.Open(names.getFilename(Ext_Text("SSC.trtb"))) ||
        !m_index.Open(names.getFilename(Ext_Text("SSC.tri")))) {
        return -1;
    }
    return CheckHeaders();
}

int CNoTurn::CheckHeaders() {
    uint32_t recordsMagic = 0;
    uint32_t indexMagic = 0;
    if (!ReadU32(m_records, 0, &recordsMagic) || !ReadU32(m_records, 4, &m_recordCount) ||
        !ReadU32(m_index, 0, &indexMagic) || !ReadU32(m_index, 8, &m_minRoad) ||
        !ReadU32(m_index, 12, &m_maxRoad)) {
        return 0;
    }
    if (recordsMagic != kMagic || indexMagic != recordsMagic || m_minRoad > m_maxRoad) {
        return 0;
    }
    // Every record and every index entry the headers announce must be in the files.
    const uint64_t recordsEnd = kRecordsBase + uint64_t{kRecordBytes} * m_recordCount;
    const uint64_t indexEnd = kIndexBase + 4 * (uint64_t{m_maxRoad} - m_minRoad + 1);
    if (recordsEnd > m_records.GetFileSize() || indexEnd > m_index.GetFileSize()) {
        return 0;
    }
    return 1;
}

void CNoTurn::Close() {
    m_records.Close();
    m_index.Close();
    m_recordCount = 0;
    m_minRoad = 0;
    m_maxRoad = 0;
    m_open = 0;
}

const SNoTurnRecord* CNoTurn::GetRecord(int i) {
    if (!m_open || i < 0 || static_cast<uint32_t>(i) >= m_recordCount) {
        return nullptr;
    }
    unsigned char bytes[kRecordBytes];
    const unsigned int pos = kRecordsBase + kRecordBytes * static_cast<unsigned int>(i);
    if (m_records.ReadFrom(pos, bytes, kRecordBytes) != kRecordBytes) {
        return nullptr;
    }
    m_record.n = LoadLeU32(bytes);
    for (uint32_t k = 0; k < SNoTurnRecord::kMaxRoads; ++k) {
        m_record.ids[k] = LoadLeU32(bytes + 4 + 4 * k);
    }
    return &m_record;
}

int64_t CNoTurn::FirstRecordOf(unsigned int road) {
    uint32_t offset = kNoRecord;
    if (road < m_minRoad || road > m_maxRoad ||
        !ReadU32(m_index, kIndexBase + 4 * (road - m_minRoad), &offset)) {
        return -1;
    }
    // An offset that is not the start of a stored record names none.
    if (offset == kNoRecord || offset < kRecordsBase || (offset - kRecordsBase) % kRecordBytes != 0) {
        return -1;
    }
    const uint32_t index = (offset - kRecordsBase) / kRecordBytes;
    return index < m_recordCount ? index : -1;
}

int CNoTurn::IsNoTurnEx(unsigned int road, unsigned int viaNode, INoTurnAux& aux) {
    if (!m_open) {
        return 0;
    }
    const int64_t first = FirstRecordOf(road);
    if (first < 0) {
        return 0;
    }
    // The records ending on road follow one another; the first that ends elsewhere closes them.
    for (int64_t i = first; i < m_recordCount; ++i) {
        const SNoTurnRecord* record = GetRecord(static_cast<int>(i));
        if (!record) {
            return 0;
        }
        if (record->n < 1 || record->n > SNoTurnRecord::kMaxRoads) {
            continue;  // not a sequence: skipped
        }
        if (record->ids[record->n - 1] != road) {
            return 0;
        }
        if (record->n == 1 || SequenceLeadsTo(*record, viaNode, aux)) {
            return 1;
        }
    }
    return 0;
}

bool CNoTurn::SequenceLeadsTo(const SNoTurnRecord& record, unsigned int viaNode, INoTurnAux& aux) {
    unsigned int node = viaNode;
    // ids[k - 1] must be the road by which the walk's node was reached, for k = n - 1 down to 1.
    for (int k = static_cast<int>(record.n) - 1; k >= 1; --k) {
        const SRtNodeRecord* reached = aux.GetPrevResultRecord(node);
        if (!reached || reached->PredecessorNode() == SRtNodeRecord::kNoNode ||
            reached->road != record.ids[k - 1]) {
            return false;
        }
        node = reached->PredecessorNode();
    }
    return true;
}
