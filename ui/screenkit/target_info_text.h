#pragma once
// The text lines of a target information balloon: white-outlined black text, one line below the
// other in a rectangle, in the shared fonts of a font resource set. The text settings in force
// before (font, style, border and text colour) come back when the writer goes.
#include "drawing/text/text_state.h"
#include "foundation/geometry_types.h"

class CShareGDIRes;
class CTargetInfoServices;

class CBalloonTextWriter {
public:
    // The first line's top lies this far below the rectangle's top.
    static constexpr int kFirstLineOffset = 10;

    // Sets text style 1, border colour white and text colour black; lines of the given pitch.
    CBalloonTextWriter(CTargetInfoServices& services, CShareGDIRes* resources, const tagRECT& rect,
                       int pitch);
    ~CBalloonTextWriter();
    CBalloonTextWriter(const CBalloonTextWriter&) = delete;
    CBalloonTextWriter& operator=(const CBalloonTextWriter&) = delete;

    // Makes the shared font of that size and weight current; without a font resource set, or when
    // the set has no such font, the current font stays.
    void SelectFont(unsigned short size, unsigned short weight);
    // Draws a text on the next line, cut at the rectangle's right and bottom edges; an empty (or
    // null) text is skipped and takes no line.
    void DrawLine(const unsigned short* text);
    // Draws at most `length` units of text on the next line and puts the line after it `advance`
    // pixels lower instead of one pitch.
    void DrawLine(const unsigned short* text, int length, int advance);

    const tagRECT& Rect() const { return m_rect; }

private:
    CTargetInfoServices& m_services;
    CShareGDIRes* m_pResources;
    tagRECT m_rect;
    int m_nPitch;
    int m_nLineTop;
    void* m_pSavedFont;
    TEXT_STYLE m_eSavedStyle;
    unsigned m_uSavedBorder;
    unsigned m_uSavedColour;
};
