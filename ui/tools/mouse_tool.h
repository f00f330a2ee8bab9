#pragma once
// CMouseTool: a pointer tool. Every scene names one by its tool shape and passes its input to it,
// with the point already divided by the scene's view scale. Tools are registered in one list in
// registration order; FindTool answers the first one with a shape. The pointer capture names the
// scene that receives every pointer message until it is released.
//
// The base handlers keep the pointer statics (press point, latest and previous point, the
// flags of the current press) and take the capture on a left press and drop it on the release
// and on cancel; the framework's tools override them and end with the base step. Every handler
// answers 0.
#include "foundation/geometry_types.h"
#include "foundation/object_ptr_list.h"

struct tagMSG;

class CSceneBase;

using ToolShape = unsigned char;

class CMouseTool {
public:
    explicit CMouseTool(ToolShape shape) : m_eShape(shape) {}
    // Removes the tool from the list.
    ~CMouseTool() { Disconnect(); }
    CMouseTool(const CMouseTool&) = delete;
    CMouseTool& operator=(const CMouseTool&) = delete;

    ToolShape GetShape() const { return m_eShape; }
    // Appends the tool to the tool list unless it is listed; Disconnect takes it out.
    void Connect();
    void Disconnect();
    // The first registered tool with that shape, or null.
    static CMouseTool* FindTool(ToolShape shape);
    static void SetMousePoint(int x, int y) { c_MousePoint = tagPOINT{x, y}; }
    // Hands a text to the focus scene, when there is one.
    static void SetInputChar(unsigned short* text);
    // The one entry of host input: routes a key, character or pointer message to its scene (the
    // capture holder, else the given scene, else the topmost scene under the point). 1 when the
    // message was handled, 0 for other codes and for a point outside every scene.
    static int DoMouseTool(tagMSG& msg, CSceneBase* scene, int unused);

    virtual int Reset() { return 0; }
    virtual int OnRepeatDown(CSceneBase*, unsigned int, int, int) { return 0; }
    virtual int OnRButtonDown(CSceneBase* scene, unsigned int flags, int x, int y);
    virtual int OnRButtonUp(CSceneBase* scene, unsigned int flags, int x, int y);
    virtual int OnLButtonDown(CSceneBase* scene, unsigned int flags, int x, int y);
    virtual int OnLButtonDblClk(CSceneBase*, unsigned int, int, int) { return 0; }
    virtual int OnLButtonUp(CSceneBase* scene, unsigned int flags, int x, int y);
    virtual int OnMButtonDown(CSceneBase* scene, unsigned int flags, int x, int y);
    virtual int OnMButtonUp(CSceneBase* scene, unsigned int flags, int x, int y);
    virtual int OnMouseEnter(CSceneBase*, unsigned int, int, int) { return 0; }
    virtual int OnMouseLeave(CSceneBase*, unsigned int, int, int) { return 0; }
    virtual int OnMouseMove(CSceneBase* scene, unsigned int flags, int x, int y);
    virtual int OnMouseWheel(CSceneBase*, short, tagPOINT) { return 0; }
    virtual int OnCancel(CSceneBase* scene);
    virtual int OnKeyUp(CSceneBase*, unsigned int, unsigned char*) { return 0; }
    virtual int OnKeyDown(CSceneBase*, unsigned int, unsigned char*) { return 0; }
    virtual int OnBeginShowHint(CSceneBase*, unsigned int, tagPOINT) { return 0; }
    virtual int OnEndShowHint(CSceneBase*, unsigned int, tagPOINT) { return 0; }
    virtual int OnDragging(CSceneBase*, unsigned int, tagPOINT) { return 0; }
    virtual int OnInputChar(CSceneBase*, unsigned short*) { return 0; }

    // Points in the coordinates the scene handlers passed: the last press, the latest point and
    // the one before it; the flags of the current press (0 when released).
    static tagPOINT c_down;
    static tagPOINT c_last;
    static tagPOINT c_backup;
    static unsigned int c_nDownFlags;
    // The point of the latest pointer message, in screen coordinates.
    static tagPOINT c_MousePoint;
    // The scene that last received pointer input; cleared when that scene goes.
    static CSceneBase* c_pNowMouseScene;

private:
    // The press step without the capture, and the step of every other pointer message.
    static void NotePress(unsigned int flags, int x, int y);
    static void NotePoint(int x, int y);

    static CObjectPtrList<CMouseTool> c_tools;
    ToolShape m_eShape;
};

// The pointer capture. FGESetCapture releases another holder first (its ReleaseCapture) and
// returns the previous holder; FGEReleaseCapture clears the capture, tells the former holder and
// returns it.
CSceneBase* FGESetCapture(CSceneBase* scene);
CSceneBase* FGEGetCapture();
CSceneBase* FGEReleaseCapture();
