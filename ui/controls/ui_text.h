#pragma once
// CUIText: the control that shows a line of UTF-16 text in its rectangle with the look of its
// CUIFont, placed by format flags and fitted by the default cut mode, from a scroll offset on,
// with an optional blinking caret. Screens and painters also draw other texts through it
// (DrawText) into a rectangle and onto a surface of their own.
#include "host/time_core.h"
#include "ui/controls/ui_base.h"
#include "ui/fonts/ui_font.h"

class CUIText : public CUIBase {
public:
    // Format flags that mean "no placement": the text is printed at the top-left corner, uncut.
    static constexpr unsigned kNoFormat = 0xFFFFFFFFu;

    explicit CUIText(EUIObjectType type = UI_OBJECT_TEXT);
    ~CUIText() override;

    static CTimeCore m_obTimer;  // times the caret of every text control

    static void SetDefaultFontCut(EUIFontCut cut) { g_eDefaultFontCut = cut; }
    static EUIFontCut GetDefaultFontCut() { return g_eDefaultFontCut; }

    // Keeps a private copy of the text (null: none). The same characters change nothing;
    // another text starts showing from its first character.
    void SetText(const unsigned short* text);
    const unsigned short* GetText() const { return m_pText; }
    // A position of 0 or more shows a caret in front of that character; -1 shows none.
    void SetCursorPos(int position) { m_nCursorPos = position; }
    int GetCursorPos() const { return m_nCursorPos; }
    // Index of the first character shown; below 0 counts as 0, beyond the end shows nothing.
    void SetScrollOffset(int offset) {
        m_nScrollOffset = offset;
        m_nLaidOutCursorPos = -1;
    }
    int GetScrollOffset() const { return m_nScrollOffset; }
    void SetFormat(unsigned flags) { m_dwFormat = flags; }
    unsigned GetFormat() const { return m_dwFormat; }
    // Non-zero grows the rectangle a text is fitted into (CUIFont::ModifyRect).
    void SetCutMode(EUIFontCut cut) { m_eCutMode = cut; }
    EUIFontCut GetCutMode() const { return m_eCutMode; }
    CUIFont& Font() { return m_obFont; }
    const CUIFont& Font() const { return m_obFont; }
    int GetCaretX() const { return m_nCaretX; }
    int GetCaretY() const { return m_nCaretY; }

    // Draws `text` (null: nothing) with this control's font and format into `rect` (null: the
    // control's rectangle), on `surface` in a batch draw of its own, or without one into the
    // caller's batch draw. Always 1.
    int DrawText(const unsigned short* text, const tagRECT* rect, M_DIB* surface);
    // The text from the scroll offset on, and the caret; 0 when invisible or without text.
    int Draw(M_DIB* target) override;
    using CUIBase::Draw;
    // Places the caret (when the cursor moved or the text changed) and draws its blink phase:
    // shown in the first half second of each period. On `surface`, or on the batch-draw target
    // when it is null.
    void DrawCursor(M_DIB* surface);
    CUIBase* Duplicate() override;

private:
    tagRECT OwnRect() const;
    // The text from the scroll offset on; null when the offset is beyond its end.
    const unsigned short* ShownText() const;
    void PlaceCaret();

    CUIFont m_obFont;
    unsigned m_dwFormat = kNoFormat;
    EUIFontCut m_eCutMode;
    float m_fBlinkStamp = 0.0f;
    unsigned short* m_pText = nullptr;
    int m_nCaretX = 0;
    int m_nCaretY = 0;
    int m_nScrollOffset = 0;
    int m_nCursorPos = -1;
    int m_nLaidOutCursorPos = -1;
};
