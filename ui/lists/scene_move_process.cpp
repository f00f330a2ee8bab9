/*
 * Turns elapsed time into whole-pixel steps for four independent edges and hands them to the
 * virtual DoMove. DoFunction works out from the process's life how far each edge still has to go,
 * and StepTo converts the change since the previous call into a signed rectangle. StopProcess
 * sends the rest of the move along the same path, so the steps add up to the requested deltas
 * however irregular the frames are. The scene is looked up again on each call, because it can
 * disappear while the motion runs.
 */
#include "ui/lists/scene_move_process.h"

#include <cstdint>

#include "foundation/int_clamp.h"
#include "ui/lists/motion_steps.h"
#include "ui/scenes/scene_base.h"

using motion::Plus;

CNUISceneMoveProcess::CNUISceneMoveProcess(int left, int top, int right, int bottom, float duration)
    : CNUISceneMoveProcess(kProcessID, left, top, right, bottom, duration) {}

CNUISceneMoveProcess::CNUISceneMoveProcess(int id, int left, int top, int right, int bottom, float duration)
    : CTimerProcess(id, duration, 0.0f), m_fDuration(duration) {
    // The order must match the EDGE_ enum, because StepTo reads the steps back by those names.
    const int deltas[EDGE_COUNT] = {left, top, right, bottom};
    for (int edge = 0; edge < EDGE_COUNT; ++edge) {
        const motion::Stride stride = motion::StrideOf(deltas[edge]);
        m_edges[edge] = EdgeMotion{stride.direction, stride.length, stride.length};
    }
}

CSceneBase* CNUISceneMoveProcess::MovedScene() const {
    auto* scene = static_cast<CSceneBase*>(motion::TargetData(*this));
    return motion::IsLiveScene(scene) ? scene : nullptr;
}

tagRECT CNUISceneMoveProcess::StepTo(const int (&remaining)[EDGE_COUNT]) {
    int step[EDGE_COUNT];
    for (int edge = 0; edge < EDGE_COUNT; ++edge) {
        EdgeMotion& motion = m_edges[edge];
        // With direction -1, 40 pixels remaining and a new remaining distance of 25, the step is
        // -15, and 25 is stored as the base for the next call.
        step[edge] = ClampToInt(int64_t{motion.direction} * (int64_t{motion.remaining} - remaining[edge]));
        motion.remaining = remaining[edge];
    }
    return tagRECT{step[EDGE_LEFT], step[EDGE_TOP], step[EDGE_RIGHT], step[EDGE_BOTTOM]};
}

int CNUISceneMoveProcess::DoFunction() {
    CSceneBase* scene = MovedScene();
    if (!scene) {
        return PROCESS_FINISHED;
    }
    // Runs once per start. A second pass would save the 0 set here as the scene's own state, and
    // StopProcess would then leave the scene inactive.
    if (!m_bStarted) {
        if (m_bDeactivate) {
            m_bSavedActive = scene->IsActive();
            scene->SetActive(0);
        }
        m_bStarted = 1;
    }
    int remaining[EDGE_COUNT];
    bool moved = false;
    for (int edge = 0; edge < EDGE_COUNT; ++edge) {
        // Computed from the total and the full life each time, not added up frame by frame, so
        // rounding does not accumulate.
        const int travelled = motion::LinearTravel(m_edges[edge].total, m_fDuration, GetTimer().GetLife());
        moved = moved || travelled >= 1;
        remaining[edge] = m_edges[edge].total - travelled;
    }
    if (!moved) {
        return PROCESS_CONTINUE;
    }
    tagRECT step = StepTo(remaining);
    DoMove(&step);
    return PROCESS_CONTINUE;
}

// A move that never started is still applied in full, but the active state is left alone because
// none was saved. A second call gives a zero step and restores nothing, since the remaining
// distances and m_bStarted are already 0.
void CNUISceneMoveProcess::StopProcess() {
    if (CSceneBase* scene = MovedScene()) {
        const int none[EDGE_COUNT] = {0, 0, 0, 0};
        tagRECT step = StepTo(none);
        DoMove(&step);
        if (m_bStarted && m_bDeactivate) {
            scene->SetActive(m_bSavedActive);
        }
    }
    m_bStarted = 0;
    CTimerProcess::StopProcess();
}

void CNUISceneMoveProcess::DoMove(tagRECT* step) {
    CSceneBase* scene = MovedScene();
    if (!scene || !step) {
        return;
    }
    const int x = scene->GetX();
    const int y = scene->GetY();
    // Equal left and right deltas cancel out here and the scene only slides; a right delta of 10
    // alone widens it by 10.
    scene->SetWidth(Plus(scene->GetWidth(), int64_t{step->right} - step->left));
    scene->SetHeight(Plus(scene->GetHeight(), int64_t{step->bottom} - step->top));
    scene->SetPoint(Plus(x, step->left), Plus(y, step->top));
}

CNUIChildSceneMoveProcess::CNUIChildSceneMoveProcess(int left, int top, int right, int bottom, float duration)
    : CNUISceneMoveProcess(kProcessID, left, top, right, bottom, duration) {}

void CNUIChildSceneMoveProcess::DoMove(tagRECT* step) {
    CSceneBase* scene = MovedScene();
    if (!scene || !step) {
        return;
    }
    // The point is read before UseChildScene and set again after it, so the scene's place does not
    // depend on what that call does.
    tagPOINT kept;
    scene->GetPoint(&kept);
    tagRECT source;
    scene->GetSourceRect(&source);
    source = tagRECT{Plus(source.left, step->left), Plus(source.top, step->top),
                     Plus(source.right, step->right), Plus(source.bottom, step->bottom)};
    scene->UseChildScene(&source);
    scene->SetPoint(kept);
}
