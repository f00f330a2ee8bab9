// The setups of the foreground-job families: which scenes each job opens.
#include <cstdint>

#include "app/core/foreground_job_process.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/functions/navi_function_app.h"
#include "app/core/job_screen_calls.h"
#include "app/functions/process_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/core/wendax_core_data.h"
#include "ui/scenes/scene_base.h"

namespace {

// Style profiles of the zoom control: the menus (and the browse map, which takes it through its
// saved view), the navigation map, the 3-D navigation view.
constexpr unsigned char kProfileMenu = 0;
constexpr unsigned char kProfileMap = 1;
constexpr unsigned char kProfile3DNavi = 2;

constexpr int kRouteResultEntries = 255;

// A small number handed to a screen where it expects a pointer-sized value.
void* Value(intptr_t value) {
    return reinterpret_cast<void*>(value);
}

void UseZoomProfile(unsigned char profile) {
    if (g_pCoreData) {
        g_pCoreData->m_ZoomCtrl.SetProfile(g_pCoreData->m_MapProfile.GetProfile(profile));
    }
}

// A scene of the job, active, visible and in front, destroyed once another job is requested.
CSceneBase* OpenJobScene(uint32_t job, _ESceneID id, _ESceneID parent = SCENE_ROOT, int inputEnabled = 1) {
    return g_obSceneFunctionApp.OpenDetectedScene(id, 1, parent, 1, 1, inputEnabled, 1, job, 0,
                                                  SCENE_INVALID_DESTROY);
}

// The same for a scene that takes two values when it is made.
CSceneBase* OpenJobParamScene(uint32_t job, _ESceneID id, void* p1, void* p2, _ESceneID parent = SCENE_ROOT) {
    return g_obSceneFunctionApp.OpenDetectedParamScene(id, p1, p2, 1, parent, job, SCENE_INVALID_DESTROY);
}

// A panel inside a job's container: it goes with the container and takes no input.
void OpenPanel(_ESceneID id, _ESceneID parent) {
    g_obSceneFunctionApp.OpenScene(id, 1, parent, 1, 1, 0, 1);
}

// The configuration's map layout (road names, points of interest, 3-D buildings) for the map
// fetch and the map scene, then a new fetch.
void ApplyMapLayout(ESetMapLayoutMode mode, int hidePOI) {
    g_obMapFunctionApp.SetMapLayout(mode, hidePOI);
    g_obProcessFunctionApp.UpdateFuntion(APP_PROCESS_MAP_FETCH);
}

}  // namespace

// --- Navigation and browsing: the map jobs ---------------------------------------------------------

CSceneBase* CForegroundJobProcess::OpenMap(uint32_t job) {
    CSceneBase* map = OpenJobScene(job, SCENE_MAP_ATLAS);
    if (map) {
        GetJobScreenCalls().UpdateMapBitmaps(map);
    }
    return map;
}

void CForegroundJobProcess::OpenNaviSet(uint32_t job) {
    if (!OpenMap(job)) {
        return;
    }
    OpenJobScene(job, SCENE_NAVI_PREVIEW, SCENE_MAP_ATLAS);
    if (OpenJobScene(job, SCENE_NAVI_CONTAINER, SCENE_MAP_ATLAS, 0)) {
        OpenPanel(SCENE_NAVI_GPS, SCENE_NAVI_CONTAINER);
        OpenPanel(SCENE_MAP_INDICATE_AREA, SCENE_NAVI_CONTAINER);
        OpenPanel(SCENE_PLOT_CAR_NAVI_MAP, SCENE_NAVI_CONTAINER);
    }
    OpenJobScene(job, SCENE_NAVI_ZOOM, SCENE_PLOT_CAR_NAVI_MAP);
    OpenJobScene(job, SCENE_NAVI_TOOLBAR, SCENE_NAVI_ZOOM);
}

int CForegroundJobProcess::SwitchJobToNavi(uint32_t job) {
    UseZoomProfile(kProfileMap);
    const int done = SetupNavi(job);
    if (done) {
        // The map opens on the saved navigation view, and guidance follows the car.
        g_obDataFunctionApp.MapAltas_NaviInitial();
        ApplyMapLayout(SET_MAP_LAYOUT_NAVI, 0);
        g_obNaviFunctionApp.GoNavi();
    }
    return done;
}

int CForegroundJobProcess::SetupNavi(uint32_t job) {
    switch (JobSub(job)) {
        case 2:
            UseZoomProfile(kProfile3DNavi);
            OpenNaviSet(job);
            break;
        case 1:
            OpenNaviSet(job);
            break;
        case 3:
            if (OpenJobScene(job, SCENE_PLOT_NAVI_TC)) {
                OpenJobScene(job, SCENE_NAVI_TOOLBAR, SCENE_PLOT_NAVI_TC);
            }
            break;
        case 4:
            // No scene class serves this layout yet, so nothing opens.
            if (OpenJobScene(job, SCENE_PLOT_NAVI_NO_CLASS)) {
                OpenJobScene(job, SCENE_NAVI_TOOLBAR, SCENE_PLOT_NAVI_NO_CLASS);
            }
            break;
        default:
            break;
    }
    return 1;
}

int CForegroundJobProcess::SwitchJobToBrowser(uint32_t job) {
    m_bBrowseLayout = 0;
    // The browse map: its own style profile, on the saved browse centre.
    g_obDataFunctionApp.MapAltas_ViewInitial();
    if (!OpenMap(job)) {
        return 0;
    }
    OpenJobScene(job, SCENE_MAP_GPS, SCENE_MAP_ATLAS);
    OpenJobScene(job, SCENE_MAP_PREVIEW, SCENE_MAP_ATLAS);
    OpenJobScene(job, SCENE_BROWSER_ZOOM, SCENE_MAP_ATLAS);
    const int done = SetupBrowser(job);
    if (done) {
        ApplyMapLayout(SET_MAP_LAYOUT_BROWSE, m_bBrowseLayout);
    }
    return done;
}

int CForegroundJobProcess::SetupBrowser(uint32_t job) {
    void* param = JobParam();
    switch (JobSub(job)) {
        case 1:
            OpenJobParamScene(job, SCENE_BROWSER_MAP, param, nullptr, SCENE_MAP_ATLAS);
            break;
        case 2:
            OpenJobParamScene(job, SCENE_BROWSER_Q9_FIND, Value(0), nullptr, SCENE_MAP_ATLAS);
            break;
        case 3:
            OpenJobParamScene(job, SCENE_BROWSER_Q9_FIND_ARRAY, param, nullptr, SCENE_MAP_ATLAS);
            m_bBrowseLayout = 1;
            break;
        case 4:
            if (CSceneBase* browser = OpenJobScene(job, SCENE_BROWSER_MY_POI, SCENE_MAP_ATLAS)) {
                GetJobScreenCalls().InitBrowserMyPOI(browser, param);
            }
            break;
        case 6:
            OpenJobScene(job, SCENE_BROWSER_ROUTE, SCENE_MAP_ATLAS);
            m_bBrowseLayout = 1;
            break;
        case 7:
            OpenJobScene(job, SCENE_BROWSER_ROUTE_ITEM, SCENE_MAP_ATLAS);
            m_bBrowseLayout = 1;
            break;
        case 8:
            OpenJobScene(job, SCENE_BROWSER_SUPERSEDE, SCENE_MAP_ATLAS);
            m_bBrowseLayout = 1;
            break;
        case 9:
            OpenJobParamScene(job, SCENE_BROWSER_HOME, Value(100), nullptr);
            break;
        case 10:
            OpenJobParamScene(job, SCENE_BROWSER_OFFICE, Value(101), nullptr);
            break;
        case 11:
            OpenJobParamScene(job, SCENE_BROWSER_Q9_FIND, Value(1), nullptr, SCENE_MAP_ATLAS);
            break;
        default:
            // Subs 5 and 12 name screens that have no scene class: nothing opens.
            break;
    }
    return 1;
}

// --- Menus and settings ----------------------------------------------------------------------------

int CForegroundJobProcess::SwitchJobToMain(uint32_t job) {
    UseZoomProfile(kProfileMenu);
    return SetupMain(job);
}

int CForegroundJobProcess::SetupMain(uint32_t job) {
    CSceneBase* menu = OpenJobScene(job, SCENE_MAIN_MENU);
    if (!menu) {
        return 0;
    }
    GetJobScreenCalls().InitMainMenuDialog(menu, JobParam());
    return 1;
}

int CForegroundJobProcess::SwitchJobToSetting(uint32_t job) {
    return SetupSetting(job);
}

int CForegroundJobProcess::SetupSetting(uint32_t job) {
    switch (JobSub(job)) {
        case 0:
            if (CSceneBase* setting = OpenJobScene(job, SCENE_SETTING)) {
                GetJobScreenCalls().GoToSettingPos(setting, JobParam());
            }
            break;
        case 1:
            OpenJobScene(job, SCENE_SETTING_SYSTEM_STATUS);
            break;
        case 10:
            OpenJobScene(job, SCENE_SETTING_NAVI_INFO_ABOUT);
            break;
        default:
            break;
    }
    return 1;
}

int CForegroundJobProcess::SwitchJobToSystem(uint32_t job) {
    return SetupSystem(job);
}

int CForegroundJobProcess::SetupSystem(uint32_t) {
    return 1;
}

int CForegroundJobProcess::SwitchJobToTarget(uint32_t job) {
    return SetupTarget(job);
}

int CForegroundJobProcess::SetupTarget(uint32_t) {
    return 1;
}

int CForegroundJobProcess::SwitchJobToHelp(uint32_t job) {
    return SetupHelp(job);
}

int CForegroundJobProcess::SetupHelp(uint32_t) {
    return 1;
}

int CForegroundJobProcess::SwitchJobToClaim(uint32_t job) {
    return SetupClaim(job);
}

int CForegroundJobProcess::SetupClaim(uint32_t job) {
    if (JobSub(job) == 1) {
        OpenJobScene(job, SCENE_STARTUP);
    }
    return 1;
}

// The text input runs in the host's own input box: the job never sets up and stays pending
// until another job is requested.
int CForegroundJobProcess::SwitchJobToIME(uint32_t job) {
    return SetupIME(job);
}

int CForegroundJobProcess::SetupIME(uint32_t) {
    return 0;
}

// --- Travel book -----------------------------------------------------------------------------------

int CForegroundJobProcess::SwitchJobToTravelBookMenu(uint32_t job) {
    void* param = JobParam();
    CJobScreenCalls& screens = GetJobScreenCalls();
    switch (JobSub(job)) {
        case 0x00:
            OpenJobScene(job, SCENE_TRAVEL_BOOK_MENU);
            break;
        case 0x10:
            if (CSceneBase* screen = OpenJobParamScene(job, SCENE_TRAVEL_BOOK_AREA, param, nullptr)) {
                screens.InitTravelBookAreaFind(screen, param);
            }
            break;
        case 0x20:
            if (CSceneBase* screen = OpenJobParamScene(job, SCENE_TRAVEL_BOOK_DISTANCE, param, nullptr)) {
                screens.InitTravelBookDistanceFind(screen, param);
                if (g_pCoreData) {
                    screens.SetTravelBookReferencePoint(screen, g_pCoreData->m_SystemConfig.GetGisPoint());
                }
            }
            break;
        case 0x30:
            if (CSceneBase* screen = OpenJobParamScene(job, SCENE_TRAVEL_BOOK_KEYWORD, param, nullptr)) {
                screens.InitTravelBookKeywordFind(screen, param);
            }
            break;
        case 0x40:
            OpenJobScene(job, SCENE_TRAVEL_BOOK_INFO);
            break;
        default:
            break;
    }
    return 1;
}

// --- Find ------------------------------------------------------------------------------------------

namespace {

// The keyword searches of find subs 1 to 3: the value the keyword group and the result list get
// (it names the kind of search) and the one the input-method chooser gets.
struct SKeywordFind {
    intptr_t searchKind;
    intptr_t imeKind;
    bool hasRoadResult;
};
constexpr SKeywordFind kKeywordFinds[] = {
    {256, 3, false},
    {257, 0, true},
    {259, 2, true},
};

// The result lists of find subs 32 to 36: scene and first value (-1: the job parameter).
struct SResultFind {
    _ESceneID scene;
    intptr_t value;
};
constexpr SResultFind kResultFinds[] = {
    {SCENE_FIND_RESULT_CROSS_ROAD, -1}, {SCENE_FIND_RESULT_ROAD, -1},      {SCENE_FIND_RESULT_POI, -1},
    {SCENE_FIND_RESULT_NEARBY_POI, 0},  {SCENE_FIND_RESULT_NEARBY_POI, 1},
};

void OpenKeywordFind(uint32_t job, const SKeywordFind& find, void* param) {
    switch (JobMinor(job)) {
        case 0:
            if (CSceneBase* group =
                    OpenJobParamScene(job, SCENE_GROUP_FIND_KEYWORD, Value(find.searchKind), nullptr)) {
                GetJobScreenCalls().InitKeywordScenePos(group);
            }
            break;
        case 1:
            OpenJobParamScene(job, SCENE_IME_Q9_SELECT, Value(find.imeKind), param);
            break;
        case 2:
            if (find.hasRoadResult) {
                OpenJobParamScene(job, SCENE_FIND_RESULT_ROAD, Value(find.searchKind), nullptr);
            }
            break;
        default:
            break;
    }
}

}  // namespace

int CForegroundJobProcess::SwitchJobToFind(uint32_t job) {
    return SetupFind(job);
}

int CForegroundJobProcess::SetupFind(uint32_t job) {
    void* param = JobParam();
    const uint32_t sub = JobSub(job);
    switch (sub) {
        case 1:
        case 2:
        case 3:
            OpenKeywordFind(job, kKeywordFinds[sub - 1], param);
            break;
        case 5:
            if (CSceneBase* editor = OpenJobParamScene(job, SCENE_EDIT_MY_POI_DETAIL, Value(0), nullptr)) {
                GetJobScreenCalls().InitEditMyPOIDetail(editor, param);
            }
            break;
        case 6:
            OpenJobParamScene(job, SCENE_FIND_LIST_MY_POI, Value(0), nullptr);
            break;
        case 8:
            OpenJobParamScene(job, SCENE_MY_POI_LIST_LAYER, Value(0), nullptr);
            break;
        case 9:
            OpenJobScene(job, SCENE_FIND_LIST_MY_POI_SORT);
            break;
        case 10:
            OpenJobScene(job, SCENE_FIND_LIST_MY_POI_SECOND);
            break;
        case 11:
            OpenJobScene(job, SCENE_FIND_LIST_MY_POI_THIRD);
            break;
        case 32:
        case 33:
        case 34:
        case 35:
        case 36: {
            const SResultFind& find = kResultFinds[sub - 32];
            OpenJobParamScene(job, find.scene, find.value < 0 ? param : Value(find.value), nullptr);
            break;
        }
        default:
            // Sub 7 names a screen without a scene class; other subs open nothing.
            break;
    }
    return 1;
}

// --- Route planning --------------------------------------------------------------------------------

int CForegroundJobProcess::SwitchJobToRoutePlan(uint32_t job) {
    return SetupRoutePlan(job);
}

int CForegroundJobProcess::SetupRoutePlan(uint32_t job) {
    CJobScreenCalls& screens = GetJobScreenCalls();
    switch (JobSub(job)) {
        case 1:
            if (CSceneBase* planner = OpenJobScene(job, SCENE_ROUTE_PLANER_NODE)) {
                screens.InitRoutePlanerNode(planner);
            }
            break;
        case 2:
            if (CSceneBase* list = OpenJobScene(job, SCENE_ROUTE_RESULT_LIST)) {
                screens.InitRouteResultList(list, kRouteResultEntries);
            }
            break;
        case 3:
            if (CSceneBase* progress = OpenJobScene(job, SCENE_ROUTE_PROCESS_DLG)) {
                progress->EnableClearBack(0);
            }
            break;
        default:
            break;
    }
    return 1;
}
