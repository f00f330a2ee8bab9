#pragma once
// The map engine block and the facade the application owns.
//
// IMapEngine is the engine itself: the map root, the browser, the find, the route search and the
// road snapping of one map, opened and closed in a fixed order. CMapEngine is the facade of the
// application's core data: CMapEngineAPI with the per-layer tables of the map view, the find
// result callback with its duplicate filter, and a small nearby point-of-interest search.
#include <cstdint>
#include <vector>

#include "foundation/geometry_types.h"
#include "mapengine/database/map_header.h"
#include "mapengine/database/nw_node.h"
#include "mapengine/database/ss_core.h"
#include "mapengine/map_engine_api.h"
#include "mapengine/routing/road_snapping.h"
#include "mapengine/routing/route_search.h"
#include "mapengine/search/keyword_search.h"
#include "mapengine/view/cord_trans.h"
#include "mapengine/view/map_view_elements.h"

// The engine's name and version: zero-padded 8-bit texts, 80 bytes in all.
struct SEngineVer {
    char name[16];
    char major[16];
    char build[16];
    char buildDate[32];
};
static_assert(sizeof(SEngineVer) == 80, "SEngineVer size");

class IMapEngine {
public:
    // The parts in opening order, each with the code Open reports when it fails.
    enum EPart : int {
        kPartDatabase = -1,
        kPartBrowser = -2,
        kPartFind = -5,
        kPartRouting = -3,
        kPartSnapping = -6,
    };

    IMapEngine() = default;
    virtual ~IMapEngine() = default;
    IMapEngine(const IMapEngine&) = delete;
    IMapEngine& operator=(const IMapEngine&) = delete;

    // Opens the map root with the folder and file prefix (UTF-8), then the browser with the
    // screen, the find, the route search and the road snapping. 1 when all opened, else the code
    // of the first that did not (EPart); the parts opened before it stay open until Close.
    int Open(const char* folder, const char* prefix, const char* unused, const SScreenCfg* screen,
             SRouteFileFactParam* unusedParam);
    // Closes the road snapping, the route search, the find, the browser, then the map root.
    void Close();

    // "Q5", "0", "0015", "2007/04/14-13:47"; 0 for a null record.
    static int GetEngineVersion(SEngineVer* out);
    // Reads and decrypts SSC.hdr of folder and prefix into out, leaving the open map's header
    // alone (Map_ReadFileHead); 1 when a whole header was read.
    static int GetMapHrdaya_Offline(SMmfFileHead* out, const char* folder, const char* prefix);

    CSSCore& GetCore() { return m_core; }
    CMapBrowse& GetBrowse() { return m_browse; }
    CFind& GetFind() { return m_find; }
    CRouting& GetRouting() { return m_routing; }
    CNavi& GetNavi() { return m_navi; }

protected:
    // Opens one part (the map root with folder and prefix, the browser with screen); 1 when it
    // opened.
    virtual int OpenPart(EPart part, const char* folder, const char* prefix, const SScreenCfg* screen);

private:
    CSSCore m_core;
    CMapBrowse m_browse;
    CFind m_find;
    CRouting m_routing;
    CNavi m_navi;
};

// A result area of SGisObject records.
struct SFindResult {
    SGisObject* objects;
    uint16_t capacity;
    uint16_t count;
};

class CMapEngine : public CMapEngineAPI {
public:
    // Receives each object a find reports; 0 stops the find.
    using FindResultFn = int (*)(SGisObject* object, void* user);

    static constexpr uint16_t kNearbyCapacity = 5;
    static constexpr unsigned int kNearbyLayers = 256;

    CMapEngine() = default;
    CMapEngine(const CMapEngine&) = delete;
    CMapEngine& operator=(const CMapEngine&) = delete;

    // CMapEngineAPI::Open; on 1 the map view is cleared and gets zeroed per-layer tables (enable
    // flags and values for every layer of the three categories).
    int Open(const char* folder, const char* prefix, const char* unused, const SScreenCfg* screen,
             SRouteFileFactParam* unusedParam);
    // Frees the tables and closes the facade.
    void Close();

    // The map view of this engine and its per-layer tables (GetLayerNum entries; null for another
    // category or while no map was opened).
    SMapViewParam* GetMapViewParam() { return &m_view; }
    uint32_t* GetLayerEnable(unsigned int category);
    uint32_t* GetLayerValues(unsigned int category);

    // The callback of the finds of kind (EFindKWKind): each reported object goes to callback
    // unless its id was reported before (the duplicate set starts empty); keyword results are
    // filled from the map first (kind 0 a road, kinds 2 and 3 a point of interest; kind 1 passes
    // nothing on).
    void SetFindResultCallback(int kind, FindResultFn callback, void* user);

    // Up to 5 points of interest of one layer within range (metres) of point, nearest first, in
    // the engine's own area (overwritten by the next call); null when none was found.
    SFindResult* FindNearbyPOI(const tagPOINT& point, int32_t range, unsigned int layer);
    // The same into result's buffer; 1 when something was found, 0 for a layer of 256 or more.
    int FindNearbyPOI(const tagPOINT& point, int32_t range, unsigned int layer, SFindResult* result);

    // Reads a node's usable links (road word bit 31 clear, at most S_NWNode::kMaxLinks, in stored
    // order) and its position without the flag bits; the record's old links are released first.
    // 0 when the node cannot be read or the engine is closed.
    int GetSNodeInfo_ByID(uint32_t node, S_NWNode* out);

private:
    struct SFindCallback {
        int kind = -1;
        FindResultFn callback = nullptr;
        void* user = nullptr;
    };

    static int FilterPositionResult(void* context, SGisObject* object);
    static int FilterKeywordResult(void* context, const STriePayload& record);
    // Passes object on when its id is new; 1 (go on) for a repeated id.
    int PassOnce(SGisObject* object);
    void FreeLayerTables();

    SFindResult m_nearby{};
    std::vector<SGisObject> m_nearbyObjects;
    SMapViewParam m_view{};
    std::vector<uint32_t> m_layerEnable[3];
    std::vector<uint32_t> m_layerValues[3];
    SFindCallback m_findCallback;
};
