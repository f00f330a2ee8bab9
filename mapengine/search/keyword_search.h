#pragma once
// The find of the map engine: points of interest and roads by keyword (through the keyword
// tries SSC.fpt, SSC.flt and SSC.fdt), points of interest and roads around a point, points of
// interest along a planned route, the crossroads of a named road, and points of interest by
// layer and area. Results are SGisObject records written into the caller's buffer.
#include <cstdint>
#include <vector>

#include "foundation/geometry_types.h"
#include "foundation/rb_tree.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/search/keyword_trie.h"

class CSSCore;
struct SNodeFRT;
struct SRoutingResult;

// Per-layer flags of a request (null or a count of 0: no list).
struct SLyrMskList {
    uint32_t* flags;
    uint32_t count;
};

// A (city, town) pair of an area filter; kAnyArea in either means any.
struct SAdmPair {
    uint16_t city;
    uint16_t town;
};
constexpr uint16_t kAnyArea = 65535;

// Area pairs of a request (null or a count of 0: any area).
struct SAdmList {
    SAdmPair* pairs;
    uint32_t count;
};

// The kinds of find request.
enum EFindKind : uint32_t {
    kFindPoiByKeyword = 0,
    kFindRoadByKeyword = 1,
    kFindPoiAround = 2,
    kFindPoiAlongRoute = 3,
    kFindRoadAround = 4,
    kFindCrossroads = 5,
    kFindNothing = 6,
    kFindPoiByLayerAndArea = 7,
};

// One find request.
struct SFindInParams {
    static constexpr unsigned int kKeywordUnits = 128;  // terminator included
    static constexpr uint16_t kMaxResults = 100;

    uint32_t kind;  // EFindKind
    SLyrMskList layers;
    SAdmList areas;
    SGisObject* results;
    uint16_t capacity;  // a value above 99 is taken as kMaxResults
    uint16_t unused;
    unsigned short keyword[kKeywordUnits];  // UTF-16; at most CSearch::kMaxKeywordUnits are searched
    int16_t houseNumber;                    // road searches: 0 = none
    int32_t x;                              // reference point, micro-degrees
    int32_t y;
    int32_t range;  // metres, 0 = none
};

// The keyword tries of a map.
enum EKeywordTrie : int { kTriePoi = 0, kTrieRoad = 1, kTrieDoorplate = 2 };

class CFind {
public:
    // Receives each point of interest of a callback position search; 0 stops the search.
    using PositionResultFn = int (*)(void* context, SGisObject* object);

    CFind();
    ~CFind();
    CFind(const CFind&) = delete;
    CFind& operator=(const CFind&) = delete;

    // Opens the three tries of the map (a missing one leaves its searches empty); returns 1.
    int Open(CSSCore* core);
    void Close();

    // Runs the request; -1 when params, its buffer or its capacity is missing, else the number
    // of objects written. route is read by kFindPoiAlongRoute only.
    int Find(SFindInParams* params, const SRoutingResult* route);

    // The layer and area lists of the keyword filter, kept until set again.
    void SetFilterLists(SLyrMskList* layers, SAdmList* areas);

    // After a keyword walk of the point-of-interest (kTriePoi) or road (kTrieRoad) trie: the
    // possible next characters, the i-th of them, and whether it leads to a record that passes
    // the keyword filter.
    unsigned int GetCandidateNum(int trie);
    unsigned short GetCandidate(int trie, unsigned int i);
    int CheckCandidate(int trie, unsigned int i);

    // Stored for the doorplate searches, which do nothing with it.
    void SetDoorplateCityTown(uint16_t city, uint16_t town);
    int GetDoorplateData() const { return 0; }
    int Find_Line_SignNo() const { return 1; }

    // Every point of interest of the allowed layers within range of (x, y) goes to the position
    // callback until it answers 0; returns the number passed.
    int Find_Position_SPointCB(int32_t x, int32_t y, int32_t range, SLyrMskList* layers);
    // The positions of the route's nodes after the first; none for a route of fewer than 2 steps.
    std::vector<tagPOINT> RouteNodePositions(const SRoutingResult* route);
    void SetPositionResultCallback(PositionResultFn callback, void* context);

    // 1 when a result of the current request equals object byte for byte.
    int IsDuplicate_POI(const SGisObject* object) const;
    // City and town match with all ones as "any" (see the definition).
    static int IsCityTownSatisfied(uint32_t city1, uint32_t town1, uint32_t city2, uint32_t town2);
    // 1 when house number n lies on a road with ranges (a, b) on one side and (c, d) on the
    // other (0 = not given).
    static int IsSLineDoorplateSatisfied(int n, int a, int b, int c, int d);

    // The trie of each EKeywordTrie, for the facade's keyword walks.
    CSearch& GetSearch(int trie) { return m_tries[trie]; }
    // The object ids already reported (also the facade's duplicate set).
    CRBTree& GetReportedIds() { return m_reported; }

private:
    // Where keyword results go: the request's buffer, or the crossroads' candidate roads.
    struct SResultSink {
        SGisObject* objects;
        uint16_t capacity;
        uint16_t count;
        uint32_t kind;
    };

    static int KeywordFilter(void* context, const STriePayload& record);
    static int KeywordResult(void* context, const STriePayload& record);
    int Find_Keyword_MatchOP(const STriePayload& record);
    bool LoadKeywordObject(const SResultSink& sink, uint32_t uid, SGisObject* object);
    bool LoadRoad(const SResultSink& sink, uint32_t uid, SGisObject* object);
    bool LoadCrossroadCandidate(uint32_t uid, SGisObject* object);
    void SetKeywordDistance(SGisObject* object) const;

    int FindByKeyword(int trie, SResultSink& sink);
    int FindCrossroads();
    void AddCrossings(const SGisObject& road, const SNodeFRT& node);
    bool KeepsCrossing(const SGisObject& crossing) const;
    int FindByPosition(const SRoutingResult* route);

    CSSCore* m_core = nullptr;
    SFindInParams m_request{};
    SResultSink m_results{};             // the request's buffer
    SResultSink* m_active = &m_results;  // where keyword results go now
    SLyrMskList* m_filterLayers = nullptr;
    SAdmList* m_filterAreas = nullptr;
    CSearch m_tries[3];
    uint16_t m_doorplateCity = kAnyArea;
    uint16_t m_doorplateTown = kAnyArea;
    PositionResultFn m_positionResult = nullptr;
    void* m_positionContext = nullptr;
    CRBTree m_reported;
};
