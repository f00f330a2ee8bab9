/*
 * Turns a scene id into a new scene: the id list decides whether the id is known, then a plain
 * container is built here or the maker registered for the id is called.
 */
#include "app/core/scene_classes.h"

#include <algorithm>
#include <iterator>

#include "ui/scenes/scene_base.h"

namespace {

constexpr int kFirstSceneID = 3001;
constexpr int kLastSceneID = 3191;

// The scene ids that have a class, in ascending order.
constexpr int kSceneClassIDs[] = {
    3001, 3002, 3003, 3004, 3005, 3007, 3009, 3010, 3017, 3020, 3022, 3023, 3024, 3028,
    3029, 3030, 3031, 3032, 3034, 3035, 3036, 3039, 3040, 3041, 3042, 3050, 3052, 3054,
    3055, 3059, 3061, 3063, 3064, 3066, 3067, 3068, 3069, 3070, 3072, 3076, 3077, 3078,
    3079, 3090, 3094, 3133, 3136, 3140, 3141, 3143, 3144, 3145, 3159, 3166, 3167, 3168,
    3169, 3170, 3181, 3182, 3183, 3184, 3185, 3186, 3187, 3188, 3189, 3190, 3191,
};

// One slot for each id of the range, indexed by id minus 3001: 3007 uses slot 6. Slots of unlisted
// ids stay null, as registration refuses them.
SceneMaker g_SceneMakers[kLastSceneID - kFirstSceneID + 1] = {};

bool HasClass(int id) {
    // The search needs the list kept ascending; a misplaced id could be reported as absent.
    return std::binary_search(std::begin(kSceneClassIDs), std::end(kSceneClassIDs), id);
}

bool IsContainer(int id) {
    return id >= 3166 && id <= 3168;
}

}  // namespace

int RegisterSceneClass(int id, SceneMaker maker) {
    if (!HasClass(id) || IsContainer(id)) {
        return 0;
    }
    g_SceneMakers[id - kFirstSceneID] = maker;
    return 1;
}

CSceneBase* MakeSceneOfClass(int id, CSceneBase* parent) {
    if (!HasClass(id)) {
        return nullptr;
    }
    if (IsContainer(id)) {
        return new CSceneBase(parent, id, 1);
    }
    SceneMaker maker = g_SceneMakers[id - kFirstSceneID];
    return maker ? maker(parent, id) : nullptr;
}
