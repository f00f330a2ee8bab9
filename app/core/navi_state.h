#pragma once
// SWendaxNaviState: the navigation state block of the core data, read by route planning, the map
// painters and the routing process through their links. The painters read the car's road match:
// the road line it is matched to (-1 for none), the road-topology node ahead and the segment.
#include <cstdint>

struct SWendaxNaviState {
    // The car's road match as guidance found it on the last fix; -1 in all three without a road.
    void SetRoadMatch(uint32_t lineId, uint32_t aheadNodeId, uint32_t segmentIndex) {
        m_nMatchedLineId = static_cast<int32_t>(lineId);
        m_nAheadNodeId = m_nMatchedLineId == -1 ? -1 : static_cast<int32_t>(aheadNodeId);
        m_nSegmentIndex = m_nMatchedLineId == -1 ? -1 : static_cast<int32_t>(segmentIndex);
    }
    void ClearRoadMatch() { SetRoadMatch(0xFFFFFFFFu, 0, 0); }

    int32_t m_nMatchedLineId = -1;
    int32_t m_nAheadNodeId = -1;
    int32_t m_nSegmentIndex = -1;
    int32_t m_nRouteState = 0;
    uint8_t m_Buffers[2][512] = {};
    int32_t m_nEnabled = 1;
    uint8_t m_bySilent = 0;  // the next planning gives no prompt
    uint8_t m_Area12[12] = {};
    uint8_t m_Area5[5] = {};
};
