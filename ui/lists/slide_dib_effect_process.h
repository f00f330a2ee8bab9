#pragma once
// Page slides. CNSlideDibEffectProcess slides a strip of pictures, laid end to end along one
// axis, through a window of the destination rectangle's size and draws the part in the window
// onto a target surface, frame by frame, linearly in real time. CNSlidePagePresentProcess does
// the same and then has a scene present itself, so that each frame reaches the screen: the
// application changes pages this way, with snapshots of the old and the new page as the strip.
#include <list>

#include "foundation/geometry_types.h"
#include "host/timer_process.h"
#include "raster/dib.h"

class CSceneBase;

class CNSlideDibEffectProcess : public CTimerProcess {
public:
    // The id the application core starts page slides with and looks them up by.
    static constexpr int kProcessID = 65537;

    // The axis and direction of the slide: the window's offset along the strip runs from the
    // distance down to 0 (back) or from 0 up to the distance (forward).
    enum ESlideWay : unsigned char {
        SLIDE_WAY_HORIZONTAL_BACK = 1,
        SLIDE_WAY_HORIZONTAL_FORWARD = 2,
        SLIDE_WAY_VERTICAL_BACK = 3,
        SLIDE_WAY_VERTICAL_FORWARD = 4,
    };
    // Kept for the creator; the effect does not read it.
    enum ESlideStopMode : unsigned char {
        SLIDE_STOP_DEFAULT = 0,
    };

    CNSlideDibEffectProcess(int distance, ESlideWay way, ESlideStopMode mode, int, float duration);
    ~CNSlideDibEffectProcess() override;

    // Draws the frame the slide has reached; 2 (stop) without a target surface.
    int DoFunction() override;
    // Sets the offset to the end of the slide and ends; the end position is not drawn.
    void EndProcess() override;
    // Stops and frees the strip and an owned target at once: a stopped slide draws no more.
    void StopProcess() override;

    void SetDestRect(tagRECT* rc);
    // Appends a picture with a header and pixel bits to the strip and returns it (the strip now
    // owns it: a new-allocated record); null, and nothing appended, otherwise.
    M_DIB* Insert(M_DIB* dib);
    // Unlink a picture from the strip without freeing it and return it; null when absent.
    M_DIB* Remove(M_DIB* dib);
    M_DIB* RemoveHead();
    M_DIB* RemoveTail();
    // Links the target surface over the caller's blocks; with own set the process frees them.
    void SetTargetDib(tagBITMAPINFO* info, long alpha, unsigned char* bits, unsigned char* mask, int own);
    // The same from a surface record; with own set the record (new-allocated) is deleted and its
    // blocks now belong to the process.
    void SetTargetDib(M_DIB* dib, int own);
    // Frees an owned target and every strip picture; the strip is left empty.
    void ReleaseAll();

    // Draws the part of the strip inside the window at the current offset onto the target.
    virtual void SlideToTarget();

    int GetCurrentOffset() const { return m_nCurrentOffset; }
    ESlideStopMode GetStopMode() const { return static_cast<ESlideStopMode>(m_eStopMode); }
    M_DIB* GetTargetDib() { return &m_TargetDib; }

private:
    bool IsVertical() const;
    // Blits the part [start, start + length) along the axis of a strip picture lying at position.
    void BlitSpan(M_DIB* image, int position, int start, int length);
    void ReleaseTarget();

    unsigned char m_eSlideWay;
    int m_nDistance;
    unsigned char m_eStopMode;
    int m_nCurrentOffset = 0;
    int m_nStartOffset;
    tagRECT m_rcDest{};
    std::list<M_DIB*> m_Strip;
    M_DIB m_TargetDib{nullptr, 255, nullptr, nullptr};
    int m_nStripPosition = 0;
    int m_nDestOffset = 0;
    int m_nSourceOffset = 0;
    int m_nVisibleLength = 0;
    int m_nFactor;
    float m_fDuration;
    int m_bTargetOwned = 0;
};

class CNSlidePagePresentProcess : public CNSlideDibEffectProcess {
public:
    CNSlidePagePresentProcess(int distance, ESlideWay way, CSceneBase* scene, float duration);
    ~CNSlidePagePresentProcess() override = default;

    // The strip walk, then the scene presents the frame.
    void SlideToTarget() override;

private:
    CSceneBase* m_pScene;
};
