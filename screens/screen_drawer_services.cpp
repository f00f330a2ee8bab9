#include "screens/screen_drawer_services.h"

#include "app/functions/function_apps.h"
#include "app/functions/process_function_app.h"

namespace {

class CScreenDrawerServices final : public CDrawerServices {
public:
    CDrawerMenu* CreateDraggingMenu(CSceneBase* parent) override { return m_maker ? m_maker(parent) : nullptr; }
    void RunSceneMoveEffect(CProcessTarget* target, CSceneBase* scene, int left, int top, int right, int bottom,
                            float seconds) override {
        g_obProcessFunctionApp.RunSceneMoveEffect(target, scene, left, top, right, bottom, seconds);
    }

    DrawerMenuMaker m_maker = nullptr;
};

CScreenDrawerServices& Services() {
    static CScreenDrawerServices services;
    return services;
}

}  // namespace

CDrawerServices& ScreenDrawerServices() {
    return Services();
}

DrawerMenuMaker SetDrawerMenuMaker(DrawerMenuMaker maker) {
    const DrawerMenuMaker before = Services().m_maker;
    Services().m_maker = maker;
    return before;
}
