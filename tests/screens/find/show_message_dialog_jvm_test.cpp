// The message box (scenes 3170, 3181) and the yes/no box (3182) through the Java host, opened as
// their openers open them (by scene id with a text or a language string, as a dialog of an owner)
// over the map or a screen: the answers of their buttons tapped through the host, the 20-second
// time-out on the fake clock (0, never 1), texts cut to 511 units, a missing string, the
// route-failure report of the application core, and golden pictures of both boxes in both sizes,
// by day, by night and in English.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "foundation/mstring.h"
#include "screens/find/show_message_confirm.h"
#include "screens/find/dialog_message_text.h"
#include "screens/find/show_message_dialog.h"
#include "screens/screen_registration.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/screen_dialogs.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"
#include "ui/controls/ui_text.h"

namespace {

using screentest::CRecordingOwner;
using screentest::CScreenSession;
using screentest::OpenDialog;
using screentest::SceneOpen;

constexpr int kRouteFailureScene = 3170;
constexpr int kNothingFoundScene = 3181;
constexpr int kConfirmScene = 3182;
// Language string id of the exit question. The cases below expect "确定要退出导航吗？" for it in set "000"
// and "Do you want to exit the navigation?" in "en-day".
constexpr long kExitQuestion = 40531;
// 20 s of 40 ms frames.
constexpr int kTimeOutFrames = 500;

// Carries a language string id in a pointer-sized parameter. The result is a number, not an
// address, so it must never be dereferenced. It goes into the argument after the text, and the
// text is null then.
void* StringID(long id) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(id));
}


// Gives null both for a missing scene and for a scene of another class, so one ASSERT_NE in the
// caller covers both cases.
CUIShowMessageDialog* OpenBox(CSceneBase* scene) {
    return dynamic_cast<CUIShowMessageDialog*>(scene);
}

class ShowMessageDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        ASSERT_TRUE(screentest::ShowBehind(*session, 800, 480, "000", screentest::EBehind::kMap));
    }
    // Closes all three scenes, whichever the test used, because a failed ASSERT returns before the
    // test's own CloseScene and would leave its box to the next test. It also runs before the
    // owner member is destroyed, so no box opened for that owner outlives it.
    void TearDown() override {
        for (int scene : {kRouteFailureScene, kNothingFoundScene, kConfirmScene}) {
            g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(scene), CLOSE_SCENE_DESTROY);
        }
        // gtest runs TearDown even when SetUp skipped the test, and the session pointer can still
        // be null then.
        if (session) {
            session->Frame();
        }
    }

    // Opens the box over the map with the text for the owner and draws it once.
    CUIShowMessageDialog* Open(int scene, const char16_t* text) {
        std::vector<unsigned short> wide = fixtures::Wide(text);
        CDialogBase* dialog = OpenDialog(scene, wide.data(), nullptr, &owner);
        session->Frame();
        return dynamic_cast<CUIShowMessageDialog*>(dialog);
    }

    CScreenSession* session = nullptr;
    // Collects the scene and the result of each answer. It is shared by all cases of one test, so
    // loops that count answers clear it first.
    CRecordingOwner owner;
};

TEST_F(ShowMessageDialogTest, EachButtonTappedThroughTheHostEndsTheBoxWithItsAnswer) {
    struct SCase {
        int scene;
        unsigned short object;
        unsigned int result;
    };
    // The close button exists in all three scenes and answers 0; only the yes button of the
    // confirm scene answers 1.
    const SCase cases[] = {
        {kRouteFailureScene, CUIShowMessageDialog::kCloseButtonID, 0},
        {kNothingFoundScene, CUIShowMessageDialog::kCloseButtonID, 0},
        {kConfirmScene, CUIShowMessageConfirm::kYesButtonID, 1},
        {kConfirmScene, CUIShowMessageDialog::kCloseButtonID, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + " " + std::to_string(c.object));
        owner.answers.clear();
        ASSERT_NE(Open(c.scene, u"请确认"), nullptr);
        ASSERT_TRUE(screentest::TapObject(session->Host(), c.scene, c.object));
        ASSERT_EQ(owner.answers.size(), 1u);
        EXPECT_EQ(owner.answers[0].scene, c.scene);
        EXPECT_EQ(owner.answers[0].result, c.result);
        // The answer is checked before this frame and the closing after it: the scene only has to
        // be gone once a further frame has run.
        session->Frame();
        EXPECT_FALSE(SceneOpen(c.scene));
    }
}

TEST_F(ShowMessageDialogTest, LeftAloneForTwentySecondsTheBoxesEndWithNoNeverYes) {
    for (int scene : {kRouteFailureScene, kConfirmScene}) {
        SCOPED_TRACE(scene);
        owner.answers.clear();
        ASSERT_NE(Open(scene, u"20 秒后关闭"), nullptr);
        // The loop runs 498 frames and Open has already drawn one, so 499 frames or 19.96 s have
        // passed here: one frame short of the time-out.
        for (int frame = 1; frame < kTimeOutFrames - 1; ++frame) {
            session->Frame();
        }
        EXPECT_TRUE(owner.answers.empty()) << "ended before 20 s";
        EXPECT_TRUE(SceneOpen(scene));
        // Leaves a few frames of tolerance, so the answer has to come at about frame 500 and not
        // at one exact frame.
        ASSERT_TRUE(session->FramesUntil([&] { return !owner.answers.empty(); }, 3));
        EXPECT_EQ(owner.answers[0].result, 0u);
        session->Frame();
        EXPECT_FALSE(SceneOpen(scene));
        // Counted again after the closing frame, so a box that answered once on the time-out and
        // again on closing would fail here.
        EXPECT_EQ(owner.answers.size(), 1u);
    }
}

// A message box whose group the package lacks.
class CGroupLessBox final : public CUIShowMessageDialog {
public:
    // The assignment runs after the base constructor and so replaces the group chosen there,
    // before the scene is opened.
    CGroupLessBox(CSceneBase* parent, int sceneID, int link) : CUIShowMessageDialog(parent, sceneID, link) {
        m_nGroupID = 1;
    }
};

TEST_F(ShowMessageDialogTest, ABoxWithoutItsGroupShowsNothingAndStillEndsAfterTwentySeconds) {
    // Replaces the class registered for this scene, so that the ordinary Open below creates the
    // box without a group.
    ASSERT_TRUE(RegisterScreenClass<CGroupLessBox>({kNothingFoundScene}));
    CUIShowMessageDialog* box = Open(kNothingFoundScene, u"看不见");
    // The factory makes the message box again for the scene, whatever this test does.
    ASSERT_TRUE(RegisterScreenClass<CUIShowMessageDialog>({kNothingFoundScene}));
    // Checked only after the message box is registered again: a failed ASSERT leaves the test at
    // once and would otherwise leave the replaced class in place for later tests.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetGroups().GetHead(), nullptr);
    // There is nothing to tap in this box, so the time-out is the only way it ends here. It must
    // run without any group loaded.
    ASSERT_TRUE(session->FramesUntil([&] { return !owner.answers.empty(); }, kTimeOutFrames + 2));
    EXPECT_EQ(owner.answers[0].result, 0u);
}

TEST_F(ShowMessageDialogTest, TheTextComesFromTheOpenerOrTheLanguageFileCutTo511Units) {
    const std::vector<unsigned short> long600(600, u'长');
    std::vector<unsigned short> text(long600);
    text.push_back(0);
    // Opened as a plain scene under the root, without an owner, unlike the dialogs of the other
    // cases.
    CUIShowMessageDialog* box = OpenBox(g_obSceneFunctionApp.OpenParamScene(
        static_cast<_ESceneID>(kRouteFailureScene), text.data(), nullptr, 1, SCENE_ROOT));
    ASSERT_NE(box, nullptr);
    // Of the 600 units the first 511 stay and 89 are dropped; a text that is too long still opens
    // the box.
    EXPECT_EQ(MStrLen(box->GetText()), 511);
    g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(kRouteFailureScene), CLOSE_SCENE_DESTROY);
    session->Frame();

    struct SCase {
        const char* set;
        long string;
        const char16_t* text;
    };
    const SCase cases[] = {
        {"000", kExitQuestion, u"确定要退出导航吗？"},
        {"en-day", kExitQuestion, u"Do you want to exit the navigation?"},
        {"000", 999999, u""},  // not in the language file: an empty text, the buttons alone
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.string);
        // The set is chosen before the box opens, so that the text is looked up in the language of
        // the case.
        session->UseUISet(c.set);
        // With a null text the box takes its words from the string id.
        CDialogBase* dialog = OpenDialog(kConfirmScene, nullptr, StringID(c.string), &owner);
        ASSERT_NE(dialog, nullptr);
        session->Frame();
        auto* confirm = dynamic_cast<CUIShowMessageConfirm*>(dialog);
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(fixtures::Text(confirm->GetText()), c.text);
        EXPECT_NE(screentest::ScreenObject(kConfirmScene, CUIShowMessageConfirm::kYesButtonID), nullptr);
        g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(kConfirmScene), CLOSE_SCENE_DESTROY);
        session->Frame();
    }
}

TEST_F(ShowMessageDialogTest, OnlyTheCloseButtonOfTheMessageLayoutsStaysVisible) {
    CUIShowMessageDialog* box = Open(kRouteFailureScene, u"按钮");
    ASSERT_NE(box, nullptr);
    // Calls the callback directly with a bare object for each id of the range, so ids that a
    // layout does not contain are covered too. The text area's id lies among the button ids and
    // must stay visible with the close button.
    for (unsigned short id = CUIShowMessageDialog::kFirstButtonID; id <= CUIShowMessageDialog::kLastButtonID; ++id) {
        CUIBase button(UI_OBJECT_BUTTON);
        button.SetID(id);
        box->CreateCallBack(&button);
        const bool shown = id == CUIShowMessageDialog::kCloseButtonID || id == CUIShowMessageDialog::kTextAreaID;
        EXPECT_EQ(button.GetVisible(), shown ? 1 : 0) << id;
    }
}

TEST_F(ShowMessageDialogTest, ALongMessageFlowsAroundTheButtonAndAShortOneIsOneLine) {
    struct SCase {
        std::u16string text;
        size_t lines;  // 0: enough to reach the button
    };
    // Six characters must fit on one line. The 160 characters need no exact count, only enough
    // lines to come down to the button.
    const SCase cases[] = {{u"路线规划完成", 1}, {std::u16string(160, u'长'), 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text.size());
        CUIShowMessageDialog* box = Open(kRouteFailureScene, c.text.c_str());
        ASSERT_NE(box, nullptr);
        auto* area = dynamic_cast<CUIText*>(screentest::ScreenObject(kRouteFailureScene, CUIShowMessageDialog::kTextAreaID));
        CUIBase* button = screentest::ScreenObject(kRouteFailureScene, CUIShowMessageDialog::kCloseButtonID);
        ASSERT_NE(area, nullptr);
        ASSERT_NE(button, nullptr);
        // The area gives position and size, whereas the rectangle wants edges, so right and bottom
        // are sums.
        const tagRECT rect{area->GetX(), area->GetY(), area->GetX() + area->GetWidth(), area->GetY() + area->GetHeight()};
        const SMessageArea bounds = MessageAreaOf(*box, rect);
        EXPECT_EQ(bounds.buttonTop, button->GetY());
        // Lines beside the button end 2 pixels before it. With the area's left edge at 20 and the
        // button at 300, the narrow width is 300 - 2 - 20 = 278.
        EXPECT_EQ(bounds.narrowWidth, button->GetX() - 2 - rect.left);

        CUIFont& font = area->Font();
        const auto* units = reinterpret_cast<const unsigned short*>(c.text.c_str());
        const int length = static_cast<int>(c.text.size());
        const auto measure = [&](int start, int n) { return static_cast<int>(font.MeasureText(units + start, n).cx); };
        const int height = font.MeasureText(units, length).cy;
        // The lines are computed again here with the area's own font and the bounds of the open
        // box, since the test needs the start, length and y of each line.
        const std::vector<SMessageLine> lines = WrapMessage(units, length, height, bounds, measure);
        if (c.lines) {
            EXPECT_EQ(lines.size(), c.lines);
        }
        bool besideButton = false;
        for (const SMessageLine& line : lines) {
            // A line counts as beside the button when its bottom plus one pixel passes the
            // button's top. With the top at 200 and a height of 24, a line at y 175 gives 200 and
            // may use the full width, while one at 176 gives 201 and must stay narrow.
            if (line.y + height + 1 > button->GetY()) {
                besideButton = true;
                EXPECT_LE(rect.left + measure(line.start, line.length), button->GetX() - 2) << line.start;
            }
        }
        // Proves that the width check above really ran for the long text, and that the short one
        // never came down to the button.
        EXPECT_EQ(besideButton, c.lines == 0);
        g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(kRouteFailureScene), CLOSE_SCENE_DESTROY);
        session->Frame();
    }
}

TEST_F(ShowMessageDialogTest, TheRouteFailureReportOpensTheBoxWithTheNodeAndTheReason) {
    struct SCase {
        const char* set;
        const char16_t* message;
    };
    const SCase cases[] = {
        {"000", u"无法规划到“湖心岛”的路线：目的地附近没有道路"},
        {"en-night", u"No route to 湖心岛: there is no road near the destination"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.set);
        session->UseUISet(c.set);
        // A destination far from every road of the map: the node cannot be snapped.
        g_obDataFunctionApp.Route_AddRouteNode(1, tagPOINT{9600000, 47300000}, fixtures::Wide(u"湖心岛|1234").data(), 1, -1);
        session->Frame();
        // The test does not open this box itself: adding the node makes the core report the
        // failure, so the box is looked up by its scene id.
        CUIShowMessageDialog* box = OpenBox(CSceneBase::Find(kRouteFailureScene));
        ASSERT_NE(box, nullptr);
        // The node was added as "湖心岛|1234", but the message shows only the part before the bar.
        // The name stays as given in the English sentence too.
        EXPECT_EQ(fixtures::Text(box->GetText()), c.message);
        EXPECT_TRUE(box->IsModal());
        // The report has no owner: the box closes on a tap all the same.
        ASSERT_TRUE(screentest::TapObject(session->Host(), kRouteFailureScene, CUIShowMessageDialog::kCloseButtonID));
        session->Frame();
        EXPECT_FALSE(SceneOpen(kRouteFailureScene));
    }
}

TEST_F(ShowMessageDialogTest, LooksAsItsGoldenInBothSizesByDayByNightAndInEnglish) {
    using screentest::EBehind;
    struct SCase {
        int width, height;
        const char* set;
        int scene;
        EBehind behind;
        const char16_t* text;  // null: the exit question from the language file
        const char* golden;
    };
    const char16_t* kFailure = u"无法规划到“Vaduz Rathaus”的路线：目的地附近没有道路";
    const char16_t* kLong =
        u"没有找到符合条件的景点。请换一个地区或者换一个关键字再试一次，也可以回到地图上直接选择您想去的地方，"
        u"然后点击“设为终点”开始导航。";
    const SCase cases[] = {
        {800, 480, "000", kRouteFailureScene, EBehind::kMap, kFailure, "message_box_800x480_day"},
        {800, 480, "zh-night", kNothingFoundScene, EBehind::kMap, kLong, "message_box_800x480_night"},
        {480, 800, "000", kNothingFoundScene, EBehind::kScreen, kLong, "message_box_480x800_day"},
        {480, 800, "zh-night", kRouteFailureScene, EBehind::kScreen, kFailure, "message_box_480x800_night"},
        {800, 480, "en-day", kRouteFailureScene, EBehind::kMap,
         u"No route to Vaduz Rathaus: there is no road near the destination", "message_box_800x480_en"},
        {800, 480, "000", kConfirmScene, EBehind::kScreen, nullptr, "message_confirm_800x480_day"},
        {800, 480, "zh-night", kConfirmScene, EBehind::kScreen, nullptr, "message_confirm_800x480_night"},
        {480, 800, "000", kConfirmScene, EBehind::kScreen, nullptr, "message_confirm_480x800_day"},
        {480, 800, "zh-night", kConfirmScene, EBehind::kScreen, nullptr, "message_confirm_480x800_night"},
        {480, 800, "en-day", kConfirmScene, EBehind::kScreen, nullptr, "message_confirm_480x800_en"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.golden);
        // Sets size, set and background anew for each case, in place of the 800x480 map from
        // SetUp.
        ASSERT_TRUE(screentest::ShowBehind(*session, c.width, c.height, c.set, c.behind));
        if (c.text) {
            ASSERT_NE(Open(c.scene, c.text), nullptr);
        } else {
            ASSERT_NE(OpenDialog(c.scene, nullptr, StringID(kExitQuestion), &owner), nullptr);
            // Open draws a frame of its own and OpenDialog is not followed by one, so this keeps
            // both ways at two frames before the picture is compared.
            session->Frame();
        }
        session->Frame();
        // An empty result means that the screen matches the golden picture.
        EXPECT_EQ(CScreenSession::CompareScreen(c.golden), "");
        // The box has to be gone before the next case sets up its background, or it would still be
        // open over it.
        g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(c.scene), CLOSE_SCENE_DESTROY);
        session->Frame();
    }
}

}  // namespace
