// The result array the result-array browse screen shows: the view fitted to the records (records
// without a position take no part, one record gives a zero-by-zero rectangle on it, none gives the
// search centre) and the file read whole, capped, with its header kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/search/search_result_file.h"
#include "foundation/geodesic.h"
#include "screens/browse/result_array.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

// The record is value-initialised, so fields other than the position are zero. At(0, 0) is how the
// cases spell a record without a position.
SGisObject At(int32_t x, int32_t y) {
    SGisObject record{};
    record.x = x;
    record.y = y;
    return record;
}

// Both coordinates are non-zero, so a centre taken from here can be told from a cleared one.
constexpr tagPOINT kCentre{9500000, 47100000};

TEST(ResultArrayTest, TheViewSpansTheRecordsWithAPosition) {
    struct SCase {
        const char* what;
        std::vector<SGisObject> records;
        bool fitted;
        tagPOINT centre;
        tagPOINT corner1, corner2;  // the rectangle's south-west and north-east corners
    };
    // A fitted centre is the midpoint of the corners: x from 9520000 to 9530000 gives 9525000.
    // Were the (0, 0) record counted, the west edge would fall to 0 and the centre to 4765000. For
    // unfitted cases the corners are placeholders that the loop does not compare.
    const SCase cases[] = {
        {"no record", {}, false, kCentre, {0, 0}, {0, 0}},
        {"records without a position only", {At(0, 0), At(0, 0)}, false, kCentre, {0, 0}, {0, 0}},
        {"one record", {At(9521000, 47140000)}, true, {9521000, 47140000}, {9521000, 47140000}, {9521000, 47140000}},
        {"a record without a position first does not restart the span",
         {At(9520000, 47150000), At(0, 0), At(9530000, 47130000)},
         true,
         {9525000, 47140000},
         {9520000, 47130000},
         {9530000, 47150000}},
        {"the span takes the extremes in any order",
         {At(9525000, 47140000), At(9510000, 47160000), At(9540000, 47120000), At(9520000, 47150000)},
         true,
         {9525000, 47140000},
         {9510000, 47120000},
         {9540000, 47160000}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SResultArrayView view =
            FitResultArray(c.records.data(), static_cast<int>(c.records.size()), kCentre);
        EXPECT_EQ(view.fitted, c.fitted);
        EXPECT_EQ(view.centre.x, c.centre.x);
        EXPECT_EQ(view.centre.y, c.centre.y);
        if (!c.fitted) {
            continue;
        }
        // This corner shares its longitude with the south-west one and its latitude with the
        // north-east one. Height is thus measured along the west edge and width along the north
        // edge; the south edge would give a slightly larger width at these latitudes. The casts
        // drop the fraction.
        const tagPOINT northWest{c.corner1.x, c.corner2.y};
        EXPECT_EQ(view.height, static_cast<uint32_t>(DistLoLa_WGS84_Haversine(c.corner1, northWest)));
        EXPECT_EQ(view.width, static_cast<uint32_t>(DistLoLa_WGS84_Haversine(c.corner2, northWest)));
    }
    // Taken by position in the table: the one-record case must stay third.
    const SResultArrayView one = FitResultArray(cases[2].records.data(), 1, kCentre);
    EXPECT_EQ(one.width, 0u) << "a single place is a zero-by-zero rectangle";
    EXPECT_EQ(one.height, 0u);
}

class ResultArrayFileTest : public ::testing::Test {
protected:
    std::vector<unsigned short> Path() const {
        const std::string narrow = dir.File("~fnbq9_array.fjg");
        return std::vector<unsigned short>(narrow.begin(), narrow.end() + 1);
    }
    // Passes of one test write to the same path, so earlier records must be gone before the
    // append: 32 added to the 1 of the pass before would make 33.
    void Write(int records) {
        std::vector<unsigned short> path = Path();
        CIQ9FindResultStrJug file;
        file.Open(path.data());
        file.CleanUp(1);
        file.m_Head.x = kCentre.x;
        file.m_Head.y = kCentre.y;
        // An arbitrary marker, looked for again after the file has been read.
        file.m_Head.listPosition = 7;
        std::vector<SGisObject> list;
        for (int i = 0; i < records; ++i) {
            // The offset i makes each position tell its index, so checking the last record read
            // also shows that reading began at the first.
            list.push_back(At(9520000 + i, 47140000 + i));
        }
        if (!list.empty()) {
            file.AppendData(list.data(), records);
        }
        file.WriteHeader();
        file.CloseFile();
    }

    fixtures::ScratchDir dir;
};

TEST_F(ResultArrayFileTest, ReadsTheRecordsUpToTheCapAndKeepsTheHeader) {
    struct SCase {
        int written;
        int read;
    };
    // The last case writes 40 records more than the cap, and these must be left out.
    for (const SCase& c : {SCase{0, 0}, SCase{1, 1}, SCase{32, 32}, SCase{kMostArrayRecords + 40, kMostArrayRecords}}) {
        SCOPED_TRACE(c.written);
        Write(c.written);
        std::vector<unsigned short> path = Path();
        CResultArray results;
        EXPECT_EQ(results.Read(path.data()), c.read > 0 ? 1 : 0);
        // Stops the test on a wrong count, since the last record is indexed below.
        ASSERT_EQ(results.GetCount(), c.read);
        EXPECT_EQ(results.GetSearchCentre().x, kCentre.x);
        if (c.read > 0) {
            EXPECT_EQ(results.GetRecords()[c.read - 1].x, 9520000 + c.read - 1);
            EXPECT_EQ(results.Read(path.data()), 0) << "records held are kept";
            EXPECT_EQ(results.GetCount(), c.read);
        }
        // A fresh object takes the header from the disk, not from what the reader holds.
        CIQ9FindResultStrJug file;
        ASSERT_EQ(file.Open(path.data()), 1);
        EXPECT_EQ(file.m_Head.listPosition, 7) << "the header is written back as it was";
    }
}

TEST_F(ResultArrayFileTest, AFileWithoutItsHeaderIsEmptyWithAClearedCentre) {
    std::vector<unsigned short> path = Path();
    // The explicit length 4 keeps the zero bytes; without it the first literal would give an empty
    // string and the second only two bytes.
    for (const std::string& bytes : {std::string(), std::string("\x00\x56\x00\x00", 4) + std::string(3000, 'x'),
                                     std::string("\x01\x55\x00\x00", 4) + std::string(100, 'x')}) {
        dir.Write("~fnbq9_array.fjg", bytes);
        CResultArray results;
        EXPECT_EQ(results.Read(path.data()), 0);
        EXPECT_EQ(results.GetCount(), 0);
        EXPECT_EQ(results.GetSearchCentre().x, 0);
        EXPECT_EQ(results.GetSearchCentre().y, 0);
    }
}

}  // namespace
