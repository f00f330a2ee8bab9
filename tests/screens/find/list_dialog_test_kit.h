#pragma once
// What the tests of the list dialogs (the area choosers, the candidate areas, the nearby centres)
// share: an owner that records the answers, the dialog opened as its callers open it, and the six
// screens its goldens are taken in.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "tests/screens/screen_session.h"
#include "ui/views/dialog_base.h"

namespace screentest {

// The owner a dialog answers: every (scene id, result) in order.
class CRecordingOwner : public CDialogOwner {
public:
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override {
        answers.push_back({dialog ? dialog->GetSceneID() : 0, result});
        return 0;
    }
    std::vector<std::pair<int, unsigned int>> answers;
};

// The dialog of the scene opened with its two values over the root scene, on top, as a dialog of
// the owner, and drawn once; null when no dialog of the class opens.
template <class Dialog>
Dialog* OpenListDialog(CScreenSession& session, int scene, void* first, void* second, CDialogOwner& owner) {
    CSceneBase* opened =
        g_obSceneFunctionApp.OpenParamScene(static_cast<_ESceneID>(scene), first, second, 1, SCENE_ROOT);
    auto* dialog = dynamic_cast<Dialog*>(opened);
    if (dialog) {
        dialog->SetTopMost(1);
        dialog->StartDialog(&owner, DIALOG_CLOSE_DESTROY);
        session.Frame();
    }
    return dialog;
}

// The screen sizes and UI sets of the goldens, with the suffix of each golden's name.
struct SGoldenScreen {
    int width, height;
    const char* set;
    const char* suffix;
};
constexpr SGoldenScreen kGoldenScreens[] = {
    {800, 480, "000", "800x480_day"},   {800, 480, "zh-night", "800x480_night"},
    {480, 800, "000", "480x800_day"},   {480, 800, "zh-night", "480x800_night"},
    {800, 480, "en-day", "800x480_en"}, {480, 800, "en-night", "480x800_en"},
};

// Whichever scene of the id is open goes at once.
inline void DestroyScene(int scene) {
    if (CSceneBase* open = CSceneBase::Find(scene)) {
        open->DestroyScene(1);
    }
}

}  // namespace screentest
