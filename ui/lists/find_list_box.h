#pragma once
// The two list-box bases of the find, result and route screens. Each screen derives its own list
// box from one of them and overrides OnItemDraw (drawing the data record of the row's index) and
// OnSelectListItem. Both are map-paint links, linked when they are made, so that their rows can
// draw with the shared fonts, the map engine and the map view's state.
//
// CNUIFullDataFindListBox is a dynamic list for results that may run to thousands of rows and
// gives the button feedback when a row is released; CNNUIListBox is a plain list for short lists
// and gives it when a row is pressed. A row whose beep flag is 1 gives none.
#include "ui/lists/dynamic_list.h"
#include "ui/screenkit/paint_links.h"

// The feedback the list boxes give: the host's button vibration unless replaced (null restores
// it), so that a test can count it.
using ListBoxFeedback = void (*)();
void SetListBoxFeedback(ListBoxFeedback feedback);

class CNUIFullDataFindListBox : public CNUIDynamicList, public CMapPaintLink {
public:
    // Scene 5001.
    explicit CNUIFullDataFindListBox(CSceneBase* parent) : CNUIDynamicList(parent) {}
    ~CNUIFullDataFindListBox() override = default;

    // The feedback unless beep is 1. 0.
    int DoMouseLUpFunctionBeep(CUIBase* object, unsigned char beep) override;
};

class CNNUIListBox : public CNUIList, public CMapPaintLink {
public:
    // Scene 5001.
    explicit CNNUIListBox(CSceneBase* parent) : CNUIList(parent) {}
    ~CNNUIListBox() override = default;

    // The feedback unless beep is 1. 0.
    int DoMouseLDownFunctionBeep(CUIBase* object, unsigned char beep) override;
};
