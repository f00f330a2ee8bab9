/*
 * Sets up and tears down the map painter and picks the elements its passes draw: the gathering set
 * on the painter, else the map engine's, or null without an engine.
 */
#include "mapview/painters/map_paint_atlas.h"

#include "mapengine/map_engine.h"
#include "mapengine/view/map_view_elements.h"

CMapPaintAtlas::CMapPaintAtlas() : m_nOneWayExcluded{0, 1, 2} {}

CMapPaintAtlas::~CMapPaintAtlas() {
    FreeBatchElevator();
    if (m_pPlateBitmap != nullptr) {
        MDibRelease(m_pPlateBitmap);
        delete m_pPlateBitmap;
    }
}

const SMapViewElements* CMapPaintAtlas::ViewElements() const {
    if (m_pViewElements != nullptr) {
        return m_pViewElements;
    }
    return m_pMapEngine != nullptr ? m_pMapEngine->GetSMapViewElementsStutPtr() : nullptr;
}
