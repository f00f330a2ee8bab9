// Filling a UI group from a loaded UI file: the objects in file order, each simple object made
// into its control and put at the head of the group (so the first object of the file is drawn
// last and hit first), button labels laid onto the button they follow, scroll bars assembled
// from their part objects and runs of radio items made into radio groups.
#include <algorithm>
#include <cstring>

#include "foundation/int_clamp.h"
#include "ui/controls/ui_button.h"
#include "ui/packages/ui_file.h"
#include "ui/packages/ui_group_data.h"
#include "ui/controls/ui_object.h"
#include "ui/controls/ui_object_create.h"
#include "ui/controls/ui_radio_button.h"
#include "ui/controls/ui_scroll_bar.h"
#include "ui/views/ui_view.h"

namespace {

class GroupBuilder {
public:
    GroupBuilder(CUIGroupData& group, const CUIFile& file, CUIView* view, int take)
        : m_group(group),
          m_file(file),
          m_view(view),
          m_take(take),
          m_originX(view ? view->GetX() : 0),
          m_originY(view ? view->GetY() : 0) {}

    void Build(CUIObject* object) {
        const tagUIOBJECTINFO& info = *object->GetInfo();
        switch (info.kind) {
            case UI_KIND_BUTTON_LABEL:
                AttachLabel(info);
                return;
            case UI_KIND_SCROLL_BAR:
                AddScrollBar(object);
                return;
            case UI_KIND_RADIO_ITEM:
                AddRadioItem(object);
                return;
            default:
                break;
        }
        CUIBase* control = UICreateSimpleObject(object, m_originX, m_originY, info.x, info.y, m_take);
        if (info.kind == UI_KIND_BUTTON) {
            m_lastButton = static_cast<CUIButton*>(control);
        }
        if (control) {
            Add(control);
        }
    }

    // The radio group still open after the last object is announced to the view.
    void Finish() { CloseRadioGroup(); }

private:
    // At the head of the group and owned by the view; false (the control released) when it
    // could not be linked.
    bool Link(CUIBase* control) {
        if (!m_group.GetObjects().AddHead(control)) {
            control->Release();
            return false;
        }
        control->SetSceneOwner(m_view);
        return true;
    }

    // Linked and announced to the view.
    void Add(CUIBase* control) {
        if (!Link(control)) {
            if (control == m_lastButton) {
                m_lastButton = nullptr;
            }
            return;
        }
        if (m_view) {
            m_view->CreateCallBack(control);
        }
    }

    // A scroll bar from its own object (the background) and the objects of kinds 34 to 37 whose
    // names end in the same text after the last "_".
    void AddScrollBar(CUIObject* object) {
        const tagUIOBJECTINFO& info = *object->GetInfo();
        auto* bar = new CUIScrollBar();
        bar->SetDrawOffset(info.x, info.y);
        const int x = ClampToInt(int64_t{m_originX} + info.x);
        const int y = ClampToInt(int64_t{m_originY} + info.y);
        const char* underscore = std::strrchr(info.name, '_');
        if (!bar->Create(x, y, info.width, info.height, CUIScrollBar::SCROLL_VERTICAL) || !underscore) {
            bar->Release();
            return;
        }
        const char* suffix = underscore + 1;
        bar->SetID(info.id);
        if (!bar->Attach(object, m_file.FindByTypeIDName(UI_KIND_SCROLL_THUMB, suffix),
                         m_file.FindByTypeIDName(UI_KIND_SCROLL_PREVIOUS, suffix),
                         m_file.FindByTypeIDName(UI_KIND_SCROLL_NEXT, suffix),
                         m_file.FindByTypeIDName(UI_KIND_SCROLL_TRACK, suffix), m_take)) {
            bar->Release();
            return;
        }
        Add(bar);
    }

    // A radio item continues the open radio group when the item before it has the id before its
    // own; otherwise it starts a new group in its rectangle. An item whose button cannot be made
    // drops its whole group.
    void AddRadioItem(CUIObject* object) {
        const tagUIOBJECTINFO& info = *object->GetInfo();
        const int x = ClampToInt(int64_t{m_originX} + info.x);
        const int y = ClampToInt(int64_t{m_originY} + info.y);
        if (!m_radio || m_lastRadioID + 1 != info.id) {
            CloseRadioGroup();
            OpenRadioGroup(info, x, y);
        }
        m_lastRadioID = info.id;
        if (!m_radio) {
            return;
        }
        auto* item = new CUIButton(UI_OBJECT_PLAIN_PICTURE);
        item->SetDrawOffset(info.x, info.y);
        if (!item->Create(x, y, info.width, info.height, object, m_take)) {
            item->Release();
            m_group.GetObjects().Remove(m_radio);
            m_radio->Release();
            m_radio = nullptr;
        } else if (m_radio->AddItem(item) != 1) {
            item->Release();  // a group holds eight items; the ones beyond make no control
        }
    }

    void OpenRadioGroup(const tagUIOBJECTINFO& first, int x, int y) {
        auto* radio = new CUIRadioButton();
        radio->Create(x, y, first.width, first.height);
        radio->SetID(first.id);
        m_radio = Link(radio) ? radio : nullptr;
    }

    void CloseRadioGroup() {
        if (m_radio && m_view) {
            m_view->CreateCallBack(m_radio);
        }
        m_radio = nullptr;
    }

    // A label belongs to the button made from the object before it in id order: it becomes the
    // button's caption in the label's rectangle, placed by its offset from the button's picture.
    void AttachLabel(const tagUIOBJECTINFO& label) {
        CUIButton* button = m_lastButton;
        if (!button || button->GetID() + 1 != label.id) {
            return;
        }
        const int x = ClampToInt(int64_t{m_originX} + label.x);
        const int y = ClampToInt(int64_t{m_originY} + label.y);
        const tagPOINT corner = PictureCorner(*button);
        const SUITextLook look = UIReadTextLook(label.params);
        button->SetCaptionOffset(ClampToInt(int64_t{x} - corner.x), ClampToInt(int64_t{y} - corner.y));
        button->CreateButtonTextObj(look.weight, look.height, CUIButton::kCaptionAtOffset, look.colour, 0);
        CUIText* caption = button->GetCaption();
        caption->Create(x, y, label.width, label.height);
        if (look.format > 0) {
            caption->SetFormat(static_cast<unsigned>(look.format));
        }
        caption->SetID(label.id);
        if (unsigned short named[kUINamedStringUnits]; UINamedString(label.params, named, kUINamedStringUnits)) {
            caption->SetText(named);
        }
    }

    // Where the caption offset counts from: the shown picture, else the normal one, else the
    // button itself, each where it is drawn.
    static tagPOINT PictureCorner(const CUIButton& button) {
        const CUIBitmap* picture =
            button.GetNowBitmap() ? button.GetNowBitmap() : button.GetBitmap(BUTTON_BITMAP_NORMAL);
        if (!picture) {
            return tagPOINT{button.GetX(), button.GetY()};
        }
        return tagPOINT{picture->GetX() + picture->GetDrawOffsetX(),
                        picture->GetY() + picture->GetDrawOffsetY()};
    }

    CUIGroupData& m_group;
    const CUIFile& m_file;
    CUIView* m_view;
    int m_take;
    int m_originX;
    int m_originY;
    CUIButton* m_lastButton = nullptr;
    CUIRadioButton* m_radio = nullptr;  // the radio group that radio items continue
    int m_lastRadioID = -1;
};

bool Skipped(unsigned short id, const int* skipIDs, int skipCount) {
    return skipIDs && skipCount > 0 &&
           std::find(skipIDs, skipIDs + skipCount, int{id}) != skipIDs + skipCount;
}

}  // namespace

int CUIGroupData::LoadUIResource(CUIFile* file, CUIView* view, int take, int* skipIDs, int skipCount) {
    if (!file || file->GetObjectCount() == 0) {
        return 0;
    }
    GroupBuilder builder(*this, *file, view, take);
    for (const CGPtrList::CNode* node = file->GetObjects().GetHead(); node; node = node->pNext) {
        auto* object = static_cast<CUIObject*>(node->data);
        if (object && object->GetInfo() && !Skipped(object->GetInfo()->id, skipIDs, skipCount)) {
            builder.Build(object);
        }
    }
    builder.Finish();
    return 1;
}
