#pragma once
// Views, controls and messages for the tests that drive pointer tools through the real routing
// (CMouseTool::DoMouseTool): controls and views that log what reaches them, and a scroll bar made
// of plain parts.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/host_entry.h"
#include "ui/tools/mouse_tool.h"
#include "ui/tools/ui_button_tool.h"
#include "ui/tools/ui_scroll_bar_tool.h"
#include "ui/tools/ui_tool.h"
#include "ui/controls/ui_scroll_bar.h"
#include "ui/views/ui_view.h"

namespace pointer_parts {

// What the controls and views of a test were told, in order.
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// The name of a control in the log: its id.
inline std::string Name(const CUIBase* object) {
    return object ? std::to_string(object->GetID()) : "none";
}

// A button that logs its press and release; a press selects it. Like a control made from a
// package, it keeps its place in the view as its draw offset.
class LogButton : public CUIBase {
public:
    LogButton(unsigned short id, int x, int y, int width, int height) : CUIBase(UI_OBJECT_BUTTON) {
        Create(x, y, width, height);
        SetDrawOffset(x, y);
        SetID(id);
    }
    int OnLButtonDown(unsigned int, tagPOINT) override {
        SetSelected(1);
        Log().push_back(Name(this) + ".down");
        return 0;
    }
    int OnLButtonUp(unsigned int, tagPOINT) override {
        Log().push_back(Name(this) + ".up");
        return 0;
    }
};

// A view (of the given view class) that logs its release, press and scroll commands.
template <class View>
class LogView : public View {
public:
    explicit LogView(CSceneBase* parent = nullptr) : View(parent, 1, 1) {
        this->SetWidth(400);
        this->SetHeight(300);
    }
    int DoMouseLUpFunction(CUIBase* o) override { return Note("command ", o); }
    int DoMouseLDownFunction(CUIBase* o) override { return Note("press ", o); }
    int DoMouseScrollFunction(CUIBase* o) override { return Note("scroll ", o); }

private:
    int Note(const char* what, CUIBase* o) {
        Log().push_back(what + Name(o));
        return 0;
    }
};

// A group of the controls in drawing order, taking over their references.
inline void AddGroup(CUIView& view, std::initializer_list<CUIBase*> controls) {
    auto* group = new CUIGroupData();
    view.InsertGroup(group);
    for (CUIBase* control : controls) {
        view.InsertAfter(control, group);
    }
}

// Ids of a scroll bar and its parts.
constexpr unsigned short kBarID = 50;
constexpr unsigned short kThumbID = kBarID + 2;
constexpr unsigned short kPreviousID = kBarID + 3;
constexpr unsigned short kNextID = kBarID + 4;

// A horizontal scroll bar at (x, y), 20 high: the previous arrow (20 long), the track (100 long,
// with a thumb of 20 at its start) and the next arrow (20 long); range 0..10, page 2.
inline CUIScrollBar* MakeScrollBar(int x, int y) {
    auto part = [y](int start, int length) {
        auto* control = new CUIBase(UI_OBJECT_PLAIN_PICTURE);
        control->Create(start, y, length, 20);
        return control;
    };
    auto* bar = new CUIScrollBar();
    bar->SetID(kBarID);
    bar->LoadLayout(part(x, 140), part(x + 20, 20), part(x, 20), part(x + 120, 20), part(x + 20, 100),
                    kBarID);
    bar->SetDirect(CUIScrollBar::SCROLL_HORIZONTAL);
    bar->SetDrawOffset(bar->GetX(), bar->GetY());
    bar->SetScrollRange(0, 10, 0);
    bar->SetScrollPage(2);
    return bar;
}

// Sends a host message through the tool routing; every message here lands on a scene.
inline void Send(unsigned int code, unsigned int flags, int x, int y) {
    const auto at = static_cast<intptr_t>((static_cast<uint32_t>(y) << 16) | static_cast<uint32_t>(x));
    tagMSG msg{nullptr, code, flags, at, 0, {0, 0}};
    EXPECT_EQ(CMouseTool::DoMouseTool(msg, nullptr, 0), 1);
}
inline void Press(int x, int y) {
    Send(0x201, 1, x, y);
}
inline void MoveDown(int x, int y) {
    Send(0x200, 1, x, y);
}
inline void Release(int x, int y) {
    Send(0x202, 0, x, y);
}

// The view, button and scroll-bar tools, registered for the life of a test, with a fresh log.
struct ConnectedTools {
    ConnectedTools() {
        Log().clear();
        view.Connect();
        button.Connect();
        scroll.Connect();
    }
    CUITool view;
    CUIButtonTool button;
    CUIScrollBarTool scroll;
};

}  // namespace pointer_parts
