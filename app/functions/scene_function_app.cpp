/*
 * Opens, finds and closes scenes by id, and can tie an open scene to a foreground job. The opening
 * methods end up in Open, which reuses a scene that is found or builds one, then applies its state
 * and clears its process target. The detected variants start a scene-detect process on that target
 * afterwards, so the order matters. Scenes are looked up through CSceneBase, and no list of them
 * is kept here.
 */
#include "app/functions/scene_function_app.h"

#include "app/functions/function_apps.h"
#include "app/functions/process_function_app.h"
#include "app/core/scene_classes.h"
#include "app/core/scene_detect_process.h"
#include "app/core/wendax_core_data.h"
#include "ui/scenes/scene_base.h"

namespace {

// The step of the scene-detect processes: after the job process (priority 3) has opened a job's
// scenes, before it sets up the next one.
constexpr _EGE_ProcessPriority kDetectPriority = static_cast<_EGE_ProcessPriority>(2);

}  // namespace

// One opening call packed for Open. The callers fill it by position, so reordering the fields
// silently changes what they pass.
struct CSceneFunctionApp::SOpenRequest {
    _ESceneID id;
    bool withParams;
    void* p1;
    void* p2;
    int useParent;
    _ESceneID parentId;
    int active;
    int visible;
    int inputEnabled;
    int toFront;
};

// The map atlas scene is made with its background clearing switched off; other ids keep the
// setting they were made with.
CSceneBase* CSceneFunctionApp::NewSceneItem(_ESceneID id, CSceneBase* parent) {
    CSceneBase* scene = MakeSceneOfClass(id, parent);
    if (scene && id == SCENE_MAP_ATLAS) {
        scene->EnableClearBack(0);
    }
    return scene;
}

int CSceneFunctionApp::CreateSceneItem(CSceneBase* scene, CSceneBase* parent) {
    return scene && scene->CreateVirtualScene(parent, 1) ? 1 : 0;
}

int CSceneFunctionApp::InitParam(CSceneBase* scene, void* p1, void* p2) {
    if (!scene) {
        return 0;
    }
    scene->InitParam(p1, p2);
    return 1;
}

// Returns null when the parent is not found or a new scene cannot be made. The root must exist
// even when useParent is 0, because it then stands in as the parent.
CSceneBase* CSceneFunctionApp::Open(const SOpenRequest& request) {
    CSceneBase* parent = CSceneBase::Find(request.useParent ? request.parentId : SCENE_ROOT);
    if (!parent) {
        return nullptr;
    }
    CSceneBase* scene = CSceneBase::Find(request.id);  // a scene being destroyed is not found
    if (!scene) {
        scene = NewSceneItem(request.id, parent);
        if (!scene) {
            return nullptr;
        }
        // Parameters go in before the scene is created, so creation can already use them. A scene
        // that was found skips this block, and its p1 and p2 are ignored.
        if (request.withParams) {
            InitParam(scene, request.p1, request.p2);
        }
        // The scene is still owned here when creation fails, so its resources are released and it
        // is deleted.
        if (!CreateSceneItem(scene, parent)) {
            scene->ReleaseRes();
            delete scene;
            return nullptr;
        }
    }
    // With useParent 0 a scene that already exists stays under its present parent.
    if (request.useParent && scene->GetParent() != parent) {
        scene->SetParent(parent);
    }
    scene->SetActive(request.active);
    scene->SetVisible(request.visible);
    scene->EnableInput(request.inputEnabled);
    if (request.toFront) {
        scene->MoveToEnd();
    }
    // Detection left from an earlier opening ends here, so a plain reopening also unties the scene
    // from its old job.
    scene->GetProcessTarget()->CleanInstruction();
    return scene;
}

CSceneBase* CSceneFunctionApp::OpenScene(_ESceneID id, int useParent, _ESceneID parentId, int active,
                                         int visible, int inputEnabled, int toFront) {
    return Open({id, false, nullptr, nullptr, useParent, parentId, active, visible, inputEnabled, toFront});
}

CSceneBase* CSceneFunctionApp::OpenParamScene(_ESceneID id, void* p1, void* p2, int useParent,
                                              _ESceneID parentId) {
    return Open({id, true, p1, p2, useParent, parentId, 1, 1, 1, 1});
}

CSceneBase* CSceneFunctionApp::OpenDetectedScene(_ESceneID id, int useParent, _ESceneID parentId, int active,
                                                 int visible, int inputEnabled, int toFront, uint32_t job,
                                                 uint32_t mask, _ESceneInvalidMode mode) {
    CSceneBase* scene = OpenScene(id, useParent, parentId, active, visible, inputEnabled, toFront);
    // With useParent 0 no detection starts, and job, mask and mode go unused.
    if (scene && useParent) {
        EnableDetectedScene(scene, job, mask, mode);
    }
    return scene;
}

CSceneBase* CSceneFunctionApp::OpenDetectedParamScene(_ESceneID id, void* p1, void* p2, int,
                                                      _ESceneID parentId, uint32_t job,
                                                      _ESceneInvalidMode mode) {
    CSceneBase* scene = OpenParamScene(id, p1, p2, 1, parentId);
    if (scene) {
        EnableDetectedScene(scene, job, 0, mode);
    }
    return scene;
}

int CSceneFunctionApp::EnableDetectedScene(CSceneBase* scene, uint32_t job, uint32_t mask,
                                           _ESceneInvalidMode mode) {
    if (!scene || !g_pCoreData) {
        return 0;
    }
    CProcessTarget* target = scene->GetProcessTarget();
    // The job record is put on the target before the process is listed there, so it is in place by
    // the process's first step.
    target->SetData(&g_pCoreData->m_ForegroundJobInfo, 0);
    CBaseProcess* process =
        g_obProcessFunctionApp.InsertStdTargetProcess(target, APP_PROCESS_SCENE_DETECT, kDetectPriority);
    if (process) {
        // The cast holds because CreateProcessItem makes a CSceneDetectProcess for this id.
        static_cast<CSceneDetectProcess*>(process)->SetDetectScene(scene, job, mask, mode);
    }
    return 0;
}

void CSceneFunctionApp::DisableDetectedScene(CSceneBase* scene) {
    if (scene) {
        scene->GetProcessTarget()->CleanInstruction();
    }
}

CSceneBase* CSceneFunctionApp::GroupOpenpScene(int count, _tagSSceneOpenAttribute* list, uint32_t job) {
    if (!list || count <= 0) {
        return nullptr;
    }
    // Resolved once before the loop, so all detected entries of the group follow the same job;
    // without core data that job is 0.
    if (job == kRequestedJob) {
        job = g_pCoreData ? g_pCoreData->m_ForegroundJobInfo.m_nRequestedJob : 0;
    }
    CSceneBase* first = nullptr;
    for (int i = 0; i < count; ++i) {
        const _tagSSceneOpenAttribute& entry = list[i];
        const auto id = static_cast<_ESceneID>(entry.sceneID);
        const auto parentId = static_cast<_ESceneID>(entry.parentID);
        CSceneBase* scene = entry.detect
                                ? OpenDetectedScene(id, 1, parentId, 1, 1, entry.inputEnabled, 1, job, 0,
                                                    static_cast<_ESceneInvalidMode>(entry.invalidMode))
                                : OpenScene(id, 1, parentId, 1, 1, entry.inputEnabled, 1);
        // Entries that fail to open are passed over: if list[0] gives null and list[1] opens, the
        // scene of list[1] is returned.
        if (!first) {
            first = scene;
        }
    }
    return first;
}

// An id that is not found, or a mode other than hide and destroy, changes nothing.
void CSceneFunctionApp::CloseScene(_ESceneID id, _tagECloseSceneMode mode) {
    CSceneBase* scene = CSceneBase::Find(id);
    if (!scene) {
        return;
    }
    if (mode == CLOSE_SCENE_HIDE) {
        scene->SetVisible(0);
    } else if (mode == CLOSE_SCENE_DESTROY) {
        scene->DestroyScene(0);
    }
}

CSceneBase* CSceneFunctionApp::FindScene(_ESceneID id) {
    return CSceneBase::Find(id);
}

void CSceneFunctionApp::SceneFillBackground(int enable) {
    if (CSceneBase* root = CSceneBase::Find(SCENE_ROOT)) {
        root->EnableClearBack(enable);
    }
}
