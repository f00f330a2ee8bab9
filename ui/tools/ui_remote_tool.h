#pragma once
// The remote-key tools (shape 3): a view hands every key message to the tool of this shape for
// the length of the message. CUIRemoteTool drives the focused control of the view: Enter
// activates it as a tap would, the arrow keys move the focus between controls (through the focus
// manager) or between the items of a radio group or the rows of a list; with the view's map area
// focused, the keys pan the map. CUIListRemoteTool ignores every key; CUIRemotePaintMapTool pans
// the map for every key, whatever has the focus. None is registered by default: a build that
// wants remote keys constructs one and calls Connect.
#include "ui/tools/mouse_tool.h"

class CUIBase;
class CUIList;
class CUIRadioButton;
class CUIView;

class CUIRemoteTool : public CMouseTool {
public:
    static constexpr ToolShape kShape = 3;
    // How far one panning key moves the map.
    static constexpr int kPanStep = 200;

    CUIRemoteTool() : CMouseTool(kShape) {}

    // Looks the view's focused control up and hands the key to the operation of its type; with
    // the map area focused the key pans the map. Nothing for a scene that is not a view.
    int OnKeyDown(CSceneBase* scene, unsigned int key, unsigned char* state) override;

protected:
    // Buttons and other plain controls: Enter runs the view's command for the focused control,
    // the arrows move the focus.
    void RMButtonKeyDown(unsigned int key, CUIView* view);
    // Rectangle controls behave as buttons.
    void RMCMBOButtonKeyDown(unsigned int key, CUIView* view);
    // A radio group: Enter selects the focused item; arrows along the group's direction move its
    // item focus round, across it they move the focus manager's focus.
    void RMRadioKeyDown(unsigned int key, CUIView* view, unsigned char* state);
    // A list: Enter presses the key-focus row, up and down step it and turn pages at the ends.
    void RMListKeyDown(unsigned int key, CUIView* view, unsigned char* state);
    void RMMapPaintKeyDown(unsigned int key, CUIView* view);

private:
    // The focused control of the view; a negative focus id names none.
    static CUIBase* FocusedControl(const CUIView* view);
    static void StepListUp(CUIList* list);
    static void StepListDown(CUIList* list);
};

// The tool for views whose lists handle keys themselves: every key is dropped.
class CUIListRemoteTool : public CUIRemoteTool {
public:
    int OnKeyDown(CSceneBase*, unsigned int, unsigned char*) override { return 0; }
};

// Pans the map of the view for every key, by a longer step than CUIRemoteTool.
class CUIRemotePaintMapTool : public CMouseTool {
public:
    static constexpr int kPanStep = 300;

    CUIRemotePaintMapTool() : CMouseTool(CUIRemoteTool::kShape) {}

    int OnKeyDown(CSceneBase* scene, unsigned int key, unsigned char* state) override;
};
