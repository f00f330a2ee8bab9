#pragma once
// A small store of road path ids with a use counter each (1 to 10), kept sorted by id in a file
// that belongs to one map, named by a 16-unit identity. Every change is saved at once; a save
// replaces the file whole or leaves it as it was.
//
// File (little-endian): 32-byte identity (16 UTF-16 units, zero-terminated), u32 record count (at
// most 1,024), then per record u32 path id and i32 counter, ids strictly ascending.
#include <cstdint>

class CRtFuzzyLearning {
public:
    static constexpr unsigned int kMaxRecords = 1024;
    static constexpr unsigned int kIdentityUnits = 16;
    static constexpr unsigned int kPathUnits = 260;  // terminator included
    static constexpr int kMaxCounter = 10;

    CRtFuzzyLearning() = default;

    // Opens the store of path for the map named identity (up to 15 units are kept). The records
    // are read when the file exists, carries the same identity and is whole: no more than 1,024
    // records, all present, ids strictly ascending; otherwise the store starts empty. A path of
    // 260 units or more is not kept, so nothing is saved. Always 1.
    int Open(const unsigned short* path, const unsigned short* identity);
    // Writes the store to its file through a temporary file that replaces it; 1 when saved,
    // 0 when the file could not be written whole (the old file then stays as it was).
    int SaveFLDB();

    // 1 and the record's index when pathId is stored; else 0 and the index where it would go.
    int SearchFLDB(unsigned int pathId, int* index) const;
    // Counts one more use of pathId: a stored id gains 1 up to 10, a new one enters with 1. 0 when
    // the store is not open, or pathId is new and the store is full; else 1.
    int InsertByPathID(unsigned int pathId);
    // The counter of pathId; 0 when it is not stored.
    int GetCountByPathID(unsigned int pathId) const;
    // 1 and the record at index; 0 for an index out of range.
    int GetDataByIndex(int index, unsigned int* pathId, int* counter) const;

    // Raise (up to 10) or lower (down to 1) the counter at index; nothing for an index out of range.
    void IncreaseCountByIndex(int index);
    void DecreaseCountByIndex(int index);
    // Removes the record at index: 1, or 0 for an index out of range.
    int DeleteByIndex(int index);

    // Empties the store (the file is not touched).
    void ClearFLDB();
    void Close();

    int GetRecordCount() const { return m_count; }
    int IsOpen() const { return m_open; }

private:
    struct SRecord {
        uint32_t pathId;
        int32_t counter;
    };

    bool IndexInRange(int index) const { return index >= 0 && index < m_count; }
    void ReadFile();
    bool KeepPath(const unsigned short* path);

    unsigned short m_path[kPathUnits] = {};
    int m_count = 0;
    SRecord m_records[kMaxRecords] = {};
    unsigned short m_identity[kIdentityUnits] = {};
    int m_open = 0;
};
