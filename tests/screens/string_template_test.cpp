// Language strings used as templates: their "%s" marks filled by plain replacement in order, every
// other '%' kept as it stands (a damaged language file with "%n" or "%d%d" is only text), the
// result cut to the room without splitting a surrogate pair.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/string_template.h"

namespace {

// Runs one fill in a buffer four units longer than the room and filled with 0xAAAA. The returned
// length must point at the terminating 0, and the unit at index cap must still hold 0xAAAA, which
// shows that nothing went past the room. The cap has to be at least 1 here: with 0 both checks
// would look at the same unit and contradict each other.
std::u16string Fill(const char16_t* pattern, std::vector<const char16_t*> arguments, int count, int cap) {
    std::vector<const unsigned short*> units;
    for (const char16_t* argument : arguments) {
        units.push_back(reinterpret_cast<const unsigned short*>(argument));
    }
    std::vector<unsigned short> out(static_cast<size_t>(cap) + 4, 0xAAAA);
    const int written = FillStringTemplate(reinterpret_cast<const unsigned short*>(pattern), units.data(), count,
                                           out.data(), cap);
    EXPECT_EQ(out[static_cast<size_t>(written)], 0);
    EXPECT_EQ(out[static_cast<size_t>(cap)], 0xAAAA) << "wrote past the room";
    return std::u16string(out.begin(), out.begin() + written);
}

TEST(StringTemplateTest, FillsTheMarksByPlainReplacement) {
    struct SCase {
        const char* what;
        const char16_t* pattern;
        std::vector<const char16_t*> arguments;
        int count;
        int cap;
        std::u16string filled;
    };
    // The room counts the terminator. With a cap of 6, "前往" takes two units, "ABC" three and the 0
    // the last. With a cap of 4 there are three units for text: "ab" and the first half of the
    // pair would fit, but the second half would not, so both halves are dropped. In "%%s" the
    // first '%' is plain text and the second one begins the mark.
    const SCase cases[] = {
        {"one mark", u"正在规划前往“%s”的路线…", {u"Schaan"}, 1, 128, u"正在规划前往“Schaan”的路线…"},
        {"two marks in order", u"No route to %s: %s", {u"Vaduz", u"no road"}, 2, 128, u"No route to Vaduz: no road"},
        {"a mark beyond the count stays", u"%s and %s", {u"one"}, 1, 128, u"one and %s"},
        {"other conversions are text", u"%n%d%%s%x %s", {u"名"}, 1, 128, u"%n%d%名%x %s"},
        {"an argument with a mark is not filled again", u"%s!", {u"%s"}, 1, 128, u"%s!"},
        {"a null argument is empty", u"[%s]", {nullptr}, 1, 128, u"[]"},
        {"no mark", u"正在规划路线…", {}, 0, 128, u"正在规划路线…"},
        {"cut to the room", u"前往%s", {u"ABCDEFGH"}, 1, 6, u"前往ABC"},
        {"never half a surrogate pair", u"%s", {u"ab\U0001F697"}, 1, 4, u"ab"},
        {"a null pattern", nullptr, {u"x"}, 1, 8, u""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Fill(c.pattern, c.arguments, c.count, c.cap), c.filled);
    }
}

// Without an output buffer the result is 0 whatever the cap says, and the null argument array must
// not be read although the count is 1. A room of one unit holds just the terminator, so the length
// is 0 but the 0xAAAA is replaced by 0.
TEST(StringTemplateTest, NoRoomWritesNothing) {
    EXPECT_EQ(FillStringTemplate(reinterpret_cast<const unsigned short*>(u"%s"), nullptr, 1, nullptr, 8), 0);
    unsigned short one[1] = {0xAAAA};
    EXPECT_EQ(FillStringTemplate(reinterpret_cast<const unsigned short*>(u"abc"), nullptr, 0, one, 1), 0);
    EXPECT_EQ(one[0], 0);
}

}  // namespace
