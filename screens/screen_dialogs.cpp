#include "screens/screen_dialogs.h"

#include "app/functions/function_apps.h"
#include "app/core/foreground_job_info.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "ui/scenes/scene_base.h"
#include "ui/views/dialog_base.h"

namespace {

CSceneBase* OpenDialogUnder(_ESceneID parent, CSceneBase& screen, CDialogOwner& owner, int sceneID, void* param,
                            void* param2) {
    // The dialog goes with the job, as its owner does, so that it never answers a screen that is
    // gone: the job being set up when a screen opens one as its job starts, else the active one
    // (the same job then).
    CForegroundJobInfo* jobs = g_obSystemFunctionApp.GetForegroundJobInfo();
    if (!jobs) {
        return nullptr;
    }
    CSceneBase* scene = g_obSceneFunctionApp.OpenDetectedParamScene(static_cast<_ESceneID>(sceneID), param, param2, 1,
                                                                    parent, jobs->m_nRequestedJob,
                                                                    SCENE_INVALID_DESTROY);
    auto* dialog = dynamic_cast<CDialogBase*>(scene);
    if (!dialog) {
        if (scene) {
            scene->DestroyScene(1);
        }
        return nullptr;
    }
    scene->SetModal(1);
    scene->SetTopMost(1);
    dialog->StartDialog(&owner, DIALOG_CLOSE_DESTROY);
    screen.EnableRender(0, 0);
    return scene;
}

}  // namespace

CSceneBase* OpenScreenDialog(CSceneBase& screen, CDialogOwner& owner, int sceneID, void* param, void* param2) {
    return OpenDialogUnder(SCENE_ROOT, screen, owner, sceneID, param, param2);
}

CSceneBase* OpenScreenDialogUnder(CSceneBase& screen, CDialogOwner& owner, int sceneID, void* param) {
    return OpenDialogUnder(static_cast<_ESceneID>(screen.GetSceneID()), screen, owner, sceneID, param, nullptr);
}
