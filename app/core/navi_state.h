#pragma once
// SWendaxNaviState: the navigation state block of the core data, read by route planning, the map
// painters and the routing process through their links. The painters read the car's road match:
// the road line it is matched to (-1 for none), the road-topology node ahead and the segment.
#include <cstdint>

struct SWendaxNaviState {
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
