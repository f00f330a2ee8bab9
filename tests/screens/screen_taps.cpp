#include "tests/screens/screen_taps.h"

#include "ui/controls/ui_button.h"
#include "ui/controls/ui_text.h"
#include "ui/views/ui_view.h"

namespace screentest {
namespace {

// The touch actions of setMouseMessage.
constexpr int kDown = 0;
constexpr int kUp = 1;

void AppendUtf8(char32_t code, std::string* out) {
    if (code < 0x80) {
        *out += static_cast<char>(code);
    } else if (code < 0x800) {
        *out += static_cast<char>(0xC0 | code >> 6);
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out += static_cast<char>(0xE0 | code >> 12);
        *out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out += static_cast<char>(0xF0 | code >> 18);
        *out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        *out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Utf8(const unsigned short* text) {
    std::string out;
    for (; text && *text; ++text) {
        char32_t code = *text;
        if (code >= 0xD800 && code < 0xDC00 && text[1] >= 0xDC00 && text[1] < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (*++text - 0xDC00);
        }
        AppendUtf8(code, &out);
    }
    return out;
}

}  // namespace

CUIView* OpenScreen(int sceneID) {
    return dynamic_cast<CUIView*>(CSceneBase::Find(sceneID));
}

CUIBase* ScreenObject(int sceneID, unsigned short objectID) {
    CUIView* screen = OpenScreen(sceneID);
    return screen ? screen->Find(objectID, 0) : nullptr;
}

bool ObjectScreenRect(int sceneID, unsigned short objectID, tagRECT* rect) {
    return ViewObjectScreenRect(OpenScreen(sceneID), objectID, rect);
}

bool ViewObjectScreenRect(CUIView* view, unsigned short objectID, tagRECT* rect) {
    CUIBase* object = view ? view->Find(objectID, 0) : nullptr;
    if (!object) {
        return false;
    }
    // A view places its controls where its parent shows them (a screen's child view inside the
    // screen's coordinates).
    const CSceneBase* parent = view->GetParent();
    const tagPOINT place{object->GetX(), object->GetY()};
    const tagPOINT topLeft = parent ? parent->SceneToScreen(place) : place;
    *rect = tagRECT{topLeft.x, topLeft.y, topLeft.x + object->GetWidth(), topLeft.y + object->GetHeight()};
    return true;
}

std::string ObjectText(int sceneID, unsigned short objectID) {
    return ViewObjectText(OpenScreen(sceneID), objectID);
}

std::string ViewObjectText(CUIView* view, unsigned short objectID) {
    CUIBase* object = view ? view->Find(objectID, 0) : nullptr;
    if (auto* text = dynamic_cast<CUIText*>(object)) {
        return Utf8(text->GetText());
    }
    if (auto* button = dynamic_cast<CUIButton*>(object); button && button->GetCaption()) {
        return Utf8(button->GetCaption()->GetText());
    }
    return {};
}

bool TapObject(jvmtest::JvmHost& host, int sceneID, unsigned short objectID) {
    return TapViewObject(host, OpenScreen(sceneID), objectID);
}

bool TapViewObject(jvmtest::JvmHost& host, CUIView* view, unsigned short objectID) {
    tagRECT rect{};
    if (!ViewObjectScreenRect(view, objectID, &rect)) {
        return false;
    }
    const int x = (rect.left + rect.right) / 2;
    const int y = (rect.top + rect.bottom) / 2;
    host.CallInt("setMouseMessage", "(III)I", kDown, x, y);
    host.CallInt("setMouseMessage", "(III)I", kUp, x, y);
    return true;
}

}  // namespace screentest
