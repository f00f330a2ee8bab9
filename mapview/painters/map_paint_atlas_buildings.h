#pragma once
// The building pass of the atlas painter in the tilted view: area polygons whose class has a 3-D
// kind in the style become extruded buildings (kind 2, pass 0, right after the flat areas) or
// textured landmark models from the landmark database (kind 1, pass 1, over everything else).
// Each pass collects its polygons into a list chained in ascending screen y of their centres and
// draws along the chain, far ones first, since nothing keeps a depth buffer. Only the nearest
// landmarks, as many as the database caches, are drawn, so that its model cache is not thrashed
// by every frame.
//
// The pass works on the painter's ground (its projection, zoom controller and landmark database);
// the building list lives only during a pass.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "mapengine/view/map_view_elements.h"
#include "mapview/painters/map_line.h"

class CMapPaintGround;
struct MM6_PROFILE_COLOR_PALETTE;

// One collected polygon and its place in the chain.
struct SAtlasBuildingEntry {
    SLine* m_pPolygon;
    uint16_t m_nKey;  // screen y of the polygon's centre
    SAtlasBuildingEntry* m_pNext;
};

// The polygons of one pass in ascending key order; a polygon goes before those of an equal key.
class CAtlasBuildingList final {
public:
    static constexpr int kCapacity = 100;

    void Reset();
    bool IsFull() const { return m_nCount >= m_nCapacity; }
    int Count() const { return m_nCount; }
    // Nothing when the list is full.
    void Insert(SLine* polygon, uint16_t key);
    const SAtlasBuildingEntry* First() const { return m_pHead; }

private:
    SAtlasBuildingEntry m_Entries[kCapacity] = {};
    int32_t m_nCapacity = kCapacity;
    int32_t m_nCount = 0;
    SAtlasBuildingEntry* m_pHead = nullptr;
};

// The 3-D kinds of an area class in the style.
enum EAreaKind3D : uint8_t {
    kAreaFlat = 0,
    kAreaLandmark = 1,
    kAreaBuilding = 2,
};

// The walls' shadow side: each 8-bit channel of the colour halved on its own.
uint32_t DarkenChannels(uint32_t colour);

class CAtlasBuildingPass final {
public:
    // The passes of the frame: buildings after the flat areas, landmarks after everything else.
    static constexpr int kBuildingPass = 0;
    static constexpr int kLandmarkPass = 1;
    // Height units of every building.
    static constexpr int kBuildingHeight = 40;
    // The group of the landmarks that a single id addresses.
    static constexpr int kSingleIdGroup = 0x2170;

    explicit CAtlasBuildingPass(CMapPaintGround& ground) : m_ground(ground) {}
    CAtlasBuildingPass(const CAtlasBuildingPass&) = delete;
    CAtlasBuildingPass& operator=(const CAtlasBuildingPass&) = delete;

    // One pass over the polygons of the view (null: nothing). The dib is the back buffer being
    // drawn, handed on and not otherwise used.
    void GisDrawPolygon_3DBuilding(const SMapViewElements* view, void* dib, int pass);
    // The polygon extruded kBuildingHeight above the ground.
    void BufDraw3DBuildingObject(void* dib, SLine* polygon, uint32_t roofFill, uint32_t litColour,
                                 uint32_t darkColour);
    // The model that fields 1 (group) and 2 (model index) of the polygon's name address, at the
    // centre of its bounding box, drawn opaquely.
    void BufDraw3DLandMarkObject(void* dib, SLine* polygon);
    // A model index of 0 with a non-zero group id addresses model (group id) of kSingleIdGroup;
    // ids of 1000 and above count from 1000. A model the database lacks draws nothing.
    void BufDraw3DLandMarkObject(int modelIndex, int groupId, tagPOINT pos);

    const CAtlasBuildingList& BuildingList() const { return m_List; }

private:
    // The light of the walls follows the view's rotation about z.
    void UpdateLight();
    void Collect(SLine* polygon, int pass);
    bool IsBuildingVisible(const SLine& polygon);
    bool IsLandmarkWanted(const SLine& polygon);
    void DrawChain(void* dib, const MM6_PROFILE_COLOR_PALETTE& palette);
    EAreaKind3D KindOf(const SLine& polygon) const;
    // The number of landmarks the database caches (0 without one).
    int CacheSlots() const;

    CMapPaintGround& m_ground;
    CAtlasBuildingList m_List;
    int32_t m_nLandmarks = 0;
};
