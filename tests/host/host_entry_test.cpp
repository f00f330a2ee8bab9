/*
 * Checks two host entry functions at their limits: printing a point into a bounded buffer, and
 * initialising with a data root too long for its folders. The second test expects no core data at
 * all, so the application must not have been started earlier in the same process.
 */
#include "host/host_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/core/ix_wendax.h"
#include "app/core/wendax_core_data.h"
#include "tests/fixtures/wide_text.h"

namespace {

TEST(HostEntryTest, PrintPointStaysInsideTheBuffer) {
    char buffer[32];
    EXPECT_EQ(sprint_point(buffer, sizeof(buffer), tagPOINT{121470000, -31230000}), 28);
    EXPECT_STREQ(buffer, "x = 121470000, y = -31230000");

    char small[8];
    std::memset(small, '#', sizeof(small));
    // The size passed is 6 although the array holds 8: five characters and the terminator fit, and
    // the '#' at index 6 shows that the limit was respected.
    sprint_point(small, 6, tagPOINT{1, 2});
    EXPECT_STREQ(small, "x = 1");
    EXPECT_EQ(small[6], '#');
}

TEST(HostEntryTest, ADataRootWhoseFoldersDoNotFitIsRefusedAndStartsNothing) {
    // 251 units with the separator: "Ombrelith" no longer fits in 260.
    const std::string root = "/tmp/" + std::string(245, 'r') + "/";
    EXPECT_EQ(test_init(fixtures::WideText(root.c_str()), fixtures::WideText("")), -1);
    EXPECT_FALSE(g_obApp.IsStartUpDone());  // another root may still start the application
    EXPECT_EQ(g_pCoreData, nullptr);
}

}  // namespace
