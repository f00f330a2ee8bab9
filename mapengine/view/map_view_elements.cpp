// Gathering the elements of one map view and the lines of a planned route.
#include "mapengine/view/map_view_elements.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "foundation/geometry.h"
#include "foundation/mstring.h"
#include "foundation/tick_clock.h"
#include "mapengine/database/int32_clamp.h"
#include "mapengine/database/map_sub.h"
#include "mapengine/database/ss_core.h"
#include "mapengine/routing/route_link.h"
#include "mapengine/routing/route_search.h"

// Figures of the latest GetMapViewElements call, written only when it completes. point_num counts
// POIs, not shape points; gathering a route leaves all four alone.
float GetMVE_Layers_time = 0;
uint32_t point_num = 0;
uint32_t line_num = 0;
uint32_t polygon_num = 0;

namespace {

// Elements without a name point here, so their name is an empty string rather than null and takes
// no room in the name pool.
const unsigned short kEmptyName[1] = {0};
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
constexpr uint16_t kHasSecondName = 0x8000;

// Centre ∓ half the size on both axes, integer halves.
tagSBndBox ViewBox(const SMapViewParam& view) {
    // The halves are 64-bit so that a centre near the int32 limits cannot overflow before the
    // clamp. An odd width of 5 gives halves of 2, so the box spans 4.
    const int64_t halfWidth = view.width / 2;
    const int64_t halfHeight = view.height / 2;
    return {ClampToInt32(view.centreX - halfWidth), ClampToInt32(view.centreY - halfHeight),
            ClampToInt32(view.centreX + halfWidth), ClampToInt32(view.centreY + halfHeight)};
}

// SGisViewBox holds its smaller y in bottom, while BoxesMeet takes top as the smaller y, so bottom
// goes into the second place here.
tagSBndBox FromGisViewBox(const SGisViewBox& box) {
    return {box.left, box.bottom, box.right, box.top};
}

// Boxes that merely touch along an edge or at a corner count as meeting.
bool BoxesMeet(const tagSBndBox& a, const tagSBndBox& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool SamePoint(const tagPOINT& a, const tagPOINT& b) {
    return a.x == b.x && a.y == b.y;
}

// Drops every point equal to the one before it; the remaining count.
uint32_t RemoveConsecutiveDuplicates(tagPOINT* points, uint32_t count) {
    // kept never runs ahead of i, so compacting in place overwrites no unread point. A, A, B, A
    // becomes A, B, A: only neighbours are compared.
    uint32_t kept = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (kept == 0 || !SamePoint(points[i], points[kept - 1])) {
            points[kept++] = points[i];
        }
    }
    return kept;
}

// Cuts a route line's shape at a point of the route's start or end that lies on it, keeping the
// part between that point and the line's end that is not at the route's end node: the part of
// the road the route really drives. False (shape unchanged) when the point lies on no segment.
bool CutAtRouteEnd(std::vector<tagPOINT>& shape, const tagPOINT& at, const tagPOINT& endNode) {
    // Testing segment + 1 against the size keeps an empty or one-point shape from being indexed;
    // both end in the false return.
    std::size_t segment = 0;
    while (segment + 1 < shape.size() &&
           !CSSCore::IsPntWithinLineSeg(at, shape[segment], shape[segment + 1])) {
        ++segment;
    }
    if (segment + 1 >= shape.size()) {
        return false;
    }
    // For a shape A, B, C, D and a point P on B-C, segment is 1. The result is A, B, P when A is
    // not at endNode, and P, C, D when it is. P may equal its neighbour; PlaceRoutePoints drops
    // such a repeat later. Neither branch makes the shape longer.
    if (!SamePoint(shape.front(), endNode)) {
        shape.resize(segment + 1);
        shape.push_back(at);
    } else {
        shape.erase(shape.begin(), shape.begin() + static_cast<std::ptrdiff_t>(segment) + 1);
        shape.insert(shape.begin(), at);
    }
    return true;
}

// No constructor runs on this memory, so T must be plain data for which all-zero bytes are a valid
// value. The result is null when the allocation fails, and it has to be released with std::free.
template <class T>
T* AllocateZeroed(uint32_t count) {
    return static_cast<T*>(std::calloc(count, sizeof(T)));
}

}  // namespace

void CMapBrowse::SFree::operator()(void* p) const {
    std::free(p);
}

CMapBrowse::CMapBrowse() : ICBTravHitOP(kBrowsePoi) {}

CMapBrowse::~CMapBrowse() {
    Close();
}

// The core is borrowed and must stay alive until Close, whereas the screen settings are copied.
// Reopening first drops everything the previous opening held.
int CMapBrowse::Open(CSSCore* core, const SScreenCfg* screen) {
    Close();
    if (!core || !screen) {
        return 0;
    }
    m_pois.reset(AllocateZeroed<SViewPoiElement>(kPoiCapacity));
    m_lines.reset(AllocateZeroed<SViewLineElement>(kLineCapacity));
    m_polygons.reset(AllocateZeroed<SViewLineElement>(kPolygonCapacity));
    m_points.reset(AllocateZeroed<tagPOINT>(kPointCapacity));
    m_names.reset(AllocateZeroed<unsigned short>(kNameCapacity));
    if (!m_pois || !m_lines || !m_polygons || !m_points || !m_names) {
        Close();
        return 0;
    }
    // m_core is set only after every pool exists. The gathering methods test m_core alone, so a
    // non-null value has to mean that the pools can be written.
    m_core = core;
    m_screen = *screen;
    m_project = true;
    m_extraData.Open(core->GetMapFilename());  // optional, as for the map root
    m_elements = {m_pois.get(),   0, m_lines.get(), 0, m_polygons.get(), 0,
                  m_points.get(), 0, m_names.get(), 0};
    return 1;
}

// Also used by Open to undo a partial set-up. Elements and route lines handed out earlier point
// into these pools and become invalid here, which is why m_elements and m_route are cleared along
// with them.
void CMapBrowse::Close() {
    m_pois.reset();
    m_lines.reset();
    m_polygons.reset();
    m_points.reset();
    m_names.reset();
    m_routeLines.reset();
    m_routePoints.reset();
    m_routePointCapacity = 0;
    m_elements = {};
    m_route = {};
    m_extraData.Close();
    m_core = nullptr;
}

// With project set, the callbacks use the core's transform as it stands. This method does not set
// it, unlike GetMapViewElements_RtRstPath, so the caller must have prepared it for the same view.
// The result is 1 even when a pool filled up and elements were left out.
int CMapBrowse::GetMapViewElements(const SMapViewParam* view, bool project) {
    if (!m_core || !view) {
        return 0;
    }
    const CTiming timing;
    m_view = *view;
    m_project = project;
    // SetViewQuadrilateral reads both m_view and m_viewBox, so it has to follow them.
    m_viewBox = ViewBox(m_view);
    SetViewQuadrilateral();
    // Only the counts are reset. The pools are overwritten from their start, so pointers kept from
    // an earlier gathering will show the new view's data.
    m_elements.poiCount = m_elements.lineCount = m_elements.polygonCount = 0;
    m_elements.pointCount = m_elements.nameCount = 0;
    // The categories share the pools, so order decides who goes short: POIs take name space first,
    // and lines take points before polygons do.
    for (unsigned int category : {kCategoryPoi, kCategoryLine, kCategoryPolygon}) {
        GatherCategory(category);
    }
    GetMVE_Layers_time = timing.sec();
    point_num = m_elements.poiCount;
    line_num = m_elements.lineCount;
    polygon_num = m_elements.polygonCount;
    return 1;
}

void CMapBrowse::GatherCategory(unsigned int category) {
    // Indexed by category number, so the entries must stay in that order.
    static const uint8_t kKinds[3] = {kBrowsePoi, kBrowseLine, kBrowsePoly};
    if (!m_view.enable[category]) {
        return;
    }
    // The application sizes its per-layer tables by the layer descriptions, so no layer beyond
    // them is walked even when the spatial index has more.
    const uint32_t layers =
        std::min<uint32_t>(m_core->GetTotalLyrNum(category), m_core->GetMapSub().GetLayerNum(category));
    for (uint32_t layer = 0; layer < layers; ++layer) {
        if (!IsLayerEnabled(category, layer)) {
            continue;
        }
        m_kind = kKinds[category];
        // The callbacks copy names only when this value is 1. Without a values table it is 0 and
        // the category's elements stay unnamed.
        m_word = m_view.values[category] ? m_view.values[category][layer] : 0;
        SSCSQUAREParam param{static_cast<uint16_t>(layer), static_cast<uint8_t>(category), m_viewBox, this};
        // Any result but 1 drops the remaining layers of this category; the other categories are
        // still gathered.
        if (m_core->GetMapElementSquare(&param) != 1) {
            return;
        }
    }
}

// A value of 2 enables a POI layer but not a line or polygon layer, which need exactly 1. A POI
// layer must also have a description with bit 0 of its flags set.
bool CMapBrowse::IsLayerEnabled(unsigned int category, uint32_t layer) const {
    const uint32_t enable = m_view.enable[category][layer];
    if (category != kCategoryPoi) {
        return enable == 1;
    }
    const SMapLayer* description = m_core->GetMapSub().GetLayer(kCategoryPoi, layer);
    return enable != 0 && description && (description->flags & 1);
}

// Full turns such as 360 or -720 leave a remainder of 0 and count as unrotated, which spares each
// line and polygon the quadrilateral test.
bool CMapBrowse::IsRotated() const {
    return m_view.angle % 360 != 0;
}

// The view box turned by the north angle about the view centre, the way the screen turns the map.
void CMapBrowse::SetViewQuadrilateral() {
    const double angle = (m_view.angle % 360) * kRadiansPerDegree;
    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    const tagSBndBox& b = m_viewBox;
    const tagPOINT corners[4] = {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
    for (int i = 0; i < 4; ++i) {
        const double dx = static_cast<double>(corners[i].x) - m_view.centreX;
        const double dy = static_cast<double>(corners[i].y) - m_view.centreY;
        m_quad[i] = {ClampToInt32(m_view.centreX + static_cast<int64_t>(cosine * dx - sine * dy)),
                     ClampToInt32(m_view.centreY + static_cast<int64_t>(sine * dx + cosine * dy))};
    }
    // The repeated first corner closes the ring: pnpoly gets five points, and the edge loops can
    // read corner i + 1 without wrapping.
    m_quad[4] = m_quad[0];
}

// Two shapes overlap when a corner of one lies inside the other or when their edges cross, and
// both cases are needed. Take a view with corners (0, -10), (10, 0), (0, 10), (-10, 0) and a box
// from (-20, 2) to (20, 4): neither holds a corner of the other, yet the box cuts across the view.
// top must be the smaller y.
int CMapBrowse::IsRecordInViewBox(int left, int top, int right, int bottom) const {
    const tagPOINT corners[5] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    for (int i = 0; i < 4; ++i) {
        const tagPOINT& q = m_quad[i];
        if (pnpoly(5, m_quad, corners[i]) || (left <= q.x && q.x <= right && top <= q.y && q.y <= bottom)) {
            return 1;
        }
    }
    // These only receive the crossing point, which is not used.
    int x = 0;
    int y = 0;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (MLineIntersect(m_quad[i].x, m_quad[i].y, m_quad[i + 1].x, m_quad[i + 1].y, corners[j].x,
                               corners[j].y, corners[j + 1].x, corners[j + 1].y, &x, &y)) {
                return 1;
            }
        }
    }
    return 0;
}

// Returns 0 when the array is full and 1 to go on, including for a POI skipped as off screen. The
// screen test applies only when projecting; otherwise the position stays in map units.
int CMapBrowse::_cbfSPoiRetrieve(tagSPoiElemHdr* hdr) {
    if (m_elements.poiCount >= kPoiCapacity) {
        return 0;
    }
    tagPOINT position{hdr->x, hdr->y};
    if (m_project) {
        const CCordTrans& trans = m_core->GetCordTrans();
        position = trans.GisToScr(position);
        if (!trans.IsPntInScreen(position)) {
            return 1;
        }
    }
    // The name is read after the screen test, so skipped POIs use no name space.
    const SPoolName name = m_word == 1 ? AppendName(kCategoryPoi, hdr->nameOffset, kNameAndTwo, nullptr)
                                       : SPoolName{kEmptyName, 0};
    m_pois[m_elements.poiCount++] = {hdr->uid, hdr->city, hdr->town, position, hdr->layer, 0, name.text};
    return m_elements.poiCount < kPoiCapacity;
}

int CMapBrowse::_cbfSLineRetrieve(tagSLineElemHdr* hdr) {
    if (m_elements.lineCount >= kLineCapacity) {
        return 0;
    }
    if (IsRotated() && !IsRecordInViewBox(hdr->box.left, hdr->box.top, hdr->box.right, hdr->box.bottom)) {
        return 1;
    }
    // The decoded points sit just past pointCount and are not yet claimed. A return below 2
    // therefore needs no clean-up: a negative one means that the pool is out of room, while 0 or 1
    // means that no drawable line is left.
    const int points = DecodeShape(kCategoryLine, hdr->box, hdr->pointOffset, hdr->layer);
    if (points < 2) {
        return points < 0 ? 0 : 1;
    }
    const uint32_t index = m_elements.lineCount;
    SViewLineElement& line =
        StartShapeElement(m_lines[index], hdr->uid, hdr->box, hdr->city, hdr->town, hdr->layer, points);
    line.points = m_points.get() + m_elements.pointCount;
    // The two five-bit fields are unpacked from the low ten bits: attributes of 0x8065 give 5 in
    // attributes[2] and 3 in attributes[3], and the top bit announces a second name.
    line.attributes[1] = OneWayCode(hdr->attributes);
    line.attributes[2] = hdr->attributes & 0x1F;
    line.attributes[3] = (hdr->attributes >> 5) & 0x1F;
    // Passing the previous line lets consecutive pieces with the same name share one copy. The
    // first line has no predecessor, hence the null.
    if (m_word == 1) {
        const SPoolName name = AppendName(kCategoryLine, hdr->nameOffset, kNameAndTerminator,
                                          index ? &m_lines[index - 1] : nullptr);
        line.name = name.text;
        line.nameLength = name.length;
        if (hdr->attributes & kHasSecondName) {
            const SPoolName second = AppendName(kCategoryLine, hdr->subNameOffset, kNameAndTwo, nullptr);
            line.subName = second.text;
            line.subNameLength = static_cast<uint8_t>(second.length);
        }
    }
    // Both extra values keep their cleared state from StartShapeElement when there is no extra
    // data for the line.
    SXtrData extra;
    if (m_extraData.GetExtraData(hdr->extraOffset, &extra)) {
        line.extraFirst = extra.first;
        line.extraSecond = extra.second;
    }
    // This claims the points for the line. It comes last because line.points was computed from the
    // old count.
    m_elements.pointCount += static_cast<uint32_t>(points);
    return ++m_elements.lineCount < kLineCapacity;
}

// Follows the same steps and return values as the line callback, and takes its points from the
// same pool. Polygons get no attributes, second name or extra data.
int CMapBrowse::_cbfSPolyRetrieve(tagSPolyElemHdr* hdr) {
    if (m_elements.polygonCount >= kPolygonCapacity) {
        return 0;
    }
    if (IsRotated() && !IsRecordInViewBox(hdr->box.left, hdr->box.top, hdr->box.right, hdr->box.bottom)) {
        return 1;
    }
    const int points = DecodeShape(kCategoryPolygon, hdr->box, hdr->pointOffset, hdr->layer);
    if (points < 2) {
        return points < 0 ? 0 : 1;
    }
    const uint32_t index = m_elements.polygonCount;
    SViewLineElement& polygon =
        StartShapeElement(m_polygons[index], hdr->uid, hdr->box, hdr->city, hdr->town, hdr->layer, points);
    polygon.points = m_points.get() + m_elements.pointCount;
    if (m_word == 1) {
        const SPoolName name = AppendName(kCategoryPolygon, hdr->nameOffset, kNameAndTwo,
                                          index ? &m_polygons[index - 1] : nullptr);
        polygon.name = name.text;
        polygon.nameLength = name.length & 0xFF;
    }
    m_elements.pointCount += static_cast<uint32_t>(points);
    return ++m_elements.polygonCount < kPolygonCapacity;
}

// Writes the shape at the unclaimed end of the point pool and returns how many points it left
// there, or -1 when there is no room. The caller advances pointCount if it keeps the shape.
int CMapBrowse::DecodeShape(unsigned int category, const tagSBndBox& box, uint32_t pointOffset,
                            uint8_t layer) {
    const bool line = category == kCategoryLine;
    const uint32_t count =
        line ? m_core->GetPntNumFromib_Line(pointOffset) : m_core->GetPntNumFromib_Poly(pointOffset);
    if (count == 0) {
        return 0;
    }
    // Room for the decoded points and their projected copy.
    if (uint64_t{m_elements.pointCount} + 2 * uint64_t{count} > kPointCapacity - 1) {
        // A shape that does not fit is refused whole, never cut short.
        return -1;
    }
    tagPOINT* out = m_points.get() + m_elements.pointCount;
    const tagPOINT centre = BoxCentre(box);
    const uint32_t decoded = line ? m_core->GetPntFromib_Line(pointOffset, layer, count, &centre, out)
                                  : m_core->GetPntFromib_Poly(pointOffset, layer, count, &centre, out);
    // Projection can merge points, so the result may be smaller than the stored count.
    return static_cast<int>(m_project ? ProjectInPlace(out, decoded) : decoded);
}

// Scaling comes first because it makes points coincide: at 10 units per pixel, offsets of 100 and
// 104 both land on pixel 10. Dropping the repeats before rotating saves turning points that would
// be thrown away. A tiny shape can shrink to a single point, which callers then skip.
uint32_t CMapBrowse::ProjectInPlace(tagPOINT* points, uint32_t count) const {
    const CCordTrans& trans = m_core->GetCordTrans();
    for (uint32_t i = 0; i < count; ++i) {
        points[i] = trans.Rescale(points[i]);
    }
    const uint32_t kept = RemoveConsecutiveDuplicates(points, count);
    for (uint32_t i = 0; i < kept; ++i) {
        points[i] = trans.RotateNorth(points[i]);
    }
    return kept;
}

// Slots are reused from one gathering to the next, so the whole element is cleared before it is
// filled. The caller still has to set points, since the line and route pools differ.
SViewLineElement& CMapBrowse::StartShapeElement(SViewLineElement& element, uint32_t uid,
                                                const tagSBndBox& box, uint16_t city, uint16_t town,
                                                uint8_t layer, uint32_t points) {
    element = {};
    element.uid = uid;
    element.box = box;
    element.city = city;
    element.town = town;
    element.layer = layer;
    element.pointCount = static_cast<uint16_t>(points);
    element.name = kEmptyName;
    element.subName = kEmptyName;
    return element;
}

// spacing is the number of units kept after the name's characters. With a spacing of 2 and a room
// of 10, capacity is 9, so the longest name has 8 units and fills the room exactly. When the room
// runs out the element just goes unnamed and gathering continues.
CMapBrowse::SPoolName CMapBrowse::AppendName(unsigned int category, uint32_t offset, ENameSpacing spacing,
                                             const SViewLineElement* shareWith) {
    const uint32_t room = kNameCapacity - m_elements.nameCount;
    if (room <= spacing) {
        return {kEmptyName, 0};
    }
    unsigned short* text = m_names.get() + m_elements.nameCount;
    // A name is read only when it is shorter than the capacity, so it takes at most room units.
    const unsigned int capacity = room - spacing + 1;
    unsigned int length = 0;
    switch (category) {
        case kCategoryPoi:
            length = m_core->GetNameFromib_POI(offset, capacity, text);
            break;
        case kCategoryLine:
            length = m_core->GetNameFromib_Line(offset, capacity, text);
            break;
        default:
            length = m_core->GetNameFromib_Poly(offset, capacity, text);
            break;
    }
    if (length == 0) {
        return {kEmptyName, 0};
    }
    // On a match nameCount stays put, so the copy just read is left unclaimed and the next name
    // overwrites it.
    if (shareWith && MStrCmp(shareWith->name, text) == 0) {
        return {shareWith->name, static_cast<uint16_t>(length)};
    }
    m_elements.nameCount += length + spacing;
    return {text, static_cast<uint16_t>(length)};
}

// Fills m_route and its own arrays, leaving the elements of the last GetMapViewElements call in
// place. It does, however, reset the core's transform to this view, even when project is false,
// and it replaces m_project.
int CMapBrowse::GetMapViewElements_RtRstPath(const SMapViewParam* view, const SRoutingResult* route,
                                             bool project) {
    if (!m_core || !view || !route || !route->records || route->count <= 0) {
        return 0;
    }
    CCordTrans& trans = m_core->GetCordTrans();
    trans.SetTransParam(m_screen, {view->centreX, view->centreY}, view->width, view->height, view->angle);
    m_project = project;
    // The transform's box follows the screen centre, which need not be the middle of the screen;
    // the unprojected box is always symmetric about the view centre.
    const tagSBndBox box = project ? FromGisViewBox(trans.GetViewBox()) : ViewBox(*view);
    if (!PrepareRouteArrays(static_cast<uint32_t>(route->count))) {
        return 0;
    }
    for (int32_t i = 0; i < route->count; ++i) {
        const uint32_t road = route->records[i].road;
        // Steps that carry no road are passed over, whereas a road that cannot be added ends the
        // gathering.
        if (road != kNoTopologyId && !AddRouteLine(*route, road, box)) {
            return 0;
        }
    }
    // Which line is the last one is known only after the loop, because roads outside the box are
    // left out.
    CutLastRouteLine(*route);
    return 1;
}

// Each step adds at most one line, so steps elements are enough and the line array never grows.
// The point pool is only a first estimate that ReserveRoutePoints can enlarge.
bool CMapBrowse::PrepareRouteArrays(uint32_t steps) {
    m_route = {};
    m_routeLines.reset(new (std::nothrow) SViewLineElement[steps]);
    // The point pool is kept from one gathering to the next when it is large enough already (a
    // pool grown for winding roads stays grown while the view moves along them).
    const auto wanted = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{steps} * kRoutePointsPerStep, UINT32_MAX));
    if (!m_routePoints || m_routePointCapacity < wanted) {
        m_routePoints.reset(new (std::nothrow) tagPOINT[wanted]);
        m_routePointCapacity = wanted;
    }
    // Setting the capacity back to 0 makes the next call allocate again instead of trusting a pool
    // that is gone.
    if (!m_routeLines || !m_routePoints) {
        m_routeLines.reset();
        m_routePoints.reset();
        m_routePointCapacity = 0;
        return false;
    }
    m_route.lines = m_routeLines.get();
    m_route.points = m_routePoints.get();
    return true;
}

// Returns 0 only when the header lookup or the memory for points fails. A road outside the box, or
// one reduced to fewer than two points, gives 1 and adds nothing.
int CMapBrowse::AddRouteLine(const SRoutingResult& route, uint32_t road, const tagSBndBox& box) {
    tagSLineElemHdr hdr;
    if (!m_core->GetHdrByUID_SLine(road, &hdr)) {
        return 0;
    }
    if (!BoxesMeet(hdr.box, box)) {
        return 1;
    }
    unsigned short count = 0;
    const tagPOINT* points = m_core->StaticBuf_GetPntFromHdr_SLine(&hdr, &count);
    // PlaceRoutePoints writes without a bounds check, so the room must be secured for the full
    // count first.
    if (!ReserveRoutePoints(count)) {
        return 0;
    }
    m_routeShape.assign(points, points + count);
    tagPOINT startNode;
    // The cut works in map units and so has to precede projection. The road test matters even for
    // the first line, because the start road itself may have been skipped as outside the box.
    if (m_route.lineCount == 0 && hdr.uid == route.start.road &&
        NodePosition(route.records[0].node, &startNode)) {
        CutAtRouteEnd(m_routeShape, route.start.snapped, startNode);
    }
    const uint32_t placed = PlaceRoutePoints(m_routeShape);
    if (placed < 2) {
        return 1;
    }
    SViewLineElement& line = StartShapeElement(m_routeLines[m_route.lineCount], hdr.uid, hdr.box, hdr.city,
                                               hdr.town, hdr.layer, placed);
    line.points = m_routePoints.get() + m_route.pointCount;
    line.attributes[1] = OneWayCode(hdr.attributes);
    line.attributes[2] = hdr.attributes & 0x1F;
    line.attributes[3] = (hdr.attributes >> 5) & 0x1F;
    SXtrData extra;
    if (m_extraData.GetExtraData(hdr.extraOffset, &extra)) {
        line.extraFirst = extra.first;
        line.extraSecond = extra.second;
    }
    m_route.pointCount += placed;
    ++m_route.lineCount;
    // Keeps the unprojected shape, which CutLastRouteLine needs because the pool may hold only
    // pixels. A skipped road never gets here, so this stays the shape of the last line added.
    m_lastRouteShape.swap(m_routeShape);
    return 1;
}

bool CMapBrowse::ReserveRoutePoints(uint32_t count) {
    const uint64_t needed = uint64_t{m_route.pointCount} + count;
    if (needed <= m_routePointCapacity) {
        return true;
    }
    // Growth at least doubles the pool: with a capacity of 1000, 900 points used and 300 more
    // wanted, needed is 1200 and the new capacity 2000.
    const uint64_t capacity = std::min<uint64_t>(std::max(needed, uint64_t{m_routePointCapacity} * 2), UINT32_MAX);
    if (needed > capacity) {
        return false;
    }
    std::unique_ptr<tagPOINT[]> grown(new (std::nothrow) tagPOINT[capacity]);
    if (!grown) {
        return false;
    }
    std::copy(m_routePoints.get(), m_routePoints.get() + m_route.pointCount, grown.get());
    // Lines hold raw pointers into the pool, so each is moved to the same offset in the new one.
    // This must happen before the old pool is released by the move below.
    for (uint32_t i = 0; i < m_route.lineCount; ++i) {
        m_routeLines[i].points = grown.get() + (m_routeLines[i].points - m_routePoints.get());
    }
    m_routePoints = std::move(grown);
    m_routePointCapacity = static_cast<uint32_t>(capacity);
    m_route.points = m_routePoints.get();
    return true;
}

// Writes at the end of the pool and returns how many points remain, without claiming them. Room
// for all of them must already exist.
uint32_t CMapBrowse::PlaceRoutePoints(const std::vector<tagPOINT>& points) {
    tagPOINT* out = m_routePoints.get() + m_route.pointCount;
    std::copy(points.begin(), points.end(), out);
    const uint32_t count = static_cast<uint32_t>(points.size());
    return m_project ? ProjectInPlace(out, count) : RemoveConsecutiveDuplicates(out, count);
}

// Does nothing if the last line gathered is not on the route's end road, as happens when that road
// lies outside the view. On a route of a single road the shape may already be cut at the start,
// and this trims its other side.
void CMapBrowse::CutLastRouteLine(const SRoutingResult& route) {
    if (m_route.lineCount == 0) {
        return;
    }
    SViewLineElement& last = m_routeLines[m_route.lineCount - 1];
    tagPOINT endNode;
    if (last.uid != route.end.road || !NodePosition(route.records[route.count - 1].node, &endNode) ||
        !CutAtRouteEnd(m_lastRouteShape, route.end.snapped, endNode)) {
        return;
    }
    // The last line's points are the last in the pool; the cut shape never has more of them.
    m_route.pointCount -= last.pointCount;
    // The count was just moved back to where the last line begins, so the new points overwrite the
    // old ones and last.points stays correct.
    const uint32_t placed = PlaceRoutePoints(m_lastRouteShape);
    if (placed < 2) {
        // A line cut down to less than two points is withdrawn; its points were already given back
        // above.
        --m_route.lineCount;
        return;
    }
    last.pointCount = static_cast<uint16_t>(placed);
    m_route.pointCount += placed;
}

// When the node cannot be read, position is left untouched and the callers keep the road's shape
// uncut.
bool CMapBrowse::NodePosition(uint32_t node, tagPOINT* position) {
    SNodeFRT record;
    if (!m_core->GetNodePath().GetSNodeInfo_BySNodeID(node, &record)) {
        return false;
    }
    *position = route_link::NodePosition(record);
    return true;
}
