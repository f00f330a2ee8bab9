#pragma once
// Making controls from the objects of a UI resource package: one control per simple object, by
// the object's kind, placed at the origin plus the object's position.
#include "ui/controls/ui_base.h"

class CUIObject;
class CUIText;

// Object kinds of a package.
enum EUIObjectKind : unsigned short {
    UI_KIND_PICTURE = 1,
    UI_KIND_ANIMATION = 11,
    UI_KIND_BUTTON = 21,
    UI_KIND_SCROLL_BAR = 32,
    UI_KIND_SCROLL_PREVIOUS = 34,  // the parts of a scroll bar, found by the end of their names
    UI_KIND_SCROLL_NEXT = 35,
    UI_KIND_SCROLL_THUMB = 36,
    UI_KIND_SCROLL_TRACK = 37,
    UI_KIND_RADIO_ITEM = 81,
    UI_KIND_LIST = 101,
    UI_KIND_BUTTON_LABEL = 111,
    UI_KIND_RECTANGLE = 1001,
    UI_KIND_TEXT = 1011,
};

// The look of a text as a parameter string gives it: weight and height (0: keep the font's),
// colour and format flags (0 or less: keep the text's).
struct SUITextLook {
    int weight;
    int height;
    unsigned colour;
    int format;
};
SUITextLook UIReadTextLook(const char* params);

// Units of a language string a text or a caption shows, terminator included.
constexpr unsigned short kUINamedStringUnits = 1024;
// The language string the parameters name ("\L<id>") into text (units with the terminator);
// false without such a token or without the string.
bool UINamedString(const char* params, unsigned short* text, unsigned short units);

// The control for a simple object (pictures, animations, buttons, rectangles and texts) with one
// reference for the caller, its rectangle at (originX + object x, originY + object y) in the
// object's size; pictures, animations and buttons keep (relX, relY) as their draw offset. take
// is handed to the image loaders. Null for no object, no info record, another kind, or a control
// that cannot be made.
CUIBase* UICreateSimpleObject(CUIObject* object, int originX, int originY, int relX, int relY, int take);
