#pragma once
// Dialogs opened in a screen test as the screens that own them open them: by scene id with
// OpenParamScene (the two values go to the dialog's InitParam) under a parent scene, marked modal
// and topmost and started as a dialog of an owner of the test's own with close mode 2, so that the
// dialog is destroyed once it has told its owner the result.
#include <string>
#include <vector>

#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/functions/scene_function_app.h"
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
        CentreMapOnVaduz();
        return session.OpenJob(kFreeBrowseJob);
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

// Whether the scene of the id is open (and not being destroyed).
inline bool SceneOpen(int sceneID) {
    return CSceneBase::Find(sceneID) != nullptr;
}

}  // namespace screentest
