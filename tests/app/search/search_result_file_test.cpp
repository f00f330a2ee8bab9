// The search result files: kind tag, header and records written and read back, counts taken from
// the file length, files of another kind, and the paths of the result types.
#include "app/search/search_result_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/search/find_function_app.h"
#include "app/core/wendax_core_data.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::Narrow;
using fixtures::ScratchDir;
using fixtures::WideText;

// The memset clears padding as well as fields, which lets a whole-struct memcmp compare a record
// read back with a fresh one. The fields vary with uid so that a record from the wrong position
// shows: uid 2 gives x 1002 and a name starting with C.
SGisObject Record(uint32_t uid) {
    SGisObject object;
    std::memset(&object, 0, sizeof(object));
    object.uid = uid;
    object.x = 1000 + static_cast<int32_t>(uid);
    object.name[0] = static_cast<unsigned short>('A' + uid);
    return object;
}

// Builds the value from the highest byte down, so the bytes 01 55 00 00 give 0x5501 whatever the
// byte order of the host. With fewer than four bytes the loop body never runs and the result is 0.
uint32_t TagOf(const std::string& bytes) {
    uint32_t tag = 0;
    for (int i = 3; i >= 0 && bytes.size() >= 4; --i) {
        tag = tag << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return tag;
}

class ResultFileTest : public ::testing::Test {
protected:
    std::string Path(const char* name = "result.fjg") const { return dir.File(name); }
    // A result file with records 0 .. n-1 and the keyword "K".
    void WriteResults(int n) {
        CIQ9FindResultStrJug file;
        file.Open(WideText(Path().c_str()));
        // The header is reset before the keyword is set, because CleanUp with 1 would wipe the
        // keyword if it came later.
        file.CleanUp(1);
        file.m_Head.keyword[0] = 'K';
        for (int i = 0; i < n; ++i) {
            const SGisObject record = Record(static_cast<uint32_t>(i));
            ASSERT_EQ(file.AppendData(&record, 1), 1);
        }
        ASSERT_EQ(file.WriteHeader(), 1);
    }

    ScratchDir dir;
};

TEST_F(ResultFileTest, NewFileHoldsItsTagThenTheHeaderAndNoRecord) {
    CIQ9FindResultStrJug file;
    EXPECT_EQ(file.Open(WideText(Path().c_str())), 0);  // created: no header yet
    const std::string created = ScratchDir::Read(Path());
    EXPECT_EQ(created, std::string("\x01\x55\x00\x00", 4));
    EXPECT_EQ(file.GetRecordCount(), 0);
    ASSERT_EQ(file.WriteHeader(), 1);
    file.CloseFile();
    const std::string written = ScratchDir::Read(Path());
    EXPECT_EQ(written.size(), 4u + 2024u);
    EXPECT_EQ(TagOf(written), 0x5501u);
    // The reset header: every layer searched, no area, group 1.
    SFindResultStrHead head;
    std::memcpy(&head, written.data() + 4, sizeof(head));
    EXPECT_EQ(head.filter.layers[0], 1u);
    EXPECT_EQ(head.filter.layers[255], 1u);
    EXPECT_EQ(head.filter.areas[31].city, -1);
    EXPECT_EQ(head.filter.areaCount, 0);
    EXPECT_EQ(head.group, 1);
    EXPECT_EQ(head.listPosition, 0);
}

TEST_F(ResultFileTest, RecordsAreReadBackByPositionAndCountedFromTheLength) {
    WriteResults(3);
    // 4 + 2024 + 3 x 596 = 3816 bytes. The record count follows from the same sum: (3816 - 2028) /
    // 596 = 3.
    EXPECT_EQ(std::filesystem::file_size(Path()), 4u + 2024u + 3u * 596u);
    CIQ9FindResultStrJug file;
    ASSERT_EQ(file.Open(WideText(Path().c_str())), 1);
    EXPECT_EQ(file.m_Head.keyword[0], 'K');
    ASSERT_EQ(file.GetRecordCount(), 3);
    std::vector<SGisObject> all(3);
    ASSERT_EQ(file.ReadData(0, all.data(), 3), 1);
    for (uint32_t i = 0; i < 3; ++i) {
        const SGisObject want = Record(i);
        EXPECT_EQ(std::memcmp(&all[i], &want, sizeof(SGisObject)), 0) << i;
    }
    SGisObject tail[4];
    // The return value tells that something was read, not how much: of the four records asked for
    // from position 2 only one exists, and the answer is still 1.
    ASSERT_EQ(file.ReadData(2, tail, 4), 1);  // runs past the last record: what the file holds
    EXPECT_EQ(tail[0].uid, 2u);
    // Position 3 is one past the last record, so nothing can be read. Counts of zero and below are
    // refused even though position 0 holds a record.
    EXPECT_EQ(file.ReadData(3, tail, 1), 0);
    EXPECT_EQ(file.ReadData(0, tail, 0), 0);
    EXPECT_EQ(file.ReadData(0, tail, -1), 0);
}

TEST_F(ResultFileTest, FileCutInsideItsHeaderHasNoRecordAndNoHeader) {
    WriteResults(2);
    // Leaves the tag whole but only 1000 of the 2024 header bytes, so the file is of the right
    // kind yet Open has no full header to take.
    std::filesystem::resize_file(Path(), 4 + 1000);
    CIQ9FindResultStrJug file;
    EXPECT_EQ(file.Open(WideText(Path().c_str())), 0);
    EXPECT_EQ(file.GetRecordCount(), 0);
    SGisObject record;
    EXPECT_EQ(file.ReadData(0, &record, 1), 0);
    EXPECT_EQ(file.m_Head.group, 1);  // reset
}

TEST_F(ResultFileTest, SameNameWithoutForceNeitherReopensNorRecounts) {
    WriteResults(1);
    CIQ9FindResultStrJug reader;
    reader.Open(WideText(Path().c_str()));
    ASSERT_EQ(reader.GetRecordCount(), 1);
    {
        // The inner block ends the writer before the reader is asked again, so the file has grown
        // to two records while the reader still holds its count of one.
        CIQ9FindResultStrJug writer;
        writer.Open(WideText(Path().c_str()));
        const SGisObject record = Record(7);
        ASSERT_EQ(writer.AppendData(&record, 1), 1);
    }
    EXPECT_EQ(reader.SetFileName(WideText(Path().c_str()), 0), 0);
    EXPECT_EQ(reader.GetRecordCount(), 1);
    EXPECT_EQ(reader.SetFileName(WideText(Path().c_str()), 1), 2);
}

TEST_F(ResultFileTest, CleanUpWithoutResetEmptiesTheFileButKeepsTheOldHeader) {
    WriteResults(2);
    {
        CIQ9FindResultStrJug file;
        file.Open(WideText(Path().c_str()));
        file.CleanUp(0);
        EXPECT_EQ(file.GetRecordCount(), 0);
        EXPECT_EQ(std::filesystem::file_size(Path()), 4u);
    }  // the header goes back when the object does
    CIQ9FindResultStrJug reread;
    ASSERT_EQ(reread.Open(WideText(Path().c_str())), 1);
    EXPECT_EQ(reread.m_Head.keyword[0], 'K');
    EXPECT_EQ(reread.GetRecordCount(), 0);
}

// File 18 is written by two writers with different kinds: each reader sees only its own kind,
// and a reader of the other kind leaves the file as it is.
TEST_F(ResultFileTest, FileOfAnotherKindIsNeitherReadNorOverwrittenUntilCleanedUp) {
    {
        CIQ9FindBrswMyPOIJug edit;
        edit.Open(WideText(Path().c_str()));
        edit.CleanUp(1);
        edit.m_Head.index = 5;
        edit.m_Head.poi.name[0] = 'P';
    }
    // Read only after the block above, as the header reaches the file when the object is
    // destroyed; edit never calls WriteHeader itself.
    const std::string editBytes = ScratchDir::Read(Path());
    ASSERT_EQ(editBytes.size(), 4u + 568u);
    EXPECT_EQ(TagOf(editBytes), 0x5650u);
    {
        CIQ9FindBroswerJug browse;
        EXPECT_EQ(browse.Open(WideText(Path().c_str())), 0);
        EXPECT_EQ(browse.WriteHeader(), 0);
        SGisObject record;
        EXPECT_EQ(browse.ReadData(0, &record, 1), 0);
    }
    // Compared after browse is gone, which also covers its destructor: a header written there
    // would change these bytes.
    EXPECT_EQ(ScratchDir::Read(Path()), editBytes);
    {
        CIQ9FindBroswerJug browse;
        browse.Open(WideText(Path().c_str()));
        // CleanUp is what turns the file over to the new kind. The size falls from 572 to 316
        // bytes, so nothing of the longer header is left behind the new one.
        browse.CleanUp(1);
        browse.m_Head.myPoiIndex = 5;
    }
    const std::string browseBytes = ScratchDir::Read(Path());
    ASSERT_EQ(browseBytes.size(), 4u + 312u);
    EXPECT_EQ(TagOf(browseBytes), 0x5600u);
}

TEST_F(ResultFileTest, FileThatCannotBeCreatedLeavesEveryOperationAtZero) {
    CIQ9FindResultStrJug file;
    file.Open(WideText(dir.File("missing/folder/result.fjg").c_str()));
    const SGisObject record = Record(1);
    EXPECT_EQ(file.AppendData(&record, 1), 0);
    EXPECT_EQ(file.WriteHeader(), 0);
    EXPECT_EQ(file.GetRecordCount(), 0);
}

class ResultPathTest : public ::testing::Test {
protected:
    // data is built from a path in dir, so dir has to stay declared before it; members are
    // constructed in the order of declaration. The global pointer is cleared in the destructor
    // body, while data still exists.
    ResultPathTest() : data(WideText(dir.File("").c_str())) { g_pCoreData = &data; }
    ~ResultPathTest() override { g_pCoreData = nullptr; }

    ScratchDir dir;
    CWendaxCoreData data;
    CFindFunctionApp app;
};

TEST_F(ResultPathTest, EachTypeNamesItsFileInTheSaveFolder) {
    unsigned short path[260];
    ASSERT_EQ(app.GetPath_FindResult(FQ9_RESULT_ROAD, path, 260), 1);
    EXPECT_EQ(Narrow(path), dir.File("Save/~fkwq9_rd.fjg"));
    ASSERT_EQ(app.GetPath_FindResult(FQ9_BROWSE_TRAVEL_BOOK, path, 260), 1);
    EXPECT_EQ(Narrow(path), dir.File("Save/~fbsq9_travelbook.fjg"));

    path[0] = 'x';
    EXPECT_EQ(app.GetPath_FindResult(static_cast<EFQ9ResultType>(21), path, 260), 0);
    EXPECT_EQ(path[0], 'x');  // untouched
    // Path length plus one for the terminating zero: a buffer of exactly this size is enough, and
    // one unit less is refused. That refusal empties the path, unlike an unknown type, which
    // leaves the buffer alone.
    const unsigned int fits = static_cast<unsigned int>(dir.File("Save/~fkwq9_rd.fjg").size()) + 1;
    EXPECT_EQ(app.GetPath_FindResult(FQ9_RESULT_ROAD, path, fits), 1);
    EXPECT_EQ(app.GetPath_FindResult(FQ9_RESULT_ROAD, path, fits - 1), 0);
    EXPECT_EQ(path[0], 0);
}

TEST_F(ResultPathTest, ClearDeletesEveryResultFile) {
    unsigned short path[260];
    for (EFQ9ResultType type : {FQ9_RESULT_ROAD, FQ9_RESULT_CANDIDATES, FQ9_BROWSE_TRAVEL_BOOK}) {
        ASSERT_EQ(app.GetPath_FindResult(type, path, 260), 1);
        CIQ9FindResultStrJug file;
        file.Open(path);
    }
    app.Clear_FindQ9_Result();
    // is_empty throws for a path that does not exist, so the Save folder itself has to outlive the
    // clearing.
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("Save")));
}

}  // namespace
