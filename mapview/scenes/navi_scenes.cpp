/*
 * Pairs scene ids with maker functions, so that the scene factory can build the vehicle and
 * navigation scenes by number. The makers share one signature, which lets a single table feed the
 * registration loop.
 */
#include "mapview/scenes/navi_scenes.h"

#include "app/core/scene_classes.h"
#include "app/functions/scene_function_app.h"
#include "mapview/scenes/map_gps_scene.h"
#include "mapview/scenes/map_gps_scene_navi.h"
#include "mapview/scenes/navi_scenes_background.h"
#include "mapview/scenes/navi_scenes_indicate_area.h"
#include "mapview/scenes/navi_scenes_plot_tc.h"

CSceneBase* MakeMapGPSScene(CSceneBase* parent, int id) {
    return new CMapGPSScene(parent, id, 1);
}

CSceneBase* MakeNaviGPSScene(CSceneBase* parent, int id) {
    return new CNaviGPSScene(parent, id, 1);
}

CSceneBase* MakeMapIndicateAreaScene(CSceneBase* parent, int id) {
    return new CMapIndicateAreaScene(parent, id, 1);
}

CSceneBase* MakePlotNaviTCScene(CSceneBase* parent, int id) {
    return new CPlotNaviTCScene(parent, id, 1);
}

CSceneBase* MakeUINaviBackground(CSceneBase* parent, int id) {
    return new CUINaviBackground(parent, id, 1);
}

int RegisterVehicleAndNaviScenes() {
    struct SSceneClass {
        int id;
        SceneMaker maker;
    };
    // A further scene needs its maker and a row here; the loop takes every row.
    const SSceneClass classes[] = {
        {SCENE_MAP_GPS, MakeMapGPSScene},
        {SCENE_NAVI_GPS, MakeNaviGPSScene},
        {SCENE_MAP_INDICATE_AREA, MakeMapIndicateAreaScene},
        {SCENE_PLOT_NAVI_TC, MakePlotNaviTCScene},
        {CUINaviBackground::kSceneID, MakeUINaviBackground},
    };
    int all = 1;
    for (const SSceneClass& c : classes) {
        // A refusal does not end the loop, so the later ids are still registered. Only the lowest
        // bit of each answer counts: 1 keeps the result at 1, while 0 or 2 would make it 0.
        all &= RegisterSceneClass(c.id, c.maker);
    }
    return all;
}
