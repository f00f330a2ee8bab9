#pragma once
// CMapPaintLink: the record through which list rows draw with what the application core shares:
// its drawing resources (CPaintLink part), the map engine facade and the zoom control (map-data
// part), the map view's state and the scene projection (map-paint part). The map display owns
// those types, which sit above this framework; here they pass through as opaque pointers.
//
// The application core fills a link (its SYSLIB_LinkPaint, SYSLIB_LinkMapData and
// SYSLIB_LinkMapPaint) through the connector it installs at start-up; without a connector a link
// stays empty.
class CMapEngineAPI;
class CShareGDIRes;
class CZoomCtrl;

class CMapPaintLink {
public:
    // The application core's link services: each fills its part of the link.
    class CConnector {
    public:
        virtual ~CConnector() = default;
        virtual void LinkPaint(CMapPaintLink* link) = 0;
        virtual void LinkMapData(CMapPaintLink* link) = 0;
        virtual void LinkMapPaint(CMapPaintLink* link) = 0;
    };
    // The connector every link uses from then on; null for none.
    static void SetConnector(CConnector* connector) { s_pConnector = connector; }

    // Connected through all three services.
    CMapPaintLink();
    virtual ~CMapPaintLink() { Reset(); }
    CMapPaintLink(const CMapPaintLink&) = delete;
    CMapPaintLink& operator=(const CMapPaintLink&) = delete;

    // Fills the map-paint part again (the map view may have changed since construction).
    void LinkMapPaint();
    // Empties every part.
    void Reset();
    // Does nothing: the rows draw into their own back buffer.
    virtual void UpdateBitmap() {}

    CShareGDIRes* m_pGDIRes = nullptr;
    CMapEngineAPI* m_pMapEngine = nullptr;
    CZoomCtrl* m_pZoomCtrl = nullptr;
    void* m_pMapView = nullptr;
    void* m_pProjection = nullptr;

private:
    static CConnector* s_pConnector;
};
