#pragma once
// CUIAnimation: a control that shows one of several CUIBitmap frames and steps through them by
// the time that passed between draws: a frame gap per frame, an optional longer idle time on
// frame 0, looping or ending on the first or the last frame.
#include "host/time_core.h"
#include "ui/controls/ui_picture.h"

class CUIAnimation : public CUIBase {
public:
    explicit CUIAnimation(EUIObjectType type = UI_OBJECT_ANIMATION) : CUIBase(type) {}
    ~CUIAnimation() override;

    // Appends a frame, taking over the caller's reference; 0 for null or when memory runs out.
    int Add(CUIBitmap* frame);
    // One frame per image the object holds, placed by the resolution fields of the image header.
    void SetData(CUIObject* object, int take);
    void DeleteAll();

    void SetPoint(int x, int y) override;
    using CRectBase::SetPoint;
    void SetOpacity(unsigned char opacity) override;
    void SetHitTestMode(unsigned char mode);
    void BeforeReset() override;
    int Reset() override;
    void ResetDrawSize();
    // Opacity down by 20; at 20 or less the control becomes transparent and hidden.
    void FadeOut();

    void Play();
    void Stop();
    void Pause() { m_bPlaying = 0; }
    int IsPlaying() const { return m_bPlaying; }
    void SetCount(int) {}
    int GetCount() const { return m_nCount; }
    int GetIndex() const { return m_nIndex; }
    // 0 for an index outside the frames; the index stays.
    int SetIndex(int index);
    // Frame `index`, still owned by the animation; null outside the frames.
    CUIBitmap* GetImage(int index) const;
    CUIBitmap* Detach(int index) const { return GetImage(index); }

    void SetFrameGap(float seconds) { m_fFrameGap = seconds; }
    float GetFrameGap() const { return m_fFrameGap; }
    void SetIdleTime(float seconds) { m_fIdleTime = seconds; }
    void SetLoop(int loop) { m_bLoop = loop; }
    void SetRewind(int rewind) { m_bRewind = rewind; }
    float GetLastTime() const { return m_fLastTime; }

    // A copy of the same type whose frames are shared with this one.
    CUIBase* Duplicate() override;
    int HitTest(int x, int y) override;
    // Draw the current frame, then step the animation by the time passed.
    int Draw(CPicData* target) override;
    int Draw(CUIBase* target) override;
    int Draw(M_DIB* target) override;

private:
    template <class Target>
    int DrawFrame(Target target);
    void Step();
    void EndReached();
    bool IsFrame(int index) const { return m_pFrames && index >= 0 && index < m_nCount; }

    CUIBitmap** m_pFrames = nullptr;
    int m_nIndex = 0;
    int m_nCount = 0;
    CTimeCore m_timer;
    float m_fLastTime = 0.0f;
    float m_fFrameGap = 0.2f;
    float m_fIdleTime = 0.0f;
    int m_bPlaying = 1;
    int m_bLoop = 1;
    int m_bRewind = 1;
};
