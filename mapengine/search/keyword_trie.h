#pragma once
// One keyword trie of a map folder (SSC.fpt points of interest, SSC.flt roads, SSC.fdt
// doorplates): a prefix index over upper-cased names, stored as the logical content of an
// LZMA-chunked file. CSearch walks a keyword down the trie, offers the possible next characters,
// and reports the payload records below the walk position, shorter keys first.
//
// Stored layout (little-endian unless stated):
//   offset 0: top table of 6-byte entries (u16 character, u32 absolute offset of its top node),
//             sorted by character; the first top node follows the table, so the entry count is
//             the first entry's offset / 6.
//   top node: u16 character, u32 payload start, u32 payload end, u16 child word, u32 subtree
//             value (0: the node is absent), then its content at once.
//   child entry (20 bytes, entries sorted by character): u16 character, u32 payload start,
//             u32 payload end, u16 child word, u32 subtree value, u32 content offset.
//   child word: top bits 10 (0x8000): a chain of n = low 14 bits further characters, no child;
//             top bits 01 (0x4000): such a chain followed by one child entry; otherwise the
//             number of child entries that make up the content.
//   content:  child entries, or the n chain characters (upper case) followed, for the 0x4000
//             kind, by a u32 child entry offset.
//   payload:  [start, end) holds 7-byte records: u32 object id, then three bytes read
//             big-endian as layer (8 bits), city (10 bits), town (6 bits).
//
// How this reader settles what the layout leaves open (the trie writer of the tests agrees):
//   - Payload start and end are absolute offsets in the logical file.
//   - Content offsets of child entries and the chain's child entry offset are relative to the
//     top node under which the walk runs; the child entries of a child node lie at its content
//     offset, those of a top node right after its header.
//   - A node's payload belongs to the end of its chain: it lies chain length characters below
//     the node's own character; the child of a 0x4000 chain lies one character beyond that.
//   - The subtree value counts the payload records of the node and everything below it; the
//     reader only tests it for 0 on top nodes.
//
// Everything is read from the file and checked before use: a read past the logical end fails
// the node, payload ranges are cut at the end of the file, and every report or check walk takes
// at most kMaxWalkPositions nodes and goes at most kMaxWalkDepth levels below the walk
// position, so cyclic or overlapping offsets end the walk instead of looping.
#include <cstdint>
#include <vector>

#include "foundation/mz_file.h"

// One payload record of a trie.
struct STriePayload {
    uint32_t uid;
    uint8_t layer;
    uint16_t city;  // 0 to 1,023
    uint8_t town;   // 0 to 63
};

class CSearch {
public:
    // Keywords of more units than this find nothing.
    static constexpr unsigned int kMaxKeywordUnits = 32;
    static constexpr unsigned int kPayloadRecordBytes = 7;
    static constexpr unsigned int kMaxWalkPositions = 1u << 20;
    static constexpr unsigned int kMaxWalkDepth = 256;

    // Answers 1 when the record passes (the filter) or to go on (the result callback), else 0.
    using PayloadFn = int (*)(void* context, const STriePayload& record);

    // Where a walk stands: the node and how many of its chain characters are still ahead.
    struct SNode {
        uint32_t content = 0;  // absolute position of the child entries or chain characters
        uint32_t payloadStart = 0;
        uint32_t payloadEnd = 0;
        uint16_t childWord = 0;
        uint16_t remaining = 0;  // chain characters not yet walked
    };
    struct SWalkState {
        SNode node;
        uint32_t top = 0;      // offset of the top node of the walk: the base of content offsets
        bool found = false;    // a walk has begun
        bool stepped = false;  // its last character matched
    };

    CSearch() = default;
    CSearch(const CSearch&) = delete;
    CSearch& operator=(const CSearch&) = delete;

    // Opens the trie file; 1 when it opened (a file too short for a table holds no keys).
    int Open(const unsigned short* path);
    void Close();
    bool IsOpen() const { return m_file.IsAvailable() != 0; }

    // The filter every reported or checked record must pass (null: all pass) and the callback
    // that receives the reported ones.
    void SetFilter(PayloadFn filter, void* context);
    void SetResultCallback(PayloadFn callback, void* context);

    // Walks the keyword (upper-cased) from the top table; 1 when all of it matched. Nothing is
    // found for an empty keyword, one of more than kMaxKeywordUnits units or a closed trie.
    int Find(const unsigned short* keyword);
    // Walks one more character; 1 when it matched. A mismatch ends the walk.
    int NextKey(unsigned short c);
    // Forgets the walk.
    void ResetWalk() { m_walk = SWalkState(); }
    // 1 while the walk has begun and its last character matched.
    bool HasMatch() const { return m_walk.found && m_walk.stepped; }

    SWalkState SaveState() const { return m_walk; }
    void RestoreState(const SWalkState& state) { m_walk = state; }

    // The number of possible next characters after the walk, and the i-th of them (0 for none).
    unsigned int GetCandidateNum() const;
    unsigned short GetCandidate(unsigned int i);
    // 1 when walking candidate i leads to a record that passes the filter (with no filter, when
    // the candidate can be walked); the walk position is kept.
    int CheckCandidate(unsigned int i);

    // Reports the payload of the walk position itself (when its chain is used up); then
    // GetNextResult reports everything below it, one character depth after another, children
    // in stored order. Each returns 0 when the result callback refused a record (the report
    // stops), else 1.
    int get_payload();
    int GetNextResult();
    // get_payload, then GetNextResult.
    int ReportAll();

private:
    static constexpr unsigned int kTopEntryBytes = 6;
    static constexpr unsigned int kTopNodeBytes = 16;
    static constexpr unsigned int kChildEntryBytes = 20;

    bool ReadAt(uint64_t position, void* buffer, unsigned int bytes);
    bool ReadTopNode(uint32_t offset, SNode* node, uint32_t* subtree);
    bool DecodeChildEntry(const unsigned char* bytes, SNode* node, uint16_t* character) const;
    bool ReadChildEntry(uint64_t position, SNode* node, uint16_t* character);
    // Binary search of count sorted records of recordBytes at position for character.
    bool FindSorted(uint64_t position, uint32_t count, unsigned int recordBytes, unsigned short character,
                    uint32_t* index);
    bool ChainCharacter(const SNode& node, unsigned short* character);
    bool ChainChild(const SNode& node, SNode* child, unsigned short* character);
    // Appends the nodes one character below the end of node, in stored order, while the walk
    // budget lasts (each node taken costs one).
    void AppendChildren(const SNode& node, std::vector<SNode>& out, unsigned int& budget);
    // Reports the node's records; false when the result callback refused one.
    bool ReportPayload(const SNode& node);
    bool HasPassingRecord(const SNode& node);
    bool Passes(const STriePayload& record) const;

    CMZFile m_file;
    uint32_t m_topCount = 0;
    SWalkState m_walk;
    PayloadFn m_filter = nullptr;
    void* m_filterContext = nullptr;
    PayloadFn m_result = nullptr;
    void* m_resultContext = nullptr;
};
