/*
 * Fills a link through the one connector that all links share; while that is null, a link's
 * pointers stay as they are.
 */
#include "ui/map_paint_link.h"

CMapPaintLink::CConnector* CMapPaintLink::s_pConnector = nullptr;

CMapPaintLink::CMapPaintLink() {
    if (s_pConnector) {
        s_pConnector->LinkPaint(this);
        s_pConnector->LinkMapData(this);
        s_pConnector->LinkMapPaint(this);
    }
}

void CMapPaintLink::LinkMapPaint() {
    if (s_pConnector) {
        s_pConnector->LinkMapPaint(this);
    }
}

void CMapPaintLink::Reset() {
    // Only the pointers are cleared; nothing they point to is freed here.
    m_pGDIRes = nullptr;
    m_pMapEngine = nullptr;
    m_pZoomCtrl = nullptr;
    m_pMapView = nullptr;
    m_pProjection = nullptr;
}
