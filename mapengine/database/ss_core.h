#pragma once
// The root of an open map: one reader per "SSC." file of the map folder, opened in a fixed order,
// and the elementary questions the browser, the find, the route search and the road snapping are
// built on: element headers and whole objects by object id, names, shape points, extra data,
// layer and object counts, a spatial walk, the nearest road to a point and the nearest point of
// a road.
//
// Results that point into a reader's shared buffer (StaticStr_, StaticBuf_) stay valid until the
// next read from the same reader. Nothing here takes a lock: callers keep queries of one open
// map on one thread at a time.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "mapengine/database/element_headers.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/database/map_filename.h"
#include "mapengine/database/map_header.h"
#include "mapengine/database/map_sub.h"
#include "mapengine/database/name_str.h"
#include "mapengine/database/node_path.h"
#include "mapengine/database/pnt_mixer.h"
#include "mapengine/database/ridx_codec.h"
#include "mapengine/database/uidx_trans.h"
#include "mapengine/database/xtr_data.h"
#include "mapengine/view/cord_trans.h"

// One spatial walk over a category and layer (GetMapElementSquare).
struct SSCSQUAREParam {
    uint16_t layer;
    uint8_t category;  // kCategoryPoi, kCategoryLine or kCategoryPolygon
    tagSBndBox box;
    ICBTravHitOP* callback;
};

class CSSCore {
public:
    // Largest number of shape points of one line or polygon.
    static constexpr uint16_t kPointCapacity = 3337;
    // Steps of Open, one per reader, in opening order (FailedOpenStep reports them).
    enum EOpenStep : int {
        kStepHeader = 1,
        kStepPoiNames,
        kStepLineNames,
        kStepPolygonNames,
        kStepAreaNames,
        kStepLayersAndAreas,
        kStepExtraData,  // optional: never fails the open
        kStepLinePoints,
        kStepPolygonPoints,
        kStepPoiIndex,
        kStepLineIndex,
        kStepPolygonIndex,
        kStepPoiIds,
        kStepLineIds,
        kStepPolygonIds,
        kStepTopology,
    };

    CSSCore() = default;
    CSSCore(const CSSCore&) = delete;
    CSSCore& operator=(const CSSCore&) = delete;

    // Sets folder and prefix (UTF-8), then opens every file in step order. 1 when all required
    // files opened; 0 at the first that did not (those opened before stay open until Close).
    int Open(const char* folder, const char* prefix);
    // Closes every reader and frees the header.
    void Close();
    // The step at which the last Open stopped, 0 after a successful one (or before any).
    int FailedOpenStep() const { return m_failedStep; }

    // Headers and objects by object id. Each fails for an id the object-id index does not hold.
    // The record is cleared first; 1 when the header was read.
    int GetHdrByUID_SLine(uint32_t uid, tagSLineElemHdr* hdr);
    int GetHdrByUID_SPoly(uint32_t uid, tagSPolyElemHdr* hdr);
    // The point-of-interest and line fillers clear the whole object first; the polygon filler
    // only once the header was found, so a failed polygon lookup leaves the object as it was.
    int GetSGisObjByUID_POI(uint32_t uid, SGisObject* obj);
    int HC_GetSGisObjByUID_SLine(uint32_t uid, SGisObject* obj);
    int GetSGisObjByUID_SPoly(uint32_t uid, SGisObject* obj);
    // The line's name or second name in the line name table's shared buffer; null when the line
    // or its name is not there.
    unsigned short* StaticStr_GetNameByUID_SLine(uint32_t uid);
    unsigned short* StaticStr_GetSubNameByUID_SLine(uint32_t uid);
    // Copies the line's extra-data record (left untouched when the map has none); 1 when the
    // line's header was read.
    int GetExtraData(uint32_t uid, SXtrData* out);
    // Byte position of the line's first delta pair in SSC.ptl; 0 when the line or its points are
    // not there.
    uint32_t MMF_GetPntPoolPtrByID_SLine(uint32_t uid);

    // Names by name offset into the caller's buffer (capacity in units, terminator included):
    // the length copied, 0 when the name cannot be read or does not fit.
    unsigned int GetNameFromib_POI(uint32_t offset, unsigned int capacity, unsigned short* buffer);
    unsigned int GetNameFromib_Line(uint32_t offset, unsigned int capacity, unsigned short* buffer);
    unsigned int GetNameFromib_Poly(uint32_t offset, unsigned int capacity, unsigned short* buffer);

    // All shape points of the element in the pool's shared buffer; count gets their number (0
    // when the element has none or more than kPointCapacity).
    tagPOINT* StaticBuf_GetPntFromHdr_SLine(const tagSLineElemHdr* hdr, unsigned short* count);
    tagPOINT* StaticBuf_GetPntFromHdr_SPoly(const tagSPolyElemHdr* hdr, unsigned short* count);
    // Decodes into the caller's buffer of max points with the layer's multiplier; the count.
    unsigned short GetPntFromib_Line(uint32_t offset, uint32_t layer, uint32_t max, const tagPOINT* centre,
                                     tagPOINT* out);
    unsigned short GetPntFromib_Poly(uint32_t offset, uint32_t layer, uint32_t max, const tagPOINT* centre,
                                     tagPOINT* out);
    // The stored point count at a pool offset.
    uint32_t GetPntNumFromib_Line(uint32_t offset);
    uint32_t GetPntNumFromib_Poly(uint32_t offset);
    // Shape point index of the line; (0, 0) when the line has no points or the point is not stored.
    tagPOINT GetSLine_SinglePoint_ByID(const tagSLineElemHdr* hdr, uint32_t index);
    // The line's length in metres along its shape points; 0 when it has fewer than 2.
    float HC_GetSLineLength_BySLineID(uint32_t uid);

    // Layers and elements per category (0 for a category other than the three).
    uint32_t GetTotalLyrNum(unsigned int category) const;
    uint32_t GetTotalObjNumByCategy(unsigned int category) const;
    uint32_t GetTotalObjNumByLyr(unsigned int category, uint32_t layer) const;
    // Walks the category's spatial index over the box (CRidxCodec::RTraverse); -1 for another
    // category.
    int GetMapElementSquare(SSCSQUAREParam* param);
    // Raw point-of-interest headers from SSC.sph.
    int ReadPOIElemHdrByIbRange(uint32_t offset, void* buffer, uint32_t bytes);

    // 1 when the foot of the perpendicular from p lies on segment ab within one micro-degree of p.
    static int IsPntWithinLineSeg(const tagPOINT& p, const tagPOINT& a, const tagPOINT& b);
    // The point of the line nearest to point (planar) and its segment; 0 when the line has fewer
    // than 2 points, nothing lies within 9,999,999 micro-degrees, or its layer is not a line layer
    // of the spatial index.
    int GetNearestSLineSeg_ByID(const tagSLineElemHdr* hdr, const tagPOINT& point, tagPOINT* nearest,
                                uint32_t* segment);
    // The nearest road of line layers 0 to highestLayer whose box meets point ± 10,000
    // micro-degrees, honouring one-way roads against the direction from other to point (other.x
    // of 0: no direction). 1 and the road's fields in obj when one was found.
    int GetNearestGisRoutableSLine_FromDB_ByGisXY(const tagPOINT& point, const tagPOINT& other,
                                                  SGisObject* obj, int highestLayer);
    // Not provided by this map format: always 0.
    int GetNearestGisHighWay_FromDB_ByGisXY(const tagPOINT& point, const tagPOINT& other, SGisObject* obj,
                                            int highestLayer);

    // The parts other readers of the map share.
    CMapFilename& GetMapFilename() { return m_fileNames; }
    CCordTrans& GetCordTrans() { return m_cordTrans; }
    CMapSub& GetMapSub() { return m_mapSub; }
    CNodePath& GetNodePath() { return m_nodePath; }

private:
    friend class CSSCoreAux;

    int OpenStep(int step);
    int OpenNameTables(int step);
    uint32_t LayerMultiplier(unsigned int category, uint32_t layer) const;
    // The element header of an object id of the category (cleared first); 1 when read.
    template <class Hdr>
    int HeaderByUID(unsigned int category, uint32_t uid, Hdr* hdr);
    // The fields every line object takes from its header: category, id, layer, area, centre,
    // box and the four road attributes.
    static void FillLineFields(const tagSLineElemHdr& hdr, SGisObject* obj);
    void FillExtraData(const tagSLineElemHdr& hdr, SGisObject* obj);
    unsigned short* StaticStr_LineName(uint32_t nameOffset);

    uint16_t m_pointCapacity = kPointCapacity;
    CMapFilename m_fileNames;
    CCordTrans m_cordTrans;
    CMapSub m_mapSub;
    CMapHrdaya m_header;
    CRidxCodec m_spatial[3];   // by category
    CNameStr m_nameTables[4];  // points of interest, lines, polygons, layers and areas
    CPntMixer m_linePoints;
    CPntMixer m_polygonPoints;
    CXtrData m_extraData;
    CUidxTrans m_objectIds[3];  // by category
    CNodePath m_nodePath;
    int m_failedStep = 0;
};

// The heading tests of the road snapping (CNavi) that the position correction applies to one-way
// roads; headings are degrees counter-clockwise from north.
class IRoadHeadingTests {
public:
    // The heading from q to p.
    virtual int GetAngle_WithModifyEarthRatio(tagPOINT p, tagPOINT q) = 0;
    // 1 when heading agrees with the one-way direction (1 along, 2 against) of a road of roadHeading.
    virtual int CheckOneway2(int direction, int heading, int roadHeading) = 0;

protected:
    ~IRoadHeadingTests() = default;
};

// What the nearest-road walk (kind 7) keeps while it runs.
struct SNearestRoadContext {
    tagPOINT query;
    tagPOINT other;
    int highestLayer;
    int found;
    float bestDistance;
    tagSLineElemHdr best;
    tagPOINT nearest;
    uint32_t segment;
    unsigned short pointCount;
};

// One best match of the position correction.
struct SRoadCorrectionBest {
    float distance;  // metres
    tagPOINT nearest;
    uint32_t segment;
    SGisObject road;
};

// What the position correction walk (kind 8) reads and fills; the road snapping supplies it.
struct SRoadCorrectionContext {
    const unsigned short* preferredName;  // null or empty: none
    int found;
    const uint8_t* switches;  // two switches; the one-way heading test runs when both are non-zero
    tagPOINT query;
    uint32_t heading;   // degrees, kNoHeading for none
    float maxDistance;  // metres
    SRoadCorrectionBest nearest;
    SRoadCorrectionBest named;  // nearest road whose name begins like the preferred name

    static constexpr uint32_t kNoHeading = 0xFFFFFFFF;
};

// The spatial-walk callback that finds the nearest road (kind 7, SNearestRoadContext) and corrects
// a position without a route (kind 8, SRoadCorrectionContext). Both callbacks always go on.
class CSSCoreAux : public ICBTravHitOP {
public:
    CSSCoreAux(uint8_t kind, void* context, CSSCore* core, IRoadHeadingTests* navi = nullptr)
        : ICBTravHitOP(kind, context), m_core(core), m_navi(navi) {}

    int _cbfSLineNearestRetrieve(tagSLineElemHdr* hdr, void* context) override;
    int _cbfNoRouteGPSCorrection(tagSLineElemHdr* hdr, void* context) override;

private:
    bool PassesOneWayHeading(const tagSLineElemHdr& hdr, const SRoadCorrectionContext& ctx, uint32_t segment);
    void TakeCorrection(const tagSLineElemHdr& hdr, float distance, const tagPOINT& nearest, uint32_t segment,
                        SRoadCorrectionBest& best);

    CSSCore* m_core;
    IRoadHeadingTests* m_navi;
};
