#pragma once
// The link records through which screens, list boxes and painters reach the long-lived services
// of the application core: CStatusLink (the navigation and GPS status), CPaintLink (the shared
// drawing resources), CMapDataLink (the map engine, the zoom control, the configuration blocks and
// the controllers) and CMapPaintLink (both of those and the map view's state). A record only
// points; it owns nothing, and what it points to lives as long as the core's data.
//
// The services sit above this framework, so their types pass through as declarations only, and
// the core fills the records through the link functions it installs at start-up. Each record's
// constructor clears its fields and calls its link function with the record's own address (the
// map-data part of a CMapPaintLink is linked at that part's address); without the function the
// record stays empty.
class C3DLMDBManager;
class CAniPOIShareBitmaps;
class CLineIntersection;
class CMapEngine;
class CMyPOICtrlDep;
class CPolyTextureIndexBitmaps;
class CRampBitmap;
class CRectLmtCtrl;
class CRouteCtrl;
class CShareGDIRes;
class CTrackLogCtrl;
class CZoomCtrl;
struct SNaviCtrlData;
struct SNaviDeviceStatusData;
struct SWendaxCfg_GPS;
struct SWendaxCfg_Option;
struct SWendaxCfg_RouteOption;
struct SWendaxCfg_Runtime;
struct SWendaxNaviState;
struct SWendax_Config;

// Fills the fields of one kind of record, given as its own address (cast back to that class).
using LinkFunction = void (*)(void* record);

// The core's link functions from now on; a null function leaves its records empty.
void SetLinkFunctions(LinkFunction linkStatus, LinkFunction linkPaint, LinkFunction linkMapData,
                      LinkFunction linkMapPaint);

class CStatusLink {
public:
    CStatusLink();
    virtual ~CStatusLink() = default;
    CStatusLink(const CStatusLink&) = delete;
    CStatusLink& operator=(const CStatusLink&) = delete;

    SNaviDeviceStatusData* m_pNaviDeviceStatus = nullptr;
};

class CPaintLink {
public:
    CPaintLink();
    virtual ~CPaintLink() = default;
    CPaintLink(const CPaintLink&) = delete;
    CPaintLink& operator=(const CPaintLink&) = delete;

    // Does nothing: holders that keep bitmaps of their own redraw them here.
    virtual void UpdateBitmap() {}

    CShareGDIRes* m_pLabelGDIRes = nullptr;
    CShareGDIRes* m_pSecondGDIRes = nullptr;
};

class CMapDataLink {
public:
    CMapDataLink();
    virtual ~CMapDataLink() = default;
    CMapDataLink(const CMapDataLink&) = delete;
    CMapDataLink& operator=(const CMapDataLink&) = delete;

    CMapEngine* m_pMapEngine = nullptr;
    CZoomCtrl* m_pZoomCtrl = nullptr;
    SWendaxCfg_Option* m_pCfgOption = nullptr;
    SWendax_Config* m_pConfig = nullptr;
    SWendaxCfg_GPS* m_pCfgGPS = nullptr;
    SWendaxCfg_RouteOption* m_pCfgRouteOption = nullptr;
    SWendaxCfg_Runtime* m_pCfgRuntime = nullptr;
    CRouteCtrl* m_pRouteCtrl = nullptr;
    CTrackLogCtrl* m_pTrackLogCtrl = nullptr;
    SNaviCtrlData* m_pNaviCtrlData = nullptr;
    CMyPOICtrlDep* m_pMyPOICtrl = nullptr;
    CRectLmtCtrl* m_pRectLmtCtrl = nullptr;
};

class CMapPaintLink : public CPaintLink, public CMapDataLink {
public:
    // Linked as a paint link and a map-data link first, then through the map-paint function.
    CMapPaintLink();
    ~CMapPaintLink() override = default;

    // Fills the drawing resources and the map-paint fields again (the map view may have changed
    // since the record was made).
    void LinkMapPaint();

    CLineIntersection* m_pLineIntersection = nullptr;
    CPolyTextureIndexBitmaps* m_pPolyTextures = nullptr;
    CAniPOIShareBitmaps* m_pAniPOIBitmaps = nullptr;
    CRampBitmap* m_pRampBitmap = nullptr;
    C3DLMDBManager* m_p3DLMDBManager = nullptr;
    SWendaxNaviState* m_pNaviState = nullptr;
};
