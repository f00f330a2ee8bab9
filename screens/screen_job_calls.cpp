/*
 * Passes the jobs' calls on to functions the screens have registered. Each override picks its slot
 * from the shared table and gives it to Run, which calls it or does nothing. The calls object is
 * installed during this file's static initialisation, while the table is read afresh on each call,
 * so slots may be filled before or after that.
 */
#include "screens/screen_job_calls.h"

#include "app/core/job_screen_calls.h"

namespace {

// Each call runs its slot when a screen filled it.
class CScreenJobCalls final : public CJobScreenCalls {
public:
    void UpdateMapBitmaps(CSceneBase* map) override { Run(Slots().updateMapBitmaps, map); }
    void InitMainMenuDialog(CSceneBase* menu, void* param) override { Run(Slots().initMainMenuDialog, menu, param); }
    void GoToSettingPos(CSceneBase* setting, void* param) override { Run(Slots().goToSettingPos, setting, param); }
    void InitBrowserMyPOI(CSceneBase* browser, void* param) override {
        Run(Slots().initBrowserMyPOI, browser, param);
    }
    void InitEditMyPOIDetail(CSceneBase* editor, void* param) override {
        Run(Slots().initEditMyPOIDetail, editor, param);
    }
    void InitKeywordScenePos(CSceneBase* group) override { Run(Slots().initKeywordScenePos, group); }
    void InitTravelBookAreaFind(CSceneBase* screen, void* param) override {
        Run(Slots().initTravelBookAreaFind, screen, param);
    }
    void InitTravelBookDistanceFind(CSceneBase* screen, void* param) override {
        Run(Slots().initTravelBookDistanceFind, screen, param);
    }
    // The point goes by value all the way to the slot, so the slot's function works on its own
    // copy.
    void SetTravelBookReferencePoint(CSceneBase* screen, tagPOINT gis) override {
        Run(Slots().setTravelBookReferencePoint, screen, gis);
    }
    void InitTravelBookKeywordFind(CSceneBase* screen, void* param) override {
        Run(Slots().initTravelBookKeywordFind, screen, param);
    }
    void InitRoutePlanerNode(CSceneBase* planner) override { Run(Slots().initRoutePlanerNode, planner); }
    void InitRouteResultList(CSceneBase* list, int count) override { Run(Slots().initRouteResultList, list, count); }

private:
    static SScreenJobCallSlots& Slots() { return ScreenJobCallSlots(); }
    template <typename Slot, typename... Args>
    static void Run(Slot slot, Args... args) {
        if (slot) {
            slot(args...);
        }
    }
};

// Being static, the object outlives the installation, which hands out its address.
CScreenJobCalls& Calls() {
    static CScreenJobCalls calls;
    return calls;
}

// The variable exists for its initialiser: the comma expression installs the calls, then yields
// true.
[[maybe_unused]] const bool g_installedAtLoad = (InstallScreenJobCalls(), true);

}  // namespace

// A slot holds one function, so a second screen that fills the same slot replaces the first.
SScreenJobCallSlots& ScreenJobCallSlots() {
    static SScreenJobCallSlots slots;
    return slots;
}

void InstallScreenJobCalls() {
    SetJobScreenCalls(&Calls());
}
