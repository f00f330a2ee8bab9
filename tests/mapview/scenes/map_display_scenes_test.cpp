// Every scene id of the map display is made by the scene factory once the classes are installed.
#include <gtest/gtest.h>

#include "app/core/scene_classes.h"
#include "mapview/scenes/map_display_scenes.h"
#include "tests/mapview/scenes/preview_scene_fixture.h"

namespace {

using MapDisplayScenesTest = mapview_test::PreviewSceneTest;

TEST_F(MapDisplayScenesTest, TheFactoryMakesEverySceneOfTheMapDisplay) {
    ASSERT_EQ(InstallMapDisplayScenes(), 1);
    for (int id : {3001, 3002, 3003, 3004, 3005, 3007, 3009, 3010, 3024}) {
        CSceneBase* scene = MakeSceneOfClass(id, m_root);
        ASSERT_NE(scene, nullptr) << id;
        EXPECT_EQ(scene->GetSceneID(), id);
        RegisterSceneClass(id, nullptr);
    }
}

}  // namespace
