/*
 * Turns a loaded object into a live control, chosen by the kind in its info record.
 * UICreateSimpleObject moves the record's rectangle to the given origin and passes it to the maker
 * for that kind, which creates the control, gives it its rectangle and then applies the parameter
 * string. UIReadTextLook and UINamedString do the text part of that parsing for both texts and
 * buttons. A maker that fails releases what it has built and answers null, so the caller receives
 * either a finished control or nothing.
 */
#include "ui/controls/ui_object_create.h"

#include <algorithm>
#include <cstring>

#include "foundation/int_clamp.h"
#include "ui/fonts/log_font.h"
#include "ui/controls/object_param.h"
#include "ui/controls/ui_animation.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_list.h"
#include "ui/controls/ui_object.h"
#include "ui/controls/ui_string_source.h"
#include "ui/controls/ui_text.h"

namespace {

constexpr float kMillisecondsPerSecond = 1000.0f;

// The object's rectangle at the origin.
struct Placement {
    int x;
    int y;
    int width;
    int height;
};

// Gives the control its rectangle; on failure the control is released and null returned.
template <class Control>
Control* Placed(Control* control, const Placement& at) {
    // On null the pointer passed in is already released, so the makers return at once without
    // touching it.
    if (control->Create(at.x, at.y, at.width, at.height) == 0) {
        control->Release();
        return nullptr;
    }
    return control;
}

CUIBase* MakeAnimation(CUIObject* object, const Placement& at, int relX, int relY, int take) {
    const tagUIOBJECTINFO& info = *object->GetInfo();
    const bool animated = info.kind == UI_KIND_ANIMATION;
    auto* animation = new CUIAnimation(animated ? UI_OBJECT_ANIMATION : UI_OBJECT_PICTURE);
    animation->SetDrawOffset(relX, relY);
    if (!Placed(animation, at)) {
        return nullptr;
    }
    animation->SetData(object, take);
    animation->SetID(info.id);
    if (animated) {
        animation->SetEnabled(0, 1);
    }
    // A count or time that is not positive leaves the animation's own setting in place. Times are
    // converted from milliseconds to seconds: 250 becomes 0.25.
    if (const int frames = UIFilter_IMG_num_Param(info.params); frames > 0) {
        animation->SetCount(frames);
    }
    if (const int idle = UIFilter_IMG_idle_Param(info.params); idle > 0) {
        animation->SetIdleTime(static_cast<float>(idle) / kMillisecondsPerSecond);
    }
    if (const int gap = UIFilter_IMG_gap_Param(info.params); gap > 0) {
        animation->SetFrameGap(static_cast<float>(gap) / kMillisecondsPerSecond);
    }
    return animation;
}

CUIBase* MakeText(const CUIObject* object, const Placement& at) {
    const tagUIOBJECTINFO& info = *object->GetInfo();
    auto* text = Placed(new CUIText(UI_OBJECT_TEXT), at);
    if (!text) {
        return nullptr;
    }
    const SUITextLook look = UIReadTextLook(info.params);
    // Zero means that the parameters gave no value, so the font keeps its own weight or height;
    // the colour is set in any case.
    if (look.weight != 0) {
        text->Font().SetWeight(look.weight);
    }
    if (look.height != 0) {
        text->Font().SetHeight(look.height);
    }
    text->Font().SetColor(look.colour);
    if (look.format > 0) {
        text->SetFormat(static_cast<unsigned>(look.format));
    }
    text->SetID(info.id);
    text->SetVisible(1);
    text->SetEnabled(0, 1);
    // When the parameters name no string, or it does not load, the control is still returned,
    // without a text from here.
    if (unsigned short named[kUINamedStringUnits]; UINamedString(info.params, named, kUINamedStringUnits)) {
        text->SetText(named);
    }
    return text;
}

CUIBase* MakeRectangle(const CUIObject* object, const Placement& at) {
    auto* area = Placed(new CUIBase(UI_OBJECT_RECTANGLE), at);
    if (!area) {
        return nullptr;
    }
    area->SetID(object->GetInfo()->id);
    area->SetVisible(0);
    area->SetEnabled(0, 1);
    return area;
}

CUIBase* MakeButton(CUIObject* object, const Placement& at, int relX, int relY, int take) {
    auto* button = new CUIButton(UI_OBJECT_BUTTON);
    button->SetDrawOffset(relX, relY);
    if (button->Create(at.x, at.y, at.width, at.height, object, take) == 0) {
        button->Release();
        return nullptr;
    }
    const char* params = object->GetInfo()->params;
    // An empty parameter string makes no caption; SetText can still create one later with its
    // defaults.
    if (params[0] != '\0') {
        const SUITextLook look = UIReadTextLook(params);
        // Has to come before SetText, which would otherwise make a caption with its own weight and
        // height instead of those read here. Placement 0 keeps the button's current code.
        button->CreateButtonTextObj(look.weight, look.height, 0, look.colour, 0);
        if (look.format > 0) {
            button->GetCaption()->SetFormat(static_cast<unsigned>(look.format));
        }
        // Lays the caption out again now that its font is set, even if no named string follows.
        button->SetTxtPos(0, 0);
        if (unsigned short named[kUINamedStringUnits]; UINamedString(params, named, kUINamedStringUnits)) {
            button->SetText(named);
        }
    }
    return button;
}

// Rows and check mode from the parameter string, the rows drawn with a button made from the same
// object; null when that button cannot be made.
CUIBase* MakeList(CUIObject* object, const Placement& at, int take) {
    const tagUIOBJECTINFO& info = *object->GetInfo();
    // Create comes first because it sets the item size that SetSize multiplies and clears the row
    // count.
    auto* list = Placed(new CUIList(), at);
    if (!list) {
        return nullptr;
    }
    list->SetID(info.id);
    // A count below 1 becomes one row, and -1 makes the page as long as the list: 8 rows of 20
    // give a height of 160.
    list->SetSize(std::max(UIFilter_LSTBTN_num_Param(info.params), 1), -1);
    list->SetCheckModeList(UIFilter_LSTBTN_check_Param(info.params) ? 1 : 0);
    auto* itemButton = new CUIButton(UI_OBJECT_BUTTON);
    if (itemButton->Create(at.x, at.y, at.width, at.height, object, take) == 0) {
        itemButton->Release();
        // The list does not hold the button yet, so both have to be released here.
        list->Release();
        return nullptr;
    }
    // The list takes over the button's reference, so it is not released here.
    list->SetItemDrawMode(CUIList::LIST_DRAW_ITEM_BUTTON, itemButton);
    return list;
}

}  // namespace

// A negative id means no string, and the buffer is then left unwritten; units is its capacity.
bool UINamedString(const char* params, unsigned short* text, unsigned short units) {
    const int id = UIFilter_TXT_get_string_Param(params);
    return id >= 0 && UILoadString(id, text, units);
}

SUITextLook UIReadTextLook(const char* params) {
    tagLOGFONTW font;
    // Cleared first so that a field the parser leaves alone reads as 0, which MakeText and
    // CreateButtonTextObj take as keeping the font's value.
    std::memset(&font, 0, sizeof(font));
    UIFilter_TXT_set_font_Param(&font, params);
    return SUITextLook{font.lfWeight, font.lfHeight, UIFilter_TXT_get_color_Param(params),
                       UIFilter_TXT_get_format_Param(params)};
}

CUIBase* UICreateSimpleObject(CUIObject* object, int originX, int originY, int relX, int relY, int take) {
    const tagUIOBJECTINFO* info = object ? object->GetInfo() : nullptr;
    if (!info) {
        return nullptr;
    }
    // Only the position is shifted: origin 300 and x 20 give 320, while width and height are used
    // as recorded.
    const Placement at{ClampToInt(int64_t{originX} + info->x), ClampToInt(int64_t{originY} + info->y),
                       info->width, info->height};
    switch (info->kind) {
        case UI_KIND_PICTURE:
        case UI_KIND_ANIMATION:
            return MakeAnimation(object, at, relX, relY, take);
        case UI_KIND_TEXT:
            return MakeText(object, at);
        case UI_KIND_RECTANGLE:
            return MakeRectangle(object, at);
        case UI_KIND_BUTTON:
            return MakeButton(object, at, relX, relY, take);
        case UI_KIND_LIST:
            return MakeList(object, at, take);
        default:
            return nullptr;
    }
}
