// The combo box: its face, folding and unfolding, and the placement of the drop-down.
#include "ui/lists/ui_combo_box.h"

#include <cstdint>

#include "foundation/int_clamp.h"
#include "ui/controls/ui_text.h"

CNUIComboBox::CNUIComboBox(CSceneBase* parent) : CNUISettingList(parent, kSceneID) {
    SetSlideTime(kSlideTime);
    EnableDragging(0);
    SetSelIndex(-1);
    m_obComboTool.Connect();
    SetToolShape(CNUIComboBoxTool::kShape);
}

// A box destroyed while open would otherwise leave the root scene in the dimmed colour.
CNUIComboBox::~CNUIComboBox() {
    if (m_bUnfolded) {
        SetRootBackColor(m_crSavedRootBack);
    }
    ReleasePreviewItem();
}

void CNUIComboBox::SetRootBackColor(unsigned int colour) {
    if (CSceneBase* root = CSceneBase::Find(kRootSceneID)) {
        root->SetBackColor(colour);
    }
}

// Has to run before the first Unfold, because folding an open list writes this saved colour back.
// A root colour set after this point is replaced at that moment.
int CNUIComboBox::InitScene() {
    if (CSceneBase* root = CSceneBase::Find(kRootSceneID)) {
        m_crSavedRootBack = root->GetBackColor();
    }
    return CNUIList::InitScene();
}

int CNUIComboBox::LoadPreviewItem(CGFile* file, int groupID) {
    // The group is only a local carrier: the face takes the parts it needs, and the old face is
    // replaced once the new one is complete.
    CUIGroupData group;
    if (!group.LoadUIResource(file, static_cast<unsigned short>(groupID), nullptr, 1, nullptr, 0)) {
        return 0;
    }
    auto* face = new CNUIListItem(this);
    for (EListItemField field : CNUIListItem::kDrawOrder) {
        // Taken out of the group with the group's reference; what is left goes with the group.
        if (CUIBase* part = group.FindID(static_cast<unsigned short>(groupID + field))) {
            face->SetField(group.GetObjects().Remove(part), field);
        }
    }
    face->SetWidth(GetItemWidth());
    face->SetHeight(GetItemHeight());
    face->SetPoint(0, 0);
    ReleasePreviewItem();
    m_pPreview = face;
    return 1;
}

int CNUIComboBox::LoadDefaultPreview() {
    ReleasePreviewItem();
    auto* face = new CNUIListItem(this);
    for (EListItemField field : CNUIListItem::kDrawOrder) {
        face->SetField(CreateDefaultField(field), field);
    }
    const CUIBase* anchor = GetDefaultField(LIST_FIELD_ANCHOR);
    face->SetWidth(GetItemWidth());
    face->SetHeight(GetItemHeight());
    face->SetPoint(anchor ? anchor->GetX() : 0, anchor ? anchor->GetY() : 0);
    m_pPreview = face;
    return 1;
}

void CNUIComboBox::AssignPreviewItem(CNUIListItem* item) {
    if (!item) {
        return;
    }
    // The new reference is taken before the old face is released. If the row already is the face,
    // releasing first could drop its last reference.
    item->Share();
    ReleasePreviewItem();
    m_pPreview = item;
}

void CNUIComboBox::ReleasePreviewItem() {
    if (m_pPreview) {
        m_pPreview->Release();
        m_pPreview = nullptr;
    }
}

// Finds the selected row by comparing pointers, so it gives the position in the row array and not
// the row's id.
int CNUIComboBox::GetSelIndex() const {
    CNUIListItem* selected = GetSelItem();
    for (int i = 0; selected && i < GetCount(); ++i) {
        if (GetRow(i) == selected) {
            return i;
        }
    }
    return -1;
}

void CNUIComboBox::SetPoint(int x, int y) {
    CSceneBase::SetPoint(x, y);
    // The face keeps coordinates of its own, which GetObject and FaceRect use as screen positions,
    // so it has to be moved along with the scene.
    if (m_pPreview) {
        m_pPreview->SetPoint(x, y);
    }
}

int CNUIComboBox::OnLButtonDown(unsigned int flags, tagPOINT point) {
    const int handled = CNUIList::OnLButtonDown(flags, point);
    MoveToEnd();
    return handled;
}

namespace {

// The text is copied only when both rows have a text object in the field; otherwise the target
// keeps what it shows.
void CopyText(CNUIListItem* from, CNUIListItem* to, EListItemField field) {
    auto* source = dynamic_cast<CUIText*>(from->GetItem(field));
    auto* target = dynamic_cast<CUIText*>(to->GetItem(field));
    if (source && target) {
        target->SetText(source->GetText());
    }
}

}  // namespace

void CNUIComboBox::OnSelectListItem(CNUIListItem* item, int index) {
    if (m_pPreview && item) {
        CopyText(item, m_pPreview, LIST_FIELD_TEXT);
        CopyText(item, m_pPreview, LIST_FIELD_TEXT2);
    }
    CNUIList::OnSelectListItem(item, index);
}

void CNUIComboBox::ReleaseCapture() {
    // The running slide is cleared before folding, so that it does not go on moving a list that is
    // already closed.
    GetSlideTarget()->CleanInstruction();
    Unfold(0);
    SetToolShape(CNUIComboBoxTool::kShape);
}

CUIBase* CNUIComboBox::GetObject(int x, int y) const {
    // The face is tested first and with the raw screen point, so it wins where the list overlaps
    // it. The rows need the point converted to list coordinates.
    if (m_pPreview && m_pPreview->HitTest(x, y)) {
        return m_pPreview;
    }
    if (!m_bUnfolded) {
        return nullptr;
    }
    const tagPOINT point = SceneToList(ScreenToScene(tagPOINT{x, y}));
    int index;
    return CNUIList::GetObject(point.x, point.y, index);
}

int CNUIComboBox::Render() {
    M_DIB* back = GetBackBuffer();
    // The face is drawn in both states, and before the list, so an open list that overlaps it is
    // painted on top.
    if (m_pPreview && back) {
        m_pPreview->Draw(back);
    }
    return m_bUnfolded ? CNUIList::Render() : 0;
}

tagRECT CNUIComboBox::FaceRect() const {
    const CRectBase& face = m_pPreview ? static_cast<const CRectBase&>(*m_pPreview) : *this;
    return tagRECT{face.GetX(), face.GetY(), ClampToInt(int64_t{face.GetX()} + face.GetWidth()),
                   ClampToInt(int64_t{face.GetY()} + face.GetHeight())};
}

// Tries below, above, centred, then the parent's top, and takes the first that fits. With a parent
// from 0 to 600, a face from 400 to 440 and a list 200 high, below would end at 640, so the list
// opens above at 200. With a face from 300 to 340 and a list 500 high, neither side fits, and the
// centred place from 50 to 550 is used.
CNUIComboBox::Placement CNUIComboBox::PlaceDropDown(const tagRECT& face) const {
    const int height = GetCanvasHeight();
    auto at = [&](int64_t top) {
        return tagRECT{face.left, ClampToInt(top), ClampToInt(int64_t{face.left} + GetCanvasWidth()),
                       ClampToInt(top + height)};
    };
    Placement below{at(face.bottom), false};
    // Without a parent there are no bounds to test against, so below is taken as it is.
    if (!m_pParent) {
        return below;
    }
    tagRECT parent;
    m_pParent->GetScreenRect(&parent);
    if (below.rect.bottom <= parent.bottom) {
        return below;
    }
    Placement above{at(int64_t{face.top} - height), true};
    if (above.rect.top >= parent.top) {
        return above;
    }
    Placement centred{at(int64_t{face.top} - height / 2), false};
    if (centred.rect.top >= parent.top && centred.rect.bottom <= parent.bottom) {
        return centred;
    }
    // The last resort is not checked against the parent's bottom: a list taller than the parent
    // runs past it.
    return Placement{at(parent.top), false};
}

void CNUIComboBox::Unfold(int unfold) {
    if (!unfold) {
        InheritBackground(0, 0, 0, 0, 0, 0, 0);
        UseChildView(nullptr);
        // Only an open list changed the colour: folding a folded box leaves it to its owner.
        if (m_bUnfolded) {
            SetRootBackColor(m_crSavedRootBack);
        }
        m_bUnfolded = 0;
        return;
    }
    // The rows must exist by now, because the canvas size determines the placement, the view and
    // the length of the slide.
    const int width = GetCanvasWidth();
    const int height = GetCanvasHeight();
    const Placement drop = PlaceDropDown(FaceRect());
    // The placement is in screen coordinates and the view is relative to the scene, so the scene's
    // origin is subtracted: a drop-down at x 50 in a scene at x 50 gets a view starting at 0.
    tagRECT view{ClampToInt(int64_t{drop.rect.left} - m_nX), ClampToInt(int64_t{drop.rect.top} - m_nY),
                 ClampToInt(int64_t{drop.rect.right} - m_nX), ClampToInt(int64_t{drop.rect.bottom} - m_nY)};
    UseChildView(&view);
    // The window starts just outside the canvas, on the side the list slides in from.
    tagRECT window = drop.upwards ? tagRECT{0, -height, width, 0}
                                  : tagRECT{0, height, width, ClampToInt(2 * int64_t{height})};
    UseChildScene(&window);
    InheritBackground(1, 0, 0, drop.rect.left, drop.rect.top, width, height);
    // The travel cancels the window's starting offset. A list 200 high that opens downwards starts
    // at 200 and moves by -200, one that opens upwards starts at -200 and moves by 200, and both
    // end at 0.
    MovingTo(drop.upwards ? height : -height);
    SetRootBackColor(kUnfoldedBackColor);
    SetToolShape(CNUIListTool::kShape);
    // From here on, folding and the destructor know that the root colour has to be put back.
    m_bUnfolded = 1;
}
