// The pinyin input engine: the typed letters (at most six), when the candidates are searched
// again, and the one engine of the process.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "screens/input/qpin_ime.h"
#include "tests/screens/input/qpin_tables.h"

namespace {

using qpin_test::kCity;
using qpin_test::Texts;
using Words = std::vector<std::u16string>;

// Writes the sample tables anew for each test, so a test that rewrites them leaves nothing behind
// for the next. Most tests here build an engine of their own on the stack; TearDown matters to the
// one that makes the process-wide engine, and runs even when an ASSERT ends a body early.
class QPinImeTest : public ::testing::Test {
protected:
    void SetUp() override { folder.WriteSample(); }
    void TearDown() override { FreeQpinIme(); }

    qpin_test::TableFolder folder;
};

struct LettersCase {
    // Becomes the suffix of the test's name, so GoogleTest needs it unique and free of spaces and
    // punctuation.
    const char* name;
    // A plain function pointer: the lambdas of the cases must capture nothing.
    void (*type)(CIQPinIme& ime);
    const char* letters;
};

class QPinImeLetters : public ::testing::TestWithParam<LettersCase> {};

// No table is opened, so the cases depend on the letter buffer alone. The narrow and the wide form
// of the letters must agree after each kind of edit.
TEST_P(QPinImeLetters, HoldAtMostSixLetters) {
    CIQPinIme ime(qpin_test::Units("/nowhere").data());
    GetParam().type(ime);
    EXPECT_STREQ(ime.GetInput(), GetParam().letters);
    const std::u16string wide(reinterpret_cast<const char16_t*>(ime.GetInputW().c_str()));
    EXPECT_EQ(wide, std::u16string(GetParam().letters, GetParam().letters + std::strlen(GetParam().letters)));
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, QPinImeLetters,
    ::testing::Values(
        LettersCase{"Typed", [](CIQPinIme& ime) {
                        EXPECT_EQ(ime.AddInput('b'), 0);
                        ime.AddInput('j');
                    }, "bj"},
        LettersCase{"SeventhKeyChangesNothing",
                    [](CIQPinIme& ime) {
                        for (char c : std::string("bjnzgcx")) {
                            // The seventh key returns 0 just as the six accepted ones do, so a
                            // caller can't learn from the result that a letter was dropped.
                            EXPECT_EQ(ime.AddInput(c), 0);
                        }
                    },
                    "bjnzgc"},
        LettersCase{"BackSpace", [](CIQPinIme& ime) {
                        ime.SetInput("bjx");
                        // Backspace does tell the two cases apart: 1 when a letter went, 0 when
                        // there was none.
                        EXPECT_EQ(ime.InputBackSpace(), 1);
                    }, "bj"},
        LettersCase{"BackSpaceWithoutLetters", [](CIQPinIme& ime) { EXPECT_EQ(ime.InputBackSpace(), 0); }, ""},
        LettersCase{"SetInputTakesSix", [](CIQPinIme& ime) { ime.SetInput("abcdefgh"); }, "abcdef"},
        LettersCase{"SetInputEmptyClears", [](CIQPinIme& ime) { ime.SetInput("bj"), ime.SetInput(""); }, ""},
        LettersCase{"SetInputNullClears", [](CIQPinIme& ime) { ime.SetInput("bj"), ime.SetInput(nullptr); }, ""}),
    [](const ::testing::TestParamInfo<LettersCase>& info) { return std::string(info.param.name); });

// A max of -1 can't equal a number of candidates held, so each call here searches anew.
TEST_F(QPinImeTest, CandidatesFollowTheLettersAndTheTables) {
    CIQPinIme ime(folder.PathUnits().data());
    ime.SetInput("bj");
    EXPECT_TRUE(ime.GetResult(-1).empty());  // no table open yet
    ime.OpenTable(CQPinTable::City(kCity, 2), QPIN_MODE_ROAD);
    EXPECT_EQ(Texts(ime.GetResult(-1)), (Words{u"北京", u"北极", u"宝鸡", u"本金", u"背景"}));
    ime.AddInput('x');
    EXPECT_EQ(Texts(ime.GetResult(-1)), (Words{u"北京西", u"北极星"}));
    ime.InputBackSpace();
    ime.InputBackSpace();
    EXPECT_TRUE(ime.GetResult(-1).empty());  // one letter
}

// With the letters and tables unchanged and max equal to the number of candidates held, the last
// list is handed back; anything else searches again.
TEST_F(QPinImeTest, GetResultSearchesAgainOnlyWhenAsked) {
    CIQPinIme ime(folder.PathUnits().data());
    ime.OpenTable(CQPinTable::City(kCity, 2), QPIN_MODE_ROAD);
    ime.SetInput("bjx");
    EXPECT_EQ(ime.GetResult(-1).size(), 2u);
    // The b-j bucket now holds one four-character word; for the three letters b, j, x it is cut to
    // its first three characters.
    folder.Write(fixtures::QPinKind::kRoads, kCity, {{0, {qpin_test::Word(u"北京西站", "bjxz")}}});
    ime.CloseTable();
    ime.OpenTable(kCity, -1, QPIN_MODE_ROAD);
    // Reopening marks the engine changed.
    EXPECT_EQ(Texts(ime.GetResult(1)), (Words{u"北京西"}));
    // The engine isn't told of this write. Letters and open tables are as before and one candidate
    // is held, so a max of 1 still gets the held list.
    folder.Write(fixtures::QPinKind::kRoads, kCity, qpin_test::CityWords());
    EXPECT_EQ(Texts(ime.GetResult(1)), (Words{u"北京西"}));  // unchanged: the last list
    EXPECT_EQ(ime.GetResult(-1).size(), 1u);                 // max differs: searched again
    // With the list emptied, the count held is 0 and no longer equals 1, so the next call has to
    // search.
    ime.ClearResult();
    EXPECT_EQ(ime.GetResult(1).size(), 1u);
}

TEST_F(QPinImeTest, TheLettersAndCandidatesSurviveClosingTheTables) {
    CIQPinIme ime(folder.PathUnits().data());
    ime.OpenTable(CQPinTable::City(kCity, 2), QPIN_MODE_ROAD);
    ime.SetInput("bjdl");
    ASSERT_EQ(ime.GetResult(4).size(), 1u);
    ime.CloseTable();
    EXPECT_STREQ(ime.GetInput(), "bjdl");
    // One candidate is held and max is 1, so the list comes back with no table open: closing alone
    // doesn't mark the engine changed.
    EXPECT_EQ(ime.GetResult(1).size(), 1u);
    ime.OpenTable(CQPinTable::City(kCity, 2), QPIN_MODE_ROAD);
    EXPECT_EQ(Texts(ime.GetResult(-1)), (Words{u"北京东路"}));
}

TEST_F(QPinImeTest, OneEngineAtATime) {
    EXPECT_EQ(GetQpinIme(), nullptr);
    EXPECT_EQ(InitQpinIme(folder.PathUnits().data()), 1);
    CIQPinIme* first = GetQpinIme();
    ASSERT_NE(first, nullptr);
    // Also returns 1 when an engine already exists, though none is made and the new folder is
    // ignored.
    EXPECT_EQ(InitQpinIme(qpin_test::Units("/elsewhere").data()), 1);
    EXPECT_EQ(GetQpinIme(), first);  // the engine keeps its folder
    first->OpenTable(CQPinTable::City(kCity, 2), QPIN_MODE_ROAD);
    first->SetInput("bjs");
    EXPECT_EQ(Texts(first->GetResult(-1)), (Words{u"宝鸡市"}));
    // TearDown calls this again with no engine left, so freeing must stand being repeated.
    FreeQpinIme();
    EXPECT_EQ(GetQpinIme(), nullptr);
    EXPECT_EQ(g_pQPinIme, nullptr);
}

}  // namespace
