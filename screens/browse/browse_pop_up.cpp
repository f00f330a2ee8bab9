/*
 * Switches the map scenes around a pop-up. ImprovePerformanceAsPopupDlg covers both opening and
 * ending through one flag, while ResumeBrowseRendering restores rendering only and does not show
 * hidden scenes again.
 */
#include "screens/browse/browse_pop_up.h"

#include <initializer_list>

#include "app/functions/scene_function_app.h"
#include "ui/scenes/scene_base.h"

void ImprovePerformanceAsPopupDlg(CSceneBase* view, int popup) {
    const int show = popup == 0 ? 1 : 0;
    // A map that is not visible keeps its render state in both directions.
    if (CSceneBase* map = CSceneBase::Find(SCENE_MAP_ATLAS); map && map->IsVisible()) {
        map->EnableRender(show, 0);
    }
    for (const _ESceneID id : {SCENE_MAP_PREVIEW, SCENE_BROWSER_ZOOM, SCENE_MAP_GPS}) {
        if (CSceneBase* scene = CSceneBase::Find(id)) {
            scene->SetVisible(show);
        }
    }
    if (view) {
        view->EnableRender(show, 0);
    }
}

void ResumeBrowseRendering(CSceneBase& screen) {
    if (CSceneBase* map = CSceneBase::Find(SCENE_MAP_ATLAS); map && map->IsVisible()) {
        map->EnableRender(1, 0);
    }
    screen.EnableRender(1, 0);
}
