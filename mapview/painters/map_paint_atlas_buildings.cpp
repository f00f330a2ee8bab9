// Buildings and landmarks of the tilted map, far ones first along a chain ordered by screen y.
#include "mapview/painters/map_paint_atlas_buildings.h"

#include <algorithm>

#include "drawing/batch_draw.h"
#include "drawing/texture_state.h"
#include "foundation/mstring.h"
#include "foundation/str_token.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/painters/map_paint_ground.h"
#include "threed/gf_matrix_math.h"
#include "threed/gf_vector.h"
#include "threed/landmark_db_manager.h"
#include "threed/line_intersection.h"

namespace {

// Bounds every index taken from a polygon's layer into PolySet and into the palette's area
// colours.
constexpr unsigned kAreaClassCount = 32;
// Units read of each landmark name field.
constexpr unsigned kNameFieldUnits = 8;
constexpr unsigned short kNameSeparator = '|';
constexpr int kGroupField = 1;
constexpr int kModelField = 2;
// Model ids from this value on count from it.
constexpr int kModelIdBase = 1000;
// The crossed-edge bit of the near edge, along the bottom of the screen.
constexpr int kNearEdgeBit = 4;
constexpr unsigned char kOpaque = 255;

// Reads one '|' field of the polygon's name as a number. The buffer holds one unit more than the
// limit passed on, which leaves room for a terminator.
int NameField(const SLine& polygon, int field) {
    unsigned short text[kNameFieldUnits + 1];
    GetStringItemByToken(polygon.name, kNameSeparator, field, text, kNameFieldUnits);
    return MStrToI(text);
}

// Screen y as the chain's key; rows above the screen count as the farthest.
uint16_t ChainKey(int screenY) {
    // Clamping comes before the narrowing cast: a y of -12 becomes 0, whereas the bare cast would
    // wrap it to 65524 and sort the polygon as the nearest.
    return static_cast<uint16_t>(std::clamp(screenY, 0, 0xFFFF));
}

// The base is taken off once only: 1005 gives 5, 999 stays 999 and 2005 gives 1005.
int WithoutThousands(int id) {
    return id >= kModelIdBase ? id - kModelIdBase : id;
}

}  // namespace

uint32_t DarkenChannels(uint32_t colour) {
    // The mask clears the bit that each channel's shift pushes into the channel below, and the top
    // byte too: 0xFF8040 shifts to 0x7FC020 and is masked to 0x7F4020.
    return (colour >> 1) & 0x7F7F7F;
}

// Old entries stay in the array; they are unreachable once the head is null and are overwritten as
// the count grows again.
void CAtlasBuildingList::Reset() {
    m_nCount = 0;
    m_pHead = nullptr;
}

void CAtlasBuildingList::Insert(SLine* polygon, uint16_t key) {
    if (IsFull()) {
        return;
    }
    SAtlasBuildingEntry* entry = &m_Entries[m_nCount++];
    entry->m_pPolygon = polygon;
    entry->m_nKey = key;
    SAtlasBuildingEntry** link = &m_pHead;
    // The strict comparison stops at the first equal key. Inserting keys 50, 80 and 50 gives the
    // second 50, the first 50, then 80. As polygons are collected from the last index down, those
    // of equal key end up in ascending index order.
    while (*link && (*link)->m_nKey < key) {
        link = &(*link)->m_pNext;
    }
    entry->m_pNext = *link;
    *link = entry;
}

void CAtlasBuildingPass::GisDrawPolygon_3DBuilding(const SMapViewElements* view, void* dib, int pass) {
    if (!view || !m_ground.m_pLineIntersection || !m_ground.m_pZoomCtrl) {
        return;
    }
    // Must come before DrawChain, so that the walls are drawn with the light of the current
    // rotation.
    UpdateLight();
    const MM6_PROFILE_COLOR_PALETTE* palette = m_ground.m_pZoomCtrl->GetColorPalette();
    if (!palette) {
        return;
    }
    m_List.Reset();
    m_nLandmarks = 0;
    const uint32_t count = view->polygons ? view->polygonCount : 0;
    // Collecting stops once the list is full, so with more than 100 candidates the ones of lowest
    // index are left out, wherever they lie on the screen.
    for (uint32_t i = count; i-- > 0 && !m_List.IsFull();) {
        Collect(&view->polygons[i], pass);
    }
    DrawChain(dib, *palette);
}

void CAtlasBuildingPass::UpdateLight() {
    float first = 0, pitch = 0, rotation = 0;
    m_ground.m_pLineIntersection->GetRotateView(&first, &pitch, &rotation);
    _D3DMATRIX turn;
    CGFMatrixMath::Identity(turn.m);
    CGFMatrixMath::RotateZ(turn.m, rotation);
    float light[3];
    // The light starts as (-1, 1, 0) and turns about z only, so it stays horizontal; with no
    // rotation it normalises to about (-0.707, 0.707, 0). The pitch is fetched but plays no part.
    CGFMatrixMath::TransformCoord(light, turn.m, -1.0f, 1.0f, 0.0f);
    CGFVector::Normalize(light);
    g_vLight = _D3DVECTOR{light[0], light[1], light[2]};
}

EAreaKind3D CAtlasBuildingPass::KindOf(const SLine& polygon) const {
    // Classes beyond the style's area records are plain areas.
    if (polygon.layer >= kAreaClassCount) {
        return kAreaFlat;
    }
    return static_cast<EAreaKind3D>(m_ground.m_pZoomCtrl->m_ScaleSet.PolySet[polygon.layer].LayerType);
}

void CAtlasBuildingPass::Collect(SLine* polygon, int pass) {
    const EAreaKind3D kind = KindOf(*polygon);
    if (pass == kLandmarkPass && kind == kAreaLandmark) {
        if (!IsLandmarkWanted(*polygon)) {
            return;
        }
        // Counted only for polygons that go on into the list, because DrawChain works out from
        // this number how many to skip.
        ++m_nLandmarks;
    } else if (pass == kBuildingPass && kind == kAreaBuilding) {
        if (!IsBuildingVisible(*polygon)) {
            return;
        }
        // Writes into the view's own polygon and keeps the low 8 bits only: a name that reads as
        // 300 is stored as 44.
        polygon->attributes[1] = static_cast<uint8_t>(MStrToI(polygon->name));
    } else {
        return;
    }
    const tagPOINT centre = BoxCentre(polygon->box);
    // The centre is projected at height 0, so the order follows the position on the ground and not
    // the height of the object.
    m_List.Insert(polygon, ChainKey(m_ground.m_pLineIntersection->ProjectGis(centre.x, centre.y, 0).y));
}

bool CAtlasBuildingPass::IsBuildingVisible(const SLine& polygon) {
    CLineIntersection& view = *m_ground.m_pLineIntersection;
    const tagPOINT lo{polygon.box.left, polygon.box.top};
    const tagPOINT hi{polygon.box.right, polygon.box.bottom};
    const int test = view.AABBvsFrustum2D_Building(&lo, &hi);
    if (test == CLineIntersection::kInvisible) {
        return false;
    }
    // A building cut by the bottom of the view is left out rather than drawn in part.
    return !(test == CLineIntersection::kCrossing && (view.m_nCrossEdges & kNearEdgeBit));
}

bool CAtlasBuildingPass::IsLandmarkWanted(const SLine& polygon) {
    const tagPOINT lo{polygon.box.left, polygon.box.top};
    const tagPOINT hi{polygon.box.right, polygon.box.bottom};
    if (m_ground.m_pLineIntersection->AABBvsFrustum2D_3DLM(&lo, &hi) == CLineIntersection::kInvisible) {
        return false;
    }
    // A landmark of group 0 is dropped here, before it is counted, so it takes no place from the
    // drawable ones.
    return NameField(polygon, kGroupField) != 0;
}

int CAtlasBuildingPass::CacheSlots() const {
    const C3DLMDBManager* db = m_ground.m_p3DLMDBManager;
    int slots = 0;
    int group = 0, index = 0;
    // Probes slot numbers from 0 until one is refused; that number is the count. The group and
    // index filled in are not used.
    while (db && db->GetCacheSlot(slots, &group, &index)) {
        ++slots;
    }
    return slots;
}

void CAtlasBuildingPass::DrawChain(void* dib, const MM6_PROFILE_COLOR_PALETTE& palette) {
    // With 7 landmarks and 4 slots the first 3 of the chain, the farthest, are skipped. Zero or
    // less skips none, as in the building pass, where no landmarks are counted. Without a database
    // every landmark is skipped.
    int landmarksToSkip = m_nLandmarks - CacheSlots();
    for (const SAtlasBuildingEntry* entry = m_List.First(); entry; entry = entry->m_pNext) {
        SLine* polygon = entry->m_pPolygon;
        const unsigned c = polygon->layer;
        if (c >= kAreaClassCount) {
            continue;
        }
        const uint32_t lit = palette.PolyRGBFrame[c];
        // Set anew for each polygon, since neighbours in the chain may differ in class.
        MDibTextureOn(m_ground.m_pZoomCtrl->m_ScaleSet.PolySet[c].Texture ? 1 : 0);
        if (KindOf(*polygon) == kAreaBuilding) {
            BufDraw3DBuildingObject(dib, polygon, palette.PolyRGBBrush[c], lit, DarkenChannels(lit));
        } else if (landmarksToSkip > 0) {
            --landmarksToSkip;  // far landmarks give way to the nearer ones the cache can hold
        } else {
            BufDraw3DLandMarkObject(dib, polygon);
        }
    }
}

void CAtlasBuildingPass::BufDraw3DBuildingObject(void* /*dib*/, SLine* polygon, uint32_t roofFill,
                                                 uint32_t litColour, uint32_t darkColour) {
    if (!polygon || !polygon->points) {
        return;
    }
    tagPOINT lo{polygon->box.left, polygon->box.top};
    tagPOINT hi{polygon->box.right, polygon->box.bottom};
    // The box renderer reads the footprint only.
    tagPOINT* footprint = const_cast<tagPOINT*>(polygon->points);
    m_ground.RenderBox(footprint, polygon->pointCount, &lo, &hi, 0, kBuildingHeight, roofFill, litColour,
                       darkColour);
}

void CAtlasBuildingPass::BufDraw3DLandMarkObject(void* /*dib*/, SLine* polygon) {
    if (!polygon) {
        return;
    }
    MSetBatchDrawOpacity(kOpaque);
    BufDraw3DLandMarkObject(NameField(*polygon, kModelField), NameField(*polygon, kGroupField),
                            BoxCentre(polygon->box));
}

void CAtlasBuildingPass::BufDraw3DLandMarkObject(int modelIndex, int groupId, tagPOINT pos) {
    C3DLMDBManager* db = m_ground.m_p3DLMDBManager;
    int model = WithoutThousands(modelIndex);
    int group = groupId;
    // Index 0 with group 1005 becomes model 5 of kSingleIdGroup, while index 1005 with group 7 is
    // model 5 of group 7.
    if (modelIndex == 0 && groupId != 0) {
        model = WithoutThousands(groupId);
        group = kSingleIdGroup;
    }
    // The range is checked before the cast to 16 bits, which would otherwise turn group 65543 into
    // group 7 and find another model.
    if (!db || group < 0 || group > 0xFFFF) {
        return;
    }
    const auto groupKey = static_cast<unsigned short>(group);
    _SGFFrame* frame = db->SeekBuildingFrame(model, groupKey);
    if (frame) {
        m_ground.DrawModel(pos, frame, db->GetBuildingTextureDib(model, groupKey), 1.0f);
    }
}
