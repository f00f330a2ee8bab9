// The pinyin keyboard of the keyword find group through the Java host: the initials of a real
// road of the data root's map, typed on its keys, find the road's word, and the word reaches the
// group's result file; with the keyboards' own tables (city 0's names in known numbers,
// qpin_fixture_words.h) the inline candidates, the candidate row and its pages, backspace, a
// seventh letter, a slide across the keys, the point-of-interest tables, an area without tables
// and more candidates than a byte counts; the area button, the configured area and the area
// choosers it opens (stand-ins that end with a given result); golden pictures of the keyboard and
// of the row in both sizes, by day and by night, and in English.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/core/scene_classes.h"
#include "screens/input/qpin_ime.h"
#include "tests/screens/input/keyword_keyboard.h"
#include "tests/screens/qpin_fixture_words.h"
#include "ui/views/layout_mode_view.h"

namespace {

namespace fs = std::filesystem;
using keyboardtest::Group;
using keyboardtest::InlineTexts;
using keyboardtest::Keyboard;
using keyboardtest::kKeyboardScene;
using keyboardtest::kRowScene;
using keyboardtest::Row;
using keyboardtest::RowTexts;
using keyboardtest::TypeLetters;
using keyboardtest::Utf8;
using keyboardtest::Visible;
using screentest::CScreenSession;
using screentest::ObjectText;
using screentest::TapObject;

constexpr uint32_t kNextCharacterRoadJob = 0x40020100;
constexpr int kAreaChooserScene = 3076;
constexpr int kDistrictChooserScene = 3078;

std::vector<std::string> Utf8s(const std::vector<std::u16string>& words) {
    std::vector<std::string> out;
    for (const std::u16string& word : words) {
        out.push_back(Utf8(word));
    }
    return out;
}

// The area choosers as the keyboard meets them: a dialog scene of the chooser's id that keeps what
// it was opened over and ends when the test says so.
void* g_chooserParameter = nullptr;
class CStandInChooser final : public CUILayoutModeDialog {
public:
    CStandInChooser(CSceneBase* parent, int sceneID) : CUILayoutModeDialog(parent, sceneID, 1, 0) {}
    void InitParam(void* record, void*) override { g_chooserParameter = record; }
};
CSceneBase* MakeStandInChooser(CSceneBase* parent, int sceneID) {
    return new CStandInChooser(parent, sceneID);
}
CStandInChooser* OpenChooser(int scene) {
    return dynamic_cast<CStandInChooser*>(CSceneBase::Find(scene));
}

class QPinKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        keyboardtest::StartAfresh(*session);
        ASSERT_EQ(RegisterSceneClass(kAreaChooserScene, &MakeStandInChooser), 1);
        ASSERT_EQ(RegisterSceneClass(kDistrictChooserScene, &MakeStandInChooser), 1);
        g_chooserParameter = nullptr;
    }
    void TearDown() override {
        if (session) {
            session->OpenJob(keyboardtest::kHelpJob);  // the keyboard goes, closing its tables
        }
        fixture.reset();
    }
    // The keyboards' tables in the place of the map's, then the job.
    void OpenWithFixtureTables(uint32_t job) {
        if (!fixture) {
            fixture = std::make_unique<keyboardtest::CFixtureTables>(session->DataRoot());
        }
        ASSERT_TRUE(session->OpenJob(job));
        ASSERT_NE(Keyboard(), nullptr);
    }
    void Tap(int scene, unsigned short id) {
        ASSERT_TRUE(TapObject(session->Host(), scene, id)) << id;
        session->Frame();
    }

    CScreenSession* session = nullptr;
    std::unique_ptr<keyboardtest::CFixtureTables> fixture;
};

TEST_F(QPinKeyboardTest, TheInitialsOfARealRoadOfTheMapFindItsWordAndTheGroupTakesIt) {
    ASSERT_TRUE(session->OpenJob(keyboardtest::kRoadKeywordJob));
    ASSERT_NE(Keyboard(), nullptr);
    // No area was chosen: the search starts in the map's city, named by the default city string.
    EXPECT_EQ(ObjectText(kKeyboardScene, CUIImeQPinHanKB::kAreaButtonID), "Vaduz");
    TypeLetters(*session, "landst");
    EXPECT_EQ(ObjectText(kKeyboardScene, CUIImeQPinHanKB::kLettersTextID), "LANDST");
    ASSERT_EQ(InlineTexts(), std::vector<std::string>{"Landst"});
    keyboardtest::RemoveResultFile(FQ9_RESULT_ROAD);
    ASSERT_TRUE(TapObject(session->Host(), kKeyboardScene, CUIImeQPinHanKB::kFirstInlineID));
    // The next-character keyboard of road searches is asked for, with the keyword in the files.
    EXPECT_EQ(g_pCoreData->m_ForegroundJobInfo.m_nRequestedJob, kNextCharacterRoadJob);
    EXPECT_EQ(g_pCoreData->m_ForegroundJobInfo.m_pJobParam, reinterpret_cast<void*>(1));
    EXPECT_TRUE(session->FramesUntil(
        [] { return g_pCoreData->m_ForegroundJobInfo.m_nActiveJob == kNextCharacterRoadJob; }, 20));
    EXPECT_EQ(keyboardtest::Group(), nullptr);
    const SFindResultStrHead result = keyboardtest::ResultHeader(FQ9_RESULT_ROAD);
    EXPECT_EQ(keyboardtest::HeaderKeyword(result), "Landst");
    EXPECT_EQ(result.listPosition, 0);
    EXPECT_EQ(result.group, 1);
    ASSERT_EQ(result.filter.areaCount, 1);
    EXPECT_EQ(result.filter.areas[0].city, 0);
    EXPECT_EQ(static_cast<uint16_t>(result.filter.areas[0].town), 0xFFFF);
    EXPECT_EQ(keyboardtest::HeaderKeyword(keyboardtest::ResultHeader(FQ9_RESULT_ROAD_INPUT)), "Landst");
}

TEST_F(QPinKeyboardTest, ShowsSixCandidatesInlineTheSixthSayingMoreWhenThereAreMore) {
    struct SCase {
        const char* letters;
        std::vector<std::string> inlineTexts;
    };
    const std::vector<std::string> bj = Utf8s(qpin_fixture::BjCandidates());
    const SCase cases[] = {
        {"xa", {"兴安", "新安", "祥安", "西安", "西岸", "雄安"}},     // exactly six: all words
        {"yg", {"云谷", "悦港", "杨公", "沿港", "玉桂", "..."}},      // seven
        {"bj", {bj[0], bj[1], bj[2], bj[3], bj[4], "..."}},           // 13 in two towns
        {"bjl", {"保健路", "北京路", "宝鸡路", "板井路", "碧江路"}},  // three letters
        {"zz", {"中嘴", "中址", "中子", "中宅", "中寨", "..."}},      // 260: more than a byte
        {"b", {}},                                                    // one letter
        {"bg", {}},                                                   // no road
    };
    OpenWithFixtureTables(keyboardtest::kRoadKeywordJob);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.letters);
        ASSERT_TRUE(session->OpenJob(keyboardtest::kRoadKeywordJob));
        TypeLetters(*session, c.letters);
        EXPECT_EQ(InlineTexts(), c.inlineTexts);
    }
}

TEST_F(QPinKeyboardTest, TheCandidateRowPagesTwelveAtATimeAndGoesBackToTheKeys) {
    const std::vector<std::string> bj = Utf8s(qpin_fixture::BjCandidates());
    OpenWithFixtureTables(keyboardtest::kRoadKeywordJob);
    TypeLetters(*session, "bj");
    Tap(kKeyboardScene, CUIImeQPinHanKB::kFirstInlineID + 5);
    ASSERT_NE(Row(), nullptr);
    EXPECT_EQ(Keyboard()->GetDisplayState(), 1);
    EXPECT_FALSE(Visible(kKeyboardScene, CUIImeQPinHanKB::kFirstLetterKeyID));
    EXPECT_EQ(ObjectText(kRowScene, CUIImeQPinHanSel::kLettersTextID), "BJ");
    EXPECT_EQ(ObjectText(kRowScene, CUIImeQPinHanSel::kPageTextID), "1/2");
    EXPECT_EQ(RowTexts(), std::vector<std::string>(bj.begin(), bj.begin() + 12));
    auto enabled = [](unsigned short id) {
        return screentest::ScreenObject(kRowScene, id)->GetEnabled() != 0;
    };
    EXPECT_FALSE(enabled(CUIImeQPinHanSel::kPreviousPageID));
    EXPECT_TRUE(enabled(CUIImeQPinHanSel::kNextPageID));
    Tap(kRowScene, CUIImeQPinHanSel::kNextPageID);
    EXPECT_EQ(ObjectText(kRowScene, CUIImeQPinHanSel::kPageTextID), "2/2");
    EXPECT_EQ(RowTexts(), std::vector<std::string>{bj[12]});
    EXPECT_TRUE(enabled(CUIImeQPinHanSel::kPreviousPageID));
    EXPECT_FALSE(enabled(CUIImeQPinHanSel::kNextPageID));
    // A button past the list does nothing.
    Keyboard()->DoMouseLUpFunction(screentest::ScreenObject(kRowScene, CUIImeQPinHanSel::kFirstButtonID + 1));
    EXPECT_NE(g_pCoreData->m_ForegroundJobInfo.m_nRequestedJob, kNextCharacterRoadJob);
    Tap(kRowScene, CUIImeQPinHanSel::kPreviousPageID);
    EXPECT_EQ(ObjectText(kRowScene, CUIImeQPinHanSel::kPageTextID), "1/2");
    Tap(kRowScene, CUIImeQPinHanSel::kBackID);
    session->Frame();
    EXPECT_EQ(Keyboard()->GetDisplayState(), 0);
    EXPECT_EQ(Row(), nullptr);
    EXPECT_TRUE(Visible(kKeyboardScene, CUIImeQPinHanKB::kFirstLetterKeyID));
    EXPECT_EQ(InlineTexts().size(), 6u);
}

TEST_F(QPinKeyboardTest, ARowButtonMakesItsWordTheKeyword) {
    const std::vector<std::string> bj = Utf8s(qpin_fixture::BjCandidates());
    OpenWithFixtureTables(keyboardtest::kRoadKeywordJob);
    TypeLetters(*session, "bj");
    Tap(kKeyboardScene, CUIImeQPinHanKB::kFirstInlineID + 5);
    Tap(kRowScene, CUIImeQPinHanSel::kNextPageID);
    Tap(kRowScene, CUIImeQPinHanSel::kFirstButtonID);
    // The next-character keyboard is asked for; as nothing on the map follows a word of the
    // fixture's tables, it runs the road search as it opens and asks for the road results.
    EXPECT_TRUE(g_pCoreData->m_ForegroundJobInfo.m_nRequestedJob == kNextCharacterRoadJob ||
                g_pCoreData->m_ForegroundJobInfo.m_nActiveJob == kNextCharacterRoadJob);
    EXPECT_EQ(keyboardtest::HeaderKeyword(keyboardtest::ResultHeader(FQ9_RESULT_ROAD)), bj[12]);
}

TEST_F(QPinKeyboardTest, RowsOfMoreThan255CandidatesPageByTheFullCount) {
    OpenWithFixtureTables(keyboardtest::kRoadKeywordJob);
    TypeLetters(*session, "zz");
    Tap(kKeyboardScene, CUIImeQPinHanKB::kFirstInlineID + 5);
    ASSERT_NE(Row(), nullptr);
    EXPECT_EQ(ObjectText(kRowScene, CUIImeQPinHanSel::kPageTextID), "1/22");
    for (int page = 1; page < 22; ++page) {
        Tap(kRowScene, CUIImeQPinHanSel::kNextPageID);
    }
    EXPECT_EQ(ObjectText(kRowScene, CUIImeQPinHanSel::kPageTextID), "22/22");
    EXPECT_EQ(RowTexts().size(), 260u - 21 * 12);
}

TEST_F(QPinKeyboardTest, BackspaceASeventhLetterAndASlideAcrossTheKeys) {
    OpenWithFixtureTables(keyboardtest::kRoadKeywordJob);
    TypeLetters(*session, "bj");
    Tap(kKeyboardScene, CUIImeQPinHanKB::kBackspaceID);
    EXPECT_EQ(ObjectText(kKeyboardScene, CUIImeQPinHanKB::kLettersTextID), "B");
    EXPECT_TRUE(InlineTexts().empty());
    TypeLetters(*session, "jxlab");
    TypeLetters(*session, "c");
    EXPECT_EQ(ObjectText(kKeyboardScene, CUIImeQPinHanKB::kLettersTextID), "BJXLAB");

    // Down on Q, the finger slides onto W, up there: W is typed and Q is not.
    ASSERT_TRUE(session->OpenJob(keyboardtest::kRoadKeywordJob));
    tagRECT q{}, w{};
    ASSERT_TRUE(screentest::ObjectScreenRect(kKeyboardScene, CUIImeQPinHanKB::kFirstLetterKeyID, &q));
    ASSERT_TRUE(screentest::ObjectScreenRect(kKeyboardScene, CUIImeQPinHanKB::kFirstLetterKeyID + 1, &w));
    const int y = (q.top + q.bottom) / 2;
    session->Host().CallInt("setMouseMessage", "(III)I", 0, (q.left + q.right) / 2, y);
    session->Frame();
    session->Host().CallInt("setMouseMessage", "(III)I", 2, (w.left + w.right) / 2, y);
    session->Frame();
    CUIBase* wKey = screentest::ScreenObject(kKeyboardScene, CUIImeQPinHanKB::kFirstLetterKeyID + 1);
    EXPECT_EQ(Keyboard()->GetCapturedObject(), wKey);
    EXPECT_TRUE(wKey->GetSelected());
    session->Host().CallInt("setMouseMessage", "(III)I", 1, (w.left + w.right) / 2, y);
    session->Frame();
    EXPECT_EQ(ObjectText(kKeyboardScene, CUIImeQPinHanKB::kLettersTextID), "W");
}

TEST_F(QPinKeyboardTest, PointOfInterestSearchesTakeThePointOfInterestTablesForGood) {
    OpenWithFixtureTables(keyboardtest::kPoiKeywordJob);
    EXPECT_EQ(g_eQPinHanKBMode, QPIN_MODE_POI);
    TypeLetters(*session, "bg");
    EXPECT_EQ(InlineTexts(), std::vector<std::string>{"宾馆"});
    // A later kind does not change the tables the keyboard took first.
    Keyboard()->UpdateParam(FQ9_RESULT_ROAD);
    EXPECT_EQ(g_eQPinHanKBMode, QPIN_MODE_POI);
    EXPECT_EQ(InlineTexts(), std::vector<std::string>{"宾馆"});
    ASSERT_TRUE(session->OpenJob(keyboardtest::kRoadKeywordJob));
    EXPECT_EQ(g_eQPinHanKBMode, QPIN_MODE_ROAD);
    TypeLetters(*session, "bg");
    EXPECT_TRUE(InlineTexts().empty());
}

TEST_F(QPinKeyboardTest, AnAreaWithoutTablesOffersNothingButTheKeysStillType) {
    keyboardtest::SetSearchArea(-1, 5, -1);
    OpenWithFixtureTables(keyboardtest::kRoadKeywordJob);
    EXPECT_EQ(GetQpinIme()->GetOpenTableCount(), 0);
    TypeLetters(*session, "bj");
    EXPECT_EQ(ObjectText(kKeyboardScene, CUIImeQPinHanKB::kLettersTextID), "BJ");
    EXPECT_TRUE(InlineTexts().empty());
}

TEST_F(QPinKeyboardTest, TheAreaButtonShowsTheConfiguredArea) {
    const keyboardtest::CProvinceTable table;
    struct SCase {
        const char* name;
        int provinceRow, city, town;
        const char* areaName;
        int pairs;
    };
    const SCase cases[] = {
        {"a town of the city", -1, 0, 6, "Schaan", 1},
        {"the whole city", -1, 0, -1, "Vaduz", 1},
        {"a province: each of its cities", 2, -1, -1, "河北省", 11},
        {"a province row the table lacks", 40, -1, -1, "", 0},
    };
    OpenWithFixtureTables(keyboardtest::kRoadKeywordJob);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        keyboardtest::SetSearchArea(c.provinceRow, c.city, c.town);
        ASSERT_TRUE(session->OpenJob(keyboardtest::kRoadKeywordJob));
        EXPECT_EQ(ObjectText(kKeyboardScene, CUIImeQPinHanKB::kAreaButtonID), c.areaName);
        if (c.pairs) {
            EXPECT_EQ(Group()->m_stFilter.areaCount, c.pairs);
        }
    }
}

TEST_F(QPinKeyboardTest, ANewCityFromTheAreaChooserClearsTheLettersAndOpensItsTables) {
    OpenWithFixtureTables(keyboardtest::kRoadKeywordJob);
    TypeLetters(*session, "bj");
    Tap(kKeyboardScene, CUIImeQPinHanKB::kAreaButtonID);
    CStandInChooser* chooser = OpenChooser(kAreaChooserScene);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(g_chooserParameter, static_cast<CFINDQ9IMEInput*>(Group()));
    EXPECT_FALSE(Keyboard()->IsRenderEnabled());
    // Cancelled: nothing changes.
    chooser->EndDialog(2);
    EXPECT_TRUE(Keyboard()->IsRenderEnabled());
    EXPECT_EQ(ObjectText(kKeyboardScene, CUIImeQPinHanKB::kLettersTextID), "BJ");
    session->Frame();
    // The chooser writes city 1 as the area and ends with 1.
    Tap(kKeyboardScene, CUIImeQPinHanKB::kAreaButtonID);
    chooser = OpenChooser(kAreaChooserScene);
    ASSERT_NE(chooser, nullptr);
    keyboardtest::SetSearchArea(-1, 1, -1);
    chooser->EndDialog(1);
    session->Frame();
    EXPECT_EQ(ObjectText(kKeyboardScene, CUIImeQPinHanKB::kLettersTextID), "");
    ASSERT_EQ(Group()->m_stFilter.areaCount, 1);
    EXPECT_EQ(Group()->m_stFilter.areas[0].city, 1);
    TypeLetters(*session, "bj");
    EXPECT_EQ(InlineTexts(), std::vector<std::string>{"毕节"});
}

TEST_F(QPinKeyboardTest, ADistrictFromTheDistrictChooserIsStoredAndItsTablesOpen) {
    OpenWithFixtureTables(keyboardtest::kDistrictKeywordJob);
    EXPECT_EQ(g_bUsingDFArea, 1);
    TypeLetters(*session, "bj");
    Tap(kKeyboardScene, CUIImeQPinHanKB::kAreaButtonID);
    CStandInChooser* chooser = OpenChooser(kDistrictChooserScene);
    ASSERT_NE(chooser, nullptr);
    // The chooser puts its district (town 1 of city 0) into the record it was opened over.
    auto* record = static_cast<CFINDQ9IMEInput*>(g_chooserParameter);
    ASSERT_EQ(record, static_cast<CFINDQ9IMEInput*>(Group()));
    const SAdmArea district{0, 1};
    record->m_stFilter = MakeAreaFilter(&district, 1);
    chooser->EndDialog(1);
    session->Frame();
    EXPECT_EQ(keyboardtest::General().Int(SWendaxCfg_General::kDistrictCity), 0);
    EXPECT_EQ(keyboardtest::General().Int(SWendaxCfg_General::kDistrictTown), 1);
    EXPECT_EQ(ObjectText(kKeyboardScene, CUIImeQPinHanKB::kAreaButtonID), "Nendeln");
    EXPECT_EQ(ObjectText(kKeyboardScene, CUIImeQPinHanKB::kLettersTextID), "");
    TypeLetters(*session, "bj");
    EXPECT_EQ(InlineTexts(), (std::vector<std::string>{"保健", "北京", "布吉", "板井", "百家"}));
}

TEST_F(QPinKeyboardTest, ALayoutSwitchKeepsTheLettersTheCandidatesAndTheArea) {
    OpenWithFixtureTables(keyboardtest::kRoadKeywordJob);
    TypeLetters(*session, "bj");
    session->UseScreen(480, 800);
    ASSERT_NE(Keyboard(), nullptr);
    EXPECT_EQ(ObjectText(kKeyboardScene, CUIImeQPinHanKB::kLettersTextID), "BJ");
    EXPECT_EQ(InlineTexts().size(), 6u);
    EXPECT_EQ(ObjectText(kKeyboardScene, CUIImeQPinHanKB::kAreaButtonID), "Vaduz");
    EXPECT_EQ(CScreenSession::CompareScreen("qpin_keyboard_480x800_day"), "");
    TypeLetters(*session, "l");
    EXPECT_EQ(InlineTexts().size(), 5u);
}

TEST_F(QPinKeyboardTest, LooksAsItsGoldensWithTheKeysAndWithTheRowInBothSizesByDayAndByNight) {
    struct SCase {
        int width, height;
        const char* set;
        const char* name;
    };
    const SCase cases[] = {
        {800, 480, "000", "800x480_day"},   {800, 480, "zh-night", "800x480_night"},
        {480, 800, "000", "480x800_day"},   {480, 800, "zh-night", "480x800_night"},
        {800, 480, "en-day", "800x480_en"}, {480, 800, "en-day", "480x800_en"},
    };
    fixture = std::make_unique<keyboardtest::CFixtureTables>(session->DataRoot());
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        session->UseScreen(c.width, c.height);
        session->UseUISet(c.set);
        ASSERT_TRUE(session->OpenJob(keyboardtest::kRoadKeywordJob));
        TypeLetters(*session, "bj");
        session->Frame();
        EXPECT_EQ(CScreenSession::CompareScreen(std::string("qpin_keyboard_") + c.name), "");
        Tap(kKeyboardScene, CUIImeQPinHanKB::kFirstInlineID + 5);
        session->Frame();
        EXPECT_EQ(CScreenSession::CompareScreen(std::string("qpin_candidate_row_") + c.name), "");
    }
}

}  // namespace
