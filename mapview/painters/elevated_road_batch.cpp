// The elevated-road batch of a map frame: raised roads collected while the map is painted, drawn
// together lowest first, and the car's height read off the raised road it is matched to.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/core/navi_state.h"
#include "foundation/pool_heap.h"
#include "mapview/painters/map_paint_ground.h"
#include "mapview/painters/map_view_state.h"
#include "threed/line_intersection.h"

namespace {

constexpr uint32_t kShadowGrey = 0x212121;
constexpr uint32_t kBlack = 0;

}  // namespace

CMapPaintGround::~CMapPaintGround() {
    FreeBatchElevator();
}

void CMapPaintGround::InitBatchElevator() {
    // The pointer array is kept and reused from frame to frame; only the records go. When Mmalloc
    // fails the pointer stays null, so inserts return -1 and rendering draws nothing.
    if (m_ppBatchElevator) {
        // A frame that did not free its batch: its records go now rather than leak.
        DeleteBatchRecords();
    } else {
        const std::size_t bytes = kBatchCapacity * sizeof(SLineD3Attr*);
        m_ppBatchElevator = static_cast<SLineD3Attr**>(Mmalloc(bytes));
        if (m_ppBatchElevator) {
            std::memset(m_ppBatchElevator, 0, bytes);
        }
    }
    m_nBatchElevator = 0;
}

// Returns the new count, not an index: the first insert gives 1 and its record sits at index 0.
// The batch owns the record but only borrows the line, which must outlive it because the flat
// drawing reads its points again. A line outside the view or of zero length also gives -1, through
// CreateLineD3Attr.
int CMapPaintGround::InsertBatchElevator(SLine* line, int width, uint32_t fill, uint32_t border,
                                         int baseHeight) {
    if (!m_ppBatchElevator || m_nBatchElevator >= kBatchCapacity || !IsDrawableRoad(line)) {
        return -1;
    }
    SLineD3Attr* record = CreateLineD3Attr(line, width, fill, border, baseHeight);
    if (!record) {
        return -1;
    }
    m_ppBatchElevator[m_nBatchElevator++] = record;
    return m_nBatchElevator;
}

CMapPaintGround::SLineD3Attr* CMapPaintGround::BatchElevatorRecord(int index) const {
    return m_ppBatchElevator && index >= 0 && index < m_nBatchElevator ? m_ppBatchElevator[index] : nullptr;
}

void CMapPaintGround::RenderBatchElevator(EElevatorType type, int trackCar) {
    if (!m_ppBatchElevator || m_nBatchElevator == 0) {
        return;
    }
    // Top height decides, then bottom height: a road rising from 0 to 60 comes before one level at
    // 60. Indices taken before this call may name other records afterwards.
    std::qsort(m_ppBatchElevator, static_cast<std::size_t>(m_nBatchElevator), sizeof(SLineD3Attr*),
               compare_d3_high);
    // With trackCar 0 the search counts as done; otherwise the first record in drawing order that
    // TrackCarOn accepts sets the height.
    bool carPlaced = trackCar == 0;
    for (int i = 0; i < m_nBatchElevator; ++i) {
        SLineD3Attr* record = m_ppBatchElevator[i];
        switch (type) {
            case kElevatorGroundAndRaised:
                // Shadow and road are drawn record by record, so a higher road's shadow also falls
                // on the lower roads already drawn.
                GisDrawFlatLine(record->m_pLine, record->m_nWidth, kShadowGrey, kShadowGrey);
                DrawD3Line(record);
                break;
            case kElevatorShadow:
                GisDrawFlatLine(record->m_pLine, record->m_nWidth, kBlack, kBlack);
                break;
            case kElevatorRaised:
                DrawD3Line(record);
                break;
            case kElevatorFlat:
                GisDrawFlatLine(record->m_pLine, record->m_nWidth, record->m_nFill, record->m_nBorder);
                break;
        }
        if (!carPlaced) {
            carPlaced = TrackCarOn(*record);
        }
    }
}

tagRECT CMapPaintGround::BatchShadowBox() {
    // The inverted limits let the first point set all four sides; with nothing visible the box
    // stays inverted, left greater than right.
    tagRECT box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int i = 0; m_ppBatchElevator && i < m_nBatchElevator; ++i) {
        ExtendByFlatLine(m_ppBatchElevator[i]->m_pLine, m_ppBatchElevator[i]->m_nWidth, &box);
    }
    return box;
}

bool CMapPaintGround::TrackCarOn(const SLineD3Attr& record) {
    if (!m_pNaviState || !record.m_pLine ||
        int64_t{record.m_pLine->uid} != int64_t{m_pNaviState->m_nMatchedLineId}) {
        return false;
    }
    const int64_t segment = m_pNaviState->m_nSegmentIndex;
    // Segment i needs points i and i + 1: with 3 points, 0 and 1 pass and 2 is rejected. On false
    // the car height keeps its old value.
    if (segment < 0 || segment + 1 >= int64_t{record.m_nPoints}) {
        return false;
    }
    g_mapViewState.m_nCarHeight = get_innerline_z(&record.m_pPoints[segment], &record.m_pPoints[segment + 1],
                                                  g_mapViewState.m_ptCar.x, g_mapViewState.m_ptCar.y);
    return true;
}

void CMapPaintGround::DeleteBatchRecords() {
    for (int i = 0; i < m_nBatchElevator; ++i) {
        DeleteLineD3Attr(m_ppBatchElevator[i]);
        m_ppBatchElevator[i] = nullptr;
    }
    m_nBatchElevator = 0;
}

// Clearing the pointer lets the destructors of CMapPaintAtlas and of this base call it one after
// the other.
void CMapPaintGround::FreeBatchElevator() {
    if (m_ppBatchElevator) {
        DeleteBatchRecords();
        Mfree(m_ppBatchElevator);
        m_ppBatchElevator = nullptr;
    }
    m_nBatchElevator = 0;
}
