#pragma once
// CJobScreenCalls: the entry calls the foreground jobs make on the screens they open. The screens
// sit above the application core; their subsystem installs an implementation when it starts.
// Each call gets the scene just opened; the default bodies do nothing.
#include "foundation/geometry_types.h"

class CSceneBase;

class CJobScreenCalls {
public:
    virtual ~CJobScreenCalls() = default;

    // The map scene's paint link updates its bitmaps.
    virtual void UpdateMapBitmaps(CSceneBase* /*map*/) {}
    // The main menu is prepared with the job parameter.
    virtual void InitMainMenuDialog(CSceneBase* /*menu*/, void* /*param*/) {}
    // The settings list opens at the position the parameter names.
    virtual void GoToSettingPos(CSceneBase* /*setting*/, void* /*param*/) {}
    // The favourite-place browser and editor take the job parameter.
    virtual void InitBrowserMyPOI(CSceneBase* /*browser*/, void* /*param*/) {}
    virtual void InitEditMyPOIDetail(CSceneBase* /*editor*/, void* /*param*/) {}
    // The keyword group prepares its search area before it is shown.
    virtual void InitKeywordScenePos(CSceneBase* /*group*/) {}
    // Travel-book searches by area, by distance from a reference point, and by keyword.
    virtual void InitTravelBookAreaFind(CSceneBase* /*screen*/, void* /*param*/) {}
    virtual void InitTravelBookDistanceFind(CSceneBase* /*screen*/, void* /*param*/) {}
    virtual void SetTravelBookReferencePoint(CSceneBase* /*screen*/, tagPOINT /*gis*/) {}
    virtual void InitTravelBookKeywordFind(CSceneBase* /*screen*/, void* /*param*/) {}
    // The route planner and the route result list (with the number of entries to show).
    virtual void InitRoutePlanerNode(CSceneBase* /*planner*/) {}
    virtual void InitRouteResultList(CSceneBase* /*list*/, int /*count*/) {}
};

// Installs the screens' implementation (not owned); null puts back the one that does nothing.
void SetJobScreenCalls(CJobScreenCalls* calls);
CJobScreenCalls& GetJobScreenCalls();
