#include "platform/binder/string16.h"

#include <gtest/gtest.h>

#include <vector>

namespace service_tests {
namespace {

std::vector<unsigned short> UnitsOf(const android::String16& text) {
    return std::vector<unsigned short>(text.string(), text.string() + text.size());
}

TEST(String16Test, DecodesUtf8AndReplacesBadBytes) {
    const struct {
        const char* utf8;
        std::vector<unsigned short> units;
    } cases[] = {
        {"", {}},
        {"abc", {'a', 'b', 'c'}},
        {"\xc3\xa9", {0xE9}},
        {"\xe4\xb8\xad", {0x4E2D}},
        {"\xf0\x9f\x98\x80", {0xD83D, 0xDE00}},
        {"a\xff"
         "b",
         {'a', 0xFFFD, 'b'}},
        {"\xe4\xb8", {0xFFFD, 0xFFFD}},  // cut off at the end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        const android::String16 text(c.utf8);
        EXPECT_EQ(UnitsOf(text), c.units);
        EXPECT_EQ(text.string()[text.size()], 0);
    }
    EXPECT_TRUE(android::String16(nullptr).empty());
}

}  // namespace
}  // namespace service_tests
