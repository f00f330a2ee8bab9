// The next-character screen through the Java host over the data root's map: reached from the
// pinyin keyboard with a word of a real road, its candidates tapped until nothing can follow and
// the road search runs into the road result list; opened by its jobs with a stored keyword that
// nothing follows (the search runs at once, by kind); backspace on one character going back once;
// thirteen candidates on two pages; the online search's text; the state file's pair count
// clamped; golden pictures in both sizes, by day, by night and in English.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/search/find_function_app.h"
#include "screens/input/ime_q9_cmpy_sel.h"
#include "tests/screens/find/list_dialog_test_kit.h"
#include "tests/screens/input/keyword_keyboard.h"

namespace {

using keyboardtest::Keyboard;
using keyboardtest::kKeyboardScene;
using keyboardtest::ResultHeader;
using screentest::CScreenSession;
using screentest::ObjectText;
using screentest::TapObject;

constexpr int kScene = 3061;
constexpr uint32_t kPoiNextJob = 0x40010100;
constexpr uint32_t kRoadNextJob = 0x40020100;
constexpr uint32_t kDistrictNextJob = 0x40030100;
constexpr uint32_t kRoadResultJob = 0x40020200;
constexpr uint32_t kDistrictResultJob = 0x40030200;
constexpr uint32_t kPoiResultJob = 0x40220000;
void* const kAutoFinish = reinterpret_cast<void*>(1);

CUIImeQ9CmpySel* Screen() {
    return dynamic_cast<CUIImeQ9CmpySel*>(screentest::OpenScreen(kScene));
}
CForegroundJobInfo& Jobs() {
    return g_pCoreData->m_ForegroundJobInfo;
}

// The state file of the kind with the keyword, the map's city as the one area (or the pair count
// given) and every layer.
void WriteState(EFQ9ResultType type, const std::u16string& keyword, uint16_t pairCount = 1) {
    keyboardtest::RemoveResultFile(type);
    CIQ9FindResultStrJug file;
    file.Open(fixtures::WideText(keyboardtest::ResultFilePath(type).c_str()));
    file.ResetHead();
    for (size_t i = 0; i < keyword.size(); ++i) {
        file.m_Head.keyword[i] = static_cast<unsigned short>(keyword[i]);
    }
    const SAdmArea city{0, static_cast<int16_t>(kAllTowns)};
    file.m_Head.filter = MakeAreaFilter(&city, 1);
    file.m_Head.filter.areaCount = pairCount;
    file.WriteHeader();
    file.CloseFile();
}

std::string Keyword() {
    return screentest::Utf8Text(Screen()->GetText());
}

// The texts of the candidate buttons shown.
std::vector<std::string> ShownCandidates() {
    return keyboardtest::VisibleTexts(kScene, CUIImeQ9CmpySel::kFirstButtonID, CUIImeQ9CmpySel::kButtonsPerPage);
}

class NextCharacterTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        keyboardtest::StartAfresh(*session);
        keyboardtest::SetSearchArea(-1, 0, -1);
        session->Host().TakeHostCalls();
    }
    void TearDown() override {
        if (session) {
            session->OpenJob(keyboardtest::kHelpJob);
        }
    }
    void Tap(unsigned short id) {
        ASSERT_TRUE(TapObject(session->Host(), kScene, id)) << id;
    }
    bool ActiveSoon(uint32_t job) {
        return session->FramesUntil([job] { return Jobs().m_nActiveJob == job; }, 20);
    }

    CScreenSession* session = nullptr;
};

// The whole path: a word of a real road chosen at the pinyin keyboard opens the screen with that
// keyword; each candidate tapped extends it until nothing can follow, when the road search runs
// and the road result list opens on the road.
TEST_F(NextCharacterTest, AWordOfARealRoadIsTypedToItsEndAndTheRoadIsFound) {
    ASSERT_TRUE(session->OpenJob(keyboardtest::kRoadKeywordJob));
    keyboardtest::TypeLetters(*session, "landst");
    ASSERT_EQ(keyboardtest::InlineTexts(), std::vector<std::string>{"Landst"});
    ASSERT_TRUE(TapObject(session->Host(), kKeyboardScene, CUIImeQPinHanKB::kFirstInlineID));
    ASSERT_TRUE(ActiveSoon(kRoadNextJob));
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Keyword(), "Landst");
    EXPECT_EQ(ObjectText(kScene, CUIImeQ9CmpySel::kKeywordTextID), "Landst");
    EXPECT_EQ(ObjectText(kScene, CUIImeQ9CmpySel::kAreaTextID), "Vaduz");
    ASSERT_FALSE(ShownCandidates().empty());
    for (int taps = 0; taps < 20 && Jobs().m_nActiveJob == kRoadNextJob; ++taps) {
        ASSERT_NE(Screen(), nullptr);
        ASSERT_FALSE(Screen()->GetCandidates().GetCount() == 0);
        Tap(CUIImeQ9CmpySel::kFirstButtonID);
        session->Frame();
    }
    ASSERT_TRUE(ActiveSoon(kRoadResultJob));
    const SFindResultStrHead state = ResultHeader(FQ9_RESULT_ROAD_INPUT);
    // The map's keyword tries offer the characters as their keys hold them, in capitals.
    std::string typed = keyboardtest::HeaderKeyword(state);
    std::transform(typed.begin(), typed.end(), typed.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(typed.rfind("landstr", 0), 0u) << typed;
    CIQ9FindResultStrJug roads;
    roads.Open(fixtures::WideText(keyboardtest::ResultFilePath(FQ9_RESULT_ROAD).c_str()));
    EXPECT_GT(roads.GetRecordCount(), 0) << "the road is found";
    roads.CloseFile();
}

// Edge case: opened with auto-finish and a stored keyword that nothing follows, the search runs
// as the screen starts and the job turns to the result list of the kind.
TEST_F(NextCharacterTest, AKeywordNothingFollowsRunsTheSearchOfItsKindAtOnce) {
    struct SCase {
        uint32_t job;
        EFQ9ResultType state;
        uint32_t resultJob;
    };
    const SCase cases[] = {
        {kRoadNextJob, FQ9_RESULT_ROAD_INPUT, kRoadResultJob},
        {kDistrictNextJob, FQ9_RESULT_ROAD_INPUT, kDistrictResultJob},
        {kPoiNextJob, FQ9_RESULT_POI_INPUT, kPoiResultJob},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.job);
        ASSERT_TRUE(session->OpenJob(keyboardtest::kHelpJob));
        WriteState(c.state, u"Qqqqzz");
        ASSERT_TRUE(session->OpenJob(c.job, kAutoFinish) || Jobs().m_nRequestedJob == c.resultJob);
        EXPECT_TRUE(session->FramesUntil([&] { return Jobs().m_nActiveJob == c.resultJob; }, 20));
        EXPECT_EQ(keyboardtest::HeaderKeyword(ResultHeader(c.state)), "Qqqqzz");
    }
}

// A space that can follow the keyword ("Hotel Martha ...") is a key named "空格", not a blank one;
// tapping it extends the keyword by the space.
TEST_F(NextCharacterTest, ASpaceThatCanFollowIsAKeyWithItsName) {
    WriteState(FQ9_RESULT_POI_INPUT, u"Hotel");
    ASSERT_TRUE(session->OpenJob(kPoiNextJob));
    ASSERT_NE(Screen(), nullptr);
    const std::vector<std::string> shown = ShownCandidates();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string()), 0);
    const auto space = std::find(shown.begin(), shown.end(), "空格");
    ASSERT_NE(space, shown.end());
    Tap(static_cast<unsigned short>(CUIImeQ9CmpySel::kFirstButtonID + (space - shown.begin())));
    session->Frame();
    EXPECT_EQ(Keyword(), "Hotel ");
}

// Edge case: a keyword of one character, backspace: the keyword is empty and the screen goes back
// to the job before; a second backspace does nothing.
TEST_F(NextCharacterTest, BackspaceOnOneCharacterGoesBackOnce) {
    WriteState(FQ9_RESULT_ROAD_INPUT, u"L");
    ASSERT_TRUE(session->OpenJob(kRoadNextJob));
    ASSERT_NE(Screen(), nullptr);
    ASSERT_EQ(Keyword(), "L");
    Tap(CUIImeQ9CmpySel::kBackspaceID);
    EXPECT_EQ(Keyword(), "");
    EXPECT_EQ(Screen()->IsGoBackLocked(), 1);
    EXPECT_EQ(Jobs().m_nRequestedJob, keyboardtest::kHelpJob) << "back to the job before";
    Jobs().m_nRequestedJob = kRoadNextJob;
    Tap(CUIImeQ9CmpySel::kBackspaceID);
    EXPECT_EQ(Keyword(), "");
    EXPECT_EQ(Jobs().m_nRequestedJob, kRoadNextJob) << "no second going back";
}

// Edge case: thirteen candidates page as 12 and 1, the page text reading 1/2, then 2/2 (on this
// map: the keyword with the fewest continuations above twelve, 12 and the rest).
TEST_F(NextCharacterTest, ThirteenCandidatesPageAsTwelveAndOne) {
    // A keyword of the map's road names that the fewest characters above twelve can follow.
    const SAdmArea city{0, static_cast<int16_t>(kAllTowns)};
    S_FINDQ9_FILTER filter = MakeAreaFilter(&city, 1);
    std::u16string keyword;
    int fewest = 25;
    CCmpyResult probe;
    std::vector<std::u16string> tried;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        tried.push_back(std::u16string(1, letter));
    }
    for (size_t i = 0; i < tried.size() && i < 600; ++i) {
        probe.CleanUp();
        g_obFindFunctionApp.FindQ9KW_Acmpy_Road(fixtures::Wide(tried[i]).data(), &filter, &probe);
        if (probe.GetCount() > 12 && probe.GetCount() < fewest) {
            keyword = tried[i];
            fewest = probe.GetCount();
        }
        for (int c = 0; c < probe.GetCount() && tried[i].size() < 3; ++c) {
            tried.push_back(tried[i] + static_cast<char16_t>(probe[c].character & 0xFFFF));
        }
    }
    ASSERT_FALSE(keyword.empty()) << "no keyword with 13 to 24 continuations on the map";
    WriteState(FQ9_RESULT_ROAD_INPUT, keyword);
    ASSERT_TRUE(session->OpenJob(kRoadNextJob));
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(ShownCandidates().size(), 12u);
    EXPECT_EQ(ObjectText(kScene, CUIImeQ9CmpySel::kPageTextID), "1/2");
    EXPECT_FALSE(screentest::ScreenObject(kScene, CUIImeQ9CmpySel::kPreviousPageID)->GetEnabled());
    Tap(CUIImeQ9CmpySel::kNextPageID);
    EXPECT_EQ(ShownCandidates().size(), static_cast<size_t>(fewest - 12));
    EXPECT_EQ(ObjectText(kScene, CUIImeQ9CmpySel::kPageTextID), "2/2");
    EXPECT_FALSE(screentest::ScreenObject(kScene, CUIImeQ9CmpySel::kNextPageID)->GetEnabled());
    // A hidden button of the second page types nothing.
    Screen()->DoMouseLUpFunction(screentest::ScreenObject(kScene, CUIImeQ9CmpySel::kFirstButtonID + 11));
    EXPECT_EQ(Keyword(), keyboardtest::Utf8(keyword));
    Tap(CUIImeQ9CmpySel::kPreviousPageID);
    EXPECT_EQ(ObjectText(kScene, CUIImeQ9CmpySel::kPageTextID), "1/2");
}

// Edge case: the online search sends the area, a comma, then the keyword to the host; the screen
// stays.
TEST_F(NextCharacterTest, TheOnlineSearchSendsAreaCommaKeyword) {
    WriteState(FQ9_RESULT_ROAD_INPUT, u"Land");
    ASSERT_TRUE(session->OpenJob(kRoadNextJob));
    session->Host().TakeHostCalls();
    Tap(CUIImeQ9CmpySel::kOnlineID);
    const std::vector<std::string> calls = session->Host().TakeHostCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CallLorvexFind Vaduz,Land"), 1);
    session->Frame();
    EXPECT_EQ(Jobs().m_nActiveJob, kRoadNextJob);
}

// A state file whose pair count says more than the 32 slots gives a filter of 32 pairs.
TEST_F(NextCharacterTest, AStoredPairCountBeyondTheSlotsIsClamped) {
    WriteState(FQ9_RESULT_ROAD_INPUT, u"Land", 5000);
    ASSERT_TRUE(session->OpenJob(kRoadNextJob));
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->m_stFilter.areaCount, 32);
}

TEST_F(NextCharacterTest, LooksAsItsGoldensInBothSizesByDayByNightAndInEnglish) {
    for (const screentest::SGoldenScreen& c : screentest::kGoldenScreens) {
        SCOPED_TRACE(c.suffix);
        session->UseScreen(c.width, c.height);
        session->UseUISet(c.set);
        WriteState(FQ9_RESULT_ROAD_INPUT, u"S");
        ASSERT_TRUE(session->OpenJob(kRoadNextJob));
        session->Frame();
        EXPECT_EQ(CScreenSession::CompareScreen(std::string("next_character_") + c.suffix), "");
    }
}

}  // namespace
