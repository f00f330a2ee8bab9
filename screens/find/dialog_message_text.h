#pragma once
// The message of the message boxes and the target dialog, drawn into their text area (object
// 13330) in the area's font. A message that fits the area's width is one line; a longer one is
// wrapped greedily, and the lines that would reach below the top of the dialog's visible button
// end 2 pixels left of it, so that the text flows around the button in the lower corner.
//
// Every character is drawn: a line holds at least one (a character wider than the line stands on a
// line of its own) and at most kMaxLineUnits units. Chinese text breaks between any two
// characters, but a line never begins with closing punctuation (，。：” ...): the character before
// it goes down with it. Within a run of Latin letters and digits a line ends after the last space
// before it when it has one, so that English words stay whole.
#include <functional>
#include <vector>

#include "foundation/geometry_types.h"

class CUIBase;
class CUIView;

struct SMessageArea {
    tagRECT rect;     // the text area in view pixels
    int buttonTop;    // lines whose bottom lies below this get the narrow width
    int narrowWidth;  // the room left of the button
};

struct SMessageLine {
    int start;   // first unit of the message
    int length;  // units
    int y;       // top of the line
};

constexpr int kMaxLineUnits = 127;
// The buttons, in the order their first visible one bounds the text.
constexpr unsigned short kMessageBoundingButtons[] = {13331, 13329, 13332, 13328};

// The area of the text rectangle in the dialog: bounded by the first visible of
// kMessageBoundingButtons (its top; its x - 2 - the area's left), or without one by the area's
// bottom and its width.
SMessageArea MessageAreaOf(const CUIView& dialog, const tagRECT& rect);

// The lines of length units of text, each lineHeight + 1 pixels below the one before; measure gives
// the width of `length` units from `start`. Nothing for an empty text.
std::vector<SMessageLine> WrapMessage(const unsigned short* text, int length, int lineHeight, const SMessageArea& area,
                                      const std::function<int(int start, int length)>& measure);

// Draws the message in the font and colour of the text-area object (a text control; any other
// object draws in a plain font of the body size) onto the dialog's back buffer in a batch of its
// own.
void DrawDialogMessage(CUIView& dialog, CUIBase& areaObject, const tagRECT& rect, const unsigned short* text);
