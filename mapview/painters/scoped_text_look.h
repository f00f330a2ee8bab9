#pragma once
// The look of a pass's text for as long as the pass runs: font, style, text and border colour
// are set when it begins and the previous ones restored when it ends, so that the passes of a
// frame leave the text state as they found it.
#include "drawing/text/font_lib.h"
#include "drawing/text/text_state.h"

class CScopedTextLook {
public:
    CScopedTextLook(void* font, TEXT_STYLE style, unsigned textColour, unsigned borderColour)
        : m_font(MSetFont(font)),
          m_style(MSetTextStyle(style)),
          m_textColour(MSetTextColor(textColour)),
          m_borderColour(MSetTextBorderColor(borderColour)) {}
    ~CScopedTextLook() {
        MSetTextBorderColor(m_borderColour);
        MSetTextColor(m_textColour);
        MSetTextStyle(m_style);
        MSetFont(m_font);
    }
    CScopedTextLook(const CScopedTextLook&) = delete;
    CScopedTextLook& operator=(const CScopedTextLook&) = delete;

private:
    void* m_font;
    TEXT_STYLE m_style;
    unsigned m_textColour;
    unsigned m_borderColour;
};
