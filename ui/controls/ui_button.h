#pragma once
// CUIButton: the clickable control of every screen. It holds up to seven state pictures (normal,
// selected, pressed, disabled and the mouse-over forms of the first three), shows one of them at a
// time and lays an optional caption out against it. A press selects the button; a release over it
// deselects a plain button or toggles a two-state (check) button, which is what a button with a
// pressed picture is. The view's button tool drives it; the view runs the screen's command.
#include "ui/controls/ui_picture.h"
#include "ui/controls/ui_text.h"

// Which picture AssignNowBitmap shows; the bracketed one stands in when the first is missing.
enum EButtonBitmapStatus {
    BUTTON_BITMAP_NORMAL = 0,
    BUTTON_BITMAP_SELECTED = 1,       // (pressed)
    BUTTON_BITMAP_PRESSED = 2,        // (selected)
    BUTTON_BITMAP_DISABLED = 3,
    BUTTON_BITMAP_OVER = 4,
    BUTTON_BITMAP_SELECTED_OVER = 5,  // (pressed-over)
    BUTTON_BITMAP_PRESSED_OVER = 6,   // (selected-over)
};

class CUIButton : public CUIBase {
public:
    // Image slots 0..6 of a package object hold the pictures in the order of EButtonBitmapStatus.
    static constexpr int kPictureCount = 7;
    // Caption placement: inside the picture, centred (the default).
    static constexpr int kCaptionCentred = 15;
    // Caption placement: at the caption offset from the picture's corner, in the caption's size.
    static constexpr int kCaptionAtOffset = 240;
    // Placement codes with this bit put the caption beside the picture instead of inside it.
    static constexpr int kCaptionBeside = 0x10;

    explicit CUIButton(EUIObjectType type = UI_OBJECT_BUTTON) : CUIBase(type) {}
    ~CUIButton() override;

    // Stores the rectangle, then Create(object, take) when the object has an info record; else 0.
    int Create(int x, int y, int width, int height, CUIObject* object, int take);
    // One picture per image slot 0..6 the object holds, placed where the image header's
    // resolution fields say; slot 0 also sizes the button. A pressed picture makes the button
    // two-state. 0 without object or info record.
    int Create(CUIObject* object, int take);
    using CUIBase::Create;

    // Moves the pictures and the caption along and lays the caption out again.
    void SetPoint(int x, int y) override;
    using CRectBase::SetPoint;
    void SetEnabled(int enabled, int hitWhenDisabled) override;
    void SetMouseOver(int over) override;
    // Hot (pointer over or focused): the over form of the shown picture, else its plain form.
    void SetFocus(int on);
    int GetHot() const { return m_bHot; }
    void SetSelected(int selected) override;
    // The clicked state of a two-state button; acts also when the state does not change.
    void SetClicked(int clicked);
    void AssignNowBitmap(EButtonBitmapStatus status);
    void SetHasAlpha(int hasAlpha) override;
    void SetOpacity(unsigned char opacity) override;
    void BeforeReset() override;
    int Reset() override;
    CPicData* GetDropPicData() override;

    int HitTest(int x, int y) override;
    int Draw(M_DIB* target) override;
    int Draw(CPicData* target) override;
    int Draw(CUIBase* target) override;

    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    int OnLButtonUp(unsigned int flags, tagPOINT point) override;
    int OnMouseEnter(unsigned int flags, tagPOINT point) override;
    int OnMouseLeave(unsigned int flags, tagPOINT point) override;

    // Makes a centred caption of weight 600 and height 14 when there is none; shows the text.
    int SetText(const unsigned short* text);
    // Makes the caption when missing and gives it the placement, weight and height (each when not
    // 0), the text colour and the shadow and border colour. The caption never takes input.
    int CreateButtonTextObj(int weight, int height, int placement, unsigned int colour, unsigned int shadowColour);
    // Lays the caption out against the shown picture by the placement code (0: the stored one)
    // and the text height (0: measured, or the caption height).
    void SetTxtPos(int placement, int height);
    CUIText* GetCaption() const { return m_pCaption; }
    void SetCaptionHits(int hits) { m_bCaptionHits = hits; }
    int GetCaptionPlacement() const { return m_nCaptionPlacement; }
    void SetCaptionOffset(int x, int y) {
        m_nCaptionOffsetX = x;
        m_nCaptionOffsetY = y;
    }

    // Held, duplicated and released with the button, never drawn; the previous one is released.
    void AssignExtraBitmap(CUIBitmap* bitmap);
    CUIBitmap* GetExtraBitmap() const { return m_pBmpExtra; }
    // The pictures stay in the button.
    CUIBitmap* DetachBackgroup() const { return m_pBitmaps[BUTTON_BITMAP_NORMAL]; }
    CUIBitmap* DetachBitmapSel() const { return m_pBitmaps[BUTTON_BITMAP_SELECTED]; }
    CUIBitmap* DetachBitmapFocus() const { return m_pBitmaps[BUTTON_BITMAP_PRESSED]; }
    CUIBitmap* DetachBitmapDisabled() const { return m_pBitmaps[BUTTON_BITMAP_DISABLED]; }
    CUIBitmap* DetachBitmapOver() const { return m_pBitmaps[BUTTON_BITMAP_OVER]; }
    CUIBitmap* GetBitmap(EButtonBitmapStatus status) const { return m_pBitmaps[status]; }
    // The picture drawn and hit-tested; null when none.
    CUIBitmap* GetNowBitmap() const { return m_pBmpNow; }
    int GetToggle() const { return m_bToggle; }
    void SetToggle(int toggle) { m_bToggle = toggle; }
    int GetCanRelease() const { return m_bCanRelease; }
    void SetCanRelease(int canRelease) { m_bCanRelease = canRelease; }

    // Releases the caption and every picture; the button is plain and shows nothing.
    virtual void ReleaseData();
    // A button with this one's fields whose caption and pictures are their own copies (shared
    // where a copy cannot be made); the copy shows its normal picture.
    CUIBase* Duplicate() override;

private:
    CUIBitmap* Picture(EButtonBitmapStatus status) const { return m_pBitmaps[status]; }
    // The first of the two that exists, else the normal picture.
    CUIBitmap* PictureOrNormal(EButtonBitmapStatus first, EButtonBitmapStatus second) const;
    void RedrawWhenChangedFrom(const CUIBitmap* before);
    // Sets the selected state and shows the first of the two pictures for it (the normal one when
    // deselected or when neither exists), in its hot form when hot.
    void ShowSelection(int selected, EButtonBitmapStatus first, EButtonBitmapStatus second);
    // The rectangle the caption is placed against: the shown picture's, the normal one's or the
    // button's own, each where it is drawn.
    tagRECT CaptionReference() const;
    // The caption text's size in its font, or {0, 0} and false without a text or a font.
    bool MeasureCaption(tagSIZE* size);

    int m_bHot = 0;
    int m_bToggle = 0;
    int m_bCanRelease = 0;
    CUIBitmap* m_pBitmaps[kPictureCount] = {};
    CUIBitmap* m_pBmpNow = nullptr;
    CUIBitmap* m_pBmpExtra = nullptr;
    CUIText* m_pCaption = nullptr;
    int m_bCaptionHits = 1;
    int m_nCaptionPlacement = kCaptionCentred;
    int m_nCaptionHeight = 0;
    int m_nCaptionOffsetX = 0;
    int m_nCaptionOffsetY = 0;
    int m_bSelectedAtPress = 0;
};
