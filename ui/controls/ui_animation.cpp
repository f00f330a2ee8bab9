#include "ui/controls/ui_animation.h"

#include <cmath>
#include <new>

#include "ui/controls/ui_object.h"

namespace {

constexpr int kImageSlots = 16;
constexpr unsigned char kFadeStep = 20;

}  // namespace

CUIAnimation::~CUIAnimation() {
    DeleteAll();
}

int CUIAnimation::Add(CUIBitmap* frame) {
    if (!frame) {
        return 0;
    }
    auto** grown = new (std::nothrow) CUIBitmap*[static_cast<size_t>(m_nCount) + 1];
    if (!grown) {
        return 0;
    }
    for (int i = 0; i < m_nCount; ++i) {
        grown[i] = m_pFrames[i];
    }
    grown[m_nCount] = frame;
    delete[] m_pFrames;
    m_pFrames = grown;
    ++m_nCount;
    return 1;
}

void CUIAnimation::SetData(CUIObject* object, int take) {
    if (!object) {
        return;
    }
    DeleteAll();
    for (int slot = 0; slot < kImageSlots; ++slot) {
        CUIBitmap* frame = NewObjectImageBitmap(object, slot, tagPOINT{m_nX, m_nY}, tagSIZE{m_nCX, m_nCY}, take);
        if (frame && !Add(frame)) {
            frame->Release();
        }
    }
    SetPoint(m_nX, m_nY);
}

void CUIAnimation::DeleteAll() {
    for (int i = 0; i < m_nCount; ++i) {
        m_pFrames[i]->Release();
    }
    delete[] m_pFrames;
    m_pFrames = nullptr;
    m_nIndex = 0;
    m_nCount = 0;
}

void CUIAnimation::SetPoint(int x, int y) {
    m_nX = x;
    m_nY = y;
    for (int i = 0; i < m_nCount; ++i) {
        m_pFrames[i]->SetPoint(x, y);
    }
}

void CUIAnimation::SetOpacity(unsigned char opacity) {
    m_byOpacity = opacity;
    for (int i = 0; i < m_nCount; ++i) {
        m_pFrames[i]->SetOpacity(opacity);
    }
}

void CUIAnimation::SetHitTestMode(unsigned char mode) {
    for (int i = 0; i < m_nCount; ++i) {
        m_pFrames[i]->SetHitTestMode(mode);
    }
}

void CUIAnimation::BeforeReset() {
    for (int i = 0; i < m_nCount; ++i) {
        m_pFrames[i]->BeforeReset();
    }
}

int CUIAnimation::Reset() {
    int result = 1;
    for (int i = 0; i < m_nCount; ++i) {
        result = m_pFrames[i]->Reset();
    }
    return result;
}

void CUIAnimation::ResetDrawSize() {
    for (int i = 0; i < m_nCount; ++i) {
        m_pFrames[i]->ResetDrawSize();
    }
}

void CUIAnimation::FadeOut() {
    if (m_byOpacity <= kFadeStep) {
        m_byOpacity = 0;
        SetVisible(0);
        return;
    }
    SetOpacity(static_cast<unsigned char>(m_byOpacity - kFadeStep));
}

void CUIAnimation::Play() {
    m_bPlaying = 1;
    m_fLastTime = m_timer.Timer(GETIMER_ELAPSED);
}

void CUIAnimation::Stop() {
    m_bPlaying = 0;
    m_nIndex = 0;
    m_timer.Timer(GETIMER_RESET);
}

int CUIAnimation::SetIndex(int index) {
    if (!IsFrame(index)) {
        return 0;
    }
    if (index != m_nIndex) {
        Redraw();
    }
    m_nIndex = index;
    return 1;
}

CUIBitmap* CUIAnimation::GetImage(int index) const {
    return IsFrame(index) ? m_pFrames[index] : nullptr;
}

CUIBase* CUIAnimation::Duplicate() {
    auto* copy = new CUIAnimation(GetType());
    copy->CopyBaseFrom(*this);
    for (int i = 0; i < m_nCount; ++i) {
        copy->Add(static_cast<CUIBitmap*>(m_pFrames[i]->Share()));
    }
    copy->m_nIndex = m_nIndex;
    copy->m_timer = m_timer;
    copy->m_fLastTime = m_fLastTime;
    copy->m_fFrameGap = m_fFrameGap;
    copy->m_fIdleTime = m_fIdleTime;
    copy->m_bPlaying = m_bPlaying;
    copy->m_bLoop = m_bLoop;
    copy->m_bRewind = m_bRewind;
    return copy;
}

int CUIAnimation::HitTest(int x, int y) {
    if (!m_bVisible || !IsFrame(m_nIndex)) {
        return 0;
    }
    return m_pFrames[m_nIndex]->HitTest(x, y);
}

template <class Target>
int CUIAnimation::DrawFrame(Target target) {
    m_bDirty = 0;
    if (!m_bVisible || !IsFrame(m_nIndex)) {
        return 0;
    }
    const int result = m_pFrames[m_nIndex]->Draw(target);
    Step();
    DrawEnd();
    return result;
}

int CUIAnimation::Draw(CPicData* target) {
    return DrawFrame(target);
}

int CUIAnimation::Draw(CUIBase* target) {
    return DrawFrame(target);
}

int CUIAnimation::Draw(M_DIB* target) {
    return DrawFrame(target);
}

void CUIAnimation::Step() {
    if (!m_bPlaying || m_nCount < 2) {
        return;
    }
    const float now = m_timer.Timer(GETIMER_ELAPSED);
    const float passed = now - m_fLastTime;
    if (m_nIndex == 0 && m_fIdleTime > 0.0f) {
        if (passed >= m_fIdleTime) {
            m_fLastTime = now;
            m_nIndex = 1;
        }
    } else if (m_fFrameGap > 0.0f && passed >= m_fFrameGap) {
        // Whole gaps passed, kept a float: a long pause cannot overflow an int. Past the count
        // counts as reaching it; the end rule below places the index.
        const float steps = std::floor(passed / m_fFrameGap);
        m_fLastTime += steps * m_fFrameGap;
        m_nIndex = steps >= static_cast<float>(m_nCount - m_nIndex) ? m_nCount : m_nIndex + static_cast<int>(steps);
    }
    if (m_nIndex >= m_nCount) {
        EndReached();
    }
}

void CUIAnimation::EndReached() {
    if (m_bLoop) {
        m_nIndex = 0;
        return;
    }
    m_bPlaying = 0;
    m_nIndex = m_bRewind ? 0 : m_nCount - 1;
}
