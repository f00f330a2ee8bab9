#pragma once
// The screens' side of the entry calls the foreground jobs make on the screens they open
// (CJobScreenCalls): one slot per call, filled by the screen that owns the call as the library
// loads, in that screen's own file:
//
//   namespace {
//   void GoToPos(CSceneBase* setting, void* param) { ... }
//   [[maybe_unused]] const bool g_jobCall = (ScreenJobCallSlots().goToSettingPos = &GoToPos, true);
//   }
//
// A call whose slot is empty does nothing. The screens' CJobScreenCalls, which runs the slots, is
// installed as the library loads.
#include "foundation/geometry_types.h"

class CSceneBase;

struct SScreenJobCallSlots {
    void (*updateMapBitmaps)(CSceneBase* map) = nullptr;
    void (*initMainMenuDialog)(CSceneBase* menu, void* param) = nullptr;
    void (*goToSettingPos)(CSceneBase* setting, void* param) = nullptr;
    void (*initBrowserMyPOI)(CSceneBase* browser, void* param) = nullptr;
    void (*initEditMyPOIDetail)(CSceneBase* editor, void* param) = nullptr;
    void (*initKeywordScenePos)(CSceneBase* group) = nullptr;
    void (*initTravelBookAreaFind)(CSceneBase* screen, void* param) = nullptr;
    void (*initTravelBookDistanceFind)(CSceneBase* screen, void* param) = nullptr;
    void (*setTravelBookReferencePoint)(CSceneBase* screen, tagPOINT gis) = nullptr;
    void (*initTravelBookKeywordFind)(CSceneBase* screen, void* param) = nullptr;
    void (*initRoutePlanerNode)(CSceneBase* planner) = nullptr;
    void (*initRouteResultList)(CSceneBase* list, int count) = nullptr;
};

// The process's slots (made on first use, so that screens may fill them from any file's
// initialisation).
SScreenJobCallSlots& ScreenJobCallSlots();
// Installs the screens' calls as the foreground jobs' (InstallScreenJobCalls runs as the library
// loads; tests that put their own calls in place call it again to restore these).
void InstallScreenJobCalls();
