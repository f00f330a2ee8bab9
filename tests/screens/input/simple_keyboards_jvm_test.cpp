// The simple keyboard views through the Java host, each made as a scene over the screen as a
// screen that shows it would: the number keyboard's modes (which of "." and "-" show, whether the
// keys type) into its result view; the letter keyboard's 40 keys into its record, the typing view
// drawn again, all keys hidden and shown; the edit line's backspace; the result strip with and
// without a chosen place, and its backspace.
#include <gtest/gtest.h>

#include <string>

#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "screens/find/find_q9_ime_input.h"
#include "screens/input/ime_find_q9_result_view.h"
#include "screens/input/ime_input_edit.h"
#include "screens/input/ime_num_kb.h"
#include "screens/input/ime_q9_eng_kb.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"

namespace {

using screentest::CScreenSession;
using screentest::ObjectText;

constexpr uint32_t kHelpJob = 0x07020000;
constexpr int kNumberKeyboardScene = 3121;
constexpr int kLetterKeyboardScene = 3123;
constexpr int kEditLineScene = 3124;
constexpr int kResultStripScene = 3125;

std::u16string Text(const CImeInput& input) {
    return fixtures::Text(input.GetText());
}

// A scene that receives typed characters in its own input record (the keyboards' result view).
class CReceivingView final : public CSceneBase, public CImeInput {
public:
    CReceivingView(int sceneID) : CSceneBase(CSceneBase::Find(1), sceneID, 1) {}
    void UpdateKeyin() override { ++notifications; }
    int notifications = 0;
};

// A view made under the root scene as a screen would make it, destroyed with the object.
template <class View>
class CMadeView {
public:
    explicit CMadeView(int sceneID) : m_view(new View(CSceneBase::Find(1), sceneID, 1)) {
        created = g_obSceneFunctionApp.CreateSceneItem(m_view, CSceneBase::Find(1)) == 1;
    }
    ~CMadeView() { m_view->DestroyScene(1); }
    CMadeView(const CMadeView&) = delete;
    CMadeView& operator=(const CMadeView&) = delete;
    View* operator->() { return m_view; }
    View& operator*() { return *m_view; }
    bool created = false;

private:
    View* m_view;
};

class SimpleKeyboardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        session->UseScreen(800, 480);
        session->UseUISet("000");
        ASSERT_TRUE(session->OpenJob(kHelpJob));
    }
    void Tap(int scene, unsigned short id) {
        ASSERT_TRUE(screentest::TapObject(session->Host(), scene, id)) << id;
        session->Frame();
    }

    CScreenSession* session = nullptr;
};

TEST_F(SimpleKeyboardsTest, TheNumberKeyboardsModeSaysWhichKeysShowAndWhetherTheyType) {
    struct SCase {
        int mode;
        bool dot, minus, types;
    };
    const SCase cases[] = {
        {1, false, false, true}, {2, true, false, false}, {3, true, true, true},
        {4, false, true, false}, {5, false, true, true},
    };
    CMadeView<CUIImeNumKB> keyboard(kNumberKeyboardScene);
    ASSERT_TRUE(keyboard.created);
    CReceivingView result(CUIImeNumKB::kDefaultResultView);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mode);
        result.SetResult(nullptr, 0);
        keyboard->ChangeMode(c.mode);
        EXPECT_EQ(keyboard->Find(CUIImeNumKB::kDotKeyID)->GetVisible() != 0, c.dot);
        EXPECT_EQ(keyboard->Find(CUIImeNumKB::kMinusKeyID)->GetVisible() != 0, c.minus);
        Tap(kNumberKeyboardScene, CUIImeNumKB::kFirstKeyID + 7);
        if (c.dot) {
            Tap(kNumberKeyboardScene, CUIImeNumKB::kDotKeyID);
        } else {
            keyboard->DoMouseLUpFunction(keyboard->Find(CUIImeNumKB::kDotKeyID));
        }
        EXPECT_EQ(Text(result), c.types ? u"7." : u"");
    }
    // Other modes change nothing.
    keyboard->ChangeMode(9);
    EXPECT_TRUE(keyboard->Find(CUIImeNumKB::kMinusKeyID)->GetVisible());
    EXPECT_EQ(keyboard->GetMode(), 9);
    // Without its result view a key is dropped.
    keyboard->ChangeMode(3);
    result.SetResult(nullptr, 0);
    keyboard->SetResultViewID(static_cast<_ESceneID>(3126));
    Tap(kNumberKeyboardScene, CUIImeNumKB::kFirstKeyID);
    EXPECT_EQ(Text(result), u"");
}

TEST_F(SimpleKeyboardsTest, TheLetterKeyboardTypesItsFortyKeysIntoItsRecord) {
    CMadeView<CUIImeQ9EngKB> keyboard(kLetterKeyboardScene);
    ASSERT_TRUE(keyboard.created);
    CImeFindResult record;
    keyboard->LinkInput(&record);
    CMadeView<CUIImeInputEdit> typing(CUIImeQ9EngKB::kTypingViewID);
    typing->IgnoreUI(1);
    for (int key : {10, 20, 29, 38, 39}) {  // Q, A, -, ., space
        Tap(kLetterKeyboardScene, static_cast<unsigned short>(CUIImeQ9EngKB::kFirstKeyID + key));
    }
    EXPECT_EQ(Text(record), u"QA-. ");
    EXPECT_EQ(typing->IsIgnoreUI(), 0);
    keyboard->SetVisbleKB(0);
    for (int key = 0; key < CUIImeQ9EngKB::kKeyCount; ++key) {
        ASSERT_FALSE(
            keyboard->Find(static_cast<unsigned short>(CUIImeQ9EngKB::kFirstKeyID + key))->GetVisible())
            << key;
    }
    keyboard->SetVisbleKB(1);
    EXPECT_TRUE(keyboard->Find(CUIImeQ9EngKB::kFirstKeyID + 39)->GetVisible());
}

TEST_F(SimpleKeyboardsTest, TheEditLinesBackspaceRemovesTheLastCharacter) {
    CMadeView<CUIImeInputEdit> edit(kEditLineScene);
    ASSERT_TRUE(edit.created);
    std::vector<unsigned short> word = fixtures::Wide(u"北京路");
    edit->SetResult(word.data(), 0);
    Tap(kEditLineScene, CUIImeInputEdit::kBackspaceID);
    EXPECT_EQ(Text(*edit), u"北京");
}

TEST_F(SimpleKeyboardsTest, TheResultStripShowsTheKeywordAndTheChosenPlaceOrWhatToDo) {
    CMadeView<CUIImeFindQ9Result> strip(kResultStripScene);
    ASSERT_TRUE(strip.created);
    CFINDQ9IMEInput record;
    strip->SetFindParam(&record);
    std::vector<unsigned short> word = fixtures::Wide(u"Landstr");
    record.SetResult(word.data(), 0);
    strip->UpdateKeyin();
    EXPECT_EQ(ObjectText(kResultStripScene, CUIImeFindQ9Result::kKeywordTextID), "Landstr");
    EXPECT_EQ(ObjectText(kResultStripScene, CUIImeFindQ9Result::kNoteTextID), "未找到结果");
    EXPECT_FALSE(strip->Find(CUIImeFindQ9Result::kChosenTextID)->GetVisible());
    const std::vector<unsigned short> name = fixtures::Wide(u"Landstrasse|Vaduz");
    std::copy(name.begin(), name.end(), record.m_obChosen.name);
    Tap(kResultStripScene, CUIImeFindQ9Result::kBackspaceID);
    EXPECT_EQ(ObjectText(kResultStripScene, CUIImeFindQ9Result::kKeywordTextID), "Landst");
    EXPECT_EQ(ObjectText(kResultStripScene, CUIImeFindQ9Result::kChosenTextID), "Landstrasse");
    EXPECT_FALSE(strip->Find(CUIImeFindQ9Result::kNoteTextID)->GetVisible());
}

}  // namespace
