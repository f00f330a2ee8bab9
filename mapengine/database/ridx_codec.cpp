/*
 * Loads a category's packed R-tree index into memory and answers box queries by walking it and
 * reading element headers from disk. Open runs ReadIndex, which calls ReadLayer for each layer and
 * has IndexLevels check the numbers that the later tree arithmetic relies on. RTraverse chooses a
 * leaf reader from the callback's kind; Walk then descends through the node boxes and VisitLeaf
 * reads and offers the headers. The trees stay in m_layers and the header file stays open until
 * Close, so Open has to succeed before a query can find anything.
 */
#include "mapengine/database/ridx_codec.h"

#include <algorithm>
#include <cstring>

#include "foundation/pool_heap.h"
#include "foundation/text_convert.h"
#include "mapengine/database/lib_manager.h"
#include "mapengine/database/map_filename.h"

namespace {

constexpr uint32_t kFileTag = 0xAABBCCDD;
constexpr uint32_t kLayerTag = 0xAFABAA00;
constexpr uint32_t kFileHeaderBytes = 32;
constexpr uint32_t kDescriptorBytes = 132;
constexpr uint32_t kNodeBoxBytes = 16;
// Largest value a 32-bit file offset can hold; sums and products are formed in 64 bits and
// compared with it before they are narrowed.
constexpr uint64_t kMaxFileBytes = 0xFFFFFFFF;

struct SCategoryFiles {
    const char* headers;
    const char* index;
    uint32_t elemBytes;
};

// Indexed directly by RidxType, so the rows must stay in the order of its values 0, 1 and 2.
constexpr SCategoryFiles kCategoryFiles[] = {
    {"SSC.sph", "SSC.spi", kPoiElemHdrBytes},
    {"SSC.slh", "SSC.sli", kLineElemHdrBytes},
    {"SSC.sgh", "SSC.sgi", kPolyElemHdrBytes},
};

// Edges count as inside, so a point with x equal to query.right still meets the box. The test
// takes top as the smaller y and bottom as the larger.
bool Meets(const tagSBndBox& query, const tagSPoiElemHdr& hdr) {
    return query.left <= hdr.x && hdr.x <= query.right && query.top <= hdr.y && hdr.y <= query.bottom;
}
bool Meets(const tagSBndBox& query, const tagSLineElemHdr& hdr) {
    return CLibManager::CheckOverlap(query, hdr.box);
}
bool Meets(const tagSBndBox& query, const tagSPolyElemHdr& hdr) {
    return CLibManager::CheckOverlap(query, hdr.box);
}

// Decodes one stored header and hands it to the callback when it meets the query box. 0 when the
// callback asked to stop.
template <class Hdr>
int OfferElement(const unsigned char* bytes, const tagSBndBox& query, ICBTravHitOP& callback) {
    // The record lives on this stack frame, so the pointer given to the callback is valid only
    // during the call; a callback that wants to keep the header must copy it.
    Hdr hdr;
    DecodeElemHdr(bytes, &hdr);
    // A header outside the query box gives 1, the same as a callback that wants to go on, so 0 has
    // the single meaning of a stop request.
    return !Meets(query, hdr) || callback.CallBackMatchObject(&hdr) != 0;
}

}  // namespace

// What a walk reads from the leaves: the element category that the callback's kind asks for.
struct CRidxCodec::SLeafReader {
    uint32_t elemBytes;
    // Hides the header type behind one signature, which lets Walk and VisitLeaf serve the three
    // categories without being templates.
    int (*offer)(const unsigned char*, const tagSBndBox&, ICBTravHitOP&);
    unsigned char* elements;  // room for kFanOut headers

    // The grouping of kinds must agree with the casts in CallBackMatchObject: the header type
    // decoded here reaches it as a void pointer, and nothing checks the type there. The elements
    // pointer is left null for RTraverse to fill.
    static bool ForKind(uint8_t kind, SLeafReader* reader) {
        switch (kind) {
            case ICBTravHitOP::kBrowsePoi:
            case ICBTravHitOP::kFindPoi:
            case ICBTravHitOP::kFindPoiCB:
                *reader = {kPoiElemHdrBytes, &OfferElement<tagSPoiElemHdr>, nullptr};
                return true;
            case ICBTravHitOP::kBrowseLine:
            case ICBTravHitOP::kFindLine:
            case ICBTravHitOP::kNearestLine:
            case ICBTravHitOP::kNoRouteCorrection:
                *reader = {kLineElemHdrBytes, &OfferElement<tagSLineElemHdr>, nullptr};
                return true;
            case ICBTravHitOP::kBrowsePoly:
                *reader = {kPolyElemHdrBytes, &OfferElement<tagSPolyElemHdr>, nullptr};
                return true;
            default:
                return false;
        }
    }
};

int ICBTravHitOP::CallBackMatchObject(void* header) {
    // Each cast relies on the caller having passed the record type that belongs to the kind. A new
    // kind needs a case both here and in SLeafReader::ForKind.
    switch (m_kind) {
        case kBrowsePoi:
            return _cbfSPoiRetrieve(static_cast<tagSPoiElemHdr*>(header));
        case kBrowseLine:
            return _cbfSLineRetrieve(static_cast<tagSLineElemHdr*>(header));
        case kBrowsePoly:
            return _cbfSPolyRetrieve(static_cast<tagSPolyElemHdr*>(header));
        case kFindPoi:
            return _cbFindByPosition_SPOI(static_cast<tagSPoiElemHdr*>(header), m_context);
        case kFindLine:
            return _cbFindByPosition_SLine(static_cast<tagSLineElemHdr*>(header), m_context);
        case kFindPoiCB:
            return _cbFindByPosition_SPOICB(static_cast<tagSPoiElemHdr*>(header), m_context);
        case kNearestLine:
            return _cbfSLineNearestRetrieve(static_cast<tagSLineElemHdr*>(header), m_context);
        case kNoRouteCorrection:
            return _cbfNoRouteGPSCorrection(static_cast<tagSLineElemHdr*>(header), m_context);
        default:
            return 0;
    }
}

int CRidxCodec::Open(CMapFilename& names, RidxType type) {
    // Drops the state of an earlier Open first, so a failed reopening does not leave the old
    // layers behind.
    Close();
    if (type < RIDX_POI || type > RIDX_POLY) {
        return 0;
    }
    const SCategoryFiles& files = kCategoryFiles[type];
    // Needed only while the trees are read, since they are copied into m_layers; m_hdrFile is the
    // one that later queries use.
    CMMFile index;
    if (!m_hdrFile.Open(names.getFilename(Ext_Text(files.headers))) ||
        !index.Open(names.getFilename(Ext_Text(files.index))) || !ReadIndex(index, files.elemBytes)) {
        Close();
        return 0;
    }
    return 1;
}

void CRidxCodec::Close() {
    m_hdrFile.Close();
    m_layers.clear();
    std::memset(m_fileHeader, 0, sizeof m_fileHeader);
}

// The index starts with a 32-byte header, tag at byte 0 and layer count at byte 4. The layers
// follow back to back, each a descriptor and then its node boxes.
int CRidxCodec::ReadIndex(CMMFile& index, uint32_t elemBytes) {
    if (index.ReadFrom(0, m_fileHeader, kFileHeaderBytes) != kFileHeaderBytes ||
        LoadLeU32(m_fileHeader) != kFileTag) {
        return 0;
    }
    const uint32_t layerCount = LoadLeU32(m_fileHeader + 4);
    // Bounds the count by what the file could hold before memory is sized from it: 264 bytes after
    // the header allow at most 264 / 132 = 2 layers.
    if (layerCount > (index.GetFileSize() - kFileHeaderBytes) / kDescriptorBytes) {
        return 0;
    }
    m_layers.resize(layerCount);
    uint32_t pos = kFileHeaderBytes;
    uint64_t elements = 0;
    for (uint32_t j = 0; j < layerCount; ++j) {
        SLayer& layer = m_layers[j];
        if (!ReadLayer(index, pos, j, layer)) {
            return 0;
        }
        // The layers' elements lie one after another in the header file, so the running total
        // before this layer is the index of its first element. The limit check of the previous
        // pass keeps the total within 32 bits.
        layer.firstElem = static_cast<uint32_t>(elements);
        elements += layer.count[layer.levels];
        // Every element's header must be addressable by a 32-bit file offset.
        if (elements * elemBytes > kMaxFileBytes) {
            return 0;
        }
    }
    return 1;
}

// Reads the layer at pos and moves pos past its descriptor and boxes, ready for the next one. The
// tag includes the layer's position, so the third layer must carry kLayerTag + 2.
bool CRidxCodec::ReadLayer(CMMFile& index, uint32_t& pos, uint32_t position, SLayer& layer) {
    unsigned char descriptor[kDescriptorBytes];
    if (index.ReadFrom(pos, descriptor, kDescriptorBytes) != kDescriptorBytes ||
        LoadLeU32(descriptor) != kLayerTag + position) {
        return false;
    }
    layer.levels = LoadLeU32(descriptor + 4);
    layer.nodes = LoadLeU32(descriptor + 8);
    // Three arrays of 10 words fill the descriptor after its first 12 bytes: they start at 12, 52
    // and 92, and the last ends at 132.
    for (uint32_t i = 0; i <= kMaxLevels; ++i) {
        layer.count[i] = LoadLeU32(descriptor + 12 + 4 * i);
        layer.rem[i] = LoadLeU32(descriptor + 52 + 4 * i);
        layer.partial[i] = LoadLeU32(descriptor + 92 + 4 * i);
    }
    pos += kDescriptorBytes;
    // Keeps the box data within the rest of the file, which limits the allocation below and makes
    // its byte size fit in 32 bits.
    if (layer.nodes > (index.GetFileSize() - pos) / kNodeBoxBytes) {
        return false;
    }
    std::vector<unsigned char> raw(static_cast<std::size_t>(layer.nodes) * kNodeBoxBytes);
    if (index.ReadFrom(pos, raw.data(), static_cast<uint32_t>(raw.size())) != raw.size()) {
        return false;
    }
    pos += static_cast<uint32_t>(raw.size());
    layer.boxes.resize(layer.nodes);
    for (uint32_t n = 0; n < layer.nodes; ++n) {
        layer.boxes[n] = DecodeBndBox(raw.data() + static_cast<std::size_t>(n) * kNodeBoxBytes);
    }
    return IndexLevels(layer);
}

// Numbers the levels and checks that the tree arithmetic of the layer stays inside its node boxes
// and its elements: 1 to 9 levels whose counts add up to N, each partial node inside its level
// with at most 60 children, and the children of each level's last node inside the next level.
bool CRidxCodec::IndexLevels(SLayer& layer) {
    if (layer.levels < 1 || layer.levels > kMaxLevels) {
        return false;
    }
    // Nine 32-bit counts can add up to more than 32 bits, hence the wide sum. The clamped level
    // starts of such a layer are never used, because the comparison with the node count then
    // fails.
    uint64_t start = 0;
    for (uint32_t l = 0; l < layer.levels; ++l) {
        layer.levelStart[l] = static_cast<uint32_t>(std::min<uint64_t>(start, kMaxFileBytes));
        start += layer.count[l];
    }
    if (start != layer.nodes) {
        return false;
    }
    layer.levelStart[layer.levels] = layer.nodes;
    if (layer.nodes == 0) {
        return true;  // an empty layer: the walk visits nothing
    }
    for (uint32_t l = 0; l < layer.levels; ++l) {
        const uint64_t count = layer.count[l];
        // In a layer with nodes no level may be empty. The partial entry is a node id within the
        // layer, not a position within the level, so it is compared with levelStart.
        if (count == 0 || layer.rem[l] > kFanOut || layer.partial[l] < layer.levelStart[l] ||
            layer.partial[l] - layer.levelStart[l] >= count) {
            return false;
        }
        // The last node of a level ends its children at 60 (count - 1) + rem, wherever the
        // partial node lies; no node ends later.
        if (kFanOut * (count - 1) + layer.rem[l] > layer.count[l + 1]) {
            return false;
        }
    }
    return true;
}

int CRidxCodec::HdrFromFile(uint32_t offset, void* buffer, uint32_t size) {
    m_hdrFile.ReadFrom(offset, buffer, size);
    return 1;
}

template <class Hdr>
int CRidxCodec::ReadDecoded(uint32_t offset, Hdr* hdr) {
    // The size of the struct is taken as the size of the stored record, so adding a member to a
    // header type would change how many bytes are read here.
    unsigned char bytes[sizeof(Hdr)];
    if (m_hdrFile.ReadFrom(offset, bytes, sizeof bytes) != sizeof bytes) {
        return 0;
    }
    DecodeElemHdr(bytes, hdr);
    return 1;
}

int CRidxCodec::HdrFromFile(uint32_t offset, tagSPoiElemHdr* hdr) {
    return ReadDecoded(offset, hdr);
}
int CRidxCodec::HdrFromFile(uint32_t offset, tagSLineElemHdr* hdr) {
    return ReadDecoded(offset, hdr);
}
int CRidxCodec::HdrFromFile(uint32_t offset, tagSPolyElemHdr* hdr) {
    return ReadDecoded(offset, hdr);
}

uint32_t CRidxCodec::GetLayerElemCount(uint32_t layer) const {
    // The entry after the last level's node count holds the number of elements.
    return layer < m_layers.size() ? m_layers[layer].count[m_layers[layer].levels] : 0;
}

const CRidxCodec::SLayer* CRidxCodec::NodeLayer(uint32_t layer, uint32_t node, uint32_t* level) const {
    if (layer >= m_layers.size() || node >= m_layers[layer].nodes) {
        return nullptr;
    }
    const SLayer& tree = m_layers[layer];
    // Searches upwards from the leaf level. With level starts 0, 1 and 4, node 3 is below 4 but
    // not below 1, so it is on level 1. Level 0 starts at node 0, which ends the loop there at the
    // latest.
    uint32_t l = tree.levels - 1;
    while (node < tree.levelStart[l]) {
        --l;
    }
    *level = l;
    return &tree;
}

uint64_t CRidxCodec::FirstChildPosition(const SLayer& layer, uint32_t level, uint32_t node) {
    const uint64_t k = node - layer.levelStart[level];
    // Nodes after the partial one start earlier by the children it lacks. Take a level starting at
    // node 1, with partial node 2 and rem 10: nodes 1, 2 and 3 have their first children at
    // positions 0, 60 and 60 * 1 + 10 = 70. Past the partial node k is at least 1, so k - 1 cannot
    // wrap.
    return node <= layer.partial[level] ? kFanOut * k : kFanOut * (k - 1) + layer.rem[level];
}

uint32_t CRidxCodec::ChildCount(const SLayer& layer, uint32_t level, uint32_t node) {
    return node == layer.partial[level] ? layer.rem[level] : kFanOut;
}

int CRidxCodec::isLeafLev(uint32_t layer, uint32_t node) const {
    uint32_t level = 0;
    const SLayer* tree = NodeLayer(layer, node, &level);
    return tree && level == tree->levels - 1;
}

int CRidxCodec::GetLevNidRange(uint32_t layer, uint32_t node, uint32_t* first, uint32_t* end) const {
    *first = *end = 0;
    uint32_t level = 0;
    const SLayer* tree = NodeLayer(layer, node, &level);
    // Leaves give 0 because their children are elements, not nodes; Walk uses this result to
    // recognise a leaf.
    if (!tree || level == tree->levels - 1) {
        return 0;
    }
    const uint64_t nextStart = tree->levelStart[level + 1];
    const uint64_t nextEnd = nextStart + tree->count[level + 1];
    // Turns a position within the next level into a node id. For a root with rem 3 the next level
    // starts at 1, so the range is [1, 4).
    const uint64_t from = nextStart + FirstChildPosition(*tree, level, node);
    *first = static_cast<uint32_t>(std::min(from, nextEnd));
    *end = static_cast<uint32_t>(std::min(from + ChildCount(*tree, level, node), nextEnd));
    return 1;
}

int CRidxCodec::GetGisIbIdx(uint32_t layer, uint32_t node, uint32_t* first, uint32_t* end) const {
    *first = *end = 0;
    uint32_t level = 0;
    const SLayer* tree = NodeLayer(layer, node, &level);
    if (!tree || level != tree->levels - 1) {
        return 0;
    }
    const uint64_t elements = tree->count[tree->levels];
    // Positions are first limited to this layer's elements and only then shifted by firstElem, so
    // a leaf cannot reach into the next layer. With firstElem 500, a full leaf whose first
    // position is 60 gives [560, 620).
    const uint64_t from = std::min(FirstChildPosition(*tree, level, node), elements);
    const uint64_t to = std::min(from + std::min(ChildCount(*tree, level, node), kFanOut), elements);
    *first = static_cast<uint32_t>(tree->firstElem + from);
    *end = static_cast<uint32_t>(tree->firstElem + to);
    return 1;
}

uint32_t CRidxCodec::GetElemNum(uint32_t layer, uint32_t node) const {
    uint32_t level = 0;
    const SLayer* tree = NodeLayer(layer, node, &level);
    return tree ? ChildCount(*tree, level, node) : 0;
}

int CRidxCodec::RTraverse(uint32_t layer, const tagSBndBox* box, ICBTravHitOP* callback) {
    // Checked before the arguments, so an absent or empty layer counts as a finished walk even
    // with a null box or callback.
    if (layer >= m_layers.size() || m_layers[layer].nodes == 0) {
        return 1;
    }
    SLeafReader reader{};
    if (!callback || !box || !SLeafReader::ForKind(callback->m_kind, &reader)) {
        return -2;
    }
    // One buffer with room for a full leaf serves the whole walk; each leaf overwrites the headers
    // of the one before.
    reader.elements = static_cast<unsigned char*>(Mmalloc(kFanOut * reader.elemBytes));
    if (!reader.elements) {
        return -2;
    }
    const int result = Walk(layer, *box, *callback, reader);
    Mfree(reader.elements);
    return result;
}

// Depth first from the root over a fixed stack; children are pushed in ascending id order, so
// the highest ids are visited first.
int CRidxCodec::Walk(uint32_t layer, const tagSBndBox& box, ICBTravHitOP& callback,
                     const SLeafReader& reader) {
    const SLayer& tree = m_layers[layer];
    uint32_t stack[kStackDepth];
    uint32_t depth = 0;
    // The root goes on without a box test. If it is itself a leaf, its elements are still tested
    // one by one.
    stack[depth++] = 0;
    while (depth > 0) {
        const uint32_t node = stack[--depth];
        uint32_t first = 0;
        uint32_t end = 0;
        if (!GetLevNidRange(layer, node, &first, &end)) {
            const int result = VisitLeaf(layer, node, box, callback, reader);
            if (result != 1) {
                return result;
            }
            continue;
        }
        for (uint32_t child = first; child < end; ++child) {
            if (!CLibManager::CheckOverlap(box, tree.boxes[child])) {
                continue;
            }
            // Each inner node takes one entry off and adds at most 60. Nine levels have 8 inner
            // ones, so 1 + 8 * 59 = 473 entries suffice; raising kFanOut or kMaxLevels means
            // working out kStackDepth again.
            if (depth == kStackDepth) {
                return -2;
            }
            stack[depth++] = child;
        }
    }
    return 1;
}

// Reads the leaf's headers in one read and offers each to the callback in stored order. Only
// headers read whole are offered.
int CRidxCodec::VisitLeaf(uint32_t layer, uint32_t node, const tagSBndBox& box, ICBTravHitOP& callback,
                          const SLeafReader& reader) {
    uint32_t first = 0;
    uint32_t end = 0;
    GetGisIbIdx(layer, node, &first, &end);
    const uint64_t offset = uint64_t{first} * reader.elemBytes;
    if (offset > kMaxFileBytes) {
        return 1;  // a category walked with another category's kind: nothing of it is there
    }
    // The limit of kFanOut headers matches the size of the buffer that RTraverse allocated.
    const uint32_t wanted = std::min(end - first, kFanOut) * reader.elemBytes;
    const uint32_t whole =
        m_hdrFile.ReadFrom(static_cast<uint32_t>(offset), reader.elements, wanted) / reader.elemBytes;
    // The division above rounds down, so a header cut off by the end of the file is dropped: with
    // 20-byte records, 50 bytes read would give 2.
    for (uint32_t i = 0; i < whole; ++i) {
        if (!reader.offer(reader.elements + i * reader.elemBytes, box, callback)) {
            return -3;
        }
    }
    return 1;
}
