#include "mapview/scenes/map_display_scenes.h"

#include "mapview/scenes/map_atlas_scene_classes.h"
#include "mapview/scenes/map_preview_scene_classes.h"
#include "mapview/scenes/navi_scenes.h"
#include "mapview/scenes/plot_car_navi_map_scene.h"

int InstallMapDisplayScenes() {
    const int map = RegisterMapAtlasScenes();
    const int previews = RegisterMapPreviewScenes();
    const int navigation = RegisterVehicleAndNaviScenes();
    const int panel = RegisterNaviPanelScenes();
    return map && previews && navigation && panel ? 1 : 0;
}

namespace {

// The library registers the classes as it is loaded, before the host opens any scene.
[[maybe_unused]] const bool g_installedAtLoad = (InstallMapDisplayScenes(), true);

}  // namespace
