#pragma once
// Dialogs opened in a screen test as the screens that own them open them: by scene id with
// OpenParamScene (the two values go to the dialog's InitParam) under a parent scene, marked modal
// and topmost and started as a dialog of an owner of the test's own with close mode 2, so that the
// dialog is destroyed once it has told its owner the result.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/process_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/processes/route_planning_process.h"
#include "guidance/route_ctrl.h"
#include "host/process_core.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"
#include "ui/controls/ui_text.h"
#include "ui/scenes/scene_base.h"
#include "ui/views/dialog_base.h"

namespace screentest {

// Every result a dialog told it, with the dialog's scene id.
class CRecordingOwner : public CDialogOwner {
public:
    struct SAnswer {
        int scene;
        unsigned int result;
    };

    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override {
        answers.push_back({dialog ? dialog->GetSceneID() : 0, result});
        return 0;
    }

    std::vector<SAnswer> answers;
};

// The dialog of the scene id opened under the parent and started for the owner; null when it
// cannot be opened or is not a dialog.
inline CDialogBase* OpenDialog(int sceneID, void* p1, void* p2, CDialogOwner* owner, int parentID = SCENE_ROOT) {
    CSceneBase* scene = g_obSceneFunctionApp.OpenParamScene(static_cast<_ESceneID>(sceneID), p1, p2, 1,
                                                            static_cast<_ESceneID>(parentID));
    auto* dialog = dynamic_cast<CDialogBase*>(scene);
    if (!dialog) {
        return nullptr;
    }
    scene->SetModal(1);
    scene->SetTopMost(1);
    dialog->StartDialog(owner, DIALOG_CLOSE_DESTROY);
    return dialog;
}

// The map behind the dialogs of the tests: the centre of Vaduz, at a scale that shows its streets.
constexpr tagPOINT kVaduz{9521500, 47139500};
constexpr int kStreetScale = 4;
inline void CentreMapOnVaduz() {
    g_obMapFunctionApp.SetHeart(kVaduz);
    g_obMapFunctionApp.SetScale(kStreetScale);
}

// What lies behind a dialog in a golden picture: the map of the free browse job centred on Vaduz,
// or a screen, the about page (with a fixed build stamp, since the real one changes with every
// build). In portrait the map display still draws only the landscape screen's part of the map
// after a layout switch, so the portrait pictures show the about page.
enum class EBehind { kMap, kScreen };
inline bool OpenBehind(CScreenSession& session, EBehind behind) {
    constexpr uint32_t kFreeBrowseJob = 0x09010000;
    constexpr uint32_t kAboutJob = 0x030A0000;
    constexpr int kAboutScene = 3159;
    constexpr unsigned short kBuildStamp = 13280;
    if (behind == EBehind::kMap) {
        // The browse job opens on its saved view: the map is centred once it is up.
        if (!session.OpenJob(kFreeBrowseJob)) {
            return false;
        }
        CentreMapOnVaduz();
        session.Frame();
        return true;
    }
    if (!session.OpenJob(kAboutJob)) {
        return false;
    }
    auto* stamp = dynamic_cast<CUIText*>(ScreenObject(kAboutScene, kBuildStamp));
    if (!stamp) {
        return false;
    }
    const unsigned short fixed[] = {'B', 'u', 'i', 'l', 'd', ':', ' ', 'J', 'a', 'n', ' ', ' ', '1', ' ', '2', '0',
                                    '2', '7', '(', '1', '2', ':', '0', '0', ':', '0', '0', ')', 0};
    stamp->SetText(fixed);
    session.Frame();
    return true;
}

// The screen of that size in the UI set, with the picture behind the dialogs.
inline bool ShowBehind(CScreenSession& session, int width, int height, const char* set, EBehind behind) {
    session.UseScreen(width, height);
    session.UseUISet(set);
    return OpenBehind(session, behind);
}

inline CRoutingPathProcess* PlanningProcess() {
    return dynamic_cast<CRoutingPathProcess*>(g_ProcessCore.FindProcess(APP_PROCESS_ROUTING_PATH, 1, 0));
}

// Frames until route control needs no planning and the planning process is idle with its thread
// gone, as the planning thread works beside them (bounded in real time: a busy machine only makes
// it slower); false when that does not come within a minute.
inline bool PlanningDone(CScreenSession& session) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (true) {
        CRoutingPathProcess* planning = PlanningProcess();
        if (planning && planning->GetStep() == CRoutingPathProcess::STEP_IDLE && !planning->IsThreadRunning() &&
            !g_pCoreData->m_RouteCtrl.IsRoutePlannerInNeed()) {
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        session.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Navigation stopped and every route node gone, with no planning left running, so that the map
// shows no route: a planning still under way would put its route there later.
inline bool ClearRoute(CScreenSession& session) {
    g_obNaviFunctionApp.StopNavi();
    g_obDataFunctionApp.Route_DeleteAllNodes();
    if (!PlanningDone(session)) {
        return false;
    }
    g_obDataFunctionApp.Route_DeleteAllNodes();
    session.Frame();
    return true;
}

// Whether the scene of the id is open (and not being destroyed).
inline bool SceneOpen(int sceneID) {
    return CSceneBase::Find(sceneID) != nullptr;
}

}  // namespace screentest
