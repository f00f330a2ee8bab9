#pragma once
// Scene motions. CNUISceneMoveProcess moves each edge of a scene's rectangle by its own delta
// over a duration: the scene slides, grows or shrinks. CNUIChildSceneMoveProcess moves the edges
// of the scene's source rectangle instead: the scene stays where it is and its content scrolls.
// Both step linearly in real time and always complete: a move that is stopped early jumps to its
// end. While moving, the scene is made inactive (it takes no input) and gets its state back at
// the end. The scene is the data of the target behind the process's seed.
#include "foundation/geometry_types.h"
#include "host/timer_process.h"

class CSceneBase;

class CNUISceneMoveProcess : public CTimerProcess {
public:
    static constexpr int kProcessID = 8197;

    // Edge deltas in pixels.
    CNUISceneMoveProcess(int left, int top, int right, int bottom, float duration);
    ~CNUISceneMoveProcess() override = default;

    int DoFunction() override;
    // Applies what is left of the move, gives the scene its active state back, then stops.
    void StopProcess() override;

    // Moves the scene's edges by the step.
    virtual void DoMove(tagRECT* step);

protected:
    CNUISceneMoveProcess(int id, int left, int top, int right, int bottom, float duration);
    // The moved scene while it is still in the tree and not destroyed, else null.
    CSceneBase* MovedScene() const;

private:
    enum { EDGE_LEFT, EDGE_TOP, EDGE_RIGHT, EDGE_BOTTOM, EDGE_COUNT };
    struct EdgeMotion {
        int direction;
        int total;
        int remaining;
    };

    // The step that brings every edge to the given remaining distances (and stores them).
    tagRECT StepTo(const int (&remaining)[EDGE_COUNT]);

    EdgeMotion m_edges[EDGE_COUNT];
    float m_fDuration;
    int m_bDeactivate = 1;
    int m_bStarted = 0;
    int m_bSavedActive = 1;
};

class CNUIChildSceneMoveProcess : public CNUISceneMoveProcess {
public:
    static constexpr int kProcessID = 8198;

    CNUIChildSceneMoveProcess(int left, int top, int right, int bottom, float duration);
    ~CNUIChildSceneMoveProcess() override = default;

    // Moves the edges of the scene's source rectangle; the scene keeps its place.
    void DoMove(tagRECT* step) override;
};
