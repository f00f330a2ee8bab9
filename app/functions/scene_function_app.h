#pragma once
// CSceneFunctionApp: makes scenes by scene id, opens them under a parent (reusing one that is
// open), closes them, and makes a scene watch the foreground job so that it goes away once the
// job changes. It holds no state; the scene classes come from the scene class registry.
#include <cstdint>

class CSceneBase;

// Scene ids: 1 is the root screen scene, the parent of the top-level screens; the others are
// those the foreground jobs open.
enum _ESceneID : int {
    SCENE_ROOT = 1,
    SCENE_MAP_ATLAS = 3001,
    SCENE_MAP_PREVIEW = 3002,
    SCENE_NAVI_PREVIEW = 3003,
    SCENE_MAP_GPS = 3004,
    SCENE_NAVI_GPS = 3005,
    SCENE_MAP_INDICATE_AREA = 3007,
    SCENE_PLOT_CAR_NAVI_MAP = 3009,
    SCENE_PLOT_NAVI_TC = 3010,
    SCENE_PLOT_NAVI_NO_CLASS = 3011,  // opened by a navigation layout that has no scene class yet
    SCENE_STARTUP = 3017,
    SCENE_MAIN_MENU = 3020,
    SCENE_NAVI_TOOLBAR = 3022,
    SCENE_NAVI_ZOOM = 3023,
    SCENE_BROWSER_ZOOM = 3028,
    SCENE_BROWSER_MAP = 3029,
    SCENE_BROWSER_Q9_FIND = 3030,
    SCENE_BROWSER_Q9_FIND_ARRAY = 3031,
    SCENE_BROWSER_MY_POI = 3032,
    SCENE_BROWSER_ROUTE = 3034,
    SCENE_BROWSER_ROUTE_ITEM = 3035,
    SCENE_BROWSER_SUPERSEDE = 3036,
    SCENE_BROWSER_HOME = 3039,
    SCENE_BROWSER_OFFICE = 3040,
    SCENE_FIND_RESULT_POI = 3050,
    SCENE_FIND_RESULT_NEARBY_POI = 3052,
    SCENE_FIND_RESULT_ROAD = 3059,
    SCENE_IME_Q9_SELECT = 3061,
    SCENE_FIND_RESULT_CROSS_ROAD = 3063,
    SCENE_FIND_LIST_MY_POI = 3064,
    SCENE_FIND_LIST_MY_POI_SECOND = 3066,  // further lists of the same screen class
    SCENE_FIND_LIST_MY_POI_THIRD = 3067,
    SCENE_EDIT_MY_POI_DETAIL = 3068,
    SCENE_MY_POI_LIST_LAYER = 3069,
    SCENE_FIND_LIST_MY_POI_SORT = 3070,
    SCENE_FIND_AREA_CN = 3076,      // the province, city and town chooser
    SCENE_FIND_AREA_DF_CN = 3078,   // the district chooser
    SCENE_IME_QPIN_HAN_KB = 3133,   // the pinyin keyboard
    SCENE_IME_QPIN_HAN_SEL = 3136,  // its candidate row
    SCENE_ROUTE_RESULT_LIST = 3140,
    SCENE_ROUTE_PLANER_NODE = 3141,
    SCENE_ROUTE_PROCESS_DLG = 3143,
    SCENE_SETTING = 3144,
    SCENE_SETTING_SYSTEM_STATUS = 3145,
    SCENE_SETTING_NAVI_INFO_ABOUT = 3159,
    SCENE_NAVI_CONTAINER = 3166,
    SCENE_GROUP_FIND_KEYWORD = 3169,
    SCENE_TRAVEL_BOOK_MENU = 3186,
    SCENE_TRAVEL_BOOK_INFO = 3187,
    SCENE_TRAVEL_BOOK_AREA = 3188,
    SCENE_TRAVEL_BOOK_DISTANCE = 3189,
    SCENE_TRAVEL_BOOK_KEYWORD = 3190,
};

// What a watching scene undergoes once the job differs from the one it watches.
enum _ESceneInvalidMode : unsigned char {
    SCENE_INVALID_NONE = 0,
    SCENE_INVALID_DESTROY = 1,
    SCENE_INVALID_HIDE = 2,
    SCENE_INVALID_DEACTIVATE = 3,  // and any higher value
};

enum _tagECloseSceneMode : int {
    CLOSE_SCENE_HIDE = 1,
    CLOSE_SCENE_DESTROY = 2,
};

// One scene of a group opened together: under its parent, active, visible and in front.
struct _tagSSceneOpenAttribute {
    int sceneID;
    int parentID;
    int inputEnabled;
    int detect;  // non-zero: the scene watches the job
    unsigned char invalidMode;
};

// The job value that stands for the requested job in GroupOpenpScene.
constexpr uint32_t kRequestedJob = 0xFF000000u;

class CSceneFunctionApp {
public:
    virtual ~CSceneFunctionApp() = default;

    // A new scene of the id's class under the parent, or null (no class, or none registered). The
    // map scene does not clear its back buffer.
    virtual CSceneBase* NewSceneItem(_ESceneID id, CSceneBase* parent);
    // Gives the scene a virtual device under the parent; 1 when it was made.
    virtual int CreateSceneItem(CSceneBase* scene, CSceneBase* parent);
    // Hands both values to the scene's own InitParam; 0 for a null scene, else 1.
    virtual int InitParam(CSceneBase* scene, void* p1, void* p2);

    // The scene with the id, reused when it is open and not being destroyed, else made under the
    // parent (the scene parentId with useParent, else the root scene). With useParent a reused
    // scene moves under that parent. Then the flags are set, the scene is brought to the front
    // when asked and its own process target's instruction is cleared. Null without a parent or
    // when the scene cannot be made.
    CSceneBase* OpenScene(_ESceneID id, int useParent, _ESceneID parentId, int active, int visible,
                          int inputEnabled, int toFront);
    // The same with the two values handed to a new scene, active, visible, taking input, in front.
    CSceneBase* OpenParamScene(_ESceneID id, void* p1, void* p2, int useParent, _ESceneID parentId);
    // OpenScene, then with useParent the scene watches the job.
    CSceneBase* OpenDetectedScene(_ESceneID id, int useParent, _ESceneID parentId, int active, int visible,
                                  int inputEnabled, int toFront, uint32_t job, uint32_t mask,
                                  _ESceneInvalidMode mode);
    // OpenParamScene under parentId, then the scene watches the job (mask 0).
    CSceneBase* OpenDetectedParamScene(_ESceneID id, void* p1, void* p2, int, _ESceneID parentId,
                                       uint32_t job, _ESceneInvalidMode mode);
    // Starts a scene-detect process on the scene's process target, which then carries the core
    // data's job info. Returns 0.
    int EnableDetectedScene(CSceneBase* scene, uint32_t job, uint32_t mask, _ESceneInvalidMode mode);
    // Ends the scene's detect process (and anything else on its process target).
    void DisableDetectedScene(CSceneBase* scene);
    // Opens count scenes of the list (job kRequestedJob: the requested job); the first one
    // opened, or null for an empty list.
    CSceneBase* GroupOpenpScene(int count, _tagSSceneOpenAttribute* list, uint32_t job);
    // Hides (mode 1) or destroys (mode 2, deleted by the scene loop) an open scene; nothing for
    // any other mode or a scene not open.
    void CloseScene(_ESceneID id, _tagECloseSceneMode mode);
    CSceneBase* FindScene(_ESceneID id);
    // Switches clearing of the root scene's back buffer on or off.
    void SceneFillBackground(int enable);

private:
    struct SOpenRequest;
    CSceneBase* Open(const SOpenRequest& request);
};
