/*
 * Maps elapsed time to an offset along a strip of pictures and draws the part of the strip that
 * falls inside the destination window. DoFunction computes the offset and calls the virtual
 * SlideToTarget, which walks the strip and passes each visible span to BlitSpan. The target
 * surface, the destination rectangle and the pictures have to be in place before the first frame;
 * without target pixels the process stops. The process owns the strip pictures and, on request,
 * the target's blocks, and frees them when it is stopped or destroyed.
 */
#include "ui/lists/slide_dib_effect_process.h"

#include <algorithm>
#include <cstdint>

#include "drawing/batch_draw.h"
#include "foundation/int_clamp.h"
#include "raster/icon_select.h"
#include "raster/icon_state.h"
#include "ui/lists/motion_steps.h"
#include "ui/scenes/scene_base.h"

using motion::Plus;

namespace {

bool HasPixels(const M_DIB* dib) {
    return dib && dib->lpbi && dib->lpBits;
}

bool RunsBack(unsigned char way) {
    return way == CNSlideDibEffectProcess::SLIDE_WAY_HORIZONTAL_BACK ||
           way == CNSlideDibEffectProcess::SLIDE_WAY_VERTICAL_BACK;
}

void FreeDib(M_DIB* dib) {
    MDibRelease(dib);
    delete dib;
}

}  // namespace

CNSlideDibEffectProcess::CNSlideDibEffectProcess(int distance, ESlideWay way, ESlideStopMode mode, int,
                                                 float duration)
    : CTimerProcess(kProcessID, duration, 0.0f),
      m_eSlideWay(way),
      m_nDistance(distance),
      m_eStopMode(mode),
      m_nStartOffset(RunsBack(way) ? distance : 0),
      m_nFactor(RunsBack(way) ? -1 : 1),
      m_fDuration(duration) {
    EnableTimeOutReset(1);
}

// ReleaseAll leaves an empty strip and an unowned target, so running it again after StopProcess
// frees nothing twice.
CNSlideDibEffectProcess::~CNSlideDibEffectProcess() {
    ReleaseAll();
}

bool CNSlideDibEffectProcess::IsVertical() const {
    return m_eSlideWay == SLIDE_WAY_VERTICAL_BACK || m_eSlideWay == SLIDE_WAY_VERTICAL_FORWARD;
}

int CNSlideDibEffectProcess::DoFunction() {
    if (!HasPixels(&m_TargetDib)) {
        return PROCESS_STOP;
    }
    const motion::Stride stride = motion::StrideOf(m_nDistance);
    const int64_t travelled = int64_t{stride.direction} *
                              motion::LinearTravel(stride.length, m_fDuration, GetTimer().GetLife(), 0.0f);
    // With distance 320 and 100 pixels travelled, a forward slide is at 0 + 100 = 100 and a back
    // slide at 320 - 100 = 220.
    m_nCurrentOffset = ClampToInt(m_nStartOffset + m_nFactor * travelled);
    SlideToTarget();
    return PROCESS_CONTINUE;
}

void CNSlideDibEffectProcess::EndProcess() {
    // A back slide over 320 ends at 320 - 320 = 0, a forward one at 320. The start itself moves,
    // so a later DoFunction measures from the end position.
    m_nStartOffset = ClampToInt(int64_t{m_nStartOffset} + int64_t{m_nFactor} * m_nDistance);
    m_nCurrentOffset = m_nStartOffset;
    CTimerProcess::EndProcess();
}

void CNSlideDibEffectProcess::StopProcess() {
    CTimerProcess::StopProcess();
    ReleaseAll();
}

void CNSlideDibEffectProcess::SetDestRect(tagRECT* rc) {
    if (rc) {
        m_rcDest = *rc;
    }
}

// A refused picture stays with the caller. A record may be in the strip only once, because
// ReleaseAll frees every entry.
M_DIB* CNSlideDibEffectProcess::Insert(M_DIB* dib) {
    if (!HasPixels(dib)) {
        return nullptr;
    }
    m_Strip.push_back(dib);
    return dib;
}

// The caller takes over the returned picture; ReleaseAll no longer reaches it.
M_DIB* CNSlideDibEffectProcess::Remove(M_DIB* dib) {
    const auto at = std::find(m_Strip.begin(), m_Strip.end(), dib);
    if (!dib || at == m_Strip.end()) {
        return nullptr;
    }
    m_Strip.erase(at);
    return dib;
}

M_DIB* CNSlideDibEffectProcess::RemoveHead() {
    return m_Strip.empty() ? nullptr : Remove(m_Strip.front());
}

M_DIB* CNSlideDibEffectProcess::RemoveTail() {
    return m_Strip.empty() ? nullptr : Remove(m_Strip.back());
}

void CNSlideDibEffectProcess::ReleaseTarget() {
    // Blocks that were only linked belong to the caller, so they are dropped without being freed.
    if (m_bTargetOwned) {
        MDibRelease(&m_TargetDib);
    }
    MDibInit(&m_TargetDib);
    m_bTargetOwned = 0;
}

void CNSlideDibEffectProcess::SetTargetDib(tagBITMAPINFO* info, long alpha, unsigned char* bits,
                                           unsigned char* mask, int own) {
    // An owned old target is freed before the new one is linked, so the blocks passed in must not
    // be the ones it already owns.
    ReleaseTarget();
    MDibLinkEx(&m_TargetDib, info, bits, mask);
    m_TargetDib.alpha = static_cast<unsigned int>(std::clamp<long>(alpha, 0, 255));
    m_bTargetOwned = own ? 1 : 0;
}

void CNSlideDibEffectProcess::SetTargetDib(M_DIB* dib, int own) {
    if (!dib) {
        ReleaseTarget();
        return;
    }
    SetTargetDib(dib->lpbi, static_cast<long>(dib->alpha), dib->lpBits, dib->lpMask, own);
    if (own) {
        // The record lets go of its blocks before it is deleted, because the target now uses them.
        MDibDelink(dib);
        delete dib;
    }
}

void CNSlideDibEffectProcess::ReleaseAll() {
    ReleaseTarget();
    for (M_DIB* dib : m_Strip) {
        FreeDib(dib);
    }
    m_Strip.clear();
}

// With the window at offset 100 and a picture at strip position 320, a span starting at 320 is
// drawn 220 pixels into the destination, from the picture's own pixel 0.
void CNSlideDibEffectProcess::BlitSpan(M_DIB* image, int position, int start, int length) {
    m_nDestOffset = ClampToInt(int64_t{start} - m_nCurrentOffset);
    m_nSourceOffset = ClampToInt(int64_t{start} - position);
    m_nVisibleLength = length;
    const tagRECT& rc = m_rcDest;
    if (!MBeginBatchDraw(&m_TargetDib)) {
        return;
    }
    // A picture that cannot be begun is skipped, but the batch opened on the target is still ended
    // below.
    if (MDibBeginIcon(image)) {
        if (IsVertical()) {
            // Across the axis the smaller of the rectangle and the picture counts, so the copy
            // stays inside both.
            const int width = std::min(ClampToInt(int64_t{rc.right} - rc.left), MDibWidth(image));
            MDibBitBlt(rc.left, Plus(rc.top, m_nDestOffset), 0, m_nSourceOffset, width, length);
        } else {
            const int height = std::min(ClampToInt(int64_t{rc.bottom} - rc.top), MDibHeight(image));
            MDibBitBlt(Plus(rc.left, m_nDestOffset), rc.top, m_nSourceOffset, 0, length, height);
        }
        MDibEndIcon();
    }
    MEndBatchDraw();
}

void CNSlideDibEffectProcess::SlideToTarget() {
    const int64_t page =
        IsVertical() ? int64_t{m_rcDest.bottom} - m_rcDest.top : int64_t{m_rcDest.right} - m_rcDest.left;
    // The window is half open: at offset 100 with a 320 pixel page it covers 100 to 419. Two 320
    // pixel pictures then give spans of 220 and 100 pixels.
    const int64_t windowStart = m_nCurrentOffset;
    const int64_t windowEnd = windowStart + page;
    int64_t position = 0;
    for (M_DIB* image : m_Strip) {
        const int64_t end = position + std::max(0, IsVertical() ? MDibHeight(image) : MDibWidth(image));
        m_nStripPosition = ClampToInt(position);
        // A picture that ends exactly at the window's start has no pixel in it and only advances
        // the position.
        if (end > windowStart) {
            if (position >= windowEnd) {
                return;
            }
            const int64_t start = std::max(windowStart, position);
            BlitSpan(image, ClampToInt(position), ClampToInt(start),
                     ClampToInt(std::min(end, windowEnd) - start));
            // The window is full, so the later pictures cannot show.
            if (end >= windowEnd) {
                return;
            }
        }
        position = end;
    }
}

CNSlidePagePresentProcess::CNSlidePagePresentProcess(int distance, ESlideWay way, CSceneBase* scene,
                                                     float duration)
    : CNSlideDibEffectProcess(distance, way, SLIDE_STOP_DEFAULT, 0, duration), m_pScene(scene) {}

void CNSlidePagePresentProcess::SlideToTarget() {
    CNSlideDibEffectProcess::SlideToTarget();
    // The scene is not owned and can go away during the slide, so it is tested on each frame.
    // Early returns in the strip walk do not skip the present.
    if (motion::IsLiveScene(m_pScene)) {
        m_pScene->Present();
    }
}
