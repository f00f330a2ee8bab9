#pragma once
// CMouseTool: a pointer tool. Every scene names one by its tool shape and passes its input to it,
// with the point already divided by the scene's view scale. Tools are registered in one list in
// registration order; FindTool answers the first one with a shape. The pointer capture names the
// scene that receives every pointer message until it is released.
//
// The handlers here answer 0 and change nothing; the framework's tools override them.
#include "foundation/geometry_types.h"
#include "foundation/object_ptr_list.h"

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

    virtual int Reset() { return 0; }
    virtual int OnRepeatDown(CSceneBase*, unsigned int, int, int) { return 0; }
    virtual int OnRButtonDown(CSceneBase*, unsigned int, int, int) { return 0; }
    virtual int OnRButtonUp(CSceneBase*, unsigned int, int, int) { return 0; }
    virtual int OnLButtonDown(CSceneBase*, unsigned int, int, int) { return 0; }
    virtual int OnLButtonDblClk(CSceneBase*, unsigned int, int, int) { return 0; }
    virtual int OnLButtonUp(CSceneBase*, unsigned int, int, int) { return 0; }
    virtual int OnMButtonDown(CSceneBase*, unsigned int, int, int) { return 0; }
    virtual int OnMButtonUp(CSceneBase*, unsigned int, int, int) { return 0; }
    virtual int OnMouseEnter(CSceneBase*, unsigned int, int, int) { return 0; }
    virtual int OnMouseLeave(CSceneBase*, unsigned int, int, int) { return 0; }
    virtual int OnMouseMove(CSceneBase*, unsigned int, int, int) { return 0; }
    virtual int OnMouseWheel(CSceneBase*, short, tagPOINT) { return 0; }
    virtual int OnCancel(CSceneBase*) { return 0; }
    virtual int OnKeyUp(CSceneBase*, unsigned int, unsigned char*) { return 0; }
    virtual int OnKeyDown(CSceneBase*, unsigned int, unsigned char*) { return 0; }
    virtual int OnBeginShowHint(CSceneBase*, unsigned int, tagPOINT) { return 0; }
    virtual int OnEndShowHint(CSceneBase*, unsigned int, tagPOINT) { return 0; }
    virtual int OnDragging(CSceneBase*, unsigned int, tagPOINT) { return 0; }
    virtual int OnInputChar(CSceneBase*, unsigned short*) { return 0; }

    // The scene that last received pointer input; cleared when that scene goes.
    static CSceneBase* c_pNowMouseScene;

private:
    static CObjectPtrList<CMouseTool> c_tools;
    ToolShape m_eShape;
};

// The pointer capture. FGESetCapture releases another holder first (its ReleaseCapture) and
// returns the previous holder; FGEReleaseCapture clears the capture, tells the former holder and
// returns it.
CSceneBase* FGESetCapture(CSceneBase* scene);
CSceneBase* FGEGetCapture();
CSceneBase* FGEReleaseCapture();
