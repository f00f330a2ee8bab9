#pragma once
// The spatial index of one element category: the element header file (SSC.sph, SSC.slh or
// SSC.sgh) with its packed R-tree (SSC.spi, SSC.sli or SSC.sgi). Each layer has a tree of fan-out
// 60 whose node ids run level by level, root first; every node has 60 children except one
// partial node per level, and a node's children are a contiguous range of the next level (or, on
// the leaf level, of the layer's elements). The trees are read whole and checked at Open; the
// headers are read on demand through the block cache.
#include <cstdint>
#include <vector>

#include "foundation/mm_file.h"
#include "mapengine/database/element_headers.h"

class CMapFilename;

// Which category an index serves.
enum RidxType { RIDX_POI = 0, RIDX_LINE = 1, RIDX_POLY = 2 };

// The callback of a spatial walk. The kind picks the element category and the operation that
// receives each element met; kinds 4 to 8 also pass the context pointer. An operation returns
// non-zero to go on and 0 to stop the walk. The interface's own bodies return 0.
class ICBTravHitOP {
public:
    enum : uint8_t {
        kBrowsePoi = 1,
        kBrowseLine = 2,
        kBrowsePoly = 3,
        kFindPoi = 4,
        kFindLine = 5,
        kFindPoiCB = 6,
        kNearestLine = 7,
        kNoRouteCorrection = 8,
    };

    explicit ICBTravHitOP(uint8_t kind, void* context = nullptr) : m_kind(kind), m_context(context) {}

    virtual int _cbfSPoiRetrieve(tagSPoiElemHdr*) { return 0; }
    virtual int _cbfSLineRetrieve(tagSLineElemHdr*) { return 0; }
    virtual int _cbfSPolyRetrieve(tagSPolyElemHdr*) { return 0; }
    virtual int _cbfSLineNearestRetrieve(tagSLineElemHdr*, void*) { return 0; }
    virtual int _cbfNoRouteGPSCorrection(tagSLineElemHdr*, void*) { return 0; }
    virtual int _cbFindByPosition_SLine(tagSLineElemHdr*, void*) { return 0; }
    virtual int _cbFindByPosition_SPOI(tagSPoiElemHdr*, void*) { return 0; }
    virtual int _cbFindByPosition_SPOICB(tagSPoiElemHdr*, void*) { return 0; }

    // Calls the operation of the kind with header, which must be the header record of the
    // kind's category; 0 for any other kind.
    int CallBackMatchObject(void* header);

    uint8_t m_kind;
    uint32_t m_word = 0;  // free for the derived class; the walk does not read it
    void* m_context;

protected:
    ~ICBTravHitOP() = default;
};

class CRidxCodec {
public:
    static constexpr uint32_t kFanOut = 60;
    static constexpr uint32_t kMaxLevels = 9;
    static constexpr uint32_t kStackDepth = 512;

    CRidxCodec() = default;
    ~CRidxCodec() { Close(); }
    CRidxCodec(const CRidxCodec&) = delete;
    CRidxCodec& operator=(const CRidxCodec&) = delete;

    // Opens the category's header file and reads its whole index. 1, or 0 when a file cannot be
    // opened or the index is truncated, mis-tagged or contradicts itself (both files closed then).
    int Open(CMapFilename& names, RidxType type);
    void Close();

    // Copies size bytes of the header file at byte offset into buffer (fewer at the file's end,
    // the rest left as it was); returns 1.
    int HdrFromFile(uint32_t offset, void* buffer, uint32_t size);
    // The header stored at byte offset, decoded; 0 (record untouched) when it is not all there.
    int HdrFromFile(uint32_t offset, tagSPoiElemHdr* hdr);
    int HdrFromFile(uint32_t offset, tagSLineElemHdr* hdr);
    int HdrFromFile(uint32_t offset, tagSPolyElemHdr* hdr);

    // Calls the callback for every element of the layer whose position (points of interest) or
    // box meets the query box, edges included. 1 when done (also when nothing was met), -2 for a
    // bad callback or kind, no memory or a full stack, -3 when a callback returned 0.
    int RTraverse(uint32_t layer, const tagSBndBox* box, ICBTravHitOP* callback);

    // Tree arithmetic for a node of a layer; each gives 0 (and an empty range) for a layer or node
    // that is not there. Ranges are [first, end).
    int isLeafLev(uint32_t layer, uint32_t node) const;
    // The child node ids of a node that is not on the leaf level.
    int GetLevNidRange(uint32_t layer, uint32_t node, uint32_t* first, uint32_t* end) const;
    // The header file element indexes of a leaf's children.
    int GetGisIbIdx(uint32_t layer, uint32_t node, uint32_t* first, uint32_t* end) const;
    // 60, or the child count of the partial node of the node's level.
    uint32_t GetElemNum(uint32_t layer, uint32_t node) const;

    uint32_t GetLayerCount() const { return static_cast<uint32_t>(m_layers.size()); }
    // Number of elements of a layer; 0 for a layer that is not there.
    uint32_t GetLayerElemCount(uint32_t layer) const;

private:
    struct SLayer {
        uint32_t levels = 0;                  // H
        uint32_t nodes = 0;                   // N
        uint32_t count[kMaxLevels + 1] = {};  // nodes per level, then the elements
        uint32_t rem[kMaxLevels + 1] = {};
        uint32_t partial[kMaxLevels + 1] = {};
        uint32_t levelStart[kMaxLevels + 1] = {};  // first node id of each level
        uint32_t firstElem = 0;                    // header file index of the layer's first element
        std::vector<tagSBndBox> boxes;             // node boxes by node id
    };

    struct SLeafReader;

    int ReadIndex(CMMFile& index, uint32_t elemBytes);
    bool ReadLayer(CMMFile& index, uint32_t& pos, uint32_t position, SLayer& layer);
    static bool IndexLevels(SLayer& layer);
    template <class Hdr>
    int ReadDecoded(uint32_t offset, Hdr* hdr);
    const SLayer* NodeLayer(uint32_t layer, uint32_t node, uint32_t* level) const;
    static uint64_t FirstChildPosition(const SLayer& layer, uint32_t level, uint32_t node);
    static uint32_t ChildCount(const SLayer& layer, uint32_t level, uint32_t node);
    int Walk(uint32_t layer, const tagSBndBox& box, ICBTravHitOP& callback, const SLeafReader& reader);
    int VisitLeaf(uint32_t layer, uint32_t node, const tagSBndBox& box, ICBTravHitOP& callback,
                  const SLeafReader& reader);

    CMMFile m_hdrFile;
    unsigned char m_fileHeader[32] = {};
    std::vector<SLayer> m_layers;
};
