// The walk over a trimmed line: where each trimmer call starts, which pieces are drawn, and that a
// trimmer consuming nothing cannot stall it.
#include <gtest/gtest.h>

#include <vector>

#include "mapview/painters/trimmed_pieces.h"

namespace {

TEST(TrimmedPiecesTest, EachCallStartsAtTheLastPointConsumed) {
    struct SCase {
        const char* what;
        unsigned count;
        unsigned end;
        int consumed;  // what the trimmer answers every call
        std::vector<unsigned> starts;
    };
    const SCase cases[] = {
        {"whole line at once", 10, 10, 10, {0, 9}},
        {"runs of five", 10, 10, 5, {0, 4, 8}},
        {"overlay stops one point early", 10, 9, 5, {0, 4, 8}},
        {"one point a call", 4, 4, 1, {0, 1, 2, 3}},
        {"nothing consumed", 4, 4, 0, {0, 1, 2, 3}},
        {"two points a call", 4, 4, 2, {0, 1, 2, 3}},
        {"empty line", 0, 0, 0, {}},
    };
    CLineIntersection view;
    for (const SCase& c : cases) {
        std::vector<unsigned> starts;
        int drawn = 0;
        ForEachTrimmedPiece(
            view, c.count, c.end,
            [&](unsigned start, unsigned remaining) {
                // The remainder runs to the full count even when end is smaller.
                EXPECT_EQ(start + remaining, c.count) << c.what;
                starts.push_back(start);
                // Two screen points make every piece drawable, so draws must equal calls.
                view.m_nScreenCount = 2;
                return c.consumed;
            },
            [&](const tagPOINT*, const float*, int n) {
                EXPECT_EQ(n, 2);
                ++drawn;
            });
        EXPECT_EQ(starts, c.starts) << c.what;
        EXPECT_EQ(drawn, static_cast<int>(c.starts.size())) << c.what;
    }
}

TEST(TrimmedPiecesTest, PiecesOfFewerThanTwoPointsAreNotDrawn) {
    CLineIntersection view;
    // Consuming 3 of 8 points starts calls at 0, 2, 4 and 6, one for each entry. An undrawn piece
    // must not stop the walk.
    const int screenCounts[] = {0, 1, 2, 5};
    int call = 0;
    std::vector<int> drawn;
    ForEachTrimmedPiece(
        view, 8, 8,
        [&](unsigned, unsigned) {
            view.m_nScreenCount = screenCounts[call++];
            return 3;
        },
        [&](const tagPOINT*, const float*, int n) { drawn.push_back(n); });
    EXPECT_EQ(call, 4);
    EXPECT_EQ(drawn, (std::vector<int>{2, 5}));
}

}  // namespace
