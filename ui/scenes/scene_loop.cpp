/*
 * Drives one frame over the top-level scenes, leaving everything below them to each scene's own
 * walk.
 */
#include "ui/scenes/scene_loop.h"

#include "ui/scenes/scene_base.h"

void SceneLoop() {
    for (auto* node = CSceneBase::m_ScenePtrList.GetHead(); node;) {
        CSceneBase* scene = node->object;
        // Step on first: deleting the scene takes its node out of the list.
        node = node->next;
        if (scene->IsDestroyed()) {
            CSceneBase::DeleteDestroyed(scene);
        } else if (scene->IsVisible() && scene->IsCreated()) {
            scene->UpdateRenderEnvironment();
        }
    }
}
