// Which gathered element lies under a point of the view.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/geometry.h"
#include "foundation/mstring.h"
#include "mapengine/database/map_sub.h"
#include "mapengine/view/map_view_elements.h"

namespace {

// A name longer than the record's field is not copied and the field stays empty.
void CopyName(unsigned short* field, const unsigned short* name) {
    // The comparison is strict so that a name that fills the field exactly, leaving no unit for
    // its terminator, is refused too. The field stays empty only because callers clear the record
    // first.
    if (MStrLen(name) < static_cast<int>(SGisObject::kNameUnits)) {
        MStrCpy(field, name);
    }
}

// Tests a square with inclusive edges, not a circle: with range 5, the points (10, 10) and (15, 5)
// match, while (10, 10) and (16, 10) do not. Widening to 64 bits before subtracting keeps
// coordinates far apart from overflowing.
bool WithinOnBothAxes(const tagPOINT& a, const tagPOINT& b, int range) {
    return std::llabs(int64_t{a.x} - b.x) <= range && std::llabs(int64_t{a.y} - b.y) <= range;
}

// The fields every hit on a line or polygon element carries.
void FillShapeHit(const SViewLineElement& element, unsigned int category, uint32_t index, SGisObject* out) {
    std::memset(out, 0, sizeof *out);
    out->category = category;
    CopyName(out->name, element.name);
    out->layer = element.layer;
    out->city = element.city;
    out->town = element.town;
    out->uid = element.uid;
    // The box is in GIS coordinates even when the gathering projected the points, so x and y are
    // too.
    const tagPOINT centre = BoxCentre(element.box);
    out->x = centre.x;
    out->y = centre.y;
    // Indexes the category's gathered array, so it holds only until the next gathering overwrites
    // that array.
    out->elementIndex = index;
}

// A line within range of the query point.
struct SLineHit {
    uint32_t index;
    float distance;
    tagPOINT nearest;
};

}  // namespace

int CMapBrowse::GetScreenElements_SPoint(const tagPOINT& point, SGisObject* out, int max, int range) const {
    int filled = 0;
    for (uint32_t i = 0; out && i < m_elements.poiCount && filled < max; ++i) {
        const SViewPoiElement& poi = m_elements.pois[i];
        if (!WithinOnBothAxes(poi.position, point, range)) {
            continue;
        }
        SGisObject& hit = out[filled++];
        std::memset(&hit, 0, sizeof hit);
        hit.category = kCategoryPoi;
        CopyName(hit.name, poi.name);
        hit.uid = poi.uid;
        hit.layer = poi.layer;
        hit.city = poi.city;
        hit.town = poi.town;
        hit.elementIndex = i;
    }
    return filled;
}

// Keeps the first max lines in range, then lets a strictly nearer line replace the farthest kept
// one. With max 2 and distances 7, 3, 5, the 5 takes the slot of the 7 and the records come out as
// 5, 3: they are not sorted by distance. On a tie the line gathered earlier stays.
int CMapBrowse::GetScreenElements_SLine(const tagPOINT& point, SGisObject* out, int max, int range) const {
    if (!out || max <= 0) {
        return 0;
    }
    std::vector<SLineHit> kept;
    for (uint32_t i = 0; i < m_elements.lineCount; ++i) {
        const SViewLineElement& line = m_elements.lines[i];
        SLineHit hit{i, 0, {}};
        int segment = 0;
        if (!Dist_PointToPolyLine(point, line.points, line.pointCount, &hit.distance, &hit.nearest,
                                  &segment) ||
            hit.distance > range) {
            continue;
        }
        if (kept.size() < static_cast<std::size_t>(max)) {
            kept.push_back(hit);
            continue;
        }
        std::size_t farthest = 0;
        for (std::size_t k = 1; k < kept.size(); ++k) {
            if (kept[k].distance > kept[farthest].distance) {
                farthest = k;
            }
        }
        if (hit.distance < kept[farthest].distance) {
            kept[farthest] = hit;
        }
    }
    // Records are filled only after the whole scan, since until then a kept line can still be
    // replaced.
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const SViewLineElement& line = m_elements.lines[kept[k].index];
        SGisObject& hit = out[k];
        FillShapeHit(line, kCategoryLine, kept[k].index, &hit);
        CopyName(hit.subName, line.subName);
        hit.attributes[1] = line.attributes[1];
        hit.box = line.box;
        // Unlike x and y, the snapped point is in the coordinates of the gathering, the same as
        // the query point.
        hit.snappedX = kept[k].nearest.x;
        hit.snappedY = kept[k].nearest.y;
        // The fraction is dropped: 4.9 becomes 4.
        hit.distance = static_cast<int32_t>(kept[k].distance);
    }
    return static_cast<int>(kept.size());
}

int CMapBrowse::GetScreenElements_SPolygon(const tagPOINT& point, SGisObject* out) const {
    for (uint32_t i = 0; out && i < m_elements.polygonCount; ++i) {
        const SViewLineElement& polygon = m_elements.polygons[i];
        if (pnpoly(polygon.pointCount, polygon.points, point)) {
            // The record is written only on a hit; a miss leaves it untouched.
            FillShapeHit(polygon, kCategoryPolygon, i, out);
            return 1;
        }
    }
    return 0;
}

int CMapBrowse::GetScreenElememtsByScrPnt(const tagPOINT& point, SGisObject* out, int poiRange, int lineRange,
                                          int polygons) const {
    if (!out) {
        return 0;
    }
    // Clearing here gives the caller a zeroed record when every test misses or is switched off.
    std::memset(out, 0, sizeof *out);
    // Short-circuiting sets the priority: a later test runs only if the earlier ones found
    // nothing, so it cannot overwrite their hit.
    return (poiRange > 0 && GetScreenElements_SPoint(point, out, 1, poiRange)) ||
                   (lineRange > 0 && GetScreenElements_SLine(point, out, 1, lineRange)) ||
                   (polygons && GetScreenElements_SPolygon(point, out))
               ? 1
               : 0;
}
