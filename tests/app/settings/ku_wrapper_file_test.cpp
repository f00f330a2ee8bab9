/*
 * Builds key/value stores in a scratch folder, saves them, and checks the result byte by byte or
 * by reading it into a second store. The fixture opens a fresh store on temporary files before
 * each test; Append fills it and Save writes one file from it, leaving out keys that were deleted
 * or have an empty value. Damaged files, kills during a save and string numbers outside the store
 * are tried as well.
 */
#include "app/settings/ku_wrapper_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "foundation/byte_order.h"
#include "tests/fixtures/kill_during_save.h"
#include "tests/fixtures/ku_file_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::BuildKuFile;
using fixtures::ScratchDir;
using fixtures::WideText;

// Uses the returned length rather than a terminating zero. A refused read gives a marker text, so
// that a missing key cannot pass for an empty value.
std::string Value(CKuWrapperFile& store, const char* section, const char* key) {
    CKuStringData data;
    return store.ReadKeyData(section, key, &data) ? std::string(data.text, data.length) : "<missing>";
}

std::string LeU32(uint32_t value) {
    unsigned char bytes[4];
    StoreLeU32(bytes, value);
    return std::string(reinterpret_cast<const char*>(bytes), sizeof(bytes));
}

class KuWrapperFileTest : public ::testing::Test {
protected:
    void SetUp() override { m_store.OpenNew(WideText(m_dir.File("store").c_str())); }

    ScratchDir m_dir;
    CKuWrapperFile m_store;
};

TEST_F(KuWrapperFileTest, SavesTwoSectionsInTheDocumentedLayout) {
    m_store.Append("A", "x", "1");
    m_store.Append("A", "y", "2");
    m_store.Append("B", "z", "3");
    ASSERT_EQ(m_store.Save(WideText(m_dir.File("out.ku").c_str())), 1);

    // Eight header words. After the first come the count of 3 triplets, then offset and size of
    // each part: triplets at 32 with 3 x 12 = 36 bytes, string records at 68 with 8 x 8 = 64
    // bytes, text at 132 with 8 bytes.
    std::string expected;
    for (uint32_t field : {0x0009000Fu, 3u, 32u, 36u, 68u, 64u, 132u, 8u}) {
        expected += LeU32(field);
    }
    // Each triplet is section, key and value as string numbers. Section names are numbered first,
    // A as 0 and B as 1, then each key with its value, so x = 1 in section A becomes 0, 2, 3.
    for (uint32_t field : {0u, 2u, 3u, 0u, 4u, 5u, 1u, 6u, 7u}) {
        expected += LeU32(field);
    }
    // Every string here is one byte long, so the record of string n is offset n, length 1.
    for (uint32_t offset = 0; offset < 8; ++offset) {
        expected += LeU32(offset) + LeU32(1);
    }
    expected += "ABx1y2z3";
    EXPECT_EQ(ScratchDir::Read(m_dir.File("out.ku")), expected);
}

TEST_F(KuWrapperFileTest, NamesMatchWithoutRegardToCaseAndSameTextInOtherCaseKeepsTheOld) {
    m_store.Append("Layout", "ShowPOI", "on");
    m_store.Append("LAYOUT", "showpoi", "ON");
    EXPECT_EQ(Value(m_store, "layout", "SHOWPOI"), "on");

    SKuLogKey* key = m_store.FindObject_Key(m_store.FindObject_Head("layout"), "ShowPoi");
    ASSERT_NE(key, nullptr);
    // A value that differs only in case counts as unchanged: UpdateKey returns 0 and the old
    // spelling stays.
    EXPECT_EQ(m_store.UpdateKey(key, "On"), 0);
    EXPECT_EQ(m_store.UpdateKey(key, "off"), 1);
    EXPECT_EQ(Value(m_store, "Layout", "ShowPOI"), "off");

    int sections = 0;
    for (auto* node = m_store.GetSections().GetHead(); node; node = node->next) {
        ++sections;
        // Equal head and tail mean a single key, so the second Append found the first key instead
        // of adding another.
        EXPECT_EQ(node->object->keys.GetHead(), node->object->keys.GetTail());
    }
    EXPECT_EQ(sections, 1);
}

TEST_F(KuWrapperFileTest, DeletedKeysAreLeftOutAndNoKeyLeftDeletesTheFile) {
    const std::string path = m_dir.File("out.ku");
    m_store.Append("A", "x", "1");
    m_store.Append("B", "z", "3");
    m_store.Append("B", "empty", "");
    m_store.DeleteKey(m_store.FindObject_Key(m_store.FindObject_Head("A"), "x"));
    ASSERT_EQ(m_store.Save(WideText(path.c_str())), 1);

    CKuWrapperFile reloaded;
    reloaded.Read(WideText(path.c_str()));
    EXPECT_EQ(reloaded.FindObject_Head("A"), nullptr);
    EXPECT_EQ(Value(reloaded, "B", "z"), "3");
    EXPECT_EQ(reloaded.FindObject_Key(reloaded.FindObject_Head("B"), "empty"), nullptr);

    m_store.DeleteKey(m_store.FindObject_Key(m_store.FindObject_Head("B"), "z"));
    // The key with the empty value is still in the store, but it is not written, so nothing is
    // left to save and the old file goes.
    EXPECT_EQ(m_store.Save(WideText(path.c_str())), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(KuWrapperFileTest, ReadsEveryKeyButOneWithAnOverlongValueAndMergesRepeatedNames) {
    const std::string path = m_dir.Write("in.ku", BuildKuFile({{"con_init", "ScaleNavi", "5"},
                                                               {"con_init", "long", std::string(2000, 'v')},
                                                               {"CON_INIT", "ScaleView", "7"},
                                                               {"con_init", "scalenavi", "6"},
                                                               {"other", "k", "v"}}));
    m_store.Read(WideText(path.c_str()));
    EXPECT_EQ(Value(m_store, "con_init", "ScaleNavi"), "6");
    EXPECT_EQ(Value(m_store, "con_init", "ScaleView"), "7");
    EXPECT_EQ(Value(m_store, "con_init", "long"), "<missing>");
    EXPECT_EQ(Value(m_store, "other", "k"), "v");

    ASSERT_EQ(m_store.Save(WideText(path.c_str())), 1);
    CKuWrapperFile reloaded;
    reloaded.Read(WideText(path.c_str()));
    EXPECT_EQ(Value(reloaded, "con_init", "ScaleNavi"), "6");
    EXPECT_EQ(Value(reloaded, "other", "k"), "v");
}

TEST_F(KuWrapperFileTest, DamagedFilesLoadWhatTheyHoldWhole) {
    const std::string good = BuildKuFile({{"s", "a", "1"}, {"s", "b", "2"}});
    std::string hugeCount = good;
    // Bytes 4 to 7 hold the triplet count, here raised from 2 to 0xFFFFFFFF.
    hugeCount.replace(4, 4, LeU32(0xFFFFFFFF));
    std::string farRecord = good;
    farRecord.replace(32 + 12, 4, LeU32(0x7FFFFFFF));  // the second triplet's section number
    const std::pair<const char*, std::string> cases[] = {
        {"missing", ""},           {"short header", good.substr(0, 20)},          {"huge count", hugeCount},
        {"far record", farRecord}, {"cut data", good.substr(0, good.size() - 1)},
    };
    for (const auto& [what, bytes] : cases) {
        const std::string path = m_dir.File("damaged.ku");
        std::filesystem::remove(path);
        if (!bytes.empty()) {
            m_dir.Write("damaged.ku", bytes);
        }
        EXPECT_EQ(m_store.Read(WideText(path.c_str())), 1) << what;
        // The first key may or may not survive the damage, but it must not come back with a wrong
        // value. The second is lost in each case.
        const std::string a = Value(m_store, "s", "a");
        EXPECT_TRUE(a == "1" || a == "<missing>") << what;
        EXPECT_EQ(Value(m_store, "s", "b"), "<missing>") << what;
    }
}

TEST_F(KuWrapperFileTest, StringRecordsRefuseNumbersTheyDoNotHold) {
    const uint32_t number = m_store.WriteStringRecord("text");
    EXPECT_EQ(number, 1u);
    EXPECT_EQ(m_store.WriteStringRecord(""), 0u);
    EXPECT_EQ(m_store.WriteStringRecord(nullptr), 0u);
    CKuStringData data;
    EXPECT_EQ(m_store.ReadStringRecord(number, &data), 1);
    EXPECT_STREQ(data.text, "text");
    // With 8 bytes to a record, 0x20000001 x 8 wraps in 32 bits to 8, the place of record 1, so an
    // offset worked out in 32 bits would let it through.
    for (uint32_t refused : {0u, 2u, 0x20000001u, 0xFFFFFFFFu}) {
        EXPECT_EQ(m_store.ReadStringRecord(refused, &data), 0) << refused;
    }
    m_store.Release();
    EXPECT_EQ(m_store.ReadStringRecord(number, &data), 0);
    EXPECT_EQ(m_store.WriteStringRecord("text"), 0u);
}

TEST_F(KuWrapperFileTest, TemporaryFilesLiveBesideThePathWhileTheStoreIsOpen) {
    const std::string index = m_dir.File("store.~i");
    EXPECT_TRUE(std::filesystem::exists(index));
    EXPECT_TRUE(std::filesystem::exists(m_dir.File("store.~is")));
    CKuStringData marker;
    EXPECT_EQ(m_store.ReadStringRecord(0, &marker), 0);
    m_store.Release();
    EXPECT_FALSE(std::filesystem::exists(index));
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("store.~is")));
    EXPECT_EQ(m_store.GetPath(), nullptr);
}

TEST_F(KuWrapperFileTest, ASaveKilledHalfwayLeavesTheOldFileOrTheNewOneWhole) {
    const std::string path = m_dir.File("out.ku");
    const std::string storePath = m_dir.File("child-store");
    auto save = [&](int which) {
        CKuWrapperFile store;
        store.OpenNew(WideText(storePath.c_str()));
        for (int i = 0; i < 40; ++i) {
            const std::string key = "key" + std::to_string(i);
            // All 40 values differ between the two contents, so a file mixing them can be told
            // from both.
            store.Append("section", key.c_str(), which ? "second" : "first");
        }
        store.Save(WideText(path.c_str()));
    };
    const auto result = fixtures::KillDuringAlternatingSaves(save, path);
    // If both saves gave the same bytes, a count of zero torn files would prove nothing.
    ASSERT_TRUE(result.distinct);
    EXPECT_EQ(result.rounds, 20);
    EXPECT_EQ(result.torn, 0) << result.lastSeen.size();
}

}  // namespace
