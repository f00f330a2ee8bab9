#pragma once
// CUIDraggingMenu: the child view that holds a screen's drawer (the menu the drawer utility makes
// for the find, list and browse screens) or a screen's pages of buttons (the main menu). A press
// starts a short clock; a release within the quick-swipe time that lies more than the swipe
// threshold sideways from the press slides the content one page width left or right instead of
// being a tap.
#include "host/process_target.h"
#include "host/timer_process.h"
#include "ui/screenkit/drawer_services.h"

class CUIDraggingMenu final : public CDrawerMenu {
public:
    static constexpr int kSwipeThreshold = 20;
    static constexpr float kQuickSwipeSeconds = 0.5f;
    static constexpr float kPageSlideSeconds = 0.4f;

    // No scene id, linked into the parent's children; page width 0.
    explicit CUIDraggingMenu(CSceneBase* parent) : CDrawerMenu(parent) {}

    // Shows the page at once: the content's left edge at -page x the view's width.
    void GotoPage(int page);

    // Starts the quick-swipe clock, then presses as a dragging view does.
    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    // A quick sideways swipe turns a page (the pressed control gets its release and lets go);
    // anything else is an ordinary release.
    int OnLButtonUp(unsigned int flags, tagPOINT point) override;
    // The host's button feedback unless the control's beep flag is 1.
    int DoMouseLUpFunctionBeep(CUIBase* object, unsigned char beep) override;
    // The menu's controls are the menu's: the screen is not told of them.
    int CreateCallBack(CUIBase*) override { return 0; }
    // Makes the file's controls as any view does; then every control placed without a draw
    // offset (texts, areas) takes its place on the content as its offset, so that it slides with
    // the content as the pictures and buttons do.
    int Create(CUIFile* file, CUIGroupData* group, int take, int* skipIDs, int skipCount) override;

    CProcessTarget* GetProcessTarget() override { return m_TargetOwner.GetTarget(); }
    void SetPageWidth(int width) override { m_nPageWidth = width; }
    void SetSwipeThreshold(int pixels) override { m_nSwipeThreshold = pixels; }
    void SetSwipeTimeLimit(float seconds) override { m_fQuickSwipeSeconds = seconds; }
    int GetPageWidth() const { return m_nPageWidth; }
    int GetSwipeThreshold() const { return m_nSwipeThreshold; }
    float GetSwipeTimeLimit() const { return m_fQuickSwipeSeconds; }

private:
    // Whether the release is a page swipe: within the quick-swipe time, on the view's dragging
    // tool, not the end of a drag.
    bool IsSwipe(tagPOINT point);
    // Slides the content one page toward the swipe and gives the pressed control its release.
    void TurnPage(unsigned int flags, tagPOINT point, int dx);

    CProcessTargetOwner m_TargetOwner;
    CTimerUnit m_SwipeClock{1};
    int m_nPageWidth = 0;
    int m_nSwipeThreshold = kSwipeThreshold;
    float m_fQuickSwipeSeconds = kQuickSwipeSeconds;
};
