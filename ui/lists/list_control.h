#pragma once
// CNUIList: the scrolling list control of the find, result and settings screens. It is a scene
// of its own: a tall canvas of equally sized rows (CNUIListItem) of which the scene's source
// rectangle, the window, is shown. Scrolling moves the window, paging moves it by whole pages,
// sliding moves it over a few frames through a list slide process. Pointer input goes through the
// list tool; a click on a row selects it and hands it to the view that owns the list.
//
// Geometry, in list coordinates (y downwards), with pitch = item height + item gap: row i
// occupies {0, top margin + pitch * i, item width, top margin + pitch * i + item height}; the
// canvas is item width wide and top margin + n rows + (n - 1) gaps + top margin high. A pitch
// of 0 or less holds no row, and a page is never less than one row.
#include <cstdint>

#include "host/process_core.h"
#include "ui/lists/list_control_item.h"
#include "ui/lists/list_control_layout.h"
#include "ui/scenes/scene_base.h"
#include "ui/fonts/ui_font.h"
#include "ui/tools/ui_list_tool.h"

class CUIButton;
class CUIView;

// The row kinds of a setting list; the list control only passes them on.
enum ESettingListItemType : int;

// How the check buttons (field 5) of the rows behave: 1 a tap on a clicked one un-clicks it,
// 2 single selection (selecting a row un-clicks every other).
enum EListMode : unsigned char {
    LIST_MODE_PLAIN = 0,
    LIST_MODE_MULTI_CHECK = 1,
    LIST_MODE_SINGLE_CHECK = 2,
};

class CNUIList : public CSceneBase, public CNUIListLayout {
public:
    static constexpr int kSceneID = 5001;
    // The process id and instruction of a list slide.
    static constexpr int kSlideProcessID = 8196;

    // Makes the process that slides a list window by a distance over a duration (seconds). The
    // process finds the list as the data of its seed's target. Without one, slides are moves.
    using SlideProcessFactory = CBaseProcess* (*)(int distance, float duration);
    static void SetSlideProcessFactory(SlideProcessFactory factory) { s_pSlideFactory = factory; }

    // Scene 5001, linked into the parent's children.
    explicit CNUIList(CSceneBase* parent);
    CNUIList(CSceneBase* parent, int sceneID, int link);
    // Releases the rows, the list tool, the slide target, the layout and the scene, in that order.
    ~CNUIList() override;

    // --- Scene ----------------------------------------------------------------------------------
    void UseChildScene(tagRECT* rc) override { CDevice::UseChildScene(rc); }
    int InitScene() override { return CSceneBase::InitScene(); }
    // Draws the rows that meet the clip, each moved to its screen position for the time of its
    // drawing, into the back buffer. 0.
    int Render() override;
    // Stops a running slide, then the press goes to the list tool.
    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    int Present() override;

    // --- Rows -----------------------------------------------------------------------------------
    // count rows with the ids of the id array (the default id without one), placed and filled by
    // the hooks; the type array is not read. 1.
    virtual int CreateList(ESettingListItemType* types, int* ids, int count, int defaultID, int anchor);
    // Releases every row and the selection.
    virtual void ReleaseList();
    int GetCount() const { return m_nCount; }
    // Row i, or null when out of range or missing.
    CNUIListItem* GetRow(int index) const;
    int GetItemRect(int index, tagRECT* rc) const;
    // The row index at a list point: (y - top margin) / pitch, truncating toward zero; -1 when
    // it is not below the row count or there is no pitch. A point far above the rows gives a
    // negative index, which every caller takes as no row.
    int GetIndex(int x, int y) const;
    // The row at the window's top-left corner, -1 for none.
    int GetVisibleIndex() const;
    // The row under a list point when it is visible, enabled and hit, with its index; else null
    // and -1.
    CNUIListItem* GetObject(int x, int y, int& index) const;
    // The template of the field (id base ID + field), or null.
    CUIBase* GetDefaultField(EListItemField field);
    // A copy of the template, the template itself shared when it cannot be copied, or null.
    CUIBase* CreateDefaultField(EListItemField field);

    // --- Selection ------------------------------------------------------------------------------
    CNUIListItem* GetSelItem() const { return m_pSelected; }
    int GetSelIndex() const { return m_nSelIndex; }
    void SetSelIndex(int index);
    void SetListMode(EListMode mode);
    EListMode GetListMode() const { return m_eListMode; }

    // --- Scrolling ------------------------------------------------------------------------------
    // Puts the window's top at y, held to 0 .. canvas height - item height.
    void GotoPos(int y);
    // Slides (or, without the slide effect, moves) the window by d.
    virtual void MovingTo(int d);
    // Moves by d, so that the first row shown afterwards is whole; held to the canvas.
    void ScrollToFitItem(int d);
    void PageUp(int pages);
    void PageDown(int pages);
    void PageTop();
    void PageBottom();
    void GotoPage(int page);
    // Whole rows in the destination rectangle less one (so a page turn keeps one row in view),
    // at least 1.
    int GetPageSize() const;
    int GetPageNumber() const;
    int GetPageCount() const;
    // Moves the window by d at once.
    void MoveWindow(int d);
    // True when the list shows a window of its canvas (a source rectangle is set).
    int HasWindow() const { return m_bUseChildScene; }

    // --- Coordinates ----------------------------------------------------------------------------
    // A list smaller than its screen area is shown centred.
    tagPOINT ListToCanvas(tagPOINT point) const;
    tagPOINT SceneToList(tagPOINT point) const;

    // --- Settings -------------------------------------------------------------------------------
    float GetSlideTime() const { return m_fSlideTime; }
    void SetSlideTime(float seconds) { m_fSlideTime = seconds; }
    int IsDraggingEnabled() const { return m_bDragging; }
    void EnableDragging(int on) { m_bDragging = on ? 1 : 0; }
    int IsSlideEffectEnabled() const { return m_bSlideEffect; }
    void EnableSlideEffect(int on) { m_bSlideEffect = on ? 1 : 0; }
    EUIFontCut GetFontCut() const { return m_eFontCut; }
    int IsCentringEnabled() const { return m_bCentring; }
    void EnableCentring(int on) { m_bCentring = on ? 1 : 0; }
    CProcessTarget* GetSlideTarget() const { return m_obSlideOwner.GetTarget(); }

    // --- Hooks ----------------------------------------------------------------------------------
    // Hands the object to the owning view's command.
    virtual int DoMouseLUpFunction(CUIBase* object);
    virtual int DoMouseLDownFunction(CUIBase*) { return 0; }
    virtual int DoMouseLUpFunctionBeep(CUIBase*, unsigned char) { return 0; }
    virtual int DoMouseLDownFunctionBeep(CUIBase*, unsigned char) { return 0; }
    // Draws the row into the back buffer.
    virtual void OnItemDraw(CNUIListItem* item, int index);
    // Tells the owning view that the row is drawn.
    virtual void OnItemDrawEnd(CNUIListItem* item);
    // Fills a new row: the background, fields 1 to 5, each from its template.
    virtual void OnCreateListItem(CNUIListItem* item, int index);
    // Anchors the row's parts (when anchor is non-zero) and gives field 2 the list's cut mode.
    virtual void InitListItem(CNUIListItem* item, int index, int anchor);
    virtual void OnSelectListItem(CNUIListItem* item, int index);

protected:
    // The row slots, for lists that fill them themselves (one reference held per filled slot).
    CNUIListItem** RowSlots() const { return m_pRows; }
    // Takes over cleared slots made with new[]; only after ReleaseList.
    void AdoptRowSlots(CNUIListItem** slots, int count) { m_pRows = slots; m_nCount = slots ? count : 0; }

private:
    void Construct();
    // The owning view, or null when the parent is not a view.
    CUIView* OwnerView() const;
    // The check button of row i (field 5 when it is a button), or null.
    CUIButton* CheckButton(int index) const;
    // (y - top margin) / pitch truncated toward zero; the row count (no row) without a pitch.
    int64_t RowIndexAt(int y) const;
    // The row's rectangle on the screen.
    tagRECT RowScreenRect(int index) const;
    // The hidden part above the screen rectangle of the first row shown with the window at top.
    int HiddenPartOfFirstRow(int top);
    void SlideBy(int d);

    CProcessTargetOwner m_obSlideOwner;
    CNUIListItem** m_pRows = nullptr;
    int m_nCount = 0;
    CNUIListItem* m_pSelected = nullptr;
    int m_nSelIndex = -1;
    float m_fSlideTime = 0.25f;
    int m_bDragging = 1;
    EListMode m_eListMode = LIST_MODE_PLAIN;
    int m_bSlideEffect = 1;
    EUIFontCut m_eFontCut = UI_FONT_CUT_PLAIN;
    int m_bCentring = 1;
    CNUIListTool m_obListTool;

    static SlideProcessFactory s_pSlideFactory;
};
