#pragma once
// Turn restrictions of a map: sequences of up to five roads that may not be driven one after the
// other. "SSC.trtb" holds the sequences as 24-byte records sorted by their last road; "SSC.tri"
// maps each road id to the first record that ends on it. The route search asks, for each step into
// a road, whether the step completes a sequence along its current search tree; it does not forbid
// such a step but makes it dearer.
#include <cstdint>

#include "foundation/mm_file.h"

class CMapFilename;
struct SRoutingResultRec;

// The search record of one node, as the route search keeps it.
struct SRtNodeRecord {
    static constexpr uint32_t kNodeMask = 0xFFFFFF;  // predecessor bits
    static constexpr uint32_t kNoNode = 0xFFFFFF;

    int32_t cost;          // -1: not reached
    uint32_t predecessor;  // bits 0-23 the node it was reached from (kNoNode: none); bit 31 shortcut
    uint32_t road;         // the road id by which it was reached

    uint32_t PredecessorNode() const { return predecessor & kNodeMask; }
};

// What the restriction check needs of the running search: the record of a node.
class INoTurnAux {
public:
    // The node's search record; null when the node has none.
    virtual const SRtNodeRecord* GetPrevResultRecord(unsigned int nodeId) = 0;

protected:
    ~INoTurnAux() = default;
};

// One restricted sequence as stored: n roads in driving order, the n-th being the road entered.
struct SNoTurnRecord {
    static constexpr uint32_t kMaxRoads = 5;

    uint32_t n;
    uint32_t ids[kMaxRoads];

    // Whether n names a sequence at all (1 to 5 roads); the other members need it.
    bool HoldsSequence() const { return n >= 1 && n <= kMaxRoads; }
    uint32_t LastRoad() const { return ids[n - 1]; }
};

class CNoTurn {
public:
    static constexpr uint32_t kMagic = 0x99887766;
    static constexpr unsigned int kRecordBytes = 24;

    CNoTurn() = default;
    ~CNoTurn() { Close(); }
    CNoTurn(const CNoTurn&) = delete;
    CNoTurn& operator=(const CNoTurn&) = delete;

    // Opens "SSC.trtb" and "SSC.tri" of the map. -1 when either cannot be opened; 0 when a magic is
    // wrong or a file is shorter than its header, its record count or its index range say; 1 when
    // both are open. On failure both files are closed again.
    int Open(CMapFilename& names);
    void Close();
    int IsOpen() const { return m_open; }

    // 1 when entering road at viaNode completes a restricted sequence along the search tree that
    // aux describes, else 0 (also when closed).
    int IsNoTurnEx(unsigned int road, unsigned int viaNode, INoTurnAux& aux);

    // 1 when entering road from the last node of a finished route (count records, start first,
    // each holding the road by which it is reached) completes a restricted sequence, else 0.
    int IsNoTurnExOld(unsigned int road, const SRoutingResultRec* route, int count);

    // Record i read into the object's record buffer (valid until the next read); null when i is
    // outside the records or the read fails.
    const SNoTurnRecord* GetRecord(int i);
    // The index of the first record whose last road is road, by binary search over the records;
    // -1 when there is none, or when the search meets a record that cannot be read or holds no
    // sequence of 1 to 5 roads.
    int SeekID1(unsigned int road);
    // Looking a road up through the index file this way is not provided: always -1.
    int SeekID1_ByIndex(unsigned int road);

    uint32_t GetRecordCount() const { return m_recordCount; }

private:
    // Opens both files and checks their headers; see Open for the results.
    int OpenFiles(CMapFilename& names);
    int CheckHeaders();
    // The index of the first record ending on road that "SSC.tri" names; -1 when none.
    int64_t FirstRecordOf(unsigned int road);
    // 1 when one of the records from first on that end on road holds one road only or has
    // leadsTo (record) true; the first record ending elsewhere closes them. 0 when none does.
    template <class LeadsTo>
    int MatchRecordsFrom(int64_t first, unsigned int road, LeadsTo leadsTo);
    // Whether the search tree reached viaNode over ids[0 .. n-2], in that order.
    static bool SequenceLeadsTo(const SNoTurnRecord& record, unsigned int viaNode, INoTurnAux& aux);
    // Whether the route's last n - 1 steps are reached over ids[0 .. n-2], in that order.
    static bool RouteEndsWith(const SNoTurnRecord& record, const SRoutingResultRec* route, int count);

    int m_open = 0;
    CMMFile m_records;  // SSC.trtb
    CMMFile m_index;    // SSC.tri
    uint32_t m_recordCount = 0;
    uint32_t m_minRoad = 0;
    uint32_t m_maxRoad = 0;
    SNoTurnRecord m_record{};
};
