#pragma once
// CNUIListTool (shape 201): the pointer tool of list controls. A press captures the row under the
// pointer and forwards the press to it; a release on the same row is a click (the row is selected
// and handed to the owning view); dragging off the row releases it and moves the list window with
// the finger; a short quick stroke pages the list (a flick). Every list registers one, and the
// first registered serves every list: it keeps no state beyond one gesture.
#include "host/timer_process.h"
#include "ui/tools/mouse_tool.h"

class CNUIList;
class CNUIListItem;

class CNUIListTool : public CMouseTool {
public:
    static constexpr ToolShape kShape = 201;
    // A stroke shorter than this (seconds) may be a flick.
    static constexpr float kFlickTime = 0.2f;

    // Shape 201, no captured row, the flick timer off.
    CNUIListTool();
    ~CNUIListTool();

    int OnRepeatDown(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnLButtonDown(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnLButtonUp(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnMouseMove(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnDragging(CSceneBase* scene, unsigned int flags, tagPOINT point) override;

    CNUIListItem* GetCapturedRow() const { return m_pCaptured; }

private:
    // The list's point for a screen point.
    static tagPOINT ListPoint(const CNUIList* list, int x, int y);
    // Holds a reference to the row, so that a list released mid-gesture leaves no dangling row.
    void Capture(CNUIListItem* row);
    // Pages the list when the release ends a flick; true when it did.
    bool Flick(CNUIList* list, int y);
    // Moves the window by the finger's step, never above the canvas top nor below the last top.
    static void DragWindow(CNUIList* list, int y);

    CNUIListItem* m_pCaptured = nullptr;
    CTimerUnit m_obFlickTimer{1};
};
