// Dialogs started modal and ended by their close modes, their owners' focus and answers, and the
// screen bases: rebuilding on a layout switch and the dimmed dialog background.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "raster/dib_fill.h"
#include "raster/dib_pixels.h"
#include "tests/drawing/installed_fonts.h"
#include "tests/fixtures/png_writer.h"
#include "tests/fixtures/wide_text.h"
#include "tests/ui/ui_font_scope.h"
#include "tests/ui/ui_object_loading.h"
#include "ui/controls/ui_button.h"
#include "ui/views/focus_manager.h"
#include "ui/views/layout_mode_view.h"
#include "ui/scenes/scene_loop.h"
#include "ui/packages/ui_group_data.h"

namespace {

// Both ids serve as lookup keys: the screen's also fills the view field of a focus record, and the
// dialog's finds out whether a deleted scene is still registered.
constexpr int kScreenID = 3001;
constexpr int kDialogID = 3002;

// One static log serves every screen of the test program and outlives each test, so its lines stay
// until TearDown clears them.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// A view hit anywhere in its rectangle.
void Place(CUIView& view, int x, int y, int width, int height) {
    view.SetPoint(x, y);
    view.SetWidth(width);
    view.SetHeight(height);
    view.SetHitWholeBox(1);
}

// A screen that owns dialogs and logs what it is told.
class OwnerScreen : public CUILayoutModeView, public CDialogOwner {
public:
    // The box covers 800 x 480, so the probe point (20, 20) hits the screen whenever no modal
    // dialog takes the press.
    OwnerScreen() : CUILayoutModeView(nullptr, kScreenID, 1) { Place(*this, 0, 0, 800, 480); }
    // The focus is read at the moment of the call, so the logged line shows whether it had already
    // come back when the answer arrived; 0 stands for no focused record.
    int DialogEndCallback(CSceneBase*, unsigned int result) override {
        const SUIFocusObject* focused = g_obFocusManager.GetFocused();
        Log().push_back("answer " + std::to_string(result) + " focus " +
                        std::to_string(focused ? focused->objectID : 0));
        return 0;
    }
    // The base class does the restoring; its return value is logged and passed on unchanged. The
    // tests below see 1 when the focus came back and 2 when the screen has no focus records.
    int DialogEndResumeFocus(CSceneBase* dialog, unsigned int result) override {
        const int resumed = CDialogOwner::DialogEndResumeFocus(dialog, result);
        Log().push_back("resume " + std::to_string(resumed));
        return resumed;
    }
    // Logged before the base call, as in ReleaseRes, so the log keeps the order in which the two
    // are entered.
    int InitRes() override {
        Log().push_back("init");
        return CUILayoutModeView::InitRes();
    }
    void ReleaseRes() override {
        Log().push_back("release");
        CUILayoutModeView::ReleaseRes();
    }
};

// The box spans x 300 to 500 and y 200 to 280 and so leaves out (20, 20): a hit there can come
// only from being modal. It logs nothing itself.
class Dialog : public CUILayoutModeDialog {
public:
    explicit Dialog(CSceneBase* parent) : CUILayoutModeDialog(parent, kDialogID, 1, 0) { Place(*this, 300, 200, 200, 80); }
};

class DialogTest : public ::testing::Test {
protected:
    // The focus manager, the scene focus and the log are shared by all tests. They are reset while
    // m_screen still exists, since the fixture's members are destroyed after TearDown.
    void TearDown() override {
        g_obFocusManager.AttachSubset(nullptr);
        CSceneBase::KillFocus();
        Log().clear();
    }
    OwnerScreen m_screen;
};

TEST_F(DialogTest, AStartedDialogTakesEveryPressUntilHidden) {
    Dialog dialog(&m_screen);
    EXPECT_EQ(&m_screen, CSceneBase::GetTopScene(20, 20));
    dialog.StartDialog(&m_screen, DIALOG_CLOSE_HIDE);
    // The point lies outside the dialog's box, yet the dialog gets it while it is modal.
    EXPECT_EQ(&dialog, CSceneBase::GetTopScene(20, 20));
    dialog.EndDialog(7);
    // Ending keeps the result readable but clears the owner; in hide mode the dialog turns
    // invisible while its modal flag stays 1.
    EXPECT_EQ(7u, dialog.GetResult());
    EXPECT_EQ(nullptr, dialog.GetOwner());
    EXPECT_EQ(0, dialog.IsVisible());
    EXPECT_EQ(1, dialog.IsModal());
    EXPECT_EQ(&m_screen, CSceneBase::GetTopScene(20, 20));
    // Without focus records the owner is told 2 and still gets the answer.
    EXPECT_EQ((std::vector<std::string>{"resume 2", "answer 7 focus 0"}), Log());
}

TEST_F(DialogTest, TheOwnersFocusComesBackBeforeItsAnswer) {
    auto* button = new CUIBase(UI_OBJECT_BUTTON);
    button->Create(0, 0, 40, 40);
    button->SetID(5);
    auto* group = new CUIGroupData();
    m_screen.InsertGroup(group);
    m_screen.InsertAfter(button, group);
    // One control record with focus id 1 for object 5 on the screen. The last four fields are its
    // neighbours, all 1, so every move leads back to itself.
    SUIFocusObject records[] = {{0, 1, kScreenID, 5, 2, 0, 1, 1, 1, 1}};
    CFocusSubset subset(1, records, 1);
    m_screen.SetFocusSubset(&subset);
    m_screen.SetFocusManager(&g_obFocusManager);
    subset.SetFocusedIdx(0);

    Dialog dialog(&m_screen);
    CFocusSubset dialogSubset(2, nullptr, 0);
    // The dialog's empty subset takes the place of the screen's in the manager, so the check on
    // GetSubset below passes only if ending the dialog puts the screen's own subset back.
    g_obFocusManager.AttachSubset(&dialogSubset);
    dialog.StartDialog(&m_screen, DIALOG_CLOSE_KEEP);
    dialog.EndDialog(3);
    EXPECT_EQ((std::vector<std::string>{"resume 1", "answer 3 focus 5"}), Log());
    EXPECT_EQ(&subset, g_obFocusManager.GetSubset());
    EXPECT_EQ(1, dialog.IsVisible());
}

TEST_F(DialogTest, DestroyModeStopsRenderingAndTheNextFrameDeletesTheScene) {
    // Made with new because the scene loop deletes it; a dialog on the stack would be destroyed
    // twice.
    auto* dialog = new Dialog(&m_screen);
    // With no owner given nobody is told of the end, which is why the log stays empty.
    dialog->StartDialog(nullptr, DIALOG_CLOSE_DESTROY);
    dialog->EndDialog(1);
    // EndDialog only marks the scene, so it can still be read here. After SceneLoop the pointer is
    // dead, and the check goes by id instead.
    EXPECT_EQ(1, dialog->IsDestroyed());
    EXPECT_EQ(0, dialog->IsRenderEnabled());
    SceneLoop();
    EXPECT_EQ(nullptr, CSceneBase::Find(kDialogID));
    EXPECT_TRUE(Log().empty());
}

TEST_F(DialogTest, ALayoutSwitchRebuildsEachScreenOnce) {
    // A second layout-mode scene exists during the switch, but only the screen logs, so one
    // release and one init mean the screen was rebuilt exactly once.
    Dialog dialog(&m_screen);
    CLayoutSwitchServiceNote::NotifyChanges();
    EXPECT_EQ((std::vector<std::string>{"release", "init"}), Log());
    EXPECT_EQ(1, m_screen.IsResReady());
}

TEST_F(DialogTest, ADimmedDialogDarkensWhatLiesBehindIt) {
    REQUIRE_GOLDEN_FONTS();
    // Declared ahead of the dialog so that the fonts outlive it; the size matches the screen
    // buffer made next.
    UIFontScope fonts(160, 96);
    ASSERT_EQ(1, m_screen.CreateBufferDevice(nullptr, nullptr, 160, 96, 16, 0));
    M_DIB* back = m_screen.GetBackBuffer();
    ASSERT_NE(nullptr, back);
    // The screen behind: four bands of colour and a dark bar across them.
    const unsigned bands[] = {MRGB(255, 255, 255), MRGB(240, 200, 40), MRGB(40, 160, 230), MRGB(200, 40, 60)};
    for (int band = 0; band < 4; ++band) {
        MDibFillRect(back, band * 40, 0, 40, 96, bands[band]);
    }
    MDibFillRect(back, 10, 70, 140, 12, MRGB(20, 20, 20));

    Dialog dialog(&m_screen);
    Place(dialog, 20, 16, 120, 64);
    ASSERT_EQ(1, dialog.CreateVirtualScene(&m_screen, 0));
    // The virtual scene draws into the screen's own buffer, so the bands painted above are what
    // gets dimmed.
    ASSERT_EQ(back, dialog.GetBackBuffer());
    std::unique_ptr<CUIObject> object = ui_objects::LoadObject(fixtures::PackageObject{
        21, 40, "ok", 30, 24, 100, 36, "",
        {{0, fixtures::BitmapFileWithTrailer(ui_objects::SolidBitmap(100, 36, 0x3F7FD0, 30, 24, true))}}});
    ASSERT_NE(nullptr, object);
    auto* button = new CUIButton();
    ASSERT_EQ(1, button->Create(30, 24, 100, 36, object.get(), 1));
    button->CreateButtonTextObj(600, 16, CUIButton::kCaptionCentred, MRGB(255, 255, 255), MRGB(10, 30, 60));
    button->GetCaption()->Font().SetStyle(UI_FONT_STYLE_SHADOW);
    const std::vector<unsigned short> caption = fixtures::Wide(u"确定 OK");
    button->SetText(caption.data());
    auto* group = new CUIGroupData();
    dialog.InsertGroup(group);
    dialog.InsertAfter(button, group);

    dialog.SetDimBackground(1);
    dialog.BeginRender();
    dialog.Render();
    EXPECT_EQ(fixtures::CompareWithGolden(*back, "ui", "dimmed_dialog"), "");
    // The object is declared after the dialog and so is destroyed before it; deleting the controls
    // here removes them while their object still exists.
    dialog.DeleteAll();
}

}  // namespace
