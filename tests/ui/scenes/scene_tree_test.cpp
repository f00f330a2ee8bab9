#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/tools/mouse_tool.h"
#include "ui/scenes/scene_base.h"
#include "ui/scenes/scene_loop.h"

namespace {

std::vector<std::string> g_log;

// A scene that logs every render step as "<name>.<step>" and can fail one step.
class LogScene : public CSceneBase {
public:
    LogScene(CSceneBase* parent, const char* name, int link = 1, bool create = true)
        : CSceneBase(parent, 0, link), m_name(name) {
        if (create) {
            CreateVirtualScene(parent, 0);
        }
        SetWidth(100);
        SetHeight(100);
    }
    ~LogScene() override { g_log.push_back(m_name + ".delete"); }

    int InitRes() override { return Log("init"), CSceneBase::InitRes(); }
    void ReleaseRes() override {
        Log("release");
        CSceneBase::ReleaseRes();
    }
    int BeginRender() override { return Step("begin"); }
    int RenderBackground() override { return Step("background"); }
    int Render() override { return Step("render"); }
    int EndRender() override { return Step("end"); }
    int Present() override { return Step("present"); }

    std::string m_failStep;

private:
    void Log(const char* step) { g_log.push_back(m_name + "." + step); }
    int Step(const char* step) {
        Log(step);
        return m_failStep == step ? 1 : 0;
    }
    std::string m_name;
};

class SceneTree : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    void TearDown() override {
        CSceneBase::Exit();
        SceneLoop();
        EXPECT_EQ(CSceneBase::m_ScenePtrList.GetHead(), nullptr);
    }
};

std::vector<CSceneBase*> Order(CObjectPtrList<CSceneBase>& list) {
    std::vector<CSceneBase*> out;
    for (auto* node = list.GetHead(); node; node = node->next) {
        out.push_back(node->object);
    }
    return out;
}

using Log = std::vector<std::string>;

TEST_F(SceneTree, FrameWalkOrder) {
    auto* root = new LogScene(nullptr, "r");
    new LogScene(root, "a");
    auto* b = new LogScene(root, "b");
    b->SetPresentFirst(1);
    SceneLoop();
    EXPECT_EQ(g_log, (Log{"r.init", "r.begin", "r.background", "r.render", "a.init", "a.begin",
                          "a.background", "a.render", "a.end", "a.present", "b.init", "b.begin",
                          "b.background", "b.render", "b.present", "b.end", "r.end", "r.present"}));
    g_log.clear();
    SceneLoop();  // resources stay ready: no second InitRes
    EXPECT_EQ(g_log.front(), "r.begin");
}

TEST_F(SceneTree, InvisibleSubtreeAndRenderSwitch) {
    auto* root = new LogScene(nullptr, "r");
    auto* hidden = new LogScene(root, "h");
    new LogScene(hidden, "hc");
    hidden->SetVisible(0);
    root->EnableRender(0, 0);  // switching off keeps resources, skips the four steps
    SceneLoop();
    EXPECT_EQ(g_log, (Log{"r.init", "r.present"}));
}

TEST_F(SceneTree, TopLevelScenesRunOnlyWhenVisibleWithACreatedDevice) {
    new LogScene(nullptr, "uncreated", 1, false);
    (new LogScene(nullptr, "hidden"))->SetVisible(0);
    new LogScene(nullptr, "shown");
    SceneLoop();
    EXPECT_EQ(g_log, (Log{"shown.init", "shown.begin", "shown.background", "shown.render", "shown.end",
                          "shown.present"}));
}

TEST_F(SceneTree, FailuresStopTheRestOfAFrame) {
    struct Case {
        const char* failingStep;
        int presentFirst;
        int expected;
        Log log;
    } cases[] = {
        {"render", 0, SCENE_E_FAIL, {"r.begin", "r.background", "r.render"}},
        // A child's failure skips its later siblings; the final present's result replaces it.
        {"end",
         0,
         0,
         {"r.begin", "r.background", "r.render", "c.begin", "c.background", "c.render", "c.end", "r.end",
          "r.present"}},
        {"end",
         1,
         SCENE_E_FAIL,
         {"r.begin", "r.background", "r.render", "r.present", "c.begin", "c.background", "c.render", "c.end",
          "r.end"}},
    };
    for (const Case& c : cases) {
        LogScene root(nullptr, "r", 0);
        root.InitRes();
        root.SetPresentFirst(c.presentFirst);
        auto* child = new LogScene(&root, "c");
        auto* later = new LogScene(&root, "l");
        child->InitRes();
        later->InitRes();
        (c.log.size() == 3 ? root.m_failStep : child->m_failStep) = c.failingStep;
        g_log.clear();
        EXPECT_EQ(root.UpdateRenderEnvironment(), c.expected) << c.failingStep;
        EXPECT_EQ(g_log, c.log) << c.failingStep << " present first " << c.presentFirst;
        g_log.clear();
    }
}

TEST_F(SceneTree, DestroyedScenesAreDeletedByTheNextWalkAfterReleasingResources) {
    auto* root = new LogScene(nullptr, "r");
    auto* child = new LogScene(root, "c");
    new LogScene(root, "later");
    SceneLoop();
    child->DestroyScene(0);
    EXPECT_TRUE(root->GetChildren().Find(child));
    EXPECT_EQ(CSceneBase::Find(0), root);
    g_log.clear();
    SceneLoop();
    EXPECT_EQ(root->GetChildren().Find(child), nullptr);
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "c.release"), g_log.end());
    EXPECT_LT(std::find(g_log.begin(), g_log.end(), "c.release"),
              std::find(g_log.begin(), g_log.end(), "c.delete"));

    // A top-level scene releases its resources before it is deleted, as children do.
    root->DestroyScene(0);
    g_log.clear();
    SceneLoop();
    EXPECT_EQ(g_log, (Log{"r.release", "r.delete", "later.release", "later.delete"}));
}

TEST_F(SceneTree, FindSkipsDestroyedSubtrees) {
    CSceneBase root(nullptr, 3001, 1);
    auto* panel = new CSceneBase(&root, 3002, 1);
    new CSceneBase(panel, 3003, 1);
    EXPECT_EQ(CSceneBase::Find(3003)->GetParent(), panel);
    EXPECT_EQ(CSceneBase::Find(3003)->GetDepth(), 2);
    panel->DestroyScene(0);
    EXPECT_EQ(CSceneBase::Find(3002), nullptr);
    EXPECT_EQ(CSceneBase::Find(3003), nullptr);
}

TEST_F(SceneTree, UnlinkedScenesJoinOnlyThroughConnect) {
    CSceneBase root(nullptr, 1, 1);
    CSceneBase loose(&root, 2, 0);
    EXPECT_FALSE(loose.IsConnected());
    loose.ConnectRenderChain();
    EXPECT_EQ(Order(root.GetChildren()), (std::vector<CSceneBase*>{&loose}));
    loose.ConnectRenderChain();
    EXPECT_EQ(Order(root.GetChildren()), (std::vector<CSceneBase*>{&loose}));
    loose.Remove();
}

TEST_F(SceneTree, TopmostScenesStayAtTheEnd) {
    CSceneBase root(nullptr, 1, 1);
    CSceneBase a(&root, 2, 1), b(&root, 3, 1), t(&root, 4, 1), u(&root, 5, 1);
    t.SetTopMost(1);
    u.SetTopMost(1);
    auto order = [&] { return Order(root.GetChildren()); };
    using V = std::vector<CSceneBase*>;
    EXPECT_EQ(order(), (V{&a, &b, &t, &u}));
    a.MoveToEnd();  // stays below every topmost sibling
    EXPECT_EQ(order(), (V{&b, &a, &t, &u}));
    t.SetTopMost(1);  // topmost again: to the very end
    EXPECT_EQ(order(), (V{&b, &a, &u, &t}));
    t.MoveToHead();  // the start of the topmost run
    EXPECT_EQ(order(), (V{&b, &a, &t, &u}));
    a.MoveToHead();
    EXPECT_EQ(order(), (V{&a, &b, &t, &u}));
    EXPECT_EQ(b.MoveBefore(&a), 1);
    EXPECT_EQ(order(), (V{&b, &a, &t, &u}));
    EXPECT_EQ(u.MoveBefore(&t), 1);
    EXPECT_EQ(order(), (V{&b, &a, &u, &t}));
    EXPECT_EQ(b.MoveAfter(&t), 1);  // a normal scene cannot pass into the topmost run
    EXPECT_EQ(order(), (V{&a, &b, &u, &t}));
    // A topmost scene moved next to a normal one stays drawn and hittable, at the end.
    EXPECT_EQ(u.MoveBefore(&a), 0);
    EXPECT_EQ(order(), (V{&a, &b, &t, &u}));
    EXPECT_EQ(t.MoveAfter(&b), 0);
    EXPECT_EQ(order(), (V{&a, &b, &u, &t}));
    EXPECT_EQ(a.MoveBefore(&a), 0);
    EXPECT_EQ(a.MoveBefore(&root), 0);
    t.SetTopMost(0);
    EXPECT_EQ(order(), (V{&a, &b, &t, &u}));
}

class PlacedScene : public CSceneBase {
public:
    PlacedScene(CSceneBase* parent, int id, int x, int y, int w, int h) : CSceneBase(parent, id, 1) {
        SetPoint(x, y);
        SetWidth(w);
        SetHeight(h);
    }
};

TEST_F(SceneTree, TopSceneSearch) {
    PlacedScene root(nullptr, 1, 0, 0, 800, 480);
    PlacedScene left(&root, 2, 0, 0, 400, 480);
    PlacedScene inner(&left, 3, 10, 10, 50, 50);
    PlacedScene over(&root, 4, 300, 0, 200, 100);
    struct Case {
        int x, y;
        CSceneBase* expected;
    } cases[] = {{20, 20, &inner},
                 {350, 50, &over},
                 {350, 200, &left},
                 {600, 300, &root},
                 {500, 50, &root} /* right edge is outside */,
                 {900, 10, nullptr}};
    for (const Case& c : cases) {
        EXPECT_EQ(CSceneBase::GetTopScene(c.x, c.y), c.expected) << c.x << "," << c.y;
    }
    EXPECT_EQ(CSceneBase::FindTopInXY(&root.GetChildren(), 20, 20, &inner), &left);
    over.SetActive(0);
    EXPECT_EQ(CSceneBase::GetTopScene(350, 50), &left);
    over.SetActive(1);

    // A modal scene takes the pointer outside its area; the scenes listed before it are never hit.
    PlacedScene dialog(&root, 5, 600, 300, 100, 100);
    dialog.SetModal(1);
    EXPECT_EQ(CSceneBase::GetTopScene(20, 20), &dialog);
    EXPECT_EQ(CSceneBase::GetTopScene(650, 350), &dialog);
    // A topmost scene above the dialog is still hit where it lies.
    PlacedScene badge(&root, 6, 0, 0, 30, 30);
    badge.SetTopMost(1);
    dialog.MoveToEnd();
    EXPECT_EQ(CSceneBase::GetTopScene(5, 5), &badge);
    dialog.SetVisible(0);
    EXPECT_EQ(CSceneBase::GetTopScene(350, 50), &over);
}

// A tool that logs which of its operations a scene reached, with the point.
class LogTool : public CMouseTool {
public:
    explicit LogTool(ToolShape shape) : CMouseTool(shape) { Connect(); }
    int OnLButtonDown(CSceneBase*, unsigned int flags, int x, int y) override {
        g_log.push_back("down " + std::to_string(flags) + " " + std::to_string(x) + "," + std::to_string(y));
        return 5;
    }
    int OnKeyDown(CSceneBase*, unsigned int key, unsigned char*) override {
        g_log.push_back("key " + std::to_string(key));
        return 6;
    }
    int OnCancel(CSceneBase*) override {
        g_log.push_back("cancel");
        return 7;
    }
};

TEST_F(SceneTree, HandlersReachTheToolOfTheirShapeScaled) {
    CSceneBase root(nullptr, 1, 1);
    root.CreateVirtualScene(nullptr, 0);
    LogTool tool(42);
    LogTool later(42);
    EXPECT_EQ(CMouseTool::FindTool(42), &tool);
    EXPECT_EQ(root.OnLButtonDown(1, tagPOINT{10, 10}), 0);  // no tool of shape 0
    root.SetToolShape(42);
    EXPECT_EQ(root.OnKeyDown(27, nullptr), 7);
    EXPECT_EQ(root.OnKeyDown(13, nullptr), 6);
    EXPECT_EQ(g_log, (Log{"cancel", "key 13"}));
    g_log.clear();
    CSceneBase screen(&root, 2, 1);
    screen.CreateVirtualScene(&root, 0);
    screen.SetToolShape(42);
    EXPECT_EQ(screen.OnLButtonDown(1, tagPOINT{-7, 9}), 5);
    EXPECT_EQ(g_log, (Log{"down 1 -7,9"}));
}

}  // namespace
