#pragma once
// The graphics library and the shared UI fonts over the installed fonts, for the length of a
// golden test of screens and controls: the shape tables for a surface of the given size, the
// glyph caches and the shared fonts at 160 dpi.
#include "drawing/text/font_lib.h"
#include "drawing/shape_tables.h"
#include "ui/fonts/ui_font.h"

class UIFontScope {
public:
    UIFontScope(int width, int height) {
        MGraphShapeInit(width, height);
        MGraphFontInit();
        CUIFont::m_obShareFont.CreateWithDensity(160);
    }
    ~UIFontScope() {
        CUIFont::m_obShareFont.Cleanup();
        MGraphFontExit();
        MGraphShapeExit();
    }
    UIFontScope(const UIFontScope&) = delete;
    UIFontScope& operator=(const UIFontScope&) = delete;
};
