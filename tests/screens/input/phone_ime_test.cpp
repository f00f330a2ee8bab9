// The Zhuyin phonetic input engine over tables written by the data root's table writer: the key
// set, the symbols that may follow a sequence, the composition of up to four keys, the one open
// table, and damaged tables whose every offset, size and count must be checked against the file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "databuilder/zhuyin_table_writer.h"
#include "foundation/byte_order.h"
#include "screens/input/phone_ime.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

using Keys = std::vector<unsigned short>;

// Drives the engine's free functions over small tables that are built in memory, written to a
// scratch file and opened by Init_PhIme. Key sequences go in as zero-terminated 16-bit units.
// PhIme_DispatchKey fills the candidate buffer, while GetMorphemeStatus and GetMorphemeStatus2
// report the symbols that may follow as a list and as flags. The open table is process-wide state,
// so the fixture closes it after each test. The damage suite patches the bytes before they reach
// the file.
Keys K(const std::string& keys) {
    Keys units(keys.begin(), keys.end());
    units.push_back(0);
    return units;
}

// ㄇㄚ, ㄇㄚˊ, ㄇㄚˇ, ㄓㄨㄥ, ㄓㄨㄥˋ and ㄔㄨㄥˊ with a few characters each.
std::vector<fixtures::ZhuyinSyllable> Syllables() {
    // The syllables begin with only three keys, 'a', '5' and 't', so a sequence starting with 'q'
    // or 'x' finds nothing. "a8" and "5j/" are whole syllables and also beginnings of longer ones,
    // while "tj/" is only a beginning.
    return {
        {"a8", {u'媽', u'嗎'}}, {"a86", {u'麻'}},      {"a83", {u'馬', u'嗎'}},
        {"5j/", {u'中'}},       {"5j/4", {u'重', u'中'}}, {"tj/6", {u'重'}},
    };
}

// Copies the buffer, so a later dispatch can't change a result already taken. A null buffer, as
// when no table is open, reads as no candidates.
std::vector<uint32_t> Candidates() {
    const uint32_t* buffer = PhIme_CandidateBufferPtr();
    return buffer ? std::vector<uint32_t>(buffer, buffer + PhIme_CandidateBufferSize()) : std::vector<uint32_t>();
}

std::u16string Symbols(const SPHONEIME_MORPHEME_RESULT& result) {
    return std::u16string(reinterpret_cast<const char16_t*>(result.symbols));
}

class PhoneImeTest : public ::testing::Test {
protected:
    // Without this the next test's Init_PhIme would return 0, since an open table is not replaced.
    // It also runs before dir is destroyed, so the table is closed while its folder still exists.
    void TearDown() override { UnInit_PhIme(); }

    std::vector<unsigned short> WriteTable(const std::string& bytes) {
        const std::string path = dir.Write("morphemeXD.tbl", bytes);
        return K(path);
    }
    std::vector<unsigned short> WriteSample() { return WriteTable(fixtures::BuildZhuyinTable(Syllables())); }

    fixtures::ScratchDir dir;
};

// Uses no fixture, because these lookups answer without an open table.
TEST(PhoneKeys, KeysAndTheirSymbols) {
    EXPECT_EQ(GetMorpheme('1'), 0x3105);  // ㄅ
    EXPECT_EQ(GetMorpheme('A'), 0);       // upper case is no key
    EXPECT_EQ(GetMorpheme(','), 0x311D);
    EXPECT_EQ(GetMorpheme('z'), 0x3108);
    EXPECT_EQ(GetMorpheme(' '), 0);
    // This index counts from 1 and GetPhoneChar from 0: ',' is 1 here, and its symbol 0x311D is
    // GetPhoneChar(0). That leaves 0 to mean "not a key", as for the symbol 0x3105 below.
    EXPECT_EQ(GetMorphemeIndexInArray(','), 1);
    EXPECT_EQ(GetMorphemeIndexInArray('z'), 41);
    EXPECT_EQ(GetMorphemeIndexInArray(0x3105), 0);
    EXPECT_EQ(FindPhoneSetIdx('3'), 8);
    EXPECT_EQ(GetPhoneChar(0), 0x311D);
    EXPECT_EQ(GetPhoneChar(40), 0x3108);
    EXPECT_EQ(GetPhoneChar(41), 0);
}

// The order of the expected characters counts, and their number is also the value
// PhIme_DispatchKey must return.
struct ComposeCase {
    const char* name;
    const char* keys;
    std::vector<uint32_t> expected;
};

class PhoneImeCompose : public PhoneImeTest, public ::testing::WithParamInterface<ComposeCase> {};

TEST_P(PhoneImeCompose, GivesTheSyllablesCandidates) {
    ASSERT_EQ(Init_PhIme(WriteSample().data()), 1);
    const ComposeCase& c = GetParam();
    EXPECT_EQ(PhIme_DispatchKey(K(c.keys).data()), static_cast<int>(c.expected.size()));
    EXPECT_EQ(Candidates(), c.expected);
}

// A key outside the set ends the sequence instead of being skipped: "a8A3" composes "a8" and gives
// 媽 and 嗎, where skipping 'A' would give the 馬 of "a83". With such a key first, as in "A8",
// nothing is left to compose.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PhoneImeCompose,
    ::testing::Values(ComposeCase{"FirstTone", "a8", {u'媽', u'嗎'}}, ComposeCase{"ToneMark", "a83", {u'馬', u'嗎'}},
                      ComposeCase{"ThreeSymbols", "5j/", {u'中'}},
                      ComposeCase{"FourKeysComposed", "5j/4", {u'重', u'中'}},
                      ComposeCase{"FifthKeyIgnored", "5j/4a", {u'重', u'中'}},
                      ComposeCase{"KeyOutsideTheSetEndsTheSequence", "a8A3", {u'媽', u'嗎'}},
                      ComposeCase{"NoRecord", "q8", {}}, ComposeCase{"FirstSymbolNotIndexed", "x8", {}},
                      ComposeCase{"NoKey", "", {}}, ComposeCase{"NotAKeyFirst", "A8", {}}),
    [](const ::testing::TestParamInfo<ComposeCase>& info) { return std::string(info.param.name); });

struct StatusCase {
    const char* name;
    const char* keys;
    int result;
    // The order is that of the keys, not of Unicode: after "a8" come '3' (index 8) and then '6'
    // (index 11), so the text is ˇ before ˊ.
    std::u16string symbols;  // in set-index order
};

class PhoneImeStatus : public PhoneImeTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(PhoneImeStatus, ListsTheSymbolsThatMayFollow) {
    ASSERT_EQ(Init_PhIme(WriteSample().data()), 1);
    const StatusCase& c = GetParam();
    SPHONEIME_MORPHEME_RESULT list;
    // Filling both results with 0x55 makes any flag or terminator the engine leaves unwritten show
    // up in the checks below.
    std::memset(&list, 0x55, sizeof list);
    SPHONEIME_MORPHEME_BOOLRESULT flags;
    std::memset(&flags, 0x55, sizeof flags);
    EXPECT_EQ(GetMorphemeStatus(K(c.keys).data(), &list), c.result);
    EXPECT_EQ(GetMorphemeStatus2(K(c.keys).data(), &flags), c.result);
    std::u16string flagged;
    // k counts from 1 like the set index, so both the flag array and GetPhoneChar take k - 1.
    for (unsigned int k = 1; k <= kPhoneKeyCount; ++k) {
        EXPECT_TRUE(flags.flags[k - 1] == 0 || flags.flags[k - 1] == 1);
        if (flags.flags[k - 1]) {
            flagged += static_cast<char16_t>(GetPhoneChar(k - 1));
        }
    }
    // Checked for a result of 0 too, where the expected text is empty: the flags must be cleared
    // even when the sequence has no status.
    EXPECT_EQ(flagged, c.symbols);
    // The list is compared only on success; its content after a 0 is left open.
    if (c.result) {
        EXPECT_EQ(Symbols(list), c.symbols);
    }
}

// A result of 1 with no symbols differs from 0: "a86" is a syllable that nothing extends, while
// "q" begins none.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PhoneImeStatus,
    ::testing::Values(StatusCase{"EmptySequenceBeginsASyllable", "", 1, u"ㄓㄇㄔ"},
                      StatusCase{"OneSymbol", "a", 1, u"ㄚ"}, StatusCase{"TwoSymbols", "a8", 1, u"ˇˊ"},
                      StatusCase{"ThreeSymbols", "5j/", 1, u"ˋ"}, StatusCase{"NothingFollows", "a86", 1, u""},
                      StatusCase{"FourKeysHaveNoStatus", "5j/4", 0, u""},
                      StatusCase{"SequenceNotInTheTable", "q", 0, u""},
                      StatusCase{"KeyOutsideTheSetEndsTheSequence", "aQ", 1, u"ㄚ"}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

TEST_F(PhoneImeTest, ClosedAnswersNothing) {
    SPHONEIME_MORPHEME_RESULT list;
    EXPECT_EQ(PhIme_DispatchKey(K("a8").data()), 0);
    EXPECT_EQ(PhIme_CandidateBufferPtr(), nullptr);
    EXPECT_EQ(PhIme_CandidateBufferSize(), 0u);
    EXPECT_EQ(GetMorphemeStatus(K("").data(), &list), 0);
    // Must simply return when there is no buffer to reset.
    PhIme_ResetBuffer();
    EXPECT_EQ(Init_PhIme(K(dir.File("missing.tbl")).data()), 0);
    // A failed open leaves no half-made engine behind.
    EXPECT_EQ(g_pimePhone, nullptr);
}

TEST_F(PhoneImeTest, ASecondInitKeepsTheFirstTables) {
    ASSERT_EQ(Init_PhIme(WriteSample().data()), 1);
    const std::string other = dir.Write("other.tbl", fixtures::BuildZhuyinTable({{"a8", {u'吗'}}}));
    EXPECT_EQ(Init_PhIme(K(other).data()), 0);
    // Two candidates show that the sample still answers; the other table would give one.
    EXPECT_EQ(PhIme_DispatchKey(K("a8").data()), 2);
    EXPECT_EQ(UnInit_PhIme(), 1);
    EXPECT_EQ(g_pImeMorphemeEnable, nullptr);
    // The path refused above opens once the first table is closed, so the refusal came from the
    // open table and not from the file.
    EXPECT_EQ(Init_PhIme(K(other).data()), 1);
    PhIme_DispatchKey(K("a8").data());
    EXPECT_EQ(Candidates(), std::vector<uint32_t>{u'吗'});
}

TEST_F(PhoneImeTest, TheBufferKeepsTheLastCompositionUntilReset) {
    ASSERT_EQ(Init_PhIme(WriteSample().data()), 1);
    PhIme_DispatchKey(K("a83").data());
    EXPECT_EQ(Candidates().size(), 2u);
    PhIme_ResetBuffer();
    EXPECT_EQ(PhIme_CandidateBufferSize(), 0u);
    PhIme_DispatchKey(K("a8").data());
    // "a8" has just left two candidates, so the zero below shows that a sequence without a record
    // empties the buffer instead of keeping the earlier result.
    PhIme_DispatchKey(K("q8").data());
    EXPECT_EQ(PhIme_CandidateBufferSize(), 0u);
}

// A syllable of 200 characters gives the 128 the buffer holds.
TEST_F(PhoneImeTest, AtMost128CandidatesAreTaken) {
    std::vector<uint32_t> many;
    for (uint32_t i = 0; i < 200; ++i) {
        many.push_back(0x4E00 + i);
    }
    ASSERT_EQ(Init_PhIme(WriteTable(fixtures::BuildZhuyinTable({{"a8", many}})).data()), 1);
    EXPECT_EQ(PhIme_DispatchKey(K("a8").data()), 128);
    // The first 128 are kept in table order, 0x4E00 to 0x4E7F, and the returned count is the
    // capped one.
    EXPECT_EQ(Candidates(), std::vector<uint32_t>(many.begin(), many.begin() + 128));
}

// The symbol table alone, as its own file.
TEST_F(PhoneImeTest, TheSymbolTableOpensFromAFileOfItsOwn) {
    const std::string table = fixtures::BuildZhuyinTable(Syllables());
    // The first two header words locate the symbol block, which is cut out below without the
    // header.
    const uint32_t offset = LoadLeU32(reinterpret_cast<const unsigned char*>(table.data()));
    const uint32_t size = LoadLeU32(reinterpret_cast<const unsigned char*>(table.data()) + 4);
    CPhomeImeMorphemeEnable symbols;
    EXPECT_EQ(symbols.OpenTable(K(dir.File("none")).data()), 0);
    // The same object opens a sound table after a failed attempt.
    EXPECT_EQ(symbols.OpenTable(K(dir.Write("symbols", table.substr(offset, size))).data()), 1);
    SPHONEIME_MORPHEME_RESULT list;
    EXPECT_EQ(symbols.GetMorphemeStatus(K("a8").data(), &list), 1);
    EXPECT_EQ(Symbols(list), u"ˇˊ");
    EXPECT_EQ(symbols.OpenTableByBuffer(nullptr, 0), 0);
}

// Damage patched into a sound table; each case says what still answers.
struct DamageCase {
    const char* name;
    void (*damage)(std::string& table);
    // Kept apart from the status because the two answers come from different blocks: damage to the
    // symbol block must leave the candidates working, and the reverse.
    int candidates;  // of ㄇㄚˇ
    int status;      // of ㄇ
};

uint32_t U32At(const std::string& t, size_t at) {
    return LoadLeU32(reinterpret_cast<const unsigned char*>(t.data()) + at);
}
// Overwrites four bytes in place, so at + 4 must not pass the end of the string.
void SetU32(std::string& t, size_t at, uint32_t value) {
    StoreLeU32(reinterpret_cast<unsigned char*>(&t[at]), value);
}
// Header fields: 0/4 symbols, 8/12 index, 16/20 candidates (offset, size).
size_t IndexEntry(const std::string& t, unsigned int i) {
    // Skips the block's magic and count, 8 bytes, then 12 bytes an entry: entry 1 starts 20 bytes
    // into the block. Within an entry, the cases below patch the first word at + 4 and the end
    // word at + 8.
    return U32At(t, 8) + 8 + 12 * i;
}
// The index entry of ㄇ ('a', set index 16) is the second: ㄓ ('5', index 10) comes first.
constexpr unsigned int kMaEntry = 1;

class PhoneImeDamage : public PhoneImeTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PhoneImeDamage, EveryOffsetSizeAndCountIsChecked) {
    std::string table = fixtures::BuildZhuyinTable(Syllables());
    GetParam().damage(table);
    // Opening succeeds even for a file cut to 20 bytes; damage shows only in what the blocks then
    // answer.
    ASSERT_EQ(Init_PhIme(WriteTable(table).data()), 1);
    EXPECT_EQ(PhIme_DispatchKey(K("a83").data()), GetParam().candidates);
    SPHONEIME_MORPHEME_BOOLRESULT flags;
    EXPECT_EQ(GetMorphemeStatus2(K("a").data(), &flags), GetParam().status);
}

// The huge values also test the arithmetic: a block at offset 24 with size 0xFFFFFFF0 ends at 8 in
// a 32-bit sum, which would look inside the file. A count of 39 is within forty but would need 8 +
// 39 * 12 = 476 bytes, more than the index block has.
INSTANTIATE_TEST_SUITE_P(
    DamagedTables, PhoneImeDamage,
    ::testing::Values(
        DamageCase{"Sound", [](std::string&) {}, 2, 1},
        DamageCase{"ShorterThanTheHeader", [](std::string& t) { t.resize(20); }, 0, 0},
        DamageCase{"SymbolBlockPastTheFile", [](std::string& t) { SetU32(t, 0, 0xFFFFFF00u); }, 2, 0},
        DamageCase{"SymbolSizePastTheFile", [](std::string& t) { SetU32(t, 4, 0xFFFFFFF0u); }, 2, 0},
        DamageCase{"SymbolSizeNotItsCount", [](std::string& t) { SetU32(t, 4, U32At(t, 4) - 8); }, 2, 0},
        DamageCase{"SymbolCountZero", [](std::string& t) { SetU32(t, U32At(t, 0) + 4, 0); }, 2, 0},
        DamageCase{"SymbolMagic", [](std::string& t) { SetU32(t, U32At(t, 0), 0x4D2B0888); }, 2, 0},
        DamageCase{"IndexBlockPastTheFile", [](std::string& t) { SetU32(t, 8, 0x7FFFFFFF); }, 0, 1},
        DamageCase{"IndexCountPastItsBlock", [](std::string& t) { SetU32(t, U32At(t, 8) + 4, 39); }, 0, 1},
        DamageCase{"IndexCountAboveForty", [](std::string& t) { SetU32(t, U32At(t, 8) + 4, 1000); }, 0, 1},
        DamageCase{"IndexMagic", [](std::string& t) { SetU32(t, U32At(t, 8), 0); }, 0, 1},
        DamageCase{"EndWordPastTheWords", [](std::string& t) { SetU32(t, IndexEntry(t, kMaEntry) + 8, 1u << 30); }, 0, 1},
        DamageCase{"FirstWordAfterTheEnd",
                   [](std::string& t) { SetU32(t, IndexEntry(t, kMaEntry) + 4, U32At(t, IndexEntry(t, kMaEntry) + 8) + 1); },
                   0, 1},
        DamageCase{"RecordCountPastTheEndWord",
                   [](std::string& t) {
                       // Word numbers count from after the 4-byte magic, so word 10 lies 44 bytes
                       // into the candidate block.
                       const size_t first = U32At(t, 16) + 4 + 4 * U32At(t, IndexEntry(t, kMaEntry) + 4);
                       // Sets the top byte, the record's count, to 255 and keeps the low 24 bits,
                       // so the count is the only thing wrong with the record.
                       SetU32(t, first, 0xFF000000u | (U32At(t, first) & 0xFFFFFF));
                   },
                   0, 1},
        DamageCase{"CandidateBlockShorterThanItsMagic", [](std::string& t) { SetU32(t, 20, 3); }, 0, 1},
        DamageCase{"CandidateBlockPastTheFile", [](std::string& t) { SetU32(t, 16, 0xFFFFFFFCu); }, 0, 1},
        DamageCase{"CandidateMagic", [](std::string& t) { SetU32(t, U32At(t, 16), 0x4D2B0877); }, 0, 1}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

}  // namespace
