// Reading the turn restriction files and checking a step of the route search against them.
#include "mapengine/routing/turn_restriction.h"

#include "foundation/text_convert.h"
#include "mapengine/database/element_headers.h"
#include "mapengine/database/map_filename.h"
#include "mapengine/routing/route_search.h"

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

int CNoTurn::SeekID1(unsigned int road) {
    // The first record whose last road is not below road lies in [low, high].
    int64_t low = 0;
    int64_t high = m_recordCount;
    while (low < high) {
        const int64_t mid = low + (high - low) / 2;
        const SNoTurnRecord* record = GetRecord(static_cast<int>(mid));
        if (!record || !record->HoldsSequence()) {
            return -1;
        }
        if (record->LastRoad() < road) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    const SNoTurnRecord* found = low < m_recordCount ? GetRecord(static_cast<int>(low)) : nullptr;
    return found && found->HoldsSequence() && found->LastRoad() == road ? static_cast<int>(low) : -1;
}

int CNoTurn::SeekID1_ByIndex(unsigned int) {
    return -1;
}

template <class LeadsTo>
int CNoTurn::MatchRecordsFrom(int64_t first, unsigned int road, LeadsTo leadsTo) {
    // The records ending on road follow one another; the first that ends elsewhere closes them.
    for (int64_t i = first; i < m_recordCount; ++i) {
        const SNoTurnRecord* record = GetRecord(static_cast<int>(i));
        if (!record) {
            return 0;
        }
        if (!record->HoldsSequence()) {
            continue;  // not a sequence: skipped
        }
        if (record->LastRoad() != road) {
            return 0;
        }
        if (record->n == 1 || leadsTo(*record)) {
            return 1;
        }
    }
    return 0;
}

int CNoTurn::IsNoTurnEx(unsigned int road, unsigned int viaNode, INoTurnAux& aux) {
    const int64_t first = m_open ? FirstRecordOf(road) : -1;
    if (first < 0) {
        return 0;
    }
    return MatchRecordsFrom(first, road, [viaNode, &aux](const SNoTurnRecord& record) {
        return SequenceLeadsTo(record, viaNode, aux);
    });
}

int CNoTurn::IsNoTurnExOld(unsigned int road, const SRoutingResultRec* route, int count) {
    const int first = m_open ? SeekID1(road) : -1;
    if (first < 0) {
        return 0;
    }
    return MatchRecordsFrom(first, road, [route, count](const SNoTurnRecord& record) {
        return RouteEndsWith(record, route, count);
    });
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

bool CNoTurn::RouteEndsWith(const SNoTurnRecord& record, const SRoutingResultRec* route, int count) {
    // The first record of a route is reached by no road, so count records hold count - 1 steps.
    const int steps = static_cast<int>(record.n) - 1;
    if (!route || count - 1 < steps) {
        return false;
    }
    // ids[n - 1 - k] must be the road of the k-th record from the end, for k = 1 .. n - 1.
    for (int k = 1; k <= steps; ++k) {
        if (route[count - k].road != record.ids[steps - k]) {
            return false;
        }
    }
    return true;
}
