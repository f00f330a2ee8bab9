#pragma once
// CUIView: the scene that shows controls. It holds an ordered list of UI groups, each the
// controls made from one UI file of a package, and draws them every frame in list order into
// its back buffer; a press finds the topmost control under the pointer, captures it and picks
// the pointer tool by its type; with a remote-control focus the focused control is drawn with
// one of the focus effects. Every control command goes up to the screen through the row of
// command hooks, whose default hands the call to the parent scene when that is a view, so a
// child view's command reaches its screen. Every screen and dialog is a CUIView subclass.
#include "foundation/object_ptr_list.h"
#include "host/timer_process.h"
#include "ui/scenes/scene_base.h"
#include "ui/controls/ui_base.h"
#include "ui/views/ui_focus_types.h"
#include "ui/packages/ui_group_manager.h"

class CGFile;
class CUIFile;
class CUIList;
class CUIRadioButton;
class CUIPopSelectGroupItem;

class CUIView : public CSceneBase {
public:
    // The frame of the focus effect 2 and of the map-focus frame, as SetExtraFocusEffect takes it.
    struct SFocusFrame {
        int width;
        unsigned int colour;
    };

    // A scene of class view with the view tool (shape 1), a move step of 1 and a moving opacity
    // of 100.
    CUIView(CSceneBase* parent, int sceneID, int link);
    // Releases the wheel and captured controls and every group, and the pointer capture when
    // this view holds it.
    ~CUIView() override;

    // The group cache every view shares; with its budget at 0 every load reads the package again.
    static CUIGroupManager m_UIGroupManager;

    // --- Groups ---------------------------------------------------------------------------------
    // Adds the group with the id from the package (with clear, after dropping every group): the
    // cached one when the cache holds it, else read from the package and made into controls at
    // the view's position. The view holds a reference to it. Null when the package, the group or
    // its objects are missing.
    CUIGroupData* LoadUIResource(CGFile* file, unsigned short groupID, int clear, int take, int* skipIDs,
                                 int skipCount);
    // The same from a package on disk; null when it does not open.
    CUIGroupData* LoadUIResource(unsigned short* path, unsigned short groupID, int clear, int take,
                                 int* skipIDs, int skipCount);
    // Makes the file's controls into the group at the view's source rectangle.
    virtual int Create(CUIFile* file, CUIGroupData* group, int take, int* skipIDs, int skipCount);
    // Moves the view to (x, y) and makes the file's controls into the group there (width and
    // height are not used); 0 when the file holds no object.
    virtual int Create(int x, int y, int width, int height, CUIFile* file, CUIGroupData* group, int take,
                       int* skipIDs, int skipCount);
    // Appends the group (taking over the caller's reference) and announces its controls; nothing
    // when it is already in the view. 0 when nothing was added.
    int InsertGroup(CUIGroupData* group);
    // Unlinks the group and hands its reference to the caller; null when it is not in the view.
    CUIGroupData* RemoveGroup(CUIGroupData* group);
    CUIGroupData* FindGroup(int groupID) const;
    // A pop-select chooser: a child scene drawing into this view's surface, visible and active,
    // collapsed to a copy of the source group's chosen item at the target corner (with the
    // control extraID, -1 for none); a tap opens the whole group modal over the view. It takes
    // over the caller's reference to the source group.
    CUIPopSelectGroupItem* CreatePopSelectItem(tagRECT target, CUIGroupData* source, int extraID);
    CObjectPtrList<CUIGroupData>& GetGroups() { return m_Groups; }
    // A control at the head (Insert) or the tail (InsertAfter) of a group, taking over the
    // caller's reference; the view becomes its owner. The new node, or null.
    CObjectPtrList<CUIBase>::Node* Insert(CUIBase* control, CUIGroupData* group);
    CObjectPtrList<CUIBase>::Node* InsertAfter(CUIBase* control, CUIGroupData* group);
    // Unlinks the control and hands its reference back; null when it is not in the group.
    CUIBase* Remove(CUIBase* control, CUIGroupData* group);
    // Releases every group and the extra focus object.
    void DeleteAll();
    // Drops the groups unless the scene is being destroyed.
    void ReleaseRes() override;

    // --- Finding controls -----------------------------------------------------------------------
    // In the group with the id, or (groupID 0) in every group in order; null when none.
    CUIBase* Find(unsigned short id, int groupID = 0) const;
    CUIBase* Find(EUIObjectType type, int groupID = 0) const;
    // The object when the group (every group with 0) holds it, else null.
    CUIBase* Find(CUIBase* object, int groupID = 0) const;
    static CUIBase* Find(CObjectPtrList<CUIBase>* controls, CUIBase* object);
    // Every control of every group, in drawing order (StartGetHeadUI, then GetNextUI until null)
    // or backwards (StartGetTailUI, GetPrevUI); GetIterGroup is the group of the last one.
    CUIBase* StartGetHeadUI();
    CUIBase* GetNextUI();
    CUIBase* StartGetTailUI();
    CUIBase* GetPrevUI();
    CUIGroupData* GetIterGroup() const { return m_pIterGroup; }
    // From the last control backwards, the first that is visible, enabled and hit and whose type
    // is not excluded; null when none.
    CUIBase* GetObject(int x, int y, EUIObjectType excluded) const;
    // The largest object width and height of a UI file, each on its own; 0 without objects.
    static int GetMaxSize(int& width, int& height, CUIFile* file);
    // The smallest object x and y of a UI file; 0 without objects.
    static int GetMainXY(int& x, int& y, CUIFile* file);

    // --- Pointer and keys -----------------------------------------------------------------------
    // A control under the point (divided by the view scale) that is visible and enabled or hit
    // when disabled; else the whole box when the view is hit anywhere inside it.
    int HitTest(int x, int y) override;
    // Inside the view's rectangle, both ends inclusive; never for a view that is hit only on its
    // controls and has none.
    virtual int HitTestBox(int x, int y);
    // The control's own hit test (0 for none); the redraw flag is set when it reports dirty.
    virtual int HitTest(CUIBase* object, int x, int y);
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
    // Every control but the excepted one loses the pointer (and its selection with alsoSelected).
    void CleanMouseOver(CUIBase* except, int alsoSelected);
    // Sets the redraw flag when the control reports itself dirty.
    void CheckRedraw(const CUIBase* object) {
        if (object && object->GetDirty()) {
            m_bRedraw = 1;
        }
    }
    int NeedsRedraw() const { return m_bRedraw; }
    int IsMovable() const { return m_bMovable; }
    void SetMovable(int movable) { m_bMovable = movable ? 1 : 0; }
    void SetHitWholeBox(int on) { m_bHitWholeBox = on ? 1 : 0; }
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
    // A list that gains the focus with no key-focus row gets row 0.
    void OnFocusChange(EUserFocusAction action, SUIFocusObject* focus) override;

    // --- Drawing and state ----------------------------------------------------------------------
    // The scene's start, then the update timer: OnUpdateUI at most every 0.4 s of frame time.
    int InitScene() override;
    int BeginRender() override;
    // One move step, then every group in list order; nothing while the view ignores its UI.
    int Render() override;
    // Draws the controls of one group with the focus effects; 1.
    int Render(CObjectPtrList<CUIBase>* controls);
    // Draws the focused control by the focus effect; 1.
    int RenderFocus(CUIBase* control);
    // A radio group with the frame effect: item 0 selected when none is, the group drawn, the
    // frame around the item at its focus index.
    void RenderRadioFocus(CUIRadioButton* radio);
    // Moves every control along: to the point plus the source rectangle's corner plus the
    // control's draw offset.
    void SetPoint(int x, int y) override;
    using CSceneBase::SetPoint;
    // Moving views draw their controls at the moving opacity.
    void SetMoving(int on) override;
    virtual void SetOpacity(unsigned char opacity);
    // The view and every view below it draw nothing while set.
    void IgnoreUI(int ignore);
    // The scene's reset, then every control's; SCENE_E_FAIL when a control cannot reset.
    int ResetDevice() override;
    void BeforeResetDevice() override;
    int DefaultDeviceState() { return 1; }

    // --- Focus display --------------------------------------------------------------------------
    // Effect 2 takes its frame from data (an SFocusFrame; width 1, colour 255 without one);
    // effect 3 takes over data as the extra focus object (a CUIBase reference). 1.
    int SetExtraFocusEffect(EUIFocusEffect effect, void* data);
    EUIFocusEffect GetFocusEffect() const { return m_eFocusEffect; }
    CUIBase* GetExtraFocusObject() const { return m_pExtraFocusObject; }
    // The object id of the focused control; -1 none, -2 the map area.
    int GetFocusID() const { return m_nFocusID; }
    void SetFocusID(int id) { m_nFocusID = id; }

    // --- Screen settings ------------------------------------------------------------------------
    virtual unsigned short GetUiID() { return m_nUiID; }
    virtual void SetUiID(unsigned short id) { m_nUiID = id; }
    int GetReloadResource() const { return m_bReloadResource; }
    void SetReloadResource(int reload) { m_bReloadResource = reload; }
    int GetLayoutFlag() const { return m_bLayoutFlag; }
    void SetLayoutFlag(int flag) { m_bLayoutFlag = flag; }
    int IsIgnoreUI() const { return m_bIgnoreUI; }
    // The control's drop picture; null for none.
    virtual CPicData* GetDropPicData(CUIBase* object);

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
    // Draws the focus on the list's key-focus row (its hover row) by the focus effect, when the
    // list holds the focus.
    virtual void OwnerDrawListItem(CUIList* list, int item, int x, int y, int width, int height);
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
    // Visits every control of every group in drawing order.
    template <class Visit>
    void ForEachControl(Visit visit) const;
    // From the last control backwards, the first that matches; null when none.
    template <class Match>
    CUIBase* FindBackward(Match match) const;
    // Makes the view the owner of a control that was linked; the node.
    CObjectPtrList<CUIBase>::Node* Owned(CUIBase* control, CObjectPtrList<CUIBase>::Node* node);
    // Ends a walk of StartGetHeadUI / StartGetTailUI; the next step answers null.
    void ResetIteration();
    // The frame of the focus effect 2 around a rectangle.
    void DrawFocusFrame(int x, int y, int width, int height) const;
    // The map-focus frame and cross-hair over the map area.
    void DrawMapFocusFrame() const;
    // The control drawn with its icons brightened.
    void DrawBrightened(CUIBase* control);

    CUIBase* m_pCapturedObject = nullptr;
    CUIBase* m_pWheelObject = nullptr;
    int m_bRedraw = 0;
    int m_bMovable = 0;
    unsigned short m_nUiID = 0;
    int m_bHitWholeBox = 0;
    ToolShape m_eSavedToolShape = 1;
    int m_bLayoutFlag = 1;
    int m_bReloadResource = 0;
    CObjectPtrList<CUIGroupData> m_Groups;
    int m_nFocusID = -1;
    EUIFocusEffect m_eFocusEffect = UI_FOCUS_NONE;
    CUIBase* m_pExtraFocusObject = nullptr;
    int m_nFocusFrameWidth = 0;
    unsigned int m_crFocusFrame = 0;
    int m_nMapFocusWidth = 1;
    unsigned int m_crMapFocus = 0xA0AF0;
    CUIBase* m_pHoverObject = nullptr;
    CUIGroupData* m_pIterGroup = nullptr;
    int m_bIgnoreUI = 0;
    CTimerUnit m_UpdateTimer{0};
    unsigned char m_byMovingOpacity = 100;
    CObjectPtrList<CUIGroupData>::Node* m_pIterGroupNode = nullptr;
    CObjectPtrList<CUIBase>::Node* m_pIterObjectNode = nullptr;
};
