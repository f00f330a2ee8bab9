// Keyword tries: walking a keyword, the order in which records below it are reported, the next
// possible characters and their check, and tries whose offsets are broken or cyclic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "mapbuilder/keyword_trie_writer.h"
#include "mapbuilder/lzma_chunked_writer.h"
#include "mapengine/search/keyword_trie.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::TrieEntry;
using fixtures::WideText;

// Collects the object ids reported; refuses once limit ids were taken.
struct Collector {
    std::vector<uint32_t> uids;
    size_t limit = SIZE_MAX;

    static int Take(void* context, const STriePayload& record) {
        Collector& self = *static_cast<Collector*>(context);
        self.uids.push_back(record.uid);
        return self.uids.size() < self.limit ? 1 : 0;
    }
};

// Passes the records of one layer only.
int OnlyLayerOne(void*, const STriePayload& record) {
    return record.layer == 1;
}

class KeywordTrie : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MFileSystemInit(0xA00000); }

    // Opens a trie of the entries (or of raw content) as SSC.fpt.
    void OpenEntries(const std::vector<TrieEntry>& entries) {
        OpenContent(fixtures::BuildKeywordTrie(entries));
    }
    void OpenContent(const std::string& content) {
        const std::string path = dir.File("SSC.fpt");
        ASSERT_TRUE(fixtures::WriteLzmaChunkedFile(path, content));
        ASSERT_EQ(trie.Open(WideText(path.c_str())), 1);
        trie.SetResultCallback(Collector::Take, &found);
    }

    std::vector<uint32_t> Report(const char* keyword) {
        found.uids.clear();
        if (trie.Find(WideText(keyword))) {
            trie.ReportAll();
        }
        return found.uids;
    }

    fixtures::ScratchDir dir;
    CSearch trie;
    Collector found;
};

TEST_F(KeywordTrie, ReportsShorterKeysFirstThenChildOrder) {
    struct Case {
        const char* what;
        std::vector<TrieEntry> entries;
        const char* keyword;
        std::vector<uint32_t> expected;
    };
    const Case cases[] = {
        {"prefix and two children", {{u"AB", 1}, {u"ABC", 2}, {u"ABD", 3}}, "ab", {1, 2, 3}},
        {"depth before child order", {{u"ABCDE", 1}, {u"ABX", 2}}, "AB", {2, 1}},
        {"keyword ends inside a chain", {{u"ABCDE", 1}, {u"ABX", 2}}, "ABC", {1}},
        {"chain with a child", {{u"ABC", 1}, {u"ABCD", 2}, {u"ABCDE", 3}}, "A", {1, 2, 3}},
        {"after a chain with a child", {{u"ABC", 1}, {u"ABCD", 2}, {u"ABCDE", 3}}, "abcd", {2, 3}},
        {"records in stored order", {{u"B", 5}, {u"A", 6}, {u"AA", 7}, {u"a", 8}}, "A", {6, 8, 7}},
        {"whole key", {{u"AB", 1}, {u"ABC", 2}}, "ABC", {2}},
        {"keys stored upper case", {{u"abc", 1}}, "AbC", {1}},
        {"mismatch in children", {{u"AB", 1}, {u"ABC", 2}}, "ABQ", {}},
        {"mismatch in a chain", {{u"ABCDE", 1}}, "ABD", {}},
        {"past a leaf", {{u"AB", 1}}, "ABC", {}},
        {"unknown first character", {{u"AB", 1}}, "Z", {}},
        {"empty keyword", {{u"AB", 1}}, "", {}},
    };
    for (const Case& c : cases) {
        OpenEntries(c.entries);
        EXPECT_EQ(Report(c.keyword), c.expected) << c.what;
    }
    OpenEntries({{u"\u5317\u4eac", 1}, {u"\u5317\u6d77", 2}});
    EXPECT_EQ(trie.Find(WideText(std::vector<unsigned short>{0x5317})), 1);
    trie.ReportAll();
    EXPECT_EQ(found.uids, (std::vector<uint32_t>{1, 2}));
}

TEST_F(KeywordTrie, KeywordsOfMoreThan32UnitsFindNothing) {
    const std::u16string key(40, u'K');
    OpenEntries({{key, 9}});
    EXPECT_EQ(Report(std::string(32, 'K').c_str()), std::vector<uint32_t>{9});
    EXPECT_EQ(Report(std::string(33, 'K').c_str()), std::vector<uint32_t>{});
    EXPECT_FALSE(trie.HasMatch());
}

TEST_F(KeywordTrie, OffersTheNextCharacters) {
    struct Case {
        const char* what;
        std::vector<TrieEntry> entries;
        const char* keyword;
        std::u16string candidates;
    };
    const Case cases[] = {
        {"children", {{u"AB", 1}, {u"ABC", 2}, {u"ABD", 3}}, "AB", u"CD"},
        {"inside a chain", {{u"ABCDE", 1}, {u"ABX", 2}}, "ABC", u"D"},
        {"end of a chain with a child", {{u"ABC", 1}, {u"ABCD", 2}, {u"ABCDE", 3}}, "ABC", u"D"},
        {"end of a chain", {{u"ABCDE", 1}, {u"ABX", 2}}, "ABCDE", u""},
        {"leaf", {{u"AB", 1}, {u"ABC", 2}}, "ABC", u""},
        {"failed walk", {{u"AB", 1}, {u"ABC", 2}}, "AX", u""},
    };
    for (const Case& c : cases) {
        OpenEntries(c.entries);
        trie.Find(WideText(c.keyword));
        std::u16string offered;
        for (unsigned int i = 0; i < trie.GetCandidateNum(); ++i) {
            offered.push_back(static_cast<char16_t>(trie.GetCandidate(i)));
        }
        EXPECT_EQ(offered, c.candidates) << c.what;
        EXPECT_EQ(trie.GetCandidate(static_cast<unsigned int>(c.candidates.size())), 0) << c.what;
    }
}

TEST_F(KeywordTrie, ChecksCandidatesAgainstTheFilterAndKeepsThePosition) {
    // Below C only layer 0 records; below D a layer 1 record two levels down.
    OpenEntries({{u"AB", 1, 0}, {u"ABC", 2, 0}, {u"ABCX", 3, 0}, {u"ABD", 4, 0}, {u"ABDYZ", 5, 1}});
    ASSERT_EQ(trie.Find(WideText("AB")), 1);
    EXPECT_EQ(trie.CheckCandidate(0), 1);  // no filter: a candidate that can be walked
    EXPECT_EQ(trie.CheckCandidate(1), 1);
    trie.SetFilter(OnlyLayerOne, nullptr);
    EXPECT_EQ(trie.CheckCandidate(0), 0);
    EXPECT_EQ(trie.CheckCandidate(1), 1);
    EXPECT_EQ(trie.CheckCandidate(2), 0);  // no such candidate
    EXPECT_EQ(trie.GetCandidateNum(), 2u);
    trie.ReportAll();
    EXPECT_EQ(found.uids, std::vector<uint32_t>{5});
}

TEST_F(KeywordTrie, StopsReportingWhenARecordIsRefused) {
    OpenEntries({{u"AB", 1}, {u"AB", 2}, {u"ABC", 3}, {u"ABD", 4}});
    found.limit = 3;
    EXPECT_EQ(trie.Find(WideText("A")), 1);
    EXPECT_EQ(trie.ReportAll(), 0);
    EXPECT_EQ(found.uids, (std::vector<uint32_t>{1, 2, 3}));
}

TEST_F(KeywordTrie, DecodesLayerCityAndTown) {
    OpenEntries({{u"Q", 0xDEADBEEF, 0xA5, 1023, 63}, {u"Q", 7, 0, 512, 1}});
    std::vector<STriePayload> records;
    trie.SetResultCallback(
        [](void* context, const STriePayload& record) {
            static_cast<std::vector<STriePayload>*>(context)->push_back(record);
            return 1;
        },
        &records);
    ASSERT_EQ(trie.Find(WideText("Q")), 1);
    trie.ReportAll();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].uid, 0xDEADBEEFu);
    EXPECT_EQ(records[0].layer, 0xA5);
    EXPECT_EQ(records[0].city, 1023);
    EXPECT_EQ(records[0].town, 63);
    EXPECT_EQ(records[1].city, 512);
    EXPECT_EQ(records[1].town, 1);
}

TEST_F(KeywordTrie, MissingOrEmptyTriesFindNothing) {
    EXPECT_EQ(trie.Open(WideText(dir.File("SSC.fpt").c_str())), 0);
    EXPECT_EQ(trie.Find(WideText("A")), 0);
    OpenContent("");
    EXPECT_EQ(trie.Find(WideText("A")), 0);
    EXPECT_EQ(trie.GetCandidateNum(), 0u);
}

// Hand-made trie content for the broken cases: a table of one entry 'A' whose top node sits at
// 6, followed by the node bytes given.
class RawTrie {
public:
    RawTrie() {
        U16('A');
        U32(6);
    }
    // A top node or child entry header (a child entry goes on with its content offset).
    RawTrie& Node(char16_t c, uint32_t payloadStart, uint32_t payloadEnd, uint16_t childWord,
                  uint32_t subtree) {
        return U16(c).U32(payloadStart).U32(payloadEnd).U16(childWord).U32(subtree);
    }
    RawTrie& U16(uint16_t v) { return Put(v, 2); }
    RawTrie& U32(uint32_t v) { return Put(v, 4); }
    // One payload record of object uid in layer 0, city 0, town 0.
    RawTrie& Record(uint32_t uid) {
        U32(uid);
        m_bytes.append(3, '\0');
        return *this;
    }
    const std::string& Bytes() const { return m_bytes; }

private:
    RawTrie& Put(uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            m_bytes.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
        }
        return *this;
    }

    std::string m_bytes;
};

TEST(KeywordTrieWriter, StoresTheLayoutByteForByte) {
    // One key AB: table entry A -> 6; top node A at 6 folded into a chain "B" (0x8001) whose
    // content follows at 22; the record at the absolute offset 24: id 1, then layer 2, city 5,
    // town 3 as the big-endian bits 0x02 0x01 0x43.
    const std::string expected =
        RawTrie().Node('A', 24, 31, 0x8001, 1).U16('B').U32(1).Bytes() + "\x02\x01\x43";
    EXPECT_EQ(fixtures::BuildKeywordTrie({{u"ab", 1, 2, 5, 3}}), expected);
}

TEST_F(KeywordTrie, TopNodeWithoutSubtreeIsAbsent) {
    RawTrie raw;
    raw.Node('A', 22, 29, 0, 0).Record(1);
    OpenContent(raw.Bytes());
    EXPECT_EQ(trie.Find(WideText("A")), 0);
}

TEST_F(KeywordTrie, CyclicOffsetsEndTheWalk) {
    // Top node A at 6 (content at 22) with one child entry B whose content offset 16 points at
    // its own entry again: A, AB, ABB, ... without end. Each node has one record (at 42).
    RawTrie chainCycle;
    chainCycle.Node('A', 42, 49, 1, 1).Node('B', 42, 49, 1, 1).U32(16).Record(7);
    // A chain "B" of the 0x4000 kind whose child entry offset (at 24, relative 18) is the entry
    // at relative 22 = absolute 28, which points its content back at the chain (relative 16).
    RawTrie chainChild;
    chainChild.Node('A', 48, 55, 0x4001, 1).U16('B').U32(22).Node('B', 48, 55, 0x4001, 1).U32(16).Record(7);
    for (const RawTrie* raw : {&chainCycle, &chainChild}) {
        OpenContent(raw->Bytes());
        const std::vector<uint32_t> reported = Report("A");
        EXPECT_FALSE(reported.empty());
        EXPECT_LE(reported.size(), CSearch::kMaxWalkDepth + 1);
        trie.SetFilter([](void*, const STriePayload&) { return 0; }, nullptr);
        ASSERT_EQ(trie.Find(WideText("A")), 1);
        EXPECT_EQ(trie.CheckCandidate(0), 0);
        trie.SetFilter(nullptr, nullptr);
    }
}

TEST_F(KeywordTrie, WideCyclesEndWithinTheWalkBudget) {
    // Top node A whose three child entries all point their content back at the entry list:
    // 3^d nodes at depth d.
    RawTrie raw;
    raw.Node('A', 82, 89, 3, 1);
    for (char16_t c : {u'B', u'C', u'D'}) {
        raw.Node(c, 82, 89, 3, 1).U32(16);
    }
    raw.Record(7);
    OpenContent(raw.Bytes());
    trie.SetFilter([](void*, const STriePayload&) { return 0; }, nullptr);
    EXPECT_EQ(trie.Find(WideText("ABCD")), 1);
    EXPECT_EQ(trie.ReportAll(), 1);
    EXPECT_EQ(trie.CheckCandidate(0), 0);
}

TEST_F(KeywordTrie, OffsetsPastTheEndEndTheWalk) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* keyword;
        std::vector<uint32_t> expected;
    };
    const Case cases[] = {
        {"top node past the end", RawTrie().Bytes(), "A", {}},
        {"child entries past the end",
         RawTrie().Node('A', 42, 49, 1, 1).Node('B', 42, 49, 2, 1).U32(0xFFFFFFF0).Record(1).Bytes(),
         "AB",
         {1}},
        {"child content offset beyond 32 bits",
         RawTrie().Node('A', 42, 49, 1, 1).Node('B', 42, 49, 0, 1).U32(0xFFFFFFFF).Record(1).Bytes(),
         "AB",
         {}},
        {"payload end past the end: whole records only",
         RawTrie().Node('A', 22, 0xFFFFFFFF, 0, 1).Record(1).Record(2).U16(0xFFFF).Bytes(),
         "A",
         {1, 2}},
        {"payload start after its end", RawTrie().Node('A', 29, 22, 0, 1).Record(1).Bytes(), "A", {}},
        {"chain past the end",
         RawTrie().Node('A', 0xFFFFFFF9, 0xFFFFFFFF, 0x8002, 1).U16('B').Bytes(),
         "ABC",
         {}},
        {"chain child past the end",
         RawTrie().Node('A', 28, 35, 0x4001, 1).U16('B').U32(0xFFFFFF00).Record(1).Bytes(),
         "AB",
         {1}},
        {"more children than the file holds",
         RawTrie().Node('A', 22, 29, 0x3FFF, 1).Record(1).Bytes(),
         "A",
         {1}},
    };
    for (const Case& c : cases) {
        OpenContent(c.bytes);
        EXPECT_EQ(Report(c.keyword), c.expected) << c.what;
        EXPECT_EQ(trie.GetCandidate(0), 0) << c.what;
        EXPECT_EQ(trie.CheckCandidate(0), 0) << c.what;
    }
}

}  // namespace
