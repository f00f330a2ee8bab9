/*
 * Connects the drawers to the screens' menu class and to the process function app through one
 * shared object that holds no state.
 */
#include "screens/screen_drawer_services.h"

#include "app/functions/function_apps.h"
#include "app/functions/process_function_app.h"
#include "screens/browse/ui_dragging_menu.h"

namespace {

class CScreenDrawerServices final : public CDrawerServices {
public:
    // The menu is made with new and handed to the caller; no pointer to it is kept here.
    CDrawerMenu* CreateDraggingMenu(CSceneBase* parent) override { return new CUIDraggingMenu(parent); }
    void RunSceneMoveEffect(CProcessTarget* target, CSceneBase* scene, int left, int top, int right, int bottom,
                            float seconds) override {
        g_obProcessFunctionApp.RunSceneMoveEffect(target, scene, left, top, right, bottom, seconds);
    }
};

}  // namespace

CDrawerServices& ScreenDrawerServices() {
    static CScreenDrawerServices services;
    return services;
}
