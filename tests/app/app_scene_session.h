#pragma once
// What the tests of the scene factory and the foreground jobs share: a core data object over a
// scratch folder, a root scene (id 1), plain recording scenes registered for the ids a test names,
// and the process core on a fake clock. Everything is torn down at the end of each test.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "app/functions/function_apps.h"
#include "app/functions/process_function_app.h"
#include "app/core/scene_classes.h"
#include "app/functions/scene_function_app.h"
#include "app/core/wendax_core_data.h"
#include "tests/fixtures/process_harness.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "ui/scenes/scene_base.h"
#include "ui/scenes/scene_loop.h"

namespace app_scenes {

// What a scene saw: the values it was made with and the job changes it was told of.
struct SSceneRecord {
    std::vector<std::pair<void*, void*>> params;
    std::vector<std::pair<int, int>> jobChanges;  // (job left, new job)
};

// A scene that records into a record that outlives it (scenes are deleted by the scene loop).
class RecordingScene : public CSceneBase {
public:
    RecordingScene(CSceneBase* parent, int id, SSceneRecord* record)
        : CSceneBase(parent, id, 1), m_record(record) {}
    void InitParam(void* p1, void* p2) override { m_record->params.emplace_back(p1, p2); }
    int OnNotify(unsigned int msg, int a, int b) override {
        if (msg == 256) {
            m_record->jobChanges.emplace_back(a, b);
        }
        return 0;
    }
    int ClearsBack() const { return m_bClearBack; }
    int TakesInput() const { return m_bInputEnabled; }

private:
    SSceneRecord* m_record;
};

// A scene whose resources cannot be loaded, so that its device is never made.
class BrokenScene : public CSceneBase {
public:
    using CSceneBase::CSceneBase;
    int InitRes() override { return 0; }
};

// One record per scene id, shared by every scene of that id a test makes.
inline SSceneRecord& RecordOf(int id) {
    static SSceneRecord records[3192];
    return records[id];
}

inline CSceneBase* MakeRecording(CSceneBase* parent, int id) {
    return new RecordingScene(parent, id, &RecordOf(id));
}

inline CSceneBase* MakeBroken(CSceneBase* parent, int id) {
    return new BrokenScene(parent, id, 1);
}

class AppSceneSession : public ::testing::Test {
protected:
    void SetUp() override {
        RecordOf(SCENE_ROOT) = SSceneRecord{};
        g_pCoreData = new CWendaxCoreData(fixtures::WideText(m_scratch.File("").c_str()));
        m_root = new RecordingScene(nullptr, SCENE_ROOT, &RecordOf(SCENE_ROOT));
        m_root->CreateVirtualScene(nullptr, 0);
    }
    void TearDown() override {
        m_session.reset();
        CSceneBase::Exit();
        SceneLoop();
        for (int id : m_registered) {
            RegisterSceneClass(id, nullptr);
            RecordOf(id) = SSceneRecord{};
        }
        delete g_pCoreData;
        g_pCoreData = nullptr;
    }

    // Registers the recording scene class for the ids.
    void Register(std::initializer_list<int> ids, SceneMaker maker = MakeRecording) {
        for (int id : ids) {
            ASSERT_EQ(RegisterSceneClass(id, maker), 1) << id;
            RecordOf(id) = SSceneRecord{};
            m_registered.push_back(id);
        }
    }

    // One frame: the process core's pass, then the scene loop.
    void Frame() {
        m_session->Frame(125);
        SceneLoop();
    }

    static CSceneBase* Find(int id) { return CSceneBase::Find(id); }
    static RecordingScene* FindRecording(int id) { return dynamic_cast<RecordingScene*>(Find(id)); }

    fixtures::ScratchDir m_scratch;
    RecordingScene* m_root = nullptr;
    std::vector<int> m_registered;
    std::unique_ptr<fixtures::ProcessCoreSession> m_session =
        std::make_unique<fixtures::ProcessCoreSession>();
};

}  // namespace app_scenes
