#include "mapengine/database/ss_core.h"

#include "foundation/geodesic.h"

namespace {

// A file name of the map folder ("SSC.hdr"), widened for CMapFilename.
class CWideName {
public:
    explicit CWideName(const char* ascii) {
        unsigned int i = 0;
        for (; ascii[i] && i + 1 < sizeof m_units / sizeof m_units[0]; ++i) {
            m_units[i] = static_cast<unsigned char>(ascii[i]);
        }
        m_units[i] = 0;
    }
    operator const unsigned short*() const { return m_units; }

private:
    unsigned short m_units[16];
};

const char* const kNameTableFiles[4] = {"SSC.nti", "SSC.ntl", "SSC.ntg", "SSC.nts"};
const RidxType kSpatialTypes[3] = {RIDX_POI, RIDX_LINE, RIDX_POLY};
const char* const kObjectIdFiles[3] = {"SSC.idp", "SSC.idl", "SSC.idg"};

bool IsCategory(unsigned int category) {
    return category <= kCategoryPolygon;
}

}  // namespace

int CSSCore::Open(const char* folder, const char* prefix) {
    m_fileNames.setFolder(folder, prefix);
    for (int step = kStepHeader; step <= kStepTopology; ++step) {
        if (!OpenStep(step) && step != kStepExtraData) {
            m_failedStep = step;
            return 0;
        }
    }
    m_failedStep = 0;
    return 1;
}

int CSSCore::OpenStep(int step) {
    switch (step) {
        case kStepHeader:
            return m_header.Open(m_fileNames);
        case kStepPoiNames:
        case kStepLineNames:
        case kStepPolygonNames:
        case kStepAreaNames:
            return OpenNameTables(step);
        case kStepLayersAndAreas:
            return m_mapSub.Open(m_fileNames, &m_nameTables[3]);
        case kStepExtraData:
            return m_extraData.Open(m_fileNames);
        case kStepLinePoints:
            return m_linePoints.Open(m_fileNames, CWideName("SSC.ptl"), m_pointCapacity);
        case kStepPolygonPoints:
            return m_polygonPoints.Open(m_fileNames, CWideName("SSC.ptg"), m_pointCapacity);
        case kStepPoiIndex:
        case kStepLineIndex:
        case kStepPolygonIndex:
            return m_spatial[step - kStepPoiIndex].Open(m_fileNames, kSpatialTypes[step - kStepPoiIndex]);
        case kStepPoiIds:
        case kStepLineIds:
        case kStepPolygonIds:
            return m_objectIds[step - kStepPoiIds].Open(m_fileNames,
                                                        CWideName(kObjectIdFiles[step - kStepPoiIds]));
        case kStepTopology:
            return m_nodePath.Open(m_fileNames);
        default:
            return 0;
    }
}

int CSSCore::OpenNameTables(int step) {
    const int table = step - kStepPoiNames;
    return m_nameTables[table].Open(m_fileNames, CWideName(kNameTableFiles[table]));
}

void CSSCore::Close() {
    for (CNameStr& table : m_nameTables) {
        table.Close();
    }
    m_extraData.Close();
    m_linePoints.Close();
    m_polygonPoints.Close();
    for (CRidxCodec& index : m_spatial) {
        index.Close();
    }
    for (CUidxTrans& ids : m_objectIds) {
        ids.Close();
    }
    m_nodePath.Close();
    m_mapSub.Close();
    m_header.Close();
}

uint32_t CSSCore::LayerMultiplier(unsigned int category, uint32_t layer) const {
    const SMapLayer* record = m_mapSub.GetLayer(category, layer);
    return record ? record->multiplier : 0;
}

unsigned int CSSCore::GetNameFromib_POI(uint32_t offset, unsigned int capacity, unsigned short* buffer) {
    return m_nameTables[kCategoryPoi].RetrieveNameFromib(offset, capacity, buffer);
}

unsigned int CSSCore::GetNameFromib_Line(uint32_t offset, unsigned int capacity, unsigned short* buffer) {
    return m_nameTables[kCategoryLine].RetrieveNameFromib(offset, capacity, buffer);
}

unsigned int CSSCore::GetNameFromib_Poly(uint32_t offset, unsigned int capacity, unsigned short* buffer) {
    return m_nameTables[kCategoryPolygon].RetrieveNameFromib(offset, capacity, buffer);
}

tagPOINT* CSSCore::StaticBuf_GetPntFromHdr_SLine(const tagSLineElemHdr* hdr, unsigned short* count) {
    const tagPOINT centre = BoxCentre(hdr->box);
    return m_linePoints.StaticBuf_PntFromib(hdr->pointOffset, LayerMultiplier(kCategoryLine, hdr->layer),
                                            &centre, count);
}

tagPOINT* CSSCore::StaticBuf_GetPntFromHdr_SPoly(const tagSPolyElemHdr* hdr, unsigned short* count) {
    const tagPOINT centre = BoxCentre(hdr->box);
    return m_polygonPoints.StaticBuf_PntFromib(hdr->pointOffset,
                                               LayerMultiplier(kCategoryPolygon, hdr->layer), &centre, count);
}

unsigned short CSSCore::GetPntFromib_Line(uint32_t offset, uint32_t layer, uint32_t max,
                                          const tagPOINT* centre, tagPOINT* out) {
    return m_linePoints.RetrvPntFromib(offset, LayerMultiplier(kCategoryLine, layer), max, centre, out);
}

unsigned short CSSCore::GetPntFromib_Poly(uint32_t offset, uint32_t layer, uint32_t max,
                                          const tagPOINT* centre, tagPOINT* out) {
    return m_polygonPoints.RetrvPntFromib(offset, LayerMultiplier(kCategoryPolygon, layer), max, centre, out);
}

uint32_t CSSCore::GetPntNumFromib_Line(uint32_t offset) {
    return m_linePoints.GetPntNum(offset);
}

uint32_t CSSCore::GetPntNumFromib_Poly(uint32_t offset) {
    return m_polygonPoints.GetPntNum(offset);
}

tagPOINT CSSCore::GetSLine_SinglePoint_ByID(const tagSLineElemHdr* hdr, uint32_t index) {
    // The pair lies after the point count; positions beyond 32 bits are not in any file.
    const uint64_t position = uint64_t{hdr->pointOffset} + 4 + uint64_t{index} * sizeof(tagdPoint);
    tagdPoint pair;
    if (hdr->pointOffset == kNoElemOffset || position > UINT32_MAX ||
        !m_linePoints.RetrvDpntFromib(static_cast<uint32_t>(position), &pair)) {
        return {0, 0};
    }
    const tagPOINT centre = BoxCentre(hdr->box);
    const int64_t multiplier = LayerMultiplier(kCategoryLine, hdr->layer);
    return {static_cast<int32_t>(centre.x + pair.dx * multiplier),
            static_cast<int32_t>(centre.y + pair.dy * multiplier)};
}

float CSSCore::HC_GetSLineLength_BySLineID(uint32_t uid) {
    tagSLineElemHdr hdr;
    if (!GetHdrByUID_SLine(uid, &hdr) || hdr.pointOffset == kNoElemOffset) {
        return 0;
    }
    unsigned short count = 0;
    const tagPOINT* points = StaticBuf_GetPntFromHdr_SLine(&hdr, &count);
    float length = 0;
    for (unsigned int i = 1; i < count; ++i) {
        length += DistLoLa_WGS84_Haversine(points[i - 1], points[i]);
    }
    return length;
}

uint32_t CSSCore::GetTotalLyrNum(unsigned int category) const {
    return IsCategory(category) ? m_spatial[category].GetLayerCount() : 0;
}

uint32_t CSSCore::GetTotalObjNumByCategy(unsigned int category) const {
    uint32_t total = 0;
    for (uint32_t layer = 0; layer < GetTotalLyrNum(category); ++layer) {
        total += m_spatial[category].GetLayerElemCount(layer);
    }
    return total;
}

uint32_t CSSCore::GetTotalObjNumByLyr(unsigned int category, uint32_t layer) const {
    return IsCategory(category) ? m_spatial[category].GetLayerElemCount(layer) : 0;
}

int CSSCore::GetMapElementSquare(SSCSQUAREParam* param) {
    if (!IsCategory(param->category)) {
        return -1;
    }
    return m_spatial[param->category].RTraverse(param->layer, &param->box, param->callback);
}

int CSSCore::ReadPOIElemHdrByIbRange(uint32_t offset, void* buffer, uint32_t bytes) {
    return m_spatial[kCategoryPoi].HdrFromFile(offset, buffer, bytes);
}
