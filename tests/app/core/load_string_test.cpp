// The screens' texts by id, read from the core data's language string file.
#include "app/core/load_string.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/core/wendax_core_data.h"
#include "databuilder/lang_resource_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::Narrow;

// Each test runs LoadString against a fresh core data object whose string file holds the ids 10,
// 20 and 30; id 11 serves as the missing one.
class LoadStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        // LoadString finds the string file through this global, so the global is set before the
        // file is opened.
        g_pCoreData = new CWendaxCoreData(fixtures::WideText(dir.File("").c_str()));
        // Stored in descending id order: the table is sorted when it is loaded.
        std::string path =
            dir.Write("LangResource.bin",
                      fixtures::BuildLangResource({{30, u"Settings"}, {20, u"Find"}, {10, u"Main menu"}}));
        g_pCoreData->m_LangStringFile.Open(fixtures::WideText(path.c_str()));
    }
    void TearDown() override {
        delete g_pCoreData;
        g_pCoreData = nullptr;
    }

    fixtures::ScratchDir dir;
};

TEST_F(LoadStringTest, SharedRecordShowsTheLastText) {
    // The one-argument form hands out a pointer to one shared record. The call for 30 overwrites
    // what the call for 10 returned, so a caller that needs two texts at once has to copy the
    // first.
    const unsigned short* first = LoadString(10);
    EXPECT_EQ(Narrow(first), "Main menu");
    const unsigned short* second = LoadString(30);
    EXPECT_EQ(second, first);
    EXPECT_EQ(Narrow(first), "Settings");
    EXPECT_EQ(Narrow(LoadString(11)), "");
}

TEST_F(LoadStringTest, BufferFormCopiesAtMostNUnitsAndLeavesTheBufferForAMissingId) {
    unsigned short buffer[16];
    // Ten units are the nine letters of "untouched" and its terminator.
    std::copy_n(static_cast<const unsigned short*>(fixtures::WideText("untouched")), 10, buffer);
    EXPECT_EQ(LoadString(11, buffer, 15), 0);
    EXPECT_EQ(Narrow(buffer), "untouched");
    EXPECT_EQ(LoadString(20, buffer, 15), 1);
    EXPECT_EQ(Narrow(buffer), "Find");
    // The buffer still holds "Find" with its terminator at index 4, so four copied units read as
    // "Main" whether or not the call adds a terminator itself.
    EXPECT_EQ(LoadString(10, buffer, 4), 1);
    EXPECT_EQ(Narrow(buffer), "Main");
}

TEST_F(LoadStringTest, WithoutCoreDataEveryTextIsEmpty) {
    CWendaxCoreData* data = g_pCoreData;
    g_pCoreData = nullptr;
    EXPECT_EQ(Narrow(LoadString(10)), "");
    unsigned short buffer[4] = {'x', 0, 0, 0};
    EXPECT_EQ(LoadString(20, buffer, 3), 0);
    EXPECT_EQ(Narrow(buffer), "x");
    // TearDown deletes through the global, so the object would leak if the pointer stayed null.
    g_pCoreData = data;
}

}  // namespace
