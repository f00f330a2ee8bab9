#pragma once
// CNUIListSlideProcess: slides a list's window by a distance over a duration. Each frame the
// window has moved as far as a linear motion over that time has come; the end of the process
// applies the exact remainder, so a slide always travels its whole distance whatever the frame
// times. A slide that is stopped (a press on the list, a new slide) leaves the window where it
// stands. The list is the data of the target behind the process's seed.
#include "host/timer_process.h"

class CNUIList;

class CNUIListSlideProcess : public CTimerProcess {
public:
    static constexpr int kProcessID = 8196;

    CNUIListSlideProcess(int distance, float duration);
    ~CNUIListSlideProcess() override = default;

    // Makes every list slide through this process (lists move at once without it); the
    // application calls it once at start-up.
    static void Register();

    int DoFunction() override;
    // Moves the window by what is left, then ends as the base does.
    void EndProcess() override;

    int GetRemaining() const { return m_nRemaining; }

private:
    // The list while the slide's seed runs, else null (a stopped list may already be gone).
    CNUIList* RunningList() const;
    void MoveList(CNUIList* list, int pixels) const;

    int m_nDirection;
    int m_nRemaining;
    int m_nTotal;
    float m_fDuration;
};
