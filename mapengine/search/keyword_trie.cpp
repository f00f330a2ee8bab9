/*
 * Follows a keyword character by character through a prefix tree on disk and passes the records
 * stored under the position it reaches to a callback. Find picks the top node and feeds the other
 * characters to NextKey; the candidate and report methods start from the position these leave in
 * m_walk and have nothing to give once HasMatch is false. Child offsets are resolved against
 * m_walk.top, so a node can be expanded only under the walk that produced it. A failed read counts
 * as absent data and is not signalled separately.
 */
#include "mapengine/search/keyword_trie.h"

#include <algorithm>

#include "foundation/mstring.h"
#include "mapengine/database/element_headers.h"

namespace {

// The top two bits select the kind. When both are clear or both are set, the word is no chain and
// is taken whole as a child count.
constexpr uint16_t kKindMask = 0xC000;
constexpr uint16_t kChainOnly = 0x8000;
constexpr uint16_t kChainWithChild = 0x4000;
constexpr uint16_t kChainLengthMask = 0x3FFF;
// Child entries and payload records read at once.
constexpr unsigned int kBatch = 64;

bool IsChain(uint16_t childWord) {
    const uint16_t kind = childWord & kKindMask;
    return kind == kChainOnly || kind == kChainWithChild;
}

bool HasChainChild(uint16_t childWord) {
    return (childWord & kKindMask) == kChainWithChild;
}

// A count word gives 0, so a node without a chain starts with nothing remaining and goes straight
// to its children. 0x4003 gives 3.
uint16_t ChainLength(uint16_t childWord) {
    return IsChain(childWord) ? childWord & kChainLengthMask : 0;
}

uint32_t ChildCount(uint16_t childWord) {
    return IsChain(childWord) ? 0 : childWord;
}

// The last three bytes are big-endian, unlike the id before them. Bytes 07 02 85 give layer 7; the
// low 16 bits are 645, so city is 645 >> 6 = 10 and town is 645 & 63 = 5.
STriePayload DecodePayload(const unsigned char* p) {
    const uint32_t packed = static_cast<uint32_t>(p[4]) << 16 | static_cast<uint32_t>(p[5]) << 8 | p[6];
    return {LoadLeU32(p), static_cast<uint8_t>(packed >> 16), static_cast<uint16_t>(packed >> 6 & 0x3FF),
            static_cast<uint8_t>(packed & 0x3F)};
}

// False means only that visit asked to stop. An empty or reversed range and a failed read both
// return true, so callers carry on with the other nodes.
template <class Visit>
bool ForEachRecord(CMZFile& file, const CSearch::SNode& node, Visit visit) {
    const uint32_t end = std::min(node.payloadEnd, file.GetFileSize());
    if (node.payloadStart >= end) {
        return true;
    }
    const unsigned int recordBytes = CSearch::kPayloadRecordBytes;
    unsigned char bytes[kBatch * CSearch::kPayloadRecordBytes];
    // Whole records only: a range of 20 bytes yields 2 records and the last 6 bytes are ignored.
    uint32_t records = (end - node.payloadStart) / recordBytes;
    for (uint32_t position = node.payloadStart; records > 0;) {
        const unsigned int n = std::min(records, kBatch);
        if (file.ReadFrom(position, bytes, n * recordBytes) != n * recordBytes) {
            return true;
        }
        for (unsigned int i = 0; i < n; ++i) {
            if (!visit(DecodePayload(bytes + i * recordBytes))) {
                return false;
            }
        }
        position += n * recordBytes;
        records -= n;
    }
    return true;
}

}  // namespace

int CSearch::Open(const unsigned short* path) {
    Close();
    if (!m_file.Open(path)) {
        return 0;
    }
    unsigned char firstOffset[4];
    // Bytes 2 to 5 are the first entry's node offset, which is also the table's size: 18 means 3
    // entries. If they can't be read the count is 0 and each lookup fails, though the file stays
    // open.
    m_topCount = ReadAt(2, firstOffset, sizeof firstOffset) ? LoadLeU32(firstOffset) / kTopEntryBytes : 0;
    return 1;
}

void CSearch::Close() {
    m_file.Close();
    m_topCount = 0;
    ResetWalk();
}

// The context is kept as a bare pointer, so it must stay valid for as long as the filter is set.
void CSearch::SetFilter(PayloadFn filter, void* context) {
    m_filter = filter;
    m_filterContext = context;
}

void CSearch::SetResultCallback(PayloadFn callback, void* context) {
    m_result = callback;
    m_resultContext = context;
}

// The sum is taken in 64 bits so that a large stored offset can't wrap round and pass the check;
// after it, the position fits the 32-bit cast.
bool CSearch::ReadAt(uint64_t position, void* buffer, unsigned int bytes) {
    if (position + bytes > m_file.GetFileSize()) {
        return false;
    }
    return m_file.ReadFrom(static_cast<unsigned int>(position), buffer, bytes) == bytes;
}

bool CSearch::ReadTopNode(uint32_t offset, SNode* node, uint32_t* subtree) {
    unsigned char bytes[kTopNodeBytes];
    if (!ReadAt(offset, bytes, sizeof bytes)) {
        return false;
    }
    node->content = offset + kTopNodeBytes;  // fits: the header lies inside the file
    node->payloadStart = LoadLeU32(bytes + 2);
    node->payloadEnd = LoadLeU32(bytes + 6);
    node->childWord = LoadLeU16(bytes + 10);
    node->remaining = ChainLength(node->childWord);
    *subtree = LoadLeU32(bytes + 12);
    return true;
}

// Needs m_walk.top to be set already. With the top node at 18 and a stored offset of 40, the
// content lies at 58; a sum beyond 32 bits rejects the entry.
bool CSearch::DecodeChildEntry(const unsigned char* bytes, SNode* node, uint16_t* character) const {
    const uint64_t content = uint64_t{m_walk.top} + LoadLeU32(bytes + 16);
    if (content > UINT32_MAX) {
        return false;
    }
    *character = LoadLeU16(bytes);
    node->content = static_cast<uint32_t>(content);
    node->payloadStart = LoadLeU32(bytes + 2);
    node->payloadEnd = LoadLeU32(bytes + 6);
    node->childWord = LoadLeU16(bytes + 10);
    node->remaining = ChainLength(node->childWord);
    return true;
}

bool CSearch::ReadChildEntry(uint64_t position, SNode* node, uint16_t* character) {
    unsigned char bytes[kChildEntryBytes];
    return ReadAt(position, bytes, sizeof bytes) && DecodeChildEntry(bytes, node, character);
}

// The match lies in [low, high) if it exists. A failed probe ends the search as not found, and
// index is written only on a match.
bool CSearch::FindSorted(uint64_t position, uint32_t count, unsigned int recordBytes,
                         unsigned short character, uint32_t* index) {
    uint32_t low = 0;
    uint32_t high = count;
    while (low < high) {
        const uint32_t middle = low + (high - low) / 2;
        unsigned char bytes[2];
        if (!ReadAt(position + uint64_t{middle} * recordBytes, bytes, sizeof bytes)) {
            return false;
        }
        const uint16_t stored = LoadLeU16(bytes);
        if (stored == character) {
            *index = middle;
            return true;
        }
        if (stored < character) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return false;
}

// Call only while remaining is above 0. In a chain of 3 with 2 remaining, 1 character has been
// walked, so the next is read at content + 2.
bool CSearch::ChainCharacter(const SNode& node, unsigned short* character) {
    const uint32_t walked = ChainLength(node.childWord) - node.remaining;
    unsigned char bytes[2];
    if (!ReadAt(uint64_t{node.content} + 2 * walked, bytes, sizeof bytes)) {
        return false;
    }
    *character = LoadLeU16(bytes);
    return true;
}

bool CSearch::ChainChild(const SNode& node, SNode* child, unsigned short* character) {
    unsigned char bytes[4];
    // The child's offset follows the last chain character: a chain of 3 puts it at content + 6.
    if (!ReadAt(uint64_t{node.content} + 2 * ChainLength(node.childWord), bytes, sizeof bytes)) {
        return false;
    }
    uint16_t stored = 0;
    if (!ReadChildEntry(uint64_t{m_walk.top} + LoadLeU32(bytes), child, &stored)) {
        return false;
    }
    *character = stored;
    return true;
}

int CSearch::Find(const unsigned short* keyword) {
    ResetWalk();
    if (!IsOpen() || !keyword || !keyword[0]) {
        return 0;
    }
    unsigned int length = 0;
    // The bound also limits reading: at most 33 units are looked at, and a length of 33 is then
    // refused.
    while (length <= kMaxKeywordUnits && keyword[length]) {
        ++length;
    }
    if (length > kMaxKeywordUnits) {
        return 0;
    }
    // stepped stays false until the top node is accepted, so a failure below leaves HasMatch false
    // even if the node was partly filled in.
    m_walk.found = true;
    uint32_t index = 0;
    unsigned char entry[kTopEntryBytes];
    uint32_t subtree = 0;
    if (!FindSorted(0, m_topCount, kTopEntryBytes, MUpper(keyword[0]), &index) ||
        !ReadAt(uint64_t{index} * kTopEntryBytes, entry, sizeof entry) ||
        !ReadTopNode(LoadLeU32(entry + 2), &m_walk.node, &subtree) || subtree == 0) {
        return 0;
    }
    // Must come before the loop, because NextKey resolves child offsets against it. The table
    // lookup has used up the first character, so the loop starts at 1.
    m_walk.top = LoadLeU32(entry + 2);
    m_walk.stepped = true;
    for (unsigned int i = 1; i < length; ++i) {
        if (!NextKey(keyword[i])) {
            return 0;
        }
    }
    return 1;
}

// Tries the rest of the chain, then the chain's single child, then the sorted children. The node
// changes only on a match; after a mismatch stepped is false and further calls return 0 until a
// new Find or a restored state.
int CSearch::NextKey(unsigned short c) {
    if (!HasMatch()) {
        return 0;
    }
    const unsigned short wanted = MUpper(c);
    SNode& node = m_walk.node;
    unsigned short stored = 0;
    SNode child;
    uint32_t index = 0;
    if (node.remaining > 0) {
        m_walk.stepped = ChainCharacter(node, &stored) && stored == wanted;
        if (m_walk.stepped) {
            --node.remaining;
        }
    } else if (HasChainChild(node.childWord)) {
        // The child is read into a local because its character is known only after loading;
        // writing to node directly would lose the position on a mismatch.
        m_walk.stepped = ChainChild(node, &child, &stored) && stored == wanted;
        if (m_walk.stepped) {
            node = child;
        }
    } else {
        // A used-up chain without a child also arrives here; its child count is 0, so the search
        // fails and the walk ends.
        uint16_t character = 0;
        m_walk.stepped =
            FindSorted(node.content, ChildCount(node.childWord), kChildEntryBytes, wanted, &index) &&
            ReadChildEntry(uint64_t{node.content} + uint64_t{index} * kChildEntryBytes, &child, &character);
        if (m_walk.stepped) {
            node = child;
        }
    }
    return m_walk.stepped ? 1 : 0;
}

// Inside a chain, or at the end of one with a child, just one character can follow; a used-up
// chain without a child gives 0.
unsigned int CSearch::GetCandidateNum() const {
    if (!HasMatch()) {
        return 0;
    }
    const SNode& node = m_walk.node;
    if (node.remaining > 0 || HasChainChild(node.childWord)) {
        return 1;
    }
    return ChildCount(node.childWord);
}

unsigned short CSearch::GetCandidate(unsigned int i) {
    if (i >= GetCandidateNum()) {
        return 0;
    }
    const SNode& node = m_walk.node;
    unsigned short character = 0;
    SNode child;
    uint16_t entryCharacter = 0;
    if (node.remaining > 0) {
        return ChainCharacter(node, &character) ? character : 0;
    }
    if (HasChainChild(node.childWord)) {
        return ChainChild(node, &child, &character) ? character : 0;
    }
    return ReadChildEntry(uint64_t{node.content} + uint64_t{i} * kChildEntryBytes, &child, &entryCharacter)
               ? entryCharacter
               : 0;
}

int CSearch::CheckCandidate(unsigned int i) {
    const unsigned short candidate = GetCandidate(i);
    if (candidate == 0) {
        return 0;
    }
    // NextKey moves the walk, or marks it as ended when it fails, so the whole state is put back
    // in either case.
    const SWalkState saved = m_walk;
    int leads = 0;
    if (NextKey(candidate)) {
        leads = !m_filter || HasPassingRecord(m_walk.node) ? 1 : 0;
    }
    m_walk = saved;
    return leads;
}

// Entries are read in batches: 150 children with ample budget take reads of 64, 64 and 22. A batch
// that can't be read in full is dropped along with those after it, while children already appended
// stay.
void CSearch::AppendChildren(const SNode& node, std::vector<SNode>& out, unsigned int& budget) {
    SNode child;
    unsigned short character = 0;
    if (HasChainChild(node.childWord)) {
        if (budget > 0 && ChainChild(node, &child, &character)) {
            out.push_back(child);
            --budget;
        }
        return;
    }
    const uint32_t count = ChildCount(node.childWord);
    unsigned char bytes[kBatch * kChildEntryBytes];
    for (uint32_t first = 0; first < count && budget > 0; first += kBatch) {
        // When the budget is the smallest of the three it drops to 0 below, so the fixed step of
        // kBatch never skips entries that would still be read.
        const uint32_t n = std::min({count - first, kBatch, budget});
        const uint64_t position = uint64_t{node.content} + uint64_t{first} * kChildEntryBytes;
        if (!ReadAt(position, bytes, n * kChildEntryBytes)) {
            return;
        }
        for (uint32_t i = 0; i < n; ++i) {
            uint16_t entryCharacter = 0;
            if (DecodeChildEntry(bytes + i * kChildEntryBytes, &child, &entryCharacter)) {
                out.push_back(child);
            }
        }
        budget -= n;
    }
}

bool CSearch::Passes(const STriePayload& record) const {
    return !m_filter || m_filter(m_filterContext, record);
}

// A record the filter rejects counts as handled. m_result is called without a null check, so
// callers must test it first.
bool CSearch::ReportPayload(const SNode& node) {
    return ForEachRecord(m_file, node, [this](const STriePayload& record) {
        return !Passes(record) || m_result(m_resultContext, record) != 0;
    });
}

// Depth first, since only the existence of a record matters and not its order. Unwalked chain
// characters are ignored: whatever lies beyond them is still below start.
bool CSearch::HasPassingRecord(const SNode& start) {
    struct SPending {
        SNode node;
        unsigned int depth;
    };
    std::vector<SPending> pending{{start, 0}};
    std::vector<SNode> children;
    unsigned int budget = kMaxWalkPositions;
    while (!pending.empty()) {
        // Copied before the pop, because the pushes further down reuse and may reallocate the
        // stack's storage.
        const SPending item = pending.back();
        pending.pop_back();
        // The visit stops (returns false) at the first record that passes.
        if (!ForEachRecord(m_file, item.node,
                           [this](const STriePayload& record) { return !Passes(record); })) {
            return true;
        }
        if (item.depth >= kMaxWalkDepth) {
            continue;
        }
        children.clear();
        AppendChildren(item.node, children, budget);
        for (const SNode& child : children) {
            pending.push_back({child, item.depth + 1});
        }
    }
    return false;
}

// With chain characters remaining, the payload belongs to a longer key, so it is left to
// GetNextResult and 1 is returned.
int CSearch::get_payload() {
    if (!HasMatch() || !m_result || m_walk.node.remaining > 0) {
        return 1;
    }
    return ReportPayload(m_walk.node) ? 1 : 0;
}

// Each round moves all held nodes one character down. A node with 2 characters remaining waits
// through level 1 and is reported at level 2, alongside other keys of that length. The result
// callback must not start another Find on this trie, as that would change the base of the offsets
// still to be expanded.
int CSearch::GetNextResult() {
    if (!HasMatch() || !m_result) {
        return 1;
    }
    unsigned int budget = kMaxWalkPositions;
    std::vector<SNode> depth;
    std::vector<SNode> below;
    // A copy, so the walk position survives and the user of the trie can go on with NextKey
    // afterwards.
    SNode start = m_walk.node;
    if (start.remaining > 0) {
        --start.remaining;
        depth.push_back(start);
    } else {
        AppendChildren(start, depth, budget);
    }
    for (unsigned int level = 1; !depth.empty() && level <= kMaxWalkDepth; ++level) {
        below.clear();
        for (SNode node : depth) {
            if (node.remaining > 0) {
                // Chain steps cost budget too. Once it is spent, nodes still inside a chain are
                // dropped, but those at their chain's end on this level are still reported.
                if (budget > 0) {
                    --node.remaining;
                    below.push_back(node);
                    --budget;
                }
                continue;
            }
            if (!ReportPayload(node)) {
                return 0;
            }
            AppendChildren(node, below, budget);
        }
        depth.swap(below);
    }
    return 1;
}

// A refusal in get_payload skips GetNextResult, so the callback gets no further records.
int CSearch::ReportAll() {
    return get_payload() && GetNextResult() ? 1 : 0;
}
