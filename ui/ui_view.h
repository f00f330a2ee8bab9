#pragma once
// CUIView: the scene that shows controls. This is the part of the view the pointer tools work
// with: its controls in drawing order, the control a press captured (a shared reference), the
// wheel control, the control under the pointer, the redraw flag, the movable flag, the tool
// shape it picks per press, and the command hooks a screen overrides. The hooks' default hands
// the call to the parent scene when that is a view, so a child view's command reaches its screen.
//
// Until UI groups exist the view keeps its controls in one list of its own.
#include "foundation/object_ptr_list.h"
#include "ui/scene_base.h"
#include "ui/ui_base.h"

class CUIList;

class CUIView : public CSceneBase {
public:
    // A scene of class view with the view tool (shape 1) and a move step of 1.
    CUIView(CSceneBase* parent, int sceneID, int link);
    // Releases the wheel and captured controls and every control.
    ~CUIView() override;

    // --- Controls -------------------------------------------------------------------------------
    // Appends a control (drawn last, hit first) and takes over the caller's reference; the view
    // becomes its owner. Null when the node could not be allocated (the reference stays the
    // caller's).
    CObjectPtrList<CUIBase>::Node* AddControl(CUIBase* control);
    // Unlinks a control and hands its reference back to the caller; clears the hover object when
    // it is that control. Null when the control is not in the view.
    CUIBase* RemoveControl(CUIBase* control);
    CObjectPtrList<CUIBase>& GetControls() { return m_Controls; }
    // From the last control backwards, the first that is visible, enabled and hit and whose type
    // is not excluded; null when none.
    CUIBase* GetObject(int x, int y, EUIObjectType excluded);
    // The control's own hit test (0 for none); the redraw flag is set when it reports dirty.
    virtual int HitTest(CUIBase* object, int x, int y);
    using CSceneBase::HitTest;

    // --- Pointer state --------------------------------------------------------------------------
    // Releases the previous captured control and shares the new one (null allowed).
    void SetCapturedObject(CUIBase* object);
    CUIBase* GetCapturedObject() const { return m_pCapturedObject; }
    void ReleaseCapturedObject() { SetCapturedObject(nullptr); }
    void SetMouseWheelObject(CUIBase* object);
    CUIBase* GetMouseWheelObject() const { return m_pWheelObject; }
    void CleanMouseWheelObject() { SetMouseWheelObject(nullptr); }
    // The control under the pointer; not a counted reference.
    CUIBase* GetHoverObject() const { return m_pHoverObject; }
    void SetHoverObject(CUIBase* object) { m_pHoverObject = object; }
    // Sets the redraw flag when the control reports itself dirty.
    void CheckRedraw(const CUIBase* object) {
        if (object && object->GetDirty()) {
            m_bRedraw = 1;
        }
    }
    int NeedsRedraw() const { return m_bRedraw; }
    int IsMovable() const { return m_bMovable; }
    void SetMovable(int movable) { m_bMovable = movable ? 1 : 0; }
    // Sets both the tool shape and the shape a release restores.
    void SetMouseTool(ToolShape shape) {
        m_eToolShape = shape;
        m_eSavedToolShape = shape;
    }
    ToolShape GetSavedToolShape() const { return m_eSavedToolShape; }

    // A press picks the tool by the control under the point and captures it; a release passes
    // on and then restores the tool; a key runs with the remote-key tool.
    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    int OnLButtonUp(unsigned int flags, tagPOINT point) override;
    int OnKeyDown(unsigned int key, unsigned char* state) override;
    int OnKeyUp(unsigned int key, unsigned char* state) override;

    // --- Command hooks --------------------------------------------------------------------------
    // Screens override these. The pointer commands and CreateCallBack go on to the parent view
    // and answer 0; the others answer 0 or do nothing.
    virtual int DoCheckDropFunction(CUIBase*, CUIView*) { return 0; }
    virtual int DoReleaseDropFunction(CUIBase*) { return 0; }
    virtual int DoDropedFunction(CUIBase*, CUIView*) { return 0; }
    virtual int DoMouseScrollFunction(CUIBase* object);
    virtual int DoMouseLUpFunction(CUIBase* object);
    virtual int DoMouseLDownFunction(CUIBase* object);
    virtual int DoMouseRDownFunction(CUIBase* object);
    virtual int DoMouseMDownFunction(CUIBase* object);
    virtual int DoMouseWheelFunction(CUIBase* object);
    virtual int DoBeginShowHintFunction(CUIBase*) { return 0; }
    virtual int DoEndShowHintFunction() { return 0; }
    virtual int DoMouseLUpFunctionBeep(CUIBase*, unsigned char) { return 0; }
    virtual int DoMouseLDownFunctionBeep(CUIBase*, unsigned char) { return 0; }
    virtual int CreateCallBack(CUIBase* object);
    // Called by a list for each row it draws.
    virtual void OwnerDrawListItem(CUIList*, int, int, int, int, int) {}
    virtual void OnItemDrawEnd(CUIBase*) {}
    virtual void OnGroupDrawEnd(CObjectPtrList<CUIBase>*) {}
    virtual void DoResetRemoteCtrlKeyFocus(int, CUIView*) {}
    virtual void DoBrowserMapCallback(long, long, unsigned char) {}
    // Page turns asked for by a list; non-zero when a page was turned.
    virtual int DoNextPageItem() { return 0; }
    virtual int DoPrePageItem() { return 0; }
    virtual int DoTopPageItem() { return 0; }
    virtual int DoBottomPageItem() { return 0; }
    virtual void OnUpdateUI() {}
    virtual void UpdateFunctionObject(CUIBase*) {}

protected:
    // The parent scene when it is a view, else null.
    CUIView* ParentView() const;

private:
    // Hands a pointer command on to the parent view; 0.
    int PassToParent(int (CUIView::*hook)(CUIBase*), CUIBase* object);
    // Runs a key handler of the scene with the remote-key tool, then restores the tool.
    int WithRemoteKeyTool(bool down, unsigned int key, unsigned char* state);

    CUIBase* m_pCapturedObject = nullptr;
    CUIBase* m_pWheelObject = nullptr;
    int m_bRedraw = 0;
    int m_bMovable = 0;
    ToolShape m_eSavedToolShape = 1;
    CObjectPtrList<CUIBase> m_Controls;
    CUIBase* m_pHoverObject = nullptr;
};
