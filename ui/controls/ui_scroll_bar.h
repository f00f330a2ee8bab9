#pragma once
// CUIScrollBar: a position in a range with a page size, shown by a background, a thumb, a
// previous and a next arrow and an optional track. The arrows step the position by one, a press
// beside the thumb steps it by a page, dragging the thumb and the wheel move it; the thumb is
// placed along the bar (the track, else the background) by the position. The bar owns its parts
// and keeps each part's place relative to its own point, so moving the bar moves them along.
#include "ui/controls/ui_base.h"

class CGFile;
class CUIObject;

class CUIScrollBar : public CUIBase {
public:
    enum EDirection { SCROLL_HORIZONTAL = 0, SCROLL_VERTICAL = 1 };
    // Part codes of HitRect and the hit part; SCROLL_PART_NONE_HIT is the stored "none".
    enum EPart {
        SCROLL_PART_NONE = 0,
        SCROLL_PART_THUMB = 1,
        SCROLL_PART_PREVIOUS = 2,
        SCROLL_PART_NEXT = 3,
        SCROLL_PART_TRACK = 4,
        SCROLL_PART_BACKGROUND = 5,
        SCROLL_PART_NONE_HIT = 6,
    };

    CUIScrollBar() : CUIBase(UI_OBJECT_SCROLL_BAR) {}
    ~CUIScrollBar() override;

    // Drops the parts, stores the direction, then the rectangle.
    int Create(int x, int y, int width, int height, int direction);
    // The rectangle includes the right and bottom edges.
    int Create(const tagRECT& rect, int direction);
    using CUIBase::Create;
    // Makes the parts from package objects: a picture of the background, buttons of the thumb,
    // the arrows and the track (optional), each where its object lies. 0 (nothing changed) unless
    // background, thumb and both arrows are given.
    int Attach(CUIObject* background, CUIObject* thumb, CUIObject* previous, CUIObject* next,
               CUIObject* track, int take);
    // Takes over the caller's references to the five controls (null allowed) as the parts, with
    // the ids base + 1 to base + 5, each keeping its place; the direction is then set with
    // SetDirect.
    int LoadLayout(CUIBase* background, CUIBase* thumb, CUIBase* previous, CUIBase* next, CUIBase* track,
                   int baseID);
    // The parts from the UI file with the id in a package: the controls whose id is the UI file's
    // id plus 1 (background), 2 (thumb), 3 (previous), 4 (next) and 5 (track). 0 when the UI file
    // cannot be read.
    int LoadLayout(CGFile* file, unsigned short uiFileID);

    // The direction; the bar takes the track's rectangle (else the background's) and the
    // position is shown again from 0.
    void SetDirect(int direction);
    int GetDirect() const { return m_nDirection; }
    // Stores the range and shows the position again, kept within the new range.
    void SetScrollRange(int minimum, int maximum, int redraw);
    void GetScrollRange(int* minimum, int* maximum) const;
    // Returns the previous page size.
    int SetScrollPage(int page);
    int GetScrollPage() const { return m_nPage; }
    // Moves the position and the thumb; the previous position, or 0 without a thumb, for an
    // unchanged position and for an empty range.
    int SetScrollPos(int position, int redraw);
    int GetScrollPos() const { return m_nPos; }
    // Keeps the position within the range; an arrow that cannot move it further is disabled.
    void VerifyPos();
    // The thumb follows the point along the bar and sets the position by its place.
    void SetMousePos(tagPOINT point);
    // The part of the last press or hover, else null.
    CUIBase* GetHitButton() const;
    int GetHitPart() const { return m_nHitPart; }
    // The code of the first part under the point (thumb, previous, next, track, background), 0
    // for none.
    int HitRect(tagPOINT point);
    int HitTest(int x, int y) override;

    CUIBase* GetBackground() const { return m_pBackground; }
    CUIBase* GetThumb() const { return m_pThumb; }
    CUIBase* GetPrevious() const { return m_pPrevious; }
    CUIBase* GetNext() const { return m_pNext; }
    CUIBase* GetTrack() const { return m_pTrack; }

    // Handed to the part under the pointer only; the bar redraws when it changed.
    void SetSelected(int selected) override;
    void SetMouseOver(int over) override;
    void SetEnabled(int enabled, int hitWhenDisabled) override;
    void SetPoint(int x, int y) override;
    using CRectBase::SetPoint;
    void SetOpacity(unsigned char opacity) override;
    void BeforeReset() override;
    // Every part's reset; the first result other than 1 is returned, else the position is shown
    // again and 1 returned.
    int Reset() override;
    // Drops the parts and resets position, range, page, direction and the pointer state.
    virtual void ReleaseData();
    // A bar whose parts are the parts' copies (the same parts shared where one cannot be copied).
    CUIBase* Duplicate() override;

    int OnRepeatDown(unsigned int flags, tagPOINT point) override;
    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    int OnLButtonUp(unsigned int flags, tagPOINT point) override;
    int OnMouseEnter(unsigned int flags, tagPOINT point) override;
    int OnMouseLeave(unsigned int flags, tagPOINT point) override;
    int OnMouseMove(unsigned int flags, tagPOINT point) override;
    // A negative delta moves a page towards the maximum, any other towards the minimum.
    int OnMouseWheel(unsigned int flags, short delta, tagPOINT point) override;

    // Background, track, thumb and arrows, then the view hook; 0 unless visible and the
    // background, thumb and both arrows exist.
    int Draw(M_DIB* target) override;
    int Draw(CPicData* target) override;
    int Draw(CUIBase* target) override;

private:
    static constexpr int kPartCount = 5;
    // The slot of a part code; null for other codes.
    CUIBase** PartSlot(int code);
    CUIBase* Part(int code) const;
    // The part's place relative to the bar, as it is now.
    void KeepOffset(int code);
    // Every part's place taken again relative to the bar's point.
    void KeepOffsets();
    bool Vertical() const { return m_nDirection == SCROLL_VERTICAL; }
    // Along the bar: the bar's start and length, and the thumb's.
    int BarStart() const { return Vertical() ? m_nY : m_nX; }
    int BarLength() const { return Vertical() ? m_nCY : m_nCX; }
    int ThumbStart() const;
    int ThumbLength() const;
    // Moves the thumb to `start` along the bar.
    void MoveThumbTo(int start);
    // Puts the thumb where the position lies; the bar's dirty flag becomes `redraw`.
    void PlaceThumb(int redraw);
    // Clamps the position into the range and places the thumb and the arrows' states for it.
    void ShowPosition(int redraw);
    // SetScrollPos with the position moved by delta, saturated at the int range.
    void StepBy(int64_t delta);
    // A press beside the thumb steps by a page towards the point.
    void PageTowards(tagPOINT point);
    // The current part follows the part code (thumb to track; other codes leave it).
    void FollowPart(int code);
    // The current part's SetMouseOver or SetSelected; the bar redraws when the part changed.
    template <class Change>
    void ChangeCurrent(Change change);
    bool HasDrawnParts() const { return m_pBackground && m_pThumb && m_pPrevious && m_pNext; }
    template <class Target>
    int DrawParts(Target* target);

    int m_nDirection = SCROLL_HORIZONTAL;
    CUIBase* m_pBackground = nullptr;
    CUIBase* m_pThumb = nullptr;
    CUIBase* m_pPrevious = nullptr;
    CUIBase* m_pNext = nullptr;
    CUIBase* m_pTrack = nullptr;
    CUIBase* m_pCurrent = nullptr;
    int m_nPos = 0;
    int m_nPage = 0;
    int m_nMax = 0;
    int m_nMin = 0;
    int m_nHitPart = SCROLL_PART_NONE_HIT;
    int m_nDragOffsetX = 0;
    int m_nDragOffsetY = 0;
    // Each part's place relative to the bar, by part code - 1.
    tagPOINT m_partOffsets[kPartCount] = {};
};
