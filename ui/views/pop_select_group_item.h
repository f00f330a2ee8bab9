#pragma once
// CUIPopSelectGroupItem: a drop-down chooser over the items of a source group. Collapsed, it
// shows a copy of the chosen item at the target corner (with an optional extra control, such as
// an opening arrow, beside it); tapped, it opens: every source item is shown, the chosen one
// marked, whatever lies behind is darkened, and the chooser takes every press until an item is
// tapped, which becomes the chosen one and closes the chooser. Every tap also goes on to the
// parent view as a command.
#include "foundation/geometry_types.h"
#include "ui/views/ui_view.h"

class CFocusManager;

class CUIPopSelectGroupItem : public CUIView {
public:
    // The chooser's scene id.
    static constexpr int kSceneID = 2;
    // The brightness offset of the darkened background while open.
    static constexpr int kDimBrightness = -160;

    // A view linked under the parent, with an empty own group for the collapsed display.
    explicit CUIPopSelectGroupItem(CSceneBase* parent);
    // Releases the source group, the own group and the held control, then the view.
    ~CUIPopSelectGroupItem() override;

    void SetTargetLayout(const tagRECT& target) { m_rcTarget = target; }
    const tagRECT& GetTargetLayout() const { return m_rcTarget; }
    // Takes over the caller's reference and releases the previous group with the collapsed
    // display made from it; the first control of the group (id 0 for none) becomes the chosen
    // one, and the chooser is laid out again.
    void SetSourceGroup(CUIGroupData* source);
    CUIGroupData* GetSourceGroup() const { return m_pSourceGroup; }
    CUIGroupData* GetOwnGroup() const { return m_pOwnGroup; }
    // The control of the source group shown only while collapsed; -1 for none.
    void SetExtraID(int id) { m_nExtraID = id; }
    int GetChosenID() const { return m_nChosenID; }
    int IsOpen() const { return m_bOpen; }
    // Whether buttons show the chosen item clicked while open.
    void SetMarkChosen(int mark) { m_bMarkChosen = mark ? 1 : 0; }

    // Shows the collapsed or the open form; nothing without a source group.
    void UpdateLayout();
    // A tap on a source item opens the chooser or, open, chooses the item and closes it; every
    // tap then reaches the parent view.
    int DoMouseLUpFunction(CUIBase* control) override;
    // The view's start of a frame; while open, everything drawn so far is darkened.
    int BeginRender() override;

    // Closed, the manager's subset focuses the stored focus index again.
    void ResumeFocus(CFocusManager* manager);
    // Runs the command of the chosen item, then the manager's subset focuses the index.
    void OnPopFocusChange(CFocusManager* manager, int index);

private:
    void LayOutClosed();
    void LayOutOpen();
    // The collapsed copy of the chosen item, made from the source item when the own group has
    // none; null when the source group has no item with the chosen id.
    CUIBase* ChosenCopy();
    // The extra control at the end of the own group; null when neither group holds it.
    CUIBase* ExtraAtEnd();
    // Unlinks the control from the own group and releases it; nothing for null or a stranger.
    void DropFromOwnGroup(CUIBase* control);
    // Takes the source group out of the view, dropping the view's reference.
    void RemoveSourceFromView();
    template <class Visit>
    void ForEachViewControl(Visit visit);

    int m_nExtraID = -1;
    tagRECT m_rcTarget{0, 0, 0, 0};
    int m_nChosenID = 0;
    CUIGroupData* m_pSourceGroup = nullptr;
    CUIGroupData* m_pOwnGroup;
    int m_bOpen = 0;
    int m_bMarkChosen = 1;
    int m_nFocusIndex = 0;
};

