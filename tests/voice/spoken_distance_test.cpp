// Distances in spoken Chinese form.
#include "voice/spoken_distance.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Short distances are spelt with 十 and 百, and 零 fills a skipped place, so 305 is 3百零5. One-decimal
// kilometres are rounded (9999 gives 10.0), while whole kilometres drop the rest (120900 gives
// 120).
TEST(SpokenDistance, MetresKilometresAndTheZerosBetweenDigits) {
    const struct {
        unsigned metres;
        const char* spoken;
    } cases[] = {
        {0, "米"},
        {7, "7米"},
        {40, "4十米"},
        {101, "1百零1米"},
        {305, "3百零5米"},
        {310, "3百1十米"},
        {999, "9百9十9米"},
        {1000, "1.0公里"},
        {1049, "1.0公里"},
        {1234, "1.2公里"},
        {9999, "10.0公里"},
        {10500, "1十公里"},
        {12000, "1十2公里"},
        {105000, "1百零5公里"},
        {120900, "1百2十公里"},
        {1000000, "1千公里"},
        {1050000, "1千零5十公里"},
        {4294967295u, "429万4千9百6十7公里"},
    };
    for (const auto& c : cases) {
        char out[kSpokenDistanceBytes];
        PlaySound_GetDistance(c.metres, out);
        EXPECT_EQ(std::string(out), c.spoken) << c.metres;
    }
}

TEST(SpokenDistance, ASmallBufferIsCutAndTerminated) {
    // Filled with x so that the string ends only if the call writes a terminator. 3, 百 and a
    // terminator would need five bytes.
    char out[4] = {'x', 'x', 'x', 'x'};
    PlaySound_GetDistance(305, out, sizeof out);
    EXPECT_EQ(std::string(out), "3");  // "百" does not fit whole
    // Neither call has an expectation; they pass by returning.
    PlaySound_GetDistance(305, nullptr, 8);
    PlaySound_GetDistance(305, out, 0);
}

}  // namespace
