// The find result pool over keyword result files written through the result file itself: which
// pages the window holds after each jump, records past the end, damaged and foreign files, and
// the header as the pool keeps it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/search/search_result_file.h"
#include "screens/find/find_result_pool.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

// Checks a pool that keeps a movable window of equal-sized record pages over a keyword result
// file. Each test puts a file into a scratch directory, through the result file class or as raw
// bytes, opens the pool on its path, asks for records by index and compares the answers, the page
// starts or the header. Where the window goes depends on the indexes asked before, so the order of
// the calls is part of what is tested. The directory is declared before the pool in each test, so
// the pool is destroyed first.
std::vector<unsigned short> Units(const std::string& path) {
    std::vector<unsigned short> units(path.begin(), path.end());
    // The result file and the pool take a bare pointer without a length, so the path has to end in
    // a zero unit.
    units.push_back(0);
    return units;
}

// A keyword result file of n records; record i has uid i + 1 and the header keyword "kw".
std::vector<unsigned short> WriteResults(const fixtures::ScratchDir& dir, const std::string& name, int n,
                                         uint16_t areaCount = 0) {
    std::vector<unsigned short> path = Units(dir.File(name));
    CIQ9FindResultStrJug file;
    file.Open(path.data());
    file.CleanUp(1);
    file.m_Head.keyword[0] = 'k';
    file.m_Head.keyword[1] = 'w';
    file.m_Head.filter.areaCount = areaCount;
    file.WriteHeader();
    std::vector<SGisObject> records(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        std::memset(&records[i], 0, sizeof(SGisObject));
        // Counting from 1 keeps uid 0 free: a zero uid means a page slot that was never filled
        // from the file, not record 0.
        records[i].uid = static_cast<uint32_t>(i + 1);
    }
    // An empty vector may give a null data pointer, so a file of no records gets its header and no
    // append.
    if (n > 0) {
        file.AppendData(records.data(), n);
    }
    file.CloseFile();
    return path;
}

// The first record index of each page of the window, head first.
std::vector<int> Window(const CFindResultPool& pool) {
    std::vector<int> firsts;
    // Pages that are not loaded yet report 0 as their first index, so a new pool of two pages
    // gives {0, 0}.
    for (auto* node = pool.GetSets().GetHead(); node; node = node->next) {
        firsts.push_back(node->object->GetFirst());
    }
    return firsts;
}

struct StepCase {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores, and must be unique in the list.
    const char* name;
    int sets;
    int pageSize;
    int records;
    std::vector<int> indexes;  // asked in turn
    std::vector<int> window;   // page starts afterwards
    // Concerns the last index alone; earlier ones may miss without failing the case.
    bool lastFound;
};

class FindResultPoolSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(FindResultPoolSteps, MovesTheWindowAsTheIndexesAsk) {
    const StepCase& c = GetParam();
    fixtures::ScratchDir dir;
    std::vector<unsigned short> path = WriteResults(dir, "r.fjg", c.records);
    CFindResultPool pool;
    ASSERT_EQ(pool.CreatePool(c.sets, c.pageSize, path.data()), 1);
    EXPECT_EQ(pool.GetRecordCount(), c.records);
    const SGisObject* last = nullptr;
    for (int index : c.indexes) {
        // Overwritten on every step, so a null from the final index is not hidden by a record
        // found earlier.
        last = pool.GetResult(index);
        if (last) {
            EXPECT_EQ(last->uid, static_cast<uint32_t>(index + 1));
        }
    }
    EXPECT_EQ(last != nullptr, c.lastFound);
    EXPECT_EQ(Window(pool), c.window);
}

// With pages of 12, index 60 lies on page 5, one past the window of pages 0 to 4. The window
// becomes 48 to 96, with the asked page second and page 48 kept from before. Index 47 then lies
// one page before it, and its page 36 ends up second to last. A far jump centres instead: index
// 500 is on page 41, which starts at 492, the middle of 468 to 516. Index 99 of 100 records shows
// that a window may reach past the end, up to page 132.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, FindResultPoolSteps,
    ::testing::Values(
        StepCase{"NoRecords", 5, 12, 0, {0}, {0, 0, 0, 0, 0}, false},
        StepCase{"FirstIndexLoadsPagesZeroToFour", 5, 12, 100, {0}, {0, 12, 24, 36, 48}, true},
        StepCase{"OnePageAfterTheWindow", 5, 12, 100, {0, 60}, {48, 60, 72, 84, 96}, true},
        StepCase{"OnePageBeforeTheWindow", 5, 12, 100, {0, 60, 47}, {0, 12, 24, 36, 48}, true},
        StepCase{"FourPagesAfterStaysWithinTheWindowCount", 5, 12, 100, {0, 99}, {84, 96, 108, 120, 132}, true},
        StepCase{"JumpCentresTheAskedPage", 5, 12, 1000, {0, 500}, {468, 480, 492, 504, 516}, true},
        StepCase{"JumpBackCentres", 5, 12, 1000, {500, 30}, {0, 12, 24, 36, 48}, true},
        StepCase{"InsideTheWindowNothingMoves", 5, 12, 100, {0, 59, 12}, {0, 12, 24, 36, 48}, true},
        StepCase{"NegativeIndexLeavesTheWindow", 5, 12, 100, {0, 60, -1}, {48, 60, 72, 84, 96}, false},
        StepCase{"IndexOfTheCountLeavesTheWindow", 5, 12, 100, {0, 100}, {0, 12, 24, 36, 48}, false},
        // One or two pages slide page by page instead of reloading.
        StepCase{"TwoPagesSlideForwards", 2, 10, 100, {0, 25}, {10, 20}, true},
        StepCase{"TwoPagesSlideBackwards", 2, 10, 100, {50, 45}, {40, 50}, true},
        StepCase{"TwoPagesTwoBeforeJump", 2, 10, 100, {50, 35}, {20, 30}, true},
        StepCase{"TwoPagesJump", 2, 10, 100, {0, 75}, {60, 70}, true},
        StepCase{"OnePageSlides", 1, 10, 100, {0, 10, 5}, {0}, true},
        StepCase{"TwoPagesSlideToTheLastPage", 2, 10, 25, {0, 24}, {10, 20}, true}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST(FindResultPool, PagesPastTheEndAreZeroAndNeverHandedOut) {
    fixtures::ScratchDir dir;
    std::vector<unsigned short> path = WriteResults(dir, "r.fjg", 100);
    CFindResultPool pool;
    pool.CreatePool(5, 12, path.data());
    ASSERT_NE(pool.GetResult(0), nullptr);
    ASSERT_NE(pool.GetResult(60), nullptr);
    const CFindResultSet* lastPage = pool.GetSets().GetTail()->object;
    EXPECT_EQ(lastPage->GetFirst(), 96);
    // The last page covers 96 to 107 but the file ends at record 99. Asking the page directly
    // reaches the zeroed slot 103, while the pool checks the index against the record count first
    // and gives null.
    EXPECT_EQ(const_cast<CFindResultSet*>(lastPage)->GetObj(103)->uid, 0u);
    EXPECT_EQ(pool.GetResult(103), nullptr);
    EXPECT_EQ(pool.GetResult(99)->uid, 100u);
}

TEST(FindResultPool, CreateRefusesBadArgumentsAndChangesNothing) {
    fixtures::ScratchDir dir;
    std::vector<unsigned short> path = WriteResults(dir, "r.fjg", 30);
    CFindResultPool pool;
    ASSERT_EQ(pool.CreatePool(3, 10, path.data()), 1);
    ASSERT_NE(pool.GetResult(5), nullptr);
    // Each refused call comes after a good one, so the checks below can show that the three pages,
    // their capacity of 3 * 10 records and the open file all survive a refusal.
    EXPECT_EQ(pool.CreatePool(0, 10, path.data()), 0);
    EXPECT_EQ(pool.CreatePool(3, -1, path.data()), 0);
    EXPECT_EQ(pool.CreatePool(3, 10, nullptr), 0);
    EXPECT_EQ(pool.CreatePool(1 << 16, 2, path.data()), 0);  // a window larger than any list
    EXPECT_EQ(pool.GetSetCount(), 3);
    EXPECT_EQ(pool.GetCapacity(), 30);
    EXPECT_EQ(pool.GetResult(5)->uid, 6u);
}

TEST(FindResultPool, ASecondCreateDropsTheOldPagesAndFile) {
    fixtures::ScratchDir dir;
    std::vector<unsigned short> first = WriteResults(dir, "a.fjg", 30);
    std::vector<unsigned short> second = WriteResults(dir, "b.fjg", 7);
    CFindResultPool pool;
    pool.CreatePool(5, 12, first.data());
    ASSERT_NE(pool.GetResult(25), nullptr);
    ASSERT_EQ(pool.CreatePool(2, 4, second.data()), 1);
    EXPECT_EQ(pool.GetRecordCount(), 7);
    EXPECT_EQ(Window(pool), (std::vector<int>{0, 0}));  // new, not yet loaded
    // Index 25 was found in the first file of 30 records, so a null here shows that neither its
    // page nor its count is still in use.
    EXPECT_EQ(pool.GetResult(25), nullptr);
    EXPECT_EQ(pool.GetResult(6)->uid, 7u);
    pool.ClosePool();
    EXPECT_EQ(pool.GetResult(6), nullptr);
    EXPECT_EQ(pool.GetSetCount(), 0);
    EXPECT_EQ(pool.GetRecordCount(), 7);  // kept
}

// A missing file is created with its kind tag alone; a short or foreign one gives no record
// count below 0, a reset header and zero records.
TEST(FindResultPool, MissingShortAndForeignFiles) {
    fixtures::ScratchDir dir;
    std::vector<unsigned short> missing = Units(dir.File("missing.fjg"));
    CFindResultPool pool;
    ASSERT_EQ(pool.CreatePool(5, 12, missing.data()), 1);
    EXPECT_EQ(pool.GetRecordCount(), 0);
    EXPECT_EQ(pool.GetResult(0), nullptr);
    // The length 4 is given because the tag holds zero bytes, at which a plain C string would end.
    EXPECT_EQ(fixtures::ScratchDir::Read(dir.File("missing.fjg")), std::string("\x01\x55\x00\x00", 4));
    // These values are not zero, so they tell a header reset to its defaults from one that was
    // merely cleared.
    EXPECT_EQ(pool.GetHeader().group, 1);
    EXPECT_EQ(pool.GetHeader().filter.layers[255], 1u);
    EXPECT_EQ(pool.GetHeader().filter.areas[31].city, -1);

    std::vector<unsigned short> tagOnly = Units(dir.Write("tag.fjg", std::string("\x01\x55\x00\x00", 4)));
    ASSERT_EQ(pool.CreatePool(5, 12, tagOnly.data()), 1);
    EXPECT_EQ(pool.GetRecordCount(), 0);

    // A browse file (another kind) of two records' length: counted, but every record reads zero.
    std::string foreign("\x00\x56\x00\x00", 4);
    // The filler is nonzero throughout, so a zero uid or keyword below can only mean that the
    // foreign bytes were not taken over.
    foreign += std::string(2024 + 2 * sizeof(SGisObject), '\x7F');
    std::vector<unsigned short> other = Units(dir.Write("foreign.fjg", foreign));
    ASSERT_EQ(pool.CreatePool(5, 12, other.data()), 1);
    EXPECT_EQ(pool.GetRecordCount(), 2);
    ASSERT_NE(pool.GetResult(1), nullptr);
    EXPECT_EQ(pool.GetResult(1)->uid, 0u);
    EXPECT_EQ(pool.GetHeader().keyword[0], 0);
}

TEST(FindResultPool, TheHeaderIsCopiedWithItsAreaCountBounded) {
    fixtures::ScratchDir dir;
    CFindResultPool pool;
    std::vector<unsigned short> path = WriteResults(dir, "r.fjg", 3, 5);
    ASSERT_EQ(pool.CreatePool(5, 12, path.data()), 1);
    EXPECT_EQ(pool.GetHeader().keyword[0], 'k');
    EXPECT_EQ(pool.GetHeader().filter.areaCount, 5);
    // The largest 16-bit count stands for a damaged header; the pool must cut it to the size of
    // the area array.
    path = WriteResults(dir, "r.fjg", 3, 0xFFFF);
    ASSERT_EQ(pool.CreatePool(5, 12, path.data()), 1);
    EXPECT_EQ(pool.GetHeader().filter.areaCount, S_FINDQ9_FILTER::kAreas);
}

// The pool reads and never writes: the file is byte for byte what it was.
TEST(FindResultPool, NeverWritesTheFile) {
    fixtures::ScratchDir dir;
    // The oversized area count is bounded in the pool's copy of the header, so writing that copy
    // back would change the file.
    std::vector<unsigned short> path = WriteResults(dir, "r.fjg", 40, 0xFFFF);
    const std::string before = fixtures::ScratchDir::Read(dir.File("r.fjg"));
    {
        // The inner scope destroys the pool before the file is read again, so a write made while
        // closing would show too.
        CFindResultPool pool;
        pool.CreatePool(2, 5, path.data());
        // Stepping back from 39 to 0 drives the ten-record window through the whole file, with
        // pages loaded and replaced on the way.
        for (int i = 39; i >= 0; i -= 3) {
            pool.GetResult(i);
        }
    }
    EXPECT_EQ(fixtures::ScratchDir::Read(dir.File("r.fjg")), before);
}

}  // namespace
