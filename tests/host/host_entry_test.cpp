#include "host/host_entry.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(HostEntryTest, PrintPointStaysInsideTheBuffer) {
    char buffer[32];
    EXPECT_EQ(sprint_point(buffer, sizeof(buffer), tagPOINT{121470000, -31230000}), 28);
    EXPECT_STREQ(buffer, "x = 121470000, y = -31230000");

    char small[8];
    std::memset(small, '#', sizeof(small));
    sprint_point(small, 6, tagPOINT{1, 2});
    EXPECT_STREQ(small, "x = 1");
    EXPECT_EQ(small[6], '#');
}

}  // namespace
