// The keyboards' input record (the 31-character keyword, backspace, the owner's notification) and
// the reader of the next-character candidate file: its count capped at 256, a missing, foreign or
// short file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/search/search_result_file.h"
#include "foundation/byte_order.h"
#include "screens/input/candidate_buf_handle.h"
#include "screens/input/ime_input.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

// Exercises an input record and a candidate buffer without opening a screen. The record table
// seeds a fresh record silently, applies one SetResult or AddResult, then compares the text and
// the notification count. The file tests write records through CIQ9FindResultcampyJug, or raw
// bytes, into a scratch directory, and ask one handle for the count and then for the characters.
// Texts and paths travel as zero-terminated 16-bit units in vectors, so a vector must outlive the
// call that reads its data().
std::vector<unsigned short> Units(const std::u16string& text) {
    std::vector<unsigned short> units(text.begin(), text.end());
    units.push_back(0);
    return units;
}

// Each byte becomes one unit with no UTF-8 decoding, so a path must be ASCII to come through
// unchanged.
std::vector<unsigned short> PathUnits(const std::string& path) {
    std::vector<unsigned short> units(path.begin(), path.end());
    units.push_back(0);
    return units;
}

constexpr char kCandidateFile[] = "~frtq9_campy.fjg";

// The copy stops at the first zero unit, so it relies on the record terminating its text.
std::u16string Text(const CImeInput& input) {
    return std::u16string(reinterpret_cast<const char16_t*>(input.GetText()));
}

// An input record that counts its notifications.
class CountingInput : public CImeInput {
public:
    void UpdateKeyin() override { ++notifications; }
    int notifications = 0;
};

TEST(ImeInputTest, KeepsAtMost31CharactersAndTellsItsOwnerWhenAsked) {
    struct SCase {
        const char* name;
        std::u16string start;
        // SetResult with text (null when absent), or AddResult of ch.
        const char16_t* set;
        // Zero selects SetResult, so a case with a null text and a zero here is the one that
        // passes null.
        unsigned short add;
        int notify;
        std::u16string expected;
        int notifications;
    };
    // Both strings must outlive the table, because a case keeps only the pointer from c_str().
    const std::u16string forty(40, u'路');
    const std::u16string thirtyOne(31, u'路');
    const SCase cases[] = {
        {"a text of 40 keeps its first 31", u"", forty.c_str(), 0, 1, thirtyOne, 1},
        {"a text without notification", u"x", u"北京", 0, 0, u"北京", 0},
        {"a null text only clears", u"北京", nullptr, 0, 1, u"", 0},
        {"a character is appended", u"北", nullptr, u'京', 1, u"北京", 1},
        {"a 32nd character is refused", thirtyOne, nullptr, u'路', 1, thirtyOne, 1},
        {"backspace removes the last", u"北京", nullptr, CImeInput::kBackspace, 1, u"北", 1},
        {"backspace on nothing still notifies", u"", nullptr, CImeInput::kBackspace, 1, u"", 1},
        {"backspace without notification", u"北", nullptr, CImeInput::kBackspace, 0, u"", 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CountingInput input;
        // Notify is 0 here, so the count is still zero when the operation under test begins.
        input.SetResult(Units(c.start).data(), 0);
        if (c.add) {
            input.AddResult(c.add, 0, c.notify);
        } else {
            // The temporary vector lives until the end of the full expression, which covers the
            // whole call.
            input.SetResult(c.set ? Units(c.set).data() : nullptr, c.notify);
        }
        EXPECT_EQ(Text(input), c.expected);
        // The count follows the notify argument and not a change of text: a refused 32nd character
        // still gives 1.
        EXPECT_EQ(input.notifications, c.notifications);
    }
}

// A candidate file of count records whose characters run from first on.
std::vector<unsigned short> WriteCandidates(const fixtures::ScratchDir& dir, int count,
                                            unsigned short first) {
    std::vector<unsigned short> path = PathUnits(dir.File(kCandidateFile));
    CIQ9FindResultcampyJug file;
    file.Open(path.data());
    file.CleanUp(1);
    for (int i = 0; i < count; ++i) {
        // Three little-endian 32-bit words: the index, the character and 1. With first 0x4E00,
        // record 2 holds 2, 0x4E02 and 1.
        unsigned char record[12] = {};
        StoreLeU32(record, static_cast<uint32_t>(i));
        StoreLeU32(record + 4, static_cast<uint32_t>(first + i));
        StoreLeU32(record + 8, 1);
        file.AppendData(record, 1);
    }
    file.WriteHeader();
    return path;
}

TEST(CandidateBufHandleTest, ReadsAtMost256CandidatesInFileOrder) {
    struct SCase {
        const char* name;
        int records;
        int expected;
    };
    // Of 300 records, those from 256 on (0x4F00 to 0x4F2B) must be dropped.
    const SCase cases[] = {{"none", 0, 0}, {"three", 3, 3}, {"exactly 256", 256, 256}, {"300", 300, 256}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::ScratchDir dir;
        const std::vector<unsigned short> path = WriteCandidates(dir, c.records, 0x4E00);
        CCandidateBufHandle handle;
        EXPECT_EQ(handle.ReadCandidateCount(path.data()), c.expected);
        const unsigned short* buffer = handle.ReadCandidates(path.data());
        for (int i = 0; i < CCandidateBufHandle::kMaxCandidates; ++i) {
            // Slots after the last candidate must read zero: with three records buffer[2] is
            // 0x4E02 and buffer[3] is 0.
            ASSERT_EQ(buffer[i], i < c.expected ? 0x4E00 + i : 0) << i;
        }
    }
}

TEST(CandidateBufHandleTest, AFileWithoutACandidateHeaderGivesNoCandidateAndAnEmptyBuffer) {
    fixtures::ScratchDir dir;
    const std::string name = dir.File(kCandidateFile);
    const std::vector<unsigned short> path = PathUnits(name);
    struct SCase {
        const char* name;
        std::string bytes;  // empty: no file
    };
    // The keyword result file's tag 0x5501, then as many bytes as a header and five records.
    const std::string foreign = std::string("\x01\x55\x00\x00", 4) + std::string(12 + 5 * 12, '\x01');
    // The explicit length keeps the zero bytes. Without it the literal would end at its first byte
    // and give an empty string, which means no file here.
    const std::string shortHeader("\x00\x55\x00\x00\x07", 5);  // the candidate tag 0x5500, then a byte
    const SCase cases[] = {
        {"missing", ""}, {"of another kind", foreign}, {"shorter than its header", shortHeader}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case wrote; removing an absent file is no error.
        std::filesystem::remove(name);
        if (!c.bytes.empty()) {
            dir.Write(kCandidateFile, c.bytes);
        }
        CCandidateBufHandle handle;
        EXPECT_EQ(handle.ReadCandidateCount(path.data()), 0);
        const unsigned short* buffer = handle.ReadCandidates(path.data());
        for (int i = 0; i < CCandidateBufHandle::kMaxCandidates; ++i) {
            ASSERT_EQ(buffer[i], 0) << i;
        }
    }
}

}  // namespace
