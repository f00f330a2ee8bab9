#pragma once
// CUIDraggingMenu: the child view that holds a screen's paged buttons: the drawer the drawer
// utility makes for the find, list and browse screens, and the pages of the main menu. Its content
// is a strip of pages side by side; a quick sideways swipe (a release within the quick-swipe time
// that lies more than the swipe threshold left or right of the press) slides the strip one page
// width toward the finger instead of being a tap.
#include "host/process_target.h"
#include "host/timer_process.h"
#include "ui/screenkit/drawer_services.h"

class CUIDraggingMenu final : public CDrawerMenu {
public:
    static constexpr int kSwipeThreshold = 20;
    static constexpr float kQuickSwipeSeconds = 0.5f;
    static constexpr float kPageSlideSeconds = 0.4f;

    // No scene id, linked into the parent's children; page width 0, so that a swipe moves
    // nothing until a page width is set.
    explicit CUIDraggingMenu(CSceneBase* parent) : CDrawerMenu(parent) {}

    // Shows the page at once: the strip's left edge at -page x the view's width.
    void GotoPage(int page);

    // Starts the quick-swipe clock, then presses as a dragging view does.
    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    // A quick swipe turns the page (the pressed control only gets its release, and no command);
    // any other release is an ordinary one.
    int OnLButtonUp(unsigned int flags, tagPOINT point) override;
    // The host's button feedback unless the control's feedback flag is 1; 0.
    int DoMouseLUpFunctionBeep(CUIBase* object, unsigned char beep) override;
    // The controls need no remembering: their commands go up to the screen.
    int CreateCallBack(CUIBase*) override { return 0; }
    // Makes the file's controls as any view does; then every control placed without a draw
    // offset (texts, areas) takes its place on the strip as its offset, so that it slides with
    // the strip as the pictures and buttons do.
    int Create(CUIFile* file, CUIGroupData* group, int take, int* skipIDs, int skipCount) override;

    CProcessTarget* GetProcessTarget() override { return m_SlideTarget.GetTarget(); }
    void SetPageWidth(int width) override { m_nPageWidth = width; }
    void SetSwipeThreshold(int pixels) override { m_nSwipeThreshold = pixels; }
    void SetSwipeTimeLimit(float seconds) override { m_fQuickSwipeSeconds = seconds; }
    int GetPageWidth() const { return m_nPageWidth; }
    int GetSwipeThreshold() const { return m_nSwipeThreshold; }
    float GetSwipeTimeLimit() const { return m_fQuickSwipeSeconds; }

private:
    // Whether a release now may turn the page: the quick-swipe time has not run out since the
    // press, the view drags with its horizontal tool, and the release does not end a free drag.
    bool WithinQuickSwipe();
    // Slides the strip one page toward the swipe (dx > 0: right) and hands the pressed control
    // its release without a command.
    void TurnPage(unsigned int flags, tagPOINT point, long long dx);

    CProcessTargetOwner m_SlideTarget;
    CTimerUnit m_SwipeClock{1};
    int m_nPageWidth = 0;
    int m_nSwipeThreshold = kSwipeThreshold;
    float m_fQuickSwipeSeconds = kQuickSwipeSeconds;
};
