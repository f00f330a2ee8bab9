#include "mapengine/map_engine.h"

#include <cstring>

#include "mapengine/database/map_sub.h"

namespace {

constexpr IMapEngine::EPart kOpeningOrder[] = {IMapEngine::kPartDatabase, IMapEngine::kPartBrowser,
                                               IMapEngine::kPartFind, IMapEngine::kPartRouting,
                                               IMapEngine::kPartSnapping};

void CopyText(char* field, const char* text) {
    std::memcpy(field, text, std::strlen(text));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// IMapEngine

int IMapEngine::Open(const char* folder, const char* prefix, const char*, const SScreenCfg* screen,
                     SRouteFileFactParam*) {
    for (EPart part : kOpeningOrder) {
        if (OpenPart(part, folder, prefix, screen) != 1) {
            return part;
        }
    }
    return 1;
}

int IMapEngine::OpenPart(EPart part, const char* folder, const char* prefix, const SScreenCfg* screen) {
    switch (part) {
        case kPartDatabase:
            return m_core.Open(folder, prefix);
        case kPartBrowser:
            return m_browse.Open(&m_core, screen);
        case kPartFind:
            return m_find.Open(&m_core);
        case kPartRouting:
            return m_routing.Open(&m_core);
        case kPartSnapping:
            return m_navi.Open(&m_core);
    }
    return 0;
}

void IMapEngine::Close() {
    m_navi.Close();
    m_routing.Close();
    m_find.Close();
    m_browse.Close();
    m_core.Close();
}

int IMapEngine::GetEngineVersion(SEngineVer* out) {
    if (!out) {
        return 0;
    }
    std::memset(out, 0, sizeof *out);
    CopyText(out->name, "Q5");
    CopyText(out->major, "0");
    CopyText(out->build, "0015");
    CopyText(out->buildDate, "2007/04/14-13:47");
    return 1;
}

int IMapEngine::GetMapHrdaya_Offline(SMmfFileHead* out, const char* folder, const char* prefix) {
    return Map_ReadFileHead(folder, prefix, out);
}

// ---------------------------------------------------------------------------------------------
// CMapEngine

int CMapEngine::Open(const char* folder, const char* prefix, const char* unused, const SScreenCfg* screen,
                     SRouteFileFactParam* unusedParam) {
    const int result = CMapEngineAPI::Open(folder, prefix, unused, screen, unusedParam);
    if (result != 1) {
        return result;
    }
    FreeLayerTables();
    for (unsigned int category = kCategoryPoi; category <= kCategoryPolygon; ++category) {
        const uint32_t layers = GetLayerNum(category);
        m_layerEnable[category].assign(layers, 0);
        m_layerValues[category].assign(layers, 0);
        m_view.enable[category] = m_layerEnable[category].data();
        m_view.values[category] = m_layerValues[category].data();
    }
    return result;
}

void CMapEngine::Close() {
    FreeLayerTables();
    CMapEngineAPI::Close();
}

void CMapEngine::FreeLayerTables() {
    m_view = SMapViewParam{};
    for (unsigned int category = kCategoryPoi; category <= kCategoryPolygon; ++category) {
        m_layerEnable[category] = {};
        m_layerValues[category] = {};
    }
}

uint32_t* CMapEngine::GetLayerEnable(unsigned int category) {
    return category <= kCategoryPolygon && !m_layerEnable[category].empty() ? m_layerEnable[category].data()
                                                                            : nullptr;
}

uint32_t* CMapEngine::GetLayerValues(unsigned int category) {
    return category <= kCategoryPolygon && !m_layerValues[category].empty() ? m_layerValues[category].data()
                                                                            : nullptr;
}

void CMapEngine::SetFindResultCallback(int kind, FindResultFn callback, void* user) {
    m_findCallback = {kind, callback, user};
    DuplicateReset();
    if (kind == kFindKWByPosition) {
        SetFindKWResultCallback(kind, FilterPositionResult, this);
    } else {
        SetFindKWResultCallback(kind, FilterKeywordResult, this);
    }
}

int CMapEngine::PassOnce(SGisObject* object) {
    if (DuplicateFind(object->uid) || !m_findCallback.callback) {
        return 1;
    }
    DuplicateInsert(object->uid);
    return m_findCallback.callback(object, m_findCallback.user);
}

int CMapEngine::FilterPositionResult(void* context, SGisObject* object) {
    CMapEngine* self = static_cast<CMapEngine*>(context);
    if (!object || self->m_findCallback.kind != kFindKWByPosition) {
        return 1;
    }
    return self->PassOnce(object);
}

// Runs inside the keyword find, so the objects are read from the map root directly.
int CMapEngine::FilterKeywordResult(void* context, const STriePayload& record) {
    CMapEngine* self = static_cast<CMapEngine*>(context);
    if (self->DuplicateFind(record.uid)) {
        return 1;
    }
    CSSCore& core = self->Engine().GetCore();
    SGisObject object;
    int found = 0;
    switch (self->m_findCallback.kind) {
        case kFindKWRoads:
            found = core.HC_GetSGisObjByUID_SLine(record.uid, &object);
            break;
        case kFindKWPois:
        case kFindKWDoorplateNames:
            found = core.GetSGisObjByUID_POI(record.uid, &object);
            break;
        default:  // doorplates without filters report nothing
            break;
    }
    return found ? self->PassOnce(&object) : 1;
}

SFindResult* CMapEngine::FindNearbyPOI(const tagPOINT& point, int32_t range, unsigned int layer) {
    m_nearbyObjects.assign(kNearbyCapacity, SGisObject{});
    m_nearby = {m_nearbyObjects.data(), kNearbyCapacity, 0};
    return FindNearbyPOI(point, range, layer, &m_nearby) ? &m_nearby : nullptr;
}

int CMapEngine::FindNearbyPOI(const tagPOINT& point, int32_t range, unsigned int layer, SFindResult* result) {
    if (layer >= kNearbyLayers || !result) {
        return 0;
    }
    uint32_t layers[kNearbyLayers] = {};
    layers[layer] = 1;
    SFindInParams params{};
    params.kind = kFindPoiAround;
    params.layers = {layers, kNearbyLayers};
    params.results = result->objects;
    params.capacity = result->capacity;
    params.x = point.x;
    params.y = point.y;
    params.range = range;
    const int found = Find(&params, nullptr);
    result->count = static_cast<uint16_t>(found > 0 ? found : 0);
    return result->count != 0 ? 1 : 0;
}

int CMapEngine::GetSNodeInfo_ByID(uint32_t node, S_NWNode* out) {
    out->Clear();  // a closed engine leaves no links of an earlier read behind either
    return Query(0, [&](IMapEngine& e) { return ReadNWNode(e.GetCore().GetNodePath(), node, out); });
}
