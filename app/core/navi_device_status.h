#pragma once
// SNaviDeviceStatusData: the navigation and GPS status block of the core data. Map scenes,
// navigation panels, toolbars and the background processes share these flags through the status
// link; all of them run on the host's thread.
#include <cstdint>

struct SNaviDeviceStatusData {
    uint32_t m_bSimulating = 0;    // a route simulation is running
    uint32_t m_bZoomHeld = 0;      // the zoom is held (browse view)
    uint32_t m_bAutoZoomOn = 0;    // automatic zoom while navigating
    uint32_t m_nNaviHold = 0;      // navigation-hold word
    uint8_t m_byBrowseView = 0;    // 1 while the browse view is set up, 0 for the navigation view
    uint8_t m_byRoadNameShow = 0;  // road-name display switch
    uint8_t m_byNightMode = 0;     // 1 night style, 0 day style
    uint8_t m_byNightRequested = 0;
    uint8_t m_bIndicator = 0;  // indicator flag and count
    uint8_t m_nIndicatorCount = 0;
    uint8_t m_bPanOn = 0;             // the user pans the map during navigation
    uint8_t m_byPanMode = 0;          // 1 pan, 2 turning
    uint8_t m_byPreviewPanState = 1;  // 1 idle, 2 dragged
    uint8_t m_bGPSFixed = 0;          // a valid fix has been seen since the last loss
    uint8_t m_bGPSFixPrompted = 0;    // the fix-gained prompt was given
    uint8_t m_bGPSLostPrompted = 0;   // the fix-lost prompt was given
};
