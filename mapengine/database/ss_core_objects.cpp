// Objects, names and extra data of the map by object id.
#include <algorithm>
#include <cstring>

#include "mapengine/database/ss_core.h"

namespace {

// The fields every object takes from its header: category, id, layer and area; and its position.
template <class Hdr>
void FillPlacedFields(unsigned int category, const Hdr& hdr, const tagPOINT& position, SGisObject* obj) {
    obj->category = category;
    obj->uid = hdr.uid;
    obj->layer = hdr.layer;
    obj->city = hdr.city;
    obj->town = hdr.town;
    obj->x = position.x;
    obj->y = position.y;
}

// A line or a polygon is placed at the centre of its box and keeps the box.
template <class Hdr>
void FillBoxedFields(unsigned int category, const Hdr& hdr, const tagPOINT& centre, SGisObject* obj) {
    FillPlacedFields(category, hdr, centre, obj);
    obj->box = hdr.box;
}

}  // namespace

template <class Hdr>
int CSSCore::HeaderByUID(unsigned int category, uint32_t uid, Hdr* hdr) {
    *hdr = {};
    uint32_t offset = kNoElemOffset;
    return m_objectIds[category].GetUIdx(uid, &offset) && offset != kNoElemOffset &&
           m_spatial[category].HdrFromFile(offset, hdr);
}

int CSSCore::GetHdrByUID_SLine(uint32_t uid, tagSLineElemHdr* hdr) {
    return HeaderByUID(kCategoryLine, uid, hdr);
}

int CSSCore::GetHdrByUID_SPoly(uint32_t uid, tagSPolyElemHdr* hdr) {
    return HeaderByUID(kCategoryPolygon, uid, hdr);
}

int CSSCore::GetSGisObjByUID_POI(uint32_t uid, SGisObject* obj) {
    std::memset(obj, 0, sizeof *obj);
    tagSPoiElemHdr hdr;
    if (!HeaderByUID(kCategoryPoi, uid, &hdr)) {
        return 0;
    }
    FillPlacedFields(kCategoryPoi, hdr, {hdr.x, hdr.y}, obj);
    GetNameFromib_POI(hdr.nameOffset, SGisObject::kNameUnits, obj->name);
    return 1;
}

void CSSCore::FillLineFields(const tagSLineElemHdr& hdr, SGisObject* obj) {
    FillBoxedFields(kCategoryLine, hdr, BoxCentre(hdr.box), obj);
    obj->attributes[0] = 0;
    obj->attributes[1] = OneWayCode(hdr.attributes);
    obj->attributes[2] = hdr.attributes & 0x1F;
    obj->attributes[3] = (hdr.attributes >> 5) & 0x1F;
}

void CSSCore::FillExtraData(const tagSLineElemHdr& hdr, SGisObject* obj) {
    SXtrData extra;
    if (!m_extraData.GetExtraData(hdr.extraOffset, &extra)) {
        return;
    }
    std::copy(extra.signedValues, extra.signedValues + 4, obj->extraSigned);
    std::copy(extra.values, extra.values + 4, obj->extraValues);
}

int CSSCore::HC_GetSGisObjByUID_SLine(uint32_t uid, SGisObject* obj) {
    std::memset(obj, 0, sizeof *obj);
    tagSLineElemHdr hdr;
    if (!GetHdrByUID_SLine(uid, &hdr)) {
        return 0;
    }
    FillLineFields(hdr, obj);
    obj->pointCount =
        static_cast<uint16_t>(std::min<uint32_t>(m_linePoints.GetPntNum(hdr.pointOffset), UINT16_MAX));
    GetNameFromib_Line(hdr.nameOffset, SGisObject::kNameUnits, obj->name);
    GetNameFromib_Line(hdr.subNameOffset, SGisObject::kNameUnits, obj->subName);
    FillExtraData(hdr, obj);
    return 1;
}

int CSSCore::GetSGisObjByUID_SPoly(uint32_t uid, SGisObject* obj) {
    tagSPolyElemHdr hdr;
    if (!GetHdrByUID_SPoly(uid, &hdr)) {
        return 0;
    }
    std::memset(obj, 0, sizeof *obj);
    FillBoxedFields(kCategoryPolygon, hdr, BoxCentre(hdr.box), obj);
    obj->pointCount =
        static_cast<uint16_t>(std::min<uint32_t>(m_polygonPoints.GetPntNum(hdr.pointOffset), UINT16_MAX));
    GetNameFromib_Poly(hdr.nameOffset, SGisObject::kNameUnits, obj->name);
    return 1;
}

unsigned short* CSSCore::StaticStr_LineName(uint32_t nameOffset) {
    return nameOffset == kNoElemOffset ? nullptr
                                       : m_nameTables[kCategoryLine].StaticStr_FromStrib(nameOffset, nullptr);
}

unsigned short* CSSCore::StaticStr_GetNameByUID_SLine(uint32_t uid) {
    tagSLineElemHdr hdr;
    return GetHdrByUID_SLine(uid, &hdr) ? StaticStr_LineName(hdr.nameOffset) : nullptr;
}

unsigned short* CSSCore::StaticStr_GetSubNameByUID_SLine(uint32_t uid) {
    tagSLineElemHdr hdr;
    return GetHdrByUID_SLine(uid, &hdr) ? StaticStr_LineName(hdr.subNameOffset) : nullptr;
}

int CSSCore::GetExtraData(uint32_t uid, SXtrData* out) {
    tagSLineElemHdr hdr;
    if (!GetHdrByUID_SLine(uid, &hdr)) {
        return 0;
    }
    m_extraData.GetExtraData(hdr.extraOffset, out);
    return 1;
}

uint32_t CSSCore::MMF_GetPntPoolPtrByID_SLine(uint32_t uid) {
    tagSLineElemHdr hdr;
    // A line without points, or whose pairs would lie beyond 32-bit positions, has no pool position.
    if (!GetHdrByUID_SLine(uid, &hdr) || hdr.pointOffset > UINT32_MAX - 4) {
        return 0;
    }
    return hdr.pointOffset + 4;
}
