// The setting list and the combo box: rows built from the UI groups their entries name (each
// group loaded once, missing parts and groups from the templates), the face of a combo box, where
// its drop-down opens and which way it slides in, and the taps that open, choose and fold.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "tests/fixtures/wide_text.h"
#include "tests/ui/list_test_parts.h"
#include "tests/ui/ui_package_files.h"
#include "ui/lists/setting_list.h"
#include "ui/lists/ui_combo_box.h"
#include "ui/controls/ui_text.h"

namespace {

using list_parts::kBaseID;
using list_parts::RowPart;
using pointer_parts::Press;
using pointer_parts::Release;
using ui_packages::Object;
using ui_packages::PackageFile;

constexpr int kItemWidth = 200;
constexpr int kItemHeight = 30;
// UI files of the package: two row shapes and a combo face; kMissingGroup is not in it.
constexpr unsigned int kSwitchGroup = 200;
constexpr unsigned int kSliderGroup = 300;
constexpr int kFaceGroup = 400;
constexpr unsigned int kMissingGroup = 500;

fixtures::PackageGroup SettingsPackage() {
    auto part = [](unsigned int group, int field, int kind) {
        return Object(static_cast<uint16_t>(kind), static_cast<uint16_t>(group + field), 4 * field, 2, 20,
                      10);
    };
    return fixtures::PackageGroup{
        1,
        "settings",
        {fixtures::PackageUIFile{static_cast<uint16_t>(kSwitchGroup),
                                 "switch",
                                 {part(kSwitchGroup, LIST_FIELD_BACKGROUND, 1), part(kSwitchGroup, 1, 1),
                                  part(kSwitchGroup, LIST_FIELD_TRAILING, 21)}},
         fixtures::PackageUIFile{
             static_cast<uint16_t>(kSliderGroup), "slider", {part(kSliderGroup, LIST_FIELD_ANCHOR, 1)}},
         fixtures::PackageUIFile{static_cast<uint16_t>(kFaceGroup),
                                 "face",
                                 {part(kFaceGroup, LIST_FIELD_BACKGROUND, 1), part(kFaceGroup, 1, 1),
                                  part(kFaceGroup, LIST_FIELD_TRAILING, 21), part(kFaceGroup, 99, 1)}}}};
}

CUIText* Text(const char* text) {
    auto* control = new CUIText();
    control->Create(0, 0, kItemWidth, kItemHeight);
    control->SetText(fixtures::WideText(text));
    return control;
}

std::string Narrow(const CUIBase* text) {
    const unsigned short* wide = text ? static_cast<const CUIText*>(text)->GetText() : nullptr;
    std::string out;
    for (; wide && *wide; ++wide) {
        out += static_cast<char>(*wide);
    }
    return out;
}

// Templates: a background (base + 6), a text (base + 2) and a field-4 part at (5, 7).
template <class List>
void LoadTemplates(List& list) {
    auto* anchor = new RowPart(10, 10);
    anchor->Create(5, 7, 10, 10);
    list.LoadLayout(new RowPart(kItemWidth, kItemHeight), nullptr, Text("template"), nullptr, anchor, nullptr,
                    kBaseID, 0);
    list.PageSetup(kItemWidth, kItemHeight, 0, 0, 0);
}

TEST(SettingList, RefusesMissingInputsAndAPackageThatDoesNotOpen) {
    PackageFile package(SettingsPackage());
    CNUISettingList list(nullptr);
    const SCreateListGroupID entry{kSwitchGroup, 1};
    const struct {
        const char* what;
        CGFile* file;
        const SCreateListGroupID* entries;
        int count;
    } cases[] = {{"no file", nullptr, &entry, 1},
                 {"no table", package.File(), nullptr, 1},
                 {"no entries", package.File(), &entry, 0},
                 {"negative count", package.File(), &entry, -2}};
    for (const auto& c : cases) {
        EXPECT_EQ(list.CreateGroupList(c.file, c.entries, c.count), 0) << c.what;
        EXPECT_EQ(list.GetCount(), 0) << c.what;
    }
    EXPECT_EQ(list.CreateGroupList(fixtures::WideText("/nonexistent/settings.psu"), &entry, 1), 0);
}

TEST(SettingList, RowsTakeTheirPartsFromTheirGroupsEachLoadedOnce) {
    PackageFile package(SettingsPackage());
    CNUISettingList list(nullptr);
    LoadTemplates(list);
    const SCreateListGroupID entries[] = {
        {kSwitchGroup, 7}, {kSliderGroup, 0x10009}, {kSwitchGroup, 3}, {kMissingGroup, 4}};
    ASSERT_EQ(list.CreateGroupList(package.Path(), entries, 4), 1);
    ASSERT_EQ(list.GetCount(), 4);

    // The id a part came from in each field, row by row; a template carries kBaseID + field.
    const EListItemField fields[] = {LIST_FIELD_BACKGROUND, LIST_FIELD_LEADING, LIST_FIELD_TEXT,
                                     LIST_FIELD_ANCHOR, LIST_FIELD_TRAILING};
    const struct {
        unsigned short rowID;
        std::vector<int> partIDs;  // in the order of fields; 0 for an empty field
    } rows[] = {
        {7, {206, 201, kBaseID + 2, kBaseID + 4, 205}},
        {9, {kBaseID + 6, 0, kBaseID + 2, 304, 0}},
        {3, {206, 201, kBaseID + 2, kBaseID + 4, 205}},
        {4, {kBaseID + 6, 0, kBaseID + 2, kBaseID + 4, 0}},
    };
    for (int i = 0; i < 4; ++i) {
        CNUIListItem* row = list.GetListItem(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetID(), rows[i].rowID) << "row " << i;
        EXPECT_EQ(row->GetChildScene(), nullptr);
        for (size_t f = 0; f < std::size(fields); ++f) {
            const CUIBase* part = row->GetItem(fields[f]);
            EXPECT_EQ(part ? part->GetID() : 0, rows[i].partIDs[f]) << "row " << i << " field " << fields[f];
        }
    }
    // Each row holds copies: rows of one group share no part with each other or with the group.
    CUIGroupData* switches = list.GetGroupCache().FindUIResource(kSwitchGroup);
    ASSERT_NE(switches, nullptr);
    EXPECT_NE(list.GetRow(0)->GetItem(LIST_FIELD_LEADING), list.GetRow(2)->GetItem(LIST_FIELD_LEADING));
    EXPECT_NE(list.GetRow(0)->GetItem(LIST_FIELD_LEADING), switches->FindID(kSwitchGroup + 1));
    // Two entries named the switch group: one copy of it is cached.
    switches = list.GetGroupCache().Remove(static_cast<int>(kSwitchGroup));
    switches->Release();
    EXPECT_EQ(list.GetGroupCache().FindUIResource(kSwitchGroup), nullptr);
    EXPECT_EQ(list.GetGroupCache().FindUIResource(kMissingGroup), nullptr);

    EXPECT_EQ(list.GetListItem(4), nullptr);
    // More ids than rows: the rows take theirs, the rest are not read.
    const int ids[] = {0x20011, 12, 13, 14, 15, 16};
    list.AssignID(ids, 6);
    EXPECT_EQ(list.GetRow(0)->GetID(), 0x11);
    EXPECT_EQ(list.GetRow(3)->GetID(), 14);
    // Fewer: the rows past them keep their ids.
    list.AssignID(ids + 4, 1);
    EXPECT_EQ(list.GetRow(0)->GetID(), 15);
    EXPECT_EQ(list.GetRow(1)->GetID(), 12);
}

// Records the slide a combo box asks for and lets the list move at once.
struct SlideRecord {
    int distance = 0;
    float duration = 0.0f;
};
SlideRecord g_slide;

CBaseProcess* RecordSlide(int distance, float duration) {
    g_slide = SlideRecord{distance, duration};
    return nullptr;
}

class SlideRecording {
public:
    SlideRecording() {
        g_slide = SlideRecord{};
        CNUIList::SetSlideProcessFactory(RecordSlide);
    }
    ~SlideRecording() { CNUIList::SetSlideProcessFactory(nullptr); }
};

// A combo box of `rows` rows in a screen view (the root scene, id 1, 400 x 300) with its face
// at (10, faceY); rows i have the text "row i".
class ComboScreen {
public:
    ComboScreen(int rows, int faceY, bool inScreen = true)
        : m_screen(inScreen ? new pointer_parts::LogView<CUIView>() : nullptr),
          combo(new CNUIComboBox(m_screen)) {
        if (m_screen) {
            m_screen->SetBackColor(kScreenBack);
        }
        LoadTemplates(*combo);
        std::vector<int> ids(static_cast<size_t>(rows), 1);
        combo->CreateList(nullptr, ids.data(), rows, 0, 1);
        for (int i = 0; i < rows; ++i) {
            static_cast<CUIText*>(combo->GetRow(i)->GetItem(LIST_FIELD_TEXT))
                ->SetText(fixtures::WideText(("row " + std::to_string(i)).c_str()));
        }
        combo->LoadDefaultPreview();
        // The scene's set-up puts it at the origin: it is placed afterwards.
        combo->InitScene();
        combo->SetWidth(kItemWidth);
        combo->SetHeight(kItemHeight);
        combo->SetPoint(10, faceY);
    }
    ~ComboScreen() {
        if (!m_screen) {
            delete combo;
        }
        delete m_screen;
        CMouseTool::c_pNowMouseScene = nullptr;
    }
    tagRECT Screen() const {
        tagRECT rc;
        combo->GetScreenRect(&rc);
        return rc;
    }
    tagRECT Window() const {
        tagRECT rc;
        combo->GetSourceRect(&rc);
        return rc;
    }
    unsigned int RootBack() const { return m_screen ? m_screen->GetBackColor() : 0; }

    static constexpr unsigned int kScreenBack = 0x123456;

    // The view deletes the combo box with itself; a combo box without a view is deleted here.
    pointer_parts::LogView<CUIView>* const m_screen;
    CNUIComboBox* const combo;
};

TEST(ComboBox, OpensBelowAboveCentredOrAtTheParentTopAndSlidesIn) {
    const struct {
        const char* what;
        int rows;
        int faceY;
        bool inScreen;
        int top;    // of the drop-down on the screen
        int slide;  // the distance the window slides
    } cases[] = {
        {"room below", 3, 20, true, 20 + 30, -90},
        {"no room below", 3, 250, true, 250 - 90, 90},
        {"room only around the face's top", 8, 150, true, 150 - 120, -240},
        {"no room at all", 8, 100, true, 0, -240},
        {"no parent", 3, 250, false, 250 + 30, -90},
    };
    for (const auto& c : cases) {
        SlideRecording slides;
        ComboScreen screen(c.rows, c.faceY, c.inScreen);
        const int height = c.rows * kItemHeight;
        screen.combo->Unfold(1);
        const tagRECT drop = screen.Screen();
        EXPECT_EQ(drop.left, 10) << c.what;
        EXPECT_EQ(drop.top, c.top) << c.what;
        EXPECT_EQ(drop.right, 10 + kItemWidth) << c.what;
        EXPECT_EQ(drop.bottom, c.top + height) << c.what;
        EXPECT_EQ(g_slide.distance, c.slide) << c.what;
        EXPECT_FLOAT_EQ(g_slide.duration, 0.3f) << c.what;
        // The window came from just outside the canvas and now shows it from its top.
        EXPECT_EQ(screen.Window().top, 0) << c.what;
        EXPECT_EQ(screen.Window().bottom, height) << c.what;
    }
}

TEST(ComboBox, AFaceTapOpensARowTapChoosesAndTheCaptureReleaseFolds) {
    ComboScreen screen(3, 20);
    CNUIComboBox& combo = *screen.combo;
    ASSERT_EQ(combo.GetToolShape(), CNUIComboBoxTool::kShape);
    // Folded, only the face is hit.
    EXPECT_EQ(combo.GetObject(15, 25), combo.GetPreviewItem());
    EXPECT_EQ(combo.GetObject(15, 85), nullptr);

    Press(15, 25);
    Release(15, 25);
    ASSERT_EQ(combo.IsUnfolded(), 1);
    EXPECT_EQ(combo.GetToolShape(), CNUIListTool::kShape);
    EXPECT_EQ(screen.RootBack(), CNUIComboBox::kUnfoldedBackColor);
    EXPECT_EQ(combo.GetObject(15, 85), combo.GetRow(1));

    // Row 1 lies at 50 + 30 .. 50 + 60 on the screen.
    Press(15, 85);
    Release(15, 85);
    EXPECT_EQ(combo.GetSelIndex(), 1);
    EXPECT_EQ(Narrow(combo.GetPreviewItem()->GetItem(LIST_FIELD_TEXT)), "row 1");
    // The release ends the gesture and with it the capture, which folds the list.
    EXPECT_EQ(combo.IsUnfolded(), 0);
    EXPECT_EQ(combo.GetToolShape(), CNUIComboBoxTool::kShape);
    EXPECT_EQ(screen.RootBack(), ComboScreen::kScreenBack);
    EXPECT_EQ(screen.Screen().top, 20) << "the view rectangle is the face's again";

    // Opened again, a tap on the face folds it and keeps the choice.
    Press(15, 25);
    Release(15, 25);
    ASSERT_EQ(combo.IsUnfolded(), 1);
    Press(15, 25);
    Release(15, 25);
    EXPECT_EQ(combo.IsUnfolded(), 0);
    EXPECT_EQ(combo.GetSelIndex(), 1);

    // A press on the face that ends beside it does not open the list.
    Press(15, 25);
    Release(300, 250);
    EXPECT_EQ(combo.IsUnfolded(), 0);
    EXPECT_EQ(screen.RootBack(), ComboScreen::kScreenBack);
}

TEST(ComboBox, TheFaceComesFromItsGroupOrFromTheTemplates) {
    PackageFile package(SettingsPackage());
    ComboScreen screen(3, 20);
    CNUIComboBox& combo = *screen.combo;
    // The default face: copies of the templates at the field-4 template's place.
    CNUIListItem* face = combo.GetPreviewItem();
    EXPECT_EQ(face->GetItem(LIST_FIELD_TEXT)->GetID(), kBaseID + 2);
    EXPECT_NE(face->GetItem(LIST_FIELD_TEXT), combo.GetDefaultField(LIST_FIELD_TEXT));
    combo.LoadDefaultPreview();
    EXPECT_EQ(combo.GetPreviewItem()->GetX(), 5);
    EXPECT_EQ(combo.GetPreviewItem()->GetY(), 7);

    ASSERT_EQ(combo.LoadPreviewItem(package.File(), kFaceGroup), 1);
    face = combo.GetPreviewItem();
    const struct {
        EListItemField field;
        int id;
    } parts[] = {{LIST_FIELD_BACKGROUND, 406},
                 {LIST_FIELD_LEADING, 401},
                 {LIST_FIELD_TEXT, 0},
                 {LIST_FIELD_TRAILING, 405}};
    for (const auto& p : parts) {
        const CUIBase* part = face->GetItem(p.field);
        EXPECT_EQ(part ? part->GetID() : 0, p.id) << "field " << p.field;
    }
    EXPECT_EQ(face->GetX(), 0);
    EXPECT_EQ(face->GetWidth(), kItemWidth);
    EXPECT_EQ(face->GetHeight(), kItemHeight);
    combo.SetPoint(10, 40);
    EXPECT_EQ(face->GetY(), 40);
    EXPECT_EQ(face->GetItem(LIST_FIELD_LEADING)->GetY(), 40 + 2) << "the parts move with the face";

    // A group that is not in the package leaves the face as it was.
    EXPECT_EQ(combo.LoadPreviewItem(package.File(), static_cast<int>(kMissingGroup)), 0);
    EXPECT_EQ(combo.GetPreviewItem(), face);
    // Without a face the drop-down hangs below the scene's own rectangle.
    combo.ReleasePreviewItem();
    combo.Unfold(1);
    EXPECT_EQ(screen.Screen().top, 40 + kItemHeight);
}

}  // namespace
