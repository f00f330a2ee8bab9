// The keyword find group through the Java host: the three find jobs open it with their kinds and
// titles over the pinyin keyboard; the filter restored from the state file of the kind (a missing
// or foreign file, two pairs, a damaged pair count); the search area a search starts in; the choice
// of input method while a keyword is present; the host's own text input, accepted, unchanged and
// cancelled; a keyword cut to 31 characters; the search key running the road search on the map
// (the result file holds the road) and the point-of-interest search, each then asking for its
// result list, while district searches run neither; back; the root scene's background clearing
// off while the group shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/core/wendax_core_data.h"
#include "app/search/find_result_area.h"
#include "screens/find/keyword_find_group.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/input/keyword_keyboard.h"
#include "ui/controls/ui_radio_button.h"

namespace {

using keyboardtest::Group;
using keyboardtest::Keyboard;
using keyboardtest::kGroupScene;
using keyboardtest::ResultHeader;
using screentest::CScreenSession;
using screentest::ObjectText;

// Drives the keyword group by jobs, by taps and by direct calls, and judges it by what it leaves
// outside itself: the requested and the active job, the stored options and the result files on
// disk. Opening a find job sets up the group's filter from the configuration or from a state file;
// a keyword then moves the group from the keyboard to the choice of input method; a search writes
// a result file and asks for the job of its list. Because files, configuration and job state
// outlast a single case, the tests prepare or remove them before the step they check.
constexpr uint32_t kStartupNoticeJob = 0x60010000;
// Requested once the host's text input has given a new keyword for a road search.
constexpr uint32_t kNextCharacterRoadJob = 0x40020100;
constexpr uint32_t kRoadResultJob = 0x40210000;
constexpr uint32_t kPoiResultJob = 0x40220000;

std::vector<unsigned short> Units(const std::u16string& text) {
    return fixtures::Wide(text);
}

CForegroundJobInfo& Jobs() {
    return g_pCoreData->m_ForegroundJobInfo;
}

// The state file of road searches with the given area pairs (and pair count).
void WriteRoadState(const std::vector<SAdmArea>& areas, uint16_t count,
                    uint32_t tag = CIQ9FindResultStrJug::kKindTag) {
    // The file is written where the group looks for it, so the next InitParam or opening of the
    // road job meets it.
    const std::string path = keyboardtest::ResultFilePath(FQ9_RESULT_ROAD_INPUT);
    // Clears away the file of the case before, so that nothing of it survives in the new one.
    std::filesystem::remove(path);
    // A foreign tag is written as raw bytes: four for the tag and 2024 of filler, 2028 in all.
    // Areas and pair count play no part then.
    if (tag != CIQ9FindResultStrJug::kKindTag) {
        std::ofstream(path, std::ios::binary)
            << std::string(reinterpret_cast<const char*>(&tag), 4) << std::string(2024, '\x01');
        return;
    }
    CIQ9FindResultStrJug file;
    file.Open(fixtures::WideText(path.c_str()));
    file.ResetHead();
    // Copies without a bound into the fixed slots of the head, so a caller must not pass more
    // pairs than there are slots; the cases here pass two at most.
    for (size_t i = 0; i < areas.size(); ++i) {
        file.m_Head.filter.areas[i] = areas[i];
    }
    // Taken from the caller and not from the number of areas, which lets a case claim 500 pairs
    // while storing one.
    file.m_Head.filter.areaCount = count;
    file.WriteHeader();
    file.CloseFile();
}

class KeywordFindGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        keyboardtest::StartAfresh(*session);
    }
    void TearDown() override {
        if (session) {
            // Moves on to another job, so that the group does not stay the active screen after the
            // test.
            session->OpenJob(keyboardtest::kHelpJob);
        }
    }

    CScreenSession* session = nullptr;
};

TEST_F(KeywordFindGroupTest, TheFindJobsOpenItWithTheirKindsOverThePinyinKeyboard) {
    struct SCase {
        uint32_t job;
        uint8_t kind;
        const char* title;
        int district;
    };
    // The last column is the value expected in the global g_bUsingDFArea, which is 1 for the
    // district job and 0 for the two others.
    const SCase cases[] = {
        {keyboardtest::kPoiKeywordJob, CUIGroupFindQ9KW::kKindPoi, "查找地点", 0},
        {keyboardtest::kRoadKeywordJob, CUIGroupFindQ9KW::kKindRoad, "查找道路", 0},
        {keyboardtest::kDistrictKeywordJob, CUIGroupFindQ9KW::kKindDistrictRoad, "查找区内道路", 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(session->OpenJob(c.job));
        ASSERT_NE(Group(), nullptr);
        EXPECT_EQ(Group()->GetKind(), c.kind);
        EXPECT_EQ(ObjectText(kGroupScene, CUIGroupFindQ9KW::kFrameTitleID), c.title);
        EXPECT_EQ(Group()->GetImeMode(), IME_MODE_QPIN);
        EXPECT_EQ(Group()->GetInputMode(), INPUT_MODE_KEYBOARD);
        ASSERT_NE(Keyboard(), nullptr);
        // The cast turns the group into the base class pointer the keyboard holds, so both sides
        // compare the same type and address.
        EXPECT_EQ(Keyboard()->GetFindParam(), static_cast<CFINDQ9IMEInput*>(Group()));
        // Without a keyword the keyboard is open and the choice of input method stays hidden.
        EXPECT_FALSE(Group()->GetImeRadio()->GetVisible());
        EXPECT_EQ(g_bUsingDFArea, c.district);
        EXPECT_TRUE(Group()->IsEmpty());
    }
}

TEST_F(KeywordFindGroupTest, TheFilterComesBackFromTheStateFileOnlyWithExactlyOneAreaPair) {
    struct SCase {
        const char* name;
        std::vector<SAdmArea> areas;
        uint16_t count;
        uint32_t tag;
        SAdmArea expected;
    };
    const uint32_t road = CIQ9FindResultStrJug::kKindTag;
    // The stored pair has town 3 and the fallback is {0, 0}, so a rejected file cannot be mistaken
    // for an accepted one. In the last case the first pair is sound, yet the count of 500 is
    // enough to discard it.
    const SCase cases[] = {
        {"one pair", {{0, 3}}, 1, road, {0, 3}},
        {"no file", {}, 0, 0, {0, 0}},
        {"a file of another kind", {}, 0, 0x5500, {0, 0}},
        {"two pairs", {{0, 3}, {0, 4}}, 2, road, {0, 0}},
        {"a pair count beyond the 32 slots", {{0, 3}}, 500, road, {0, 0}},
    };
    ASSERT_TRUE(session->OpenJob(keyboardtest::kRoadKeywordJob));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Tag 0 marks the case in which there is no file at all.
        if (c.tag == 0) {
            keyboardtest::RemoveResultFile(FQ9_RESULT_ROAD_INPUT);
        } else {
            WriteRoadState(c.areas, c.count, c.tag);
        }
        // A keyword and a chosen object are planted first, so that the two checks at the end show
        // InitParam clearing them. The qualified name calls the base class's SetResult directly,
        // past any override in the group.
        Group()->CImeInput::SetResult(Units(u"x").data(), 0);
        Group()->m_obChosen.uid = 7;
        // Called by hand to have the state file read again for each case without opening the job
        // anew.
        Group()->InitParam(reinterpret_cast<void*>(257), nullptr);
        const S_FINDQ9_FILTER& filter = Group()->m_stFilter;
        // There is one area pair in every case: a file that is turned down leads to the fallback
        // pair, not to an empty filter.
        ASSERT_EQ(filter.areaCount, 1);
        EXPECT_EQ(filter.areas[0].city, c.expected.city);
        EXPECT_EQ(filter.areas[0].town, c.expected.town);
        // The slot after the single pair holds city -1, so no second area follows.
        EXPECT_EQ(filter.areas[1].city, -1);
        EXPECT_EQ(filter.layers[255], 1u);
        EXPECT_TRUE(Group()->IsEmpty());
        EXPECT_FALSE(Group()->HasChosenObject());
    }
}

TEST_F(KeywordFindGroupTest, ASearchWithoutAnAreaStartsInTheCityOfTheDefaultCityString) {
    // Takes the search area out of the configuration; opening the job then has to fill in the
    // city, which the next check finds as 0.
    keyboardtest::SetSearchArea(-1, -1, -1);
    ASSERT_TRUE(session->OpenJob(keyboardtest::kRoadKeywordJob));
    EXPECT_EQ(keyboardtest::General().Int(SWendaxCfg_General::kSearchCity), 0);
    ASSERT_EQ(Group()->m_stFilter.areaCount, 1);
    EXPECT_EQ(Group()->m_stFilter.areas[0].city, 0);
    // Compared as 16 bits, so a town of -1 counts as 0xFFFF whether or not the field is signed.
    EXPECT_EQ(static_cast<uint16_t>(Group()->m_stFilter.areas[0].town), 0xFFFF);
    // District searches take the district of the configuration.
    keyboardtest::General().SetInt(SWendaxCfg_General::kDistrictCity, 0);
    // City and town must be stored before the job opens, because the group takes its filter while
    // opening. Town 6 then appears as "Schaan" on the keyboard's area button.
    keyboardtest::General().SetInt(SWendaxCfg_General::kDistrictTown, 6);
    ASSERT_TRUE(session->OpenJob(keyboardtest::kDistrictKeywordJob));
    ASSERT_EQ(Group()->m_stFilter.areaCount, 1);
    EXPECT_EQ(Group()->m_stFilter.areas[0].town, 6);
    EXPECT_EQ(ObjectText(keyboardtest::kKeyboardScene, CUIImeQPinHanKB::kAreaButtonID), "Schaan");
}

TEST_F(KeywordFindGroupTest, WithAKeywordTheChoiceOfInputMethodShowsAndAStoredPinyinChoiceBecomesOne) {
    ASSERT_TRUE(session->OpenJob(keyboardtest::kRoadKeywordJob));
    SWendaxCfg_Option& option = g_pCoreData->m_SystemConfig.GetConfig().option;
    // Stores the pinyin choice that InitInputMode is expected to replace by 1 once a keyword is
    // there.
    option.SetByte(SWendaxCfg_Option::kKeywordInputMethod, IME_MODE_QPIN);
    Group()->CImeInput::SetResult(Units(u"Land").data(), 0);
    // Decides the input mode again after the keyword was set: "Land" is present, so the keyboard
    // closes and the radio button shows.
    Group()->InitInputMode();
    session->Frame();
    EXPECT_EQ(option.Byte(SWendaxCfg_Option::kKeywordInputMethod), 1);
    EXPECT_EQ(Group()->GetInputMode(), INPUT_MODE_KEYWORD);
    EXPECT_EQ(Keyboard(), nullptr);
    CUIRadioButton* radio = Group()->GetImeRadio();
    ASSERT_NE(radio, nullptr);
    EXPECT_TRUE(radio->GetVisible());
    EXPECT_EQ(radio->GetSelIdx(), 1);
    EXPECT_EQ(CScreenSession::CompareScreen("keyword_find_group_choice_800x480_day"), "");
    // Choosing the pinyin item stores 3 and opens the keyboard over the record.
    tagRECT rect{};
    ASSERT_TRUE(screentest::ObjectScreenRect(kGroupScene, CUIGroupFindQ9KW::kPinyinCaptionID, &rect));
    // Two messages, 0 and then 1, at the centre of the caption make up the tap. With left 100 and
    // right 180, for example, x is 140.
    session->Host().CallInt("setMouseMessage", "(III)I", 0, (rect.left + rect.right) / 2,
                            (rect.top + rect.bottom) / 2);
    session->Host().CallInt("setMouseMessage", "(III)I", 1, (rect.left + rect.right) / 2,
                            (rect.top + rect.bottom) / 2);
    session->Frame();
    EXPECT_EQ(option.Byte(SWendaxCfg_Option::kKeywordInputMethod), IME_MODE_QPIN);
    EXPECT_EQ(Group()->GetInputMode(), INPUT_MODE_KEYBOARD);
    ASSERT_NE(Keyboard(), nullptr);
    EXPECT_EQ(Keyboard()->GetFindParam(), static_cast<CFINDQ9IMEInput*>(Group()));
    EXPECT_FALSE(radio->GetVisible());
}

TEST_F(KeywordFindGroupTest, TheHostsTextInputGivesANewKeywordAndNothingElse) {
    ASSERT_TRUE(session->OpenJob(keyboardtest::kRoadKeywordJob));
    // Empties the list of recorded host calls, so that the comparison below sees just those caused
    // by the tap.
    session->Host().TakeHostCalls();
    ASSERT_TRUE(screentest::TapObject(session->Host(), kGroupScene, CUIGroupFindQ9KW::kTextInputID));
    session->Frame();
    EXPECT_EQ(session->Host().TakeHostCalls(),
              (std::vector<std::string>{"SetEditTitle 请输入名称", "EditInput  32"}));
    // The group's drawing is off while the host's input is open; each answer, a cancelled one
    // included, has to turn it on again.
    EXPECT_FALSE(Group()->IsRenderEnabled());
    struct SCase {
        const char* answer;
        bool changes;
    };
    // Cancelled, then the unchanged (empty) keyword: nothing; then a new one.
    const SCase cases[] = {{"**1**", false}, {"", false}, {"Landstrasse", true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.answer);
        Group()->ShowInput();
        // Returns 1 for all three answers, so the return value does not tell a new keyword from a
        // cancelled input; the requested job does.
        EXPECT_EQ(
            session->Host().CallInt("cbEditInput", "(Ljava/lang/String;)I", session->Host().String(c.answer)),
            1);
        EXPECT_TRUE(Group()->IsRenderEnabled());
        EXPECT_EQ(Jobs().m_nRequestedJob == kNextCharacterRoadJob, c.changes);
    }
    // The accepted keyword also reaches the head of the road result file.
    EXPECT_EQ(keyboardtest::HeaderKeyword(ResultHeader(FQ9_RESULT_ROAD)), "Landstrasse");
}

TEST_F(KeywordFindGroupTest, AKeywordOf40CharactersIsCutTo31) {
    ASSERT_TRUE(session->OpenJob(keyboardtest::kRoadKeywordJob));
    Group()->SetText(Units(std::u16string(40, u'路')).data());
    EXPECT_EQ(Group()->GetLength(), 31);
    // Read from the state file, which shows that the cut applies to what is stored and not only to
    // the length the group reports.
    EXPECT_EQ(keyboardtest::HeaderKeyword(ResultHeader(FQ9_RESULT_ROAD_INPUT)),
              keyboardtest::Utf8(std::u16string(31, u'路')));
}

// The names of the records of a result file.
std::vector<std::string> ResultNames(EFQ9ResultType type) {
    CIQ9FindResultStrJug file;
    file.Open(fixtures::WideText(keyboardtest::ResultFilePath(type).c_str()));
    std::vector<std::string> names;
    // A record that cannot be read is passed over, so the list may be shorter than the record
    // count.
    for (int i = 0; i < file.GetRecordCount(); ++i) {
        SGisObject record;
        if (file.ReadData(static_cast<uint32_t>(i), &record, 1)) {
            names.push_back(keyboardtest::Utf8(fixtures::Text(TerminatedCopy(record).name)));
        }
    }
    file.CloseFile();
    return names;
}

TEST_F(KeywordFindGroupTest, TheSearchKeyRunsTheSearchOfTheKindOnTheMapAndAsksForItsResults) {
    struct SCase {
        uint32_t job;
        EFQ9ResultType file;
        const char16_t* keyword;
        uint32_t resultJob;
        const char* found;  // the beginning of a name the map gives
    };
    const SCase cases[] = {
        {keyboardtest::kRoadKeywordJob, FQ9_RESULT_ROAD, u"Landstrasse", kRoadResultJob, "Landstrasse"},
        {keyboardtest::kPoiKeywordJob, FQ9_RESULT_POI, u"Hotel", kPoiResultJob, "Hotel"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.found);
        ASSERT_TRUE(session->OpenJob(c.job));
        // Removed before the search, so that the names found below can only come from this run.
        keyboardtest::RemoveResultFile(c.file);
        Group()->CImeInput::SetResult(Units(c.keyword).data(), 0);
        Group()->IMESearchCallBack();
        // Requested as soon as the callback returns, while the job becomes active some frames
        // later; the last check of the loop waits up to 20 frames for that.
        EXPECT_EQ(Jobs().m_nRequestedJob, c.resultJob);
        const std::vector<std::string> names = ResultNames(c.file);
        // Searching backwards from position 0 tests whether the name begins with the text. One
        // matching record is enough, since the search may give others as well.
        EXPECT_NE(std::find_if(names.begin(), names.end(),
                               [&](const std::string& name) { return name.rfind(c.found, 0) == 0; }),
                  names.end());
        const SFindResultStrHead head = ResultHeader(c.file);
        EXPECT_EQ(keyboardtest::HeaderKeyword(head), keyboardtest::Utf8(c.keyword));
        EXPECT_EQ(head.group, 1);
        // The group is ready for the next search: no keyword.
        EXPECT_TRUE(Group()->IsEmpty());
        EXPECT_TRUE(session->FramesUntil([&] { return Jobs().m_nActiveJob == c.resultJob; }, 20));
    }
}

TEST_F(KeywordFindGroupTest, DistrictSearchesRunNoSearchAndNoResultListFromTheGroup) {
    ASSERT_TRUE(session->OpenJob(keyboardtest::kDistrictKeywordJob));
    // Both files are removed first, so that a search run by mistake would show up as names in one
    // of them.
    keyboardtest::RemoveResultFile(FQ9_RESULT_ROAD);
    keyboardtest::RemoveResultFile(FQ9_RESULT_ROAD_DOORPLATES);
    const uint32_t requested = Jobs().m_nRequestedJob;
    // The same keyword gives results in the road search, so empty files here are due to the kind
    // of search and not to the word.
    Group()->CImeInput::SetResult(Units(u"Landstrasse").data(), 0);
    // Searching and going to the list are called one after the other by hand; for a district
    // neither may write records or change the requested job.
    Group()->FindKW(CUIGroupFindQ9KW::kResultLimit, CUIGroupFindQ9KW::kSearchFlags);
    Group()->GotoResultList();
    EXPECT_EQ(Jobs().m_nRequestedJob, requested);
    EXPECT_TRUE(ResultNames(FQ9_RESULT_ROAD).empty());
    EXPECT_TRUE(ResultNames(FQ9_RESULT_ROAD_DOORPLATES).empty());
}

TEST_F(KeywordFindGroupTest, BackGoesToTheJobBeforeAndTheRootClearsItsBackgroundAgain) {
    CSceneBase* root = CSceneBase::Find(1);
    ASSERT_NE(root, nullptr);
    // Opened first to be the job that back has to return to.
    ASSERT_TRUE(session->OpenJob(kStartupNoticeJob));
    // The root's setting is remembered, not assumed, so the last check asks for exactly the value
    // from before the group opened.
    const int clearing = root->IsClearBack();
    ASSERT_TRUE(session->OpenJob(keyboardtest::kRoadKeywordJob));
    EXPECT_EQ(root->IsClearBack(), 0);
    ASSERT_TRUE(screentest::TapObject(session->Host(), kGroupScene, CUIGroupFindQ9KW::kBackID));
    // Back takes effect over several frames, so the group and the root's setting are checked once
    // the earlier job is active and one more frame is drawn.
    EXPECT_TRUE(session->FramesUntil([] { return Jobs().m_nActiveJob == kStartupNoticeJob; }, 20));
    session->Frame();
    EXPECT_EQ(Group(), nullptr);
    EXPECT_EQ(root->IsClearBack(), clearing);
}

}  // namespace
