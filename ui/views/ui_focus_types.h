#pragma once
// The records of remote-control focus navigation and the ways a view shows the focused control.

// How a view draws the control that holds the remote-control focus.
enum EUIFocusEffect : unsigned char {
    UI_FOCUS_NONE = 0,        // no focus display
    UI_FOCUS_BRIGHTER = 1,    // drawn with its icons brightened
    UI_FOCUS_FRAME = 2,       // drawn with a frame around it
    UI_FOCUS_IMAGE = 3,       // drawn with the extra focus picture over it
    UI_FOCUS_BUTTON_HOT = 4,  // a button drawn in its hot form
};

// One record of a focus graph: a focusable control (or a group header) of a view, with the
// focus ids of its neighbours in the four arrow directions.
struct SUIFocusObject {
    unsigned char kind;  // 3: group header
    int focusID;
    int sceneID;                // the view showing the control
    int objectID;               // the control's id in that view (low 16 bits); -2: the map area
    unsigned char focusEffect;  // 1-4: the view's effect while this record is focused
    int reserved;
    int up;
    int down;
    int left;
    int right;

    bool IsGroupHeader() const { return kind == 3; }
    // 1 when the record's scene is a view holding an enabled, visible control with its object id.
    int IsFocusObjectActive() const;
};
