#pragma once
// A list control for the list tests: a screen view that logs the list's commands, rows of a
// background part (and optionally a check button), and a window onto the canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/pointer_test_parts.h"
#include "ui/lists/list_control.h"
#include "ui/controls/ui_button.h"
#include "ui/views/ui_view.h"

namespace list_parts {

using pointer_parts::Log;

// Template ids are kBaseID + field; row i has the id kRowIDBase + i.
constexpr int kBaseID = 100;
constexpr unsigned short kRowIDBase = 1;
constexpr int kWidth = 200;

// A row part that can be copied and logs its press and release under its id.
class RowPart : public CUIBase {
public:
    RowPart(int width, int height) : CUIBase(UI_OBJECT_PLAIN_PICTURE) { Create(0, 0, width, height); }
    CUIBase* Duplicate() override {
        auto* copy = new RowPart(0, 0);
        copy->CopyBaseFrom(*this);
        return copy;
    }
    int OnLButtonDown(unsigned int, tagPOINT) override {
        SetSelected(1);
        return Note(".down");
    }
    int OnLButtonUp(unsigned int, tagPOINT) override { return Note(".up"); }
    int OnRepeatDown(unsigned int, tagPOINT) override { return Note(".repeat"); }

private:
    int Note(const char* what) {
        Log().push_back(pointer_parts::Name(this) + what);
        return 0;
    }
};

// A list that logs its selection and the rows it draws with their place at drawing time.
class LogList : public CNUIList {
public:
    explicit LogList(CSceneBase* parent) : CNUIList(parent) {}
    void OnSelectListItem(CNUIListItem* item, int index) override {
        Log().push_back("select " + std::to_string(index));
        CNUIList::OnSelectListItem(item, index);
    }
    void OnItemDraw(CNUIListItem* item, int index) override {
        drawn.push_back(std::to_string(index) + "@" + std::to_string(item->GetY()));
    }
    std::vector<std::string> drawn;
};

// Positional: rows, item height, top margin, item gap, window height, check buttons.
struct ListShape {
    int rows = 10;
    int itemHeight = 40;
    int topMargin = 0;
    int itemGap = 0;
    int windowHeight = 200;  // the list's screen area and window
    bool checkButtons = false;
};

// A top-level screen view holding one list at its top-left corner; the view deletes the list.
class ListScreen : public pointer_parts::LogView<CUIView> {
public:
    explicit ListScreen(const ListShape& shape) : list(new LogList(this)) {
        list->SetPoint(0, 0);
        list->SetWidth(kWidth);
        list->SetHeight(shape.windowHeight);
        tagRECT window{0, 0, kWidth, shape.windowHeight};
        list->UseChildScene(&window);
        CUIButton* check = nullptr;
        if (shape.checkButtons) {
            check = new CUIButton();
            check->Create(0, 0, 20, 20);
        }
        list->LoadLayout(new RowPart(kWidth, shape.itemHeight), nullptr, nullptr, nullptr, nullptr, check,
                         kBaseID, 1);
        list->PageSetup(kWidth, shape.itemHeight, shape.topMargin, shape.itemGap, 0);
        std::vector<int> ids;
        for (int i = 0; i < shape.rows; ++i) {
            ids.push_back(kRowIDBase + i);
        }
        list->CreateList(nullptr, ids.data(), shape.rows, 0, 0);
    }
    ~ListScreen() override { CMouseTool::c_pNowMouseScene = nullptr; }

    int WindowTop() const {
        tagRECT rc;
        list->GetSourceRect(&rc);
        EXPECT_EQ(rc.bottom - rc.top, list->GetHeight()) << "the window keeps its height";
        return rc.top;
    }

    LogList* list;
};

}  // namespace list_parts
