// Opening, loading and changing the favourite-place store.
#include "app/stores/mypoi_ctrl.h"

#include <algorithm>
#include <cstring>

#include "foundation/date_time.h"

namespace {

long SystemFileTime() {
    long now = 0;
    MDT_GetFileTime(&now);
    return now;
}

// The kind of recent destination a place of a recent layer becomes.
unsigned char RecentAimKind(unsigned char layer) {
    switch (layer) {
        case kMyPOIMapViewLayer:
            return 0;
        case kMyPOIFindLayer:
            return 1;
        default:
            return 2;  // route node
    }
}

// The index's fields written into a record.
void StampEntryFields(const tagMYPOI_INFO_Q3& entry, tagMYPOI_INFOQ3& record) {
    record.point = entry.point;
    RecordLayer(record) = entry.layer;
    RecordLockIndex(record) = entry.lockIndex;
    RecordUseCount(record) = entry.useCount;
    SetRecordTimeStamp(record, entry.timeStamp);
}

}  // namespace

CMyPOICtrl::CMyPOICtrl() : m_clock(SystemFileTime) {}

CMyPOICtrl::~CMyPOICtrl() = default;

uint32_t CMyPOICtrl::Now() const {
    return static_cast<uint32_t>(m_clock());
}

void CMyPOICtrl::SetDefaultItem() {}

void CMyPOICtrl::QueryOnlyOneList(const int** list, int& count) {
    *list = nullptr;
    count = 0;
}

void CMyPOICtrl::ResetTables() {
    if (!m_layers) {
        m_layers = std::make_unique<tagMYPOI_LAYER[]>(kMyPOILayerCount);
    }
    if (!m_index) {
        m_index = std::make_unique<tagMYPOI_INFO_Q3[]>(kMyPOIMostRecords);
    }
    std::memset(m_layers.get(), 0, sizeof(tagMYPOI_LAYER) * kMyPOILayerCount);
    std::memset(m_index.get(), 0, sizeof(tagMYPOI_INFO_Q3) * kMyPOIMostRecords);
    m_count = 0;
    SetDefaultLayer();
}

// Open: the tables start empty with the default layers; a missing file is created empty; a file
// that cannot be opened leaves the store empty and unchangeable.
int CMyPOICtrl::Create(const unsigned short* path) {
    ResetTables();
    m_writable = false;
    if (!m_file.IsOpen() && !m_file.Open(path)) {
        if (m_file.Exists() || !WriteFreshFile()) {
            return 0;
        }
    }
    return LoadFile();
}

void CMyPOICtrl::Destroy() {
    m_file.Close();
    m_layers.reset();
    m_index.reset();
    m_count = 0;
    m_writable = false;
    CRecentAimQ3::DeleteAll();
}

bool CMyPOICtrl::WriteFreshFile() {
    if (!m_file.Replace(m_layers.get(), 0, [](unsigned, tagMYPOI_INFOQ3&) { return false; })) {
        return false;
    }
    SetDefaultItem();
    return true;
}

// A damaged file is kept under the backup name, then replaced by an empty store. Without a backup
// the file is left as it is and the store refuses changes, so nothing of it is overwritten.
int CMyPOICtrl::ResetDamagedFile() {
    m_writable = false;
    if (!m_file.Backup() || !WriteFreshFile()) {
        return 0;
    }
    m_writable = true;
    return 1;
}

int CMyPOICtrl::LoadFile() {
    SMyPOIHeader header;
    if (!m_file.ReadHeader(header) || !header.signatureMatches || header.count > kMyPOIMostRecords) {
        return ResetDamagedFile();
    }
    m_writable = true;
    std::memcpy(m_layers.get(), header.layers, sizeof(header.layers));
    CRecentAimQ3::DeleteAll();
    // A file cut short holds only the records it holds whole.
    tagMYPOI_INFOQ3 record;
    while (static_cast<uint32_t>(m_count) < header.count && m_file.ReadRecord(m_count, record)) {
        UpdateItemST(&record, &m_index[m_count]);
        m_index[m_count].recordNumber = static_cast<unsigned short>(m_count);
        ++m_count;
    }
    OfferLoadedPlacesToRecentAims();
    UpdateLockIndex();
    return 1;
}

// The recent places are offered once the whole index is loaded: a fifth one drops the oldest,
// whose place is then deleted from a complete index.
void CMyPOICtrl::OfferLoadedPlacesToRecentAims() {
    std::vector<tagMYPOI_INFO_Q3> recent;
    for (int i = 0; i < m_count; ++i) {
        if (IsRecentLayer(m_index[i].layer)) {
            recent.push_back(m_index[i]);
        }
    }
    for (const tagMYPOI_INFO_Q3& entry : recent) {
        OfferToRecentAims(entry);
    }
}

void CMyPOICtrl::OfferToRecentAims(const tagMYPOI_INFO_Q3& entry) {
    if (entry.lockIndex == 0 && IsRecentLayer(entry.layer)) {
        AddRecentAim(RecentAimKind(entry.layer), entry.point, static_cast<long>(entry.timeStamp));
    }
}

int CMyPOICtrl::GetItem(const tagMYPOI_INFO_Q3* entry, tagMYPOI_INFOQ3* record) {
    return m_index && entry && record && m_file.ReadRecord(entry->recordNumber, *record) ? 1 : 0;
}

// Adding a place:
// - at the position of a stored place, nothing is added: a place holding the record's one-place
//   layer elsewhere moves to layer 0; when the record's layer is a one-place layer the stored
//   place takes it and the record's texts and data (keeping its lock index and use count); the
//   stored place's use count rises by one with a new time stamp;
// - elsewhere, with room left, the record, stamped with the current time, replaces the place
//   that holds its one-place layer, or else is appended.
// The place is then offered to the recent destinations.
int CMyPOICtrl::AddNew(tagMYPOI_INFOQ3* record) {
    if (!m_index || !record) {
        return 0;
    }
    const Snapshot before = TakeSnapshot();
    Replacements replaced;
    int slot = FindDuplicateItemIdx(record);
    if (slot >= 0) {
        MergeIntoExisting(slot, *record, replaced);
    } else {
        if (m_count >= kMyPOIMostPlaces) {
            return 0;
        }
        SetRecordTimeStamp(*record, Now());
        const int holder = FindOnlyOneItemIndex(record);
        slot = holder >= 0 ? holder : m_count++;
        UpdateItemST(record, &m_index[slot]);
        replaced.emplace_back(slot, *record);
    }
    if (!SaveChange(before, replaced)) {
        return 0;
    }
    OfferToRecentAims(m_index[slot]);
    return 1;
}

void CMyPOICtrl::MergeIntoExisting(int slot, const tagMYPOI_INFOQ3& record, Replacements& replaced) {
    const int holder = FindOnlyOneItemIndex(&record);
    if (holder >= 0 && holder != slot) {
        m_index[holder].layer = kMyPOIUndefinedLayer;
    }
    tagMYPOI_INFO_Q3& entry = m_index[slot];
    if (IsOnlyOneLayer(RecordLayer(record))) {
        tagMYPOI_INFOQ3 merged = record;
        entry.layer = RecordLayer(record);
        StampEntryFields(entry, merged);
        replaced.emplace_back(slot, merged);
    }
    RaiseUseCount(entry);
}

void CMyPOICtrl::RaiseUseCount(tagMYPOI_INFO_Q3& entry) {
    if (entry.useCount < kMyPOIMostUseCount) {
        ++entry.useCount;
        entry.timeStamp = Now();
    }
}

int CMyPOICtrl::Update(int index, const tagMYPOI_INFOQ3* record) {
    if (!IsIndex(index) || !record) {
        return 0;
    }
    const Snapshot before = TakeSnapshot();
    UpdateItemST(record, &m_index[index]);
    return SaveChange(before, {{index, *record}});
}

int CMyPOICtrl::Delete(int index) {
    if (!IsIndex(index)) {
        return 0;
    }
    const Snapshot before = TakeSnapshot();
    const tagPOINT point = m_index[index].point;
    std::copy(&m_index[index + 1], &m_index[m_count], &m_index[index]);
    m_index[--m_count] = tagMYPOI_INFO_Q3{};
    if (!SaveChange(before)) {
        return 0;
    }
    DeleteRecentAim(point);
    return 1;
}

int CMyPOICtrl::DeleteAll() {
    if (!m_index) {
        return 0;
    }
    const Snapshot before = TakeSnapshot();
    std::fill(&m_index[0], &m_index[m_count], tagMYPOI_INFO_Q3{});
    m_count = 0;
    if (!SaveChange(before)) {
        return 0;
    }
    CRecentAimQ3::DeleteAll();
    return 1;
}

void CMyPOICtrl::RemoveGIS(tagPOINT point) {
    const int index = FindDuplicateItemIdx(point);
    if (index >= 0 && !CheckItemInLock(&m_index[index]) && CheckItemRecent(&m_index[index])) {
        Delete(index);
    }
}

int CMyPOICtrl::ErasePOIsByLayer(unsigned char layer) {
    if (!m_index) {
        return 0;
    }
    const Snapshot before = TakeSnapshot();
    bool changed = false;
    for (int i = 0; i < m_count; ++i) {
        if (m_index[i].layer == layer && m_index[i].layer != kMyPOIUndefinedLayer) {
            m_index[i].layer = kMyPOIUndefinedLayer;
            changed = true;
        }
    }
    return changed ? SaveChange(before) : 1;
}

int CMyPOICtrl::UpdateLayer() {
    return m_layers && WriteStore({}) ? 1 : 0;
}

int CMyPOICtrl::UpdateLockIndex() {
    if (!m_index) {
        return 0;
    }
    std::vector<int> locked;
    for (int i = 0; i < m_count && locked.size() < kMyPOIMostLocked; ++i) {
        if (m_index[i].lockIndex != 0) {
            locked.push_back(i);
        }
    }
    std::stable_sort(locked.begin(), locked.end(),
                     [this](int a, int b) { return m_index[a].lockIndex < m_index[b].lockIndex; });
    const Snapshot before = TakeSnapshot();
    bool changed = false;
    for (size_t rank = 0; rank < locked.size(); ++rank) {
        const unsigned char renumbered = static_cast<unsigned char>(rank + 1);
        changed = changed || m_index[locked[rank]].lockIndex != renumbered;
        m_index[locked[rank]].lockIndex = renumbered;
    }
    return changed ? SaveChange(before) : 1;
}

int CMyPOICtrl::AddCount(tagMYPOI_INFO_Q3* entry) {
    if (!entry || entry->useCount >= kMyPOIMostUseCount) {
        return 0;
    }
    tagMYPOI_INFO_Q3 raised = *entry;
    RaiseUseCount(raised);
    if (!UpdateCount(&raised)) {
        return 0;
    }
    *entry = raised;
    return 1;
}

// The entry is found by its record number, which after every change is its place in the index.
int CMyPOICtrl::UpdateCount(const tagMYPOI_INFO_Q3* entry) {
    if (!entry || !IsIndex(entry->recordNumber)) {
        return 0;
    }
    const Snapshot before = TakeSnapshot();
    tagMYPOI_INFO_Q3& stored = m_index[entry->recordNumber];
    stored.useCount = entry->useCount;
    stored.timeStamp = entry->timeStamp;
    return SaveChange(before);
}

void CMyPOICtrl::UpdateItemST(const tagMYPOI_INFOQ3* record, tagMYPOI_INFO_Q3* entry) {
    entry->point = record->point;
    entry->layer = RecordLayer(*record);
    entry->lockIndex = RecordLockIndex(*record);
    entry->useCount = RecordUseCount(*record);
    entry->timeStamp = RecordTimeStamp(*record);
}

CMyPOICtrl::Snapshot CMyPOICtrl::TakeSnapshot() const {
    return Snapshot{std::vector<tagMYPOI_INFO_Q3>(&m_index[0], &m_index[m_count]),
                    std::vector<tagMYPOI_LAYER>(&m_layers[0], &m_layers[kMyPOILayerCount]), m_count};
}

int CMyPOICtrl::SaveChange(const Snapshot& before, const Replacements& replaced) {
    if (WriteStore(replaced)) {
        return 1;
    }
    std::fill(&m_index[0], &m_index[std::max(m_count, before.count)], tagMYPOI_INFO_Q3{});
    std::copy(before.index.begin(), before.index.end(), &m_index[0]);
    std::copy(before.layers.begin(), before.layers.end(), &m_layers[0]);
    m_count = before.count;
    return 0;
}

// Record slot of the new file is the replacement given for it, or else the record the entry
// still names in the old file; either way with the fields the index holds for it.
bool CMyPOICtrl::WriteStore(const Replacements& replaced) {
    if (!m_writable) {
        return false;
    }
    const auto source = [&](unsigned slot, tagMYPOI_INFOQ3& out) {
        const auto given = std::find_if(replaced.begin(), replaced.end(), [slot](const auto& replacement) {
            return replacement.first == slot;
        });
        if (given != replaced.end()) {
            out = given->second;
        } else if (!m_file.ReadRecord(m_index[slot].recordNumber, out)) {
            return false;
        }
        StampEntryFields(m_index[slot], out);
        return true;
    };
    if (!m_file.Replace(m_layers.get(), static_cast<unsigned>(m_count), source)) {
        return false;
    }
    for (int i = 0; i < m_count; ++i) {
        m_index[i].recordNumber = static_cast<unsigned short>(i);
    }
    return true;
}
