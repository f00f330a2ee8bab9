// Raised road records: a road line's points with a height each, rising linearly along the line's
// length from the height of its start level to that of its end level.
#include <cmath>
#include <cstring>

#include "foundation/pool_heap.h"
#include "mapview/painters/map_paint_ground.h"
#include "threed/line_intersection.h"

namespace {

template <typename T>
T* PoolArray(std::size_t count) {
    void* block = Mmalloc(count * sizeof(T));
    if (block) {
        std::memset(block, 0, count * sizeof(T));
    }
    return static_cast<T*>(block);
}

// The points at height 0 and the planar length of every segment; false when out of memory.
bool CopyPoints(const SLine& line, CMapPaintGround::SLineD3Attr* record) {
    const uint32_t n = line.pointCount;
    record->m_nPoints = n;
    record->m_pPoints = PoolArray<_POINTXYZ>(n);
    record->m_pSegmentLengths = PoolArray<float>(n - 1);
    if (!record->m_pPoints || !record->m_pSegmentLengths) {
        return false;
    }
    float total = 0;
    for (uint32_t k = 0; k < n; ++k) {
        record->m_pPoints[k] = _POINTXYZ{line.points[k].x, line.points[k].y, 0};
        if (k > 0) {
            const double dx = double(line.points[k].x) - line.points[k - 1].x;
            const double dy = double(line.points[k].y) - line.points[k - 1].y;
            record->m_pSegmentLengths[k - 1] = static_cast<float>(std::sqrt(dx * dx + dy * dy));
            total += record->m_pSegmentLengths[k - 1];
        }
    }
    record->m_fLength = total;
    return true;
}

// Point k gets the height at its share of the length; the last point the end height exactly.
void RaisePoints(CMapPaintGround::SLineD3Attr* record, float start, float end) {
    float before = 0;
    for (uint32_t k = 0; k + 1 < record->m_nPoints; ++k) {
        record->m_pPoints[k].z = static_cast<int32_t>(start + before / record->m_fLength * (end - start));
        before += record->m_pSegmentLengths[k];
    }
    record->m_pPoints[record->m_nPoints - 1].z = static_cast<int32_t>(end);
}

int Sign(float a, float b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

CMapPaintGround::SLineD3Attr* CMapPaintGround::NewLineD3Attr() {
    return PoolArray<SLineD3Attr>(1);
}

void CMapPaintGround::DeleteLineD3Attr(SLineD3Attr* record) {
    if (!record) {
        return;
    }
    Mfree(record->m_pPoints);
    Mfree(record->m_pSegmentLengths);
    Mfree(record);
}

CMapPaintGround::SLineD3Attr* CMapPaintGround::CreateLineD3Attr(SLine* line, int width, uint32_t fill,
                                                                uint32_t border, int baseHeight) {
    if (!line || !line->points || line->pointCount < 2 || LineClass(*line) >= kRoadClassCount ||
        !m_pLineIntersection) {
        return nullptr;
    }
    tagPOINT boxMin{line->box.left, line->box.top};
    tagPOINT boxMax{line->box.right, line->box.bottom};
    if (m_pLineIntersection->AABBvsFrustum2D_LineRoad(&boxMin, &boxMax) == CLineIntersection::kInvisible) {
        return nullptr;
    }
    SLineD3Attr* record = NewLineD3Attr();
    if (!record || !CopyPoints(*line, record) || record->m_fLength == 0) {
        DeleteLineD3Attr(record);
        return nullptr;
    }
    // Heights in float: a level word times 60 plus any base height stays exact there.
    const float start = static_cast<float>(double(baseHeight) + LineStartLevel(*line) * kLevelHeight);
    const float end = static_cast<float>(double(baseHeight) + LineEndLevel(*line) * kLevelHeight);
    RaisePoints(record, start, end);
    record->m_fTopHeight = start > end ? start : end;
    record->m_fBottomHeight = start > end ? end : start;
    record->m_rcBox = tagRECT{line->box.left, line->box.top, line->box.right, line->box.bottom};
    record->m_nWidth = width;
    record->m_nFill = fill;
    record->m_nBorder = border;
    record->m_pLine = line;
    return record;
}

int CMapPaintGround::compare_d3_high(const void* a, const void* b) {
    const SLineD3Attr* first = *static_cast<SLineD3Attr* const*>(a);
    const SLineD3Attr* second = *static_cast<SLineD3Attr* const*>(b);
    const int byTop = Sign(first->m_fTopHeight, second->m_fTopHeight);
    return byTop != 0 ? byTop : Sign(first->m_fBottomHeight, second->m_fBottomHeight);
}
