/*
 * Finds open screens and their objects by id, reads their texts, and turns taps and swipes into
 * the touch calls of the Java host. An object's tap goes from its id to its screen rectangle and
 * from there to the middle point; a list row is first moved from the list's own coordinates to the
 * screen's. A failed lookup gives null, false or an empty text and leaves the verdict to the test.
 * No frame is run here, so the caller runs them to see what a touch did.
 */
#include "tests/screens/screen_taps.h"

#include "ui/controls/ui_button.h"
#include "ui/lists/list_control.h"
#include "ui/controls/ui_text.h"
#include "ui/views/ui_view.h"

namespace screentest {
namespace {

// The touch actions of setMouseMessage.
constexpr int kDown = 0;
constexpr int kUp = 1;
constexpr int kMove = 2;

// Writes one to four bytes by the size of the code: U+5317 takes the third branch and becomes E5
// 8C 97.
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

}  // namespace

std::string Utf8Text(const unsigned short* text) {
    std::string out;
    for (; text && *text; ++text) {
        char32_t code = *text;
        // Reading text[1] stays inside the string, since *text is not the terminator here.
        if (code >= 0xD800 && code < 0xDC00 && text[1] >= 0xDC00 && text[1] < 0xE000) {
            // D83D DE00 gives 10000 + F400 + 200 = 1F600 (hex). The increment steps over the
            // second half, so the loop does not read it as a character of its own.
            code = 0x10000 + ((code - 0xD800) << 10) + (*++text - 0xDC00);
        }
        AppendUtf8(code, &out);
    }
    return out;
}

// Null both when no scene has the id and when the scene found is not a view.
CUIView* OpenScreen(int sceneID) {
    return dynamic_cast<CUIView*>(CSceneBase::Find(sceneID));
}

CUIBase* ScreenObject(int sceneID, unsigned short objectID) {
    CUIView* screen = OpenScreen(sceneID);
    return screen ? screen->Find(objectID, 0) : nullptr;
}

bool ObjectScreenRect(int sceneID, unsigned short objectID, tagRECT* rect) {
    CUIView* screen = OpenScreen(sceneID);
    return screen && ViewObjectScreenRect(*screen, objectID, rect);
}

// Right and bottom lie just past the object: at x 100 with width 60 it spans 100 to 160. When the
// object is not found, rect is left as it was.
bool ViewObjectScreenRect(CUIView& view, unsigned short objectID, tagRECT* rect) {
    CUIBase* object = view.Find(objectID, 0);
    if (!object) {
        return false;
    }
    // A view places its controls in screen coordinates (its child views too) and hit-tests them
    // with the screen point as it comes.
    *rect = tagRECT{object->GetX(), object->GetY(), object->GetX() + object->GetWidth(),
                    object->GetY() + object->GetHeight()};
    return true;
}

std::string ObjectText(int sceneID, unsigned short objectID) {
    CUIBase* object = ScreenObject(sceneID, objectID);
    if (auto* text = dynamic_cast<CUIText*>(object)) {
        return Utf8Text(text->GetText());
    }
    // A button's text lies in its caption, which may be absent; the result is then empty, as it is
    // for an unknown object.
    if (auto* button = dynamic_cast<CUIButton*>(object); button && button->GetCaption()) {
        return Utf8Text(button->GetCaption()->GetText());
    }
    return {};
}

bool TapObject(jvmtest::JvmHost& host, int sceneID, unsigned short objectID) {
    CUIView* screen = OpenScreen(sceneID);
    return screen && TapViewObject(host, *screen, objectID);
}

// True means that the object was found and the touch sent, not that the object reacted to it.
bool TapViewObject(jvmtest::JvmHost& host, CUIView& view, unsigned short objectID) {
    tagRECT rect{};
    if (!ViewObjectScreenRect(view, objectID, &rect)) {
        return false;
    }
    TapPoint(host, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    return true;
}

bool TapListRow(jvmtest::JvmHost& host, CNUIList& list, int row, int part) {
    tagRECT place{};
    if (list.GetItemRect(row, &place) == 0) {
        return false;
    }
    // Part 0 stands for the whole row, so the tap goes to the row's middle.
    if (part != 0) {
        // The part's offset inside a row is the same in every row.
        const CUIBase* parts = list.GetDefaultField(static_cast<EListItemField>(part));
        if (!parts) {
            return false;
        }
        place = tagRECT{place.left + parts->GetDrawOffsetX(), place.top + parts->GetDrawOffsetY(),
                        place.left + parts->GetDrawOffsetX() + parts->GetWidth(),
                        place.top + parts->GetDrawOffsetY() + parts->GetHeight()};
    }
    tagRECT window{};
    tagRECT screen{};
    list.GetSourceRect(&window);
    list.GetScreenRect(&screen);
    const int y = (place.top + place.bottom) / 2;
    // Only the middle has to lie in the visible window, so a row partly scrolled out can still be
    // tapped. Nothing is scrolled to reach a row.
    if (y < window.top || y >= window.bottom) {
        return false;
    }
    // With the window's top at 120 and the list's at 80 on the screen, a row from 150 to 190 has
    // its middle at 170 and is tapped at 130.
    TapPoint(host, (place.left + place.right) / 2 + screen.left - window.left, y + screen.top - window.top);
    return true;
}

void TapPoint(jvmtest::JvmHost& host, int x, int y) {
    host.CallInt("setMouseMessage", "(III)I", kDown, x, y);
    host.CallInt("setMouseMessage", "(III)I", kUp, x, y);
}

// The halfway move gives the drag a step on its way: from y 300 to 100 the touches come at 300,
// 200, 100 and 100, with no frame between them.
void Swipe(jvmtest::JvmHost& host, tagPOINT from, tagPOINT to) {
    host.CallInt("setMouseMessage", "(III)I", kDown, from.x, from.y);
    host.CallInt("setMouseMessage", "(III)I", kMove, (from.x + to.x) / 2, (from.y + to.y) / 2);
    host.CallInt("setMouseMessage", "(III)I", kMove, to.x, to.y);
    host.CallInt("setMouseMessage", "(III)I", kUp, to.x, to.y);
}

}  // namespace screentest
