// UI resource packages read from packages built by the test writer: whole loads through both file
// kinds, the two indexes, lookups, and packages whose fields do not hold together.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "databuilder/ui_package_writer.h"
#include "foundation/block_cache.h"
#include "foundation/gfile.h"
#include "foundation/gmm_file.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "ui/controls/object_param.h"
#include "ui/packages/ui_file.h"
#include "ui/packages/ui_file_seeker.h"
#include "ui/packages/ui_group.h"
#include "ui/packages/ui_group_seeker.h"

namespace {

using fixtures::PackageBitmap;
using fixtures::PackageGroup;
using fixtures::PackageObject;
using fixtures::PackageOffsets;
using fixtures::PackageUIFile;

// Builds a 24-bit picture with a repeatable byte pattern, so a misread row or mask shows up as a
// wrong value. Placement is fixed at -3, 7 for every picture.
PackageBitmap Bitmap(int width, int height, bool withMask, uint32_t opacity) {
    PackageBitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    // Rows are padded to a multiple of four bytes. A width of 3 gives (72 + 31) / 32 = 3 words, or
    // 12 bytes a row, so a height of 2 needs 24 bytes.
    bitmap.pixels.resize(((width * 24 + 31) / 32) * 4 * height);
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
        bitmap.pixels[i] = static_cast<unsigned char>(i * 5 + width);
    }
    if (withMask) {
        // Unlike the pixels, the mask here has one byte per pixel and no row padding, so the byte
        // for a pixel is at row * width + column.
        bitmap.mask.resize(width * height);
        for (size_t i = 0; i < bitmap.mask.size(); ++i) {
            bitmap.mask[i] = static_cast<unsigned char>(i * 40);
        }
    }
    bitmap.opacity = opacity;
    bitmap.placeX = -3;
    bitmap.placeY = 7;
    return bitmap;
}

// Two UI files: a panel of four objects (a button with images 0 and 2, a picture with an opacity
// and no mask, a text of kind 1011, a scroll bar part), and an empty one.
PackageGroup SampleGroup() {
    PackageObject button{10, 101, "ok_button", 10, 20, 80, 40, "\\a1 \\c255,0,0", {}};
    // Slot 2 is listed before slot 0 on purpose: images have to be found by slot and not by the
    // order they were given in. The two also differ in size and opacity, so a swap is noticed.
    button.images = {{2, fixtures::BitmapFileWithTrailer(Bitmap(3, 2, true, 255))},
                     {0, fixtures::BitmapFileWithTrailer(Bitmap(4, 4, true, 200))}};
    PackageObject picture{20, 102, "logo", -5, 0, 4, 4, "\\n5 \\i200 \\s50", {}};
    picture.images = {{0, fixtures::BitmapFileWithTrailer(Bitmap(2, 2, false, 90))}};
    const PackageObject text{1011, 103, "title", 0, 0, 100, 20, "\\H24 \\W700", {}};
    const PackageObject bar{34, 104, "up_down_bar", 0, 0, 8, 100, "", {}};
    return PackageGroup{
        7,
        "main",
        {PackageUIFile{3002, "panel", {button, picture, text, bar}}, PackageUIFile{3003, "empty", {}}}};
}

class UIPackageTest : public ::testing::Test {
protected:
    // The file system has to be up before Open makes a block-cached file. Files held by a test
    // body are destroyed when the body ends, which is before TearDown shuts it down.
    void SetUp() override { MFileSystemInit(0x100000); }
    void TearDown() override { MFileSystemExit(); }

    // A stdio (or block-cached) file over the bytes, positioned at `at`.
    std::unique_ptr<CGFile> Open(const std::string& bytes, bool cached = false, long long at = 0) {
        // Every call writes to the same name, so a test that calls Open again should no longer
        // read from the file it opened earlier.
        const std::string path = m_dir.Write("package.psu", bytes);
        std::unique_ptr<CGFile> file(
            cached ? new CGMMFile(fixtures::WideText(path.c_str()), GFILE_READ)
                   : new CGFile(fixtures::WideText(path.c_str()), GFILE_READ | GFILE_BINARY));
        // The loaders and seekers start from the current position and not from byte 0, which is
        // why the offset of a UI file can be passed here.
        file->Seek(at, GFILE_SEEK_BEGIN);
        return file;
    }

    fixtures::ScratchDir m_dir;
};

// Checks the first UI file of SampleGroup in full. It is shared by the test that loads the UI file
// alone and the one that loads the whole group, so a change to the sample must be matched here.
void ExpectSamplePanel(const CUIFile& panel) {
    EXPECT_EQ(panel.GetID(), 3002);
    EXPECT_EQ(panel.GetAttribute(), 1);
    EXPECT_STREQ(panel.GetName(), "panel");
    ASSERT_EQ(panel.GetObjectCount(), 4);
    const CUIObject* button = panel.FindByID(101);
    ASSERT_NE(button, nullptr);
    const tagUIOBJECTINFO& info = *button->GetInfo();
    EXPECT_EQ(info.kind, 10);
    // One bit per filled slot: slots 0 and 2 give 1 + 4 = 5.
    EXPECT_EQ(info.imageMask, 0x5);
    EXPECT_EQ(info.x, 10);
    EXPECT_EQ(info.height, 40);
    // The parameter text has \c255,0,0. Red goes into the lowest byte, so the colour reads as 255.
    EXPECT_EQ(UIFilter_TXT_get_color_Param(info.params), 255u);
    ASSERT_NE(button->GetImageAt(0), nullptr);
    EXPECT_EQ(button->GetImageAt(1), nullptr);
    // GetImage takes a mask bit while GetImageAt takes a slot number, so bit 0x4 and slot 2 must
    // give the same image. Bit 0x2 is slot 1, which is empty.
    EXPECT_EQ(button->GetImage(0x4), button->GetImageAt(2));
    EXPECT_EQ(button->GetImage(0x2), nullptr);
    const M_DIB& first = button->GetImageAt(0)->GetDib();
    EXPECT_EQ(MDibWidth(&first), 4);
    EXPECT_EQ(first.alpha, 200u);
    ASSERT_NE(first.lpMask, nullptr);
    EXPECT_EQ(first.lpMask[4 + 1], 5 * 40 % 256);  // row 1, column 1
    // The horizontal placement travels in this header field, so it holds the fixture's placeX and
    // not a resolution.
    EXPECT_EQ(first.lpbi->bmiHeader.biXPelsPerMeter, -3);
    const M_DIB& faded = panel.FindByID(102)->GetImageAt(0)->GetDib();
    EXPECT_EQ(faded.alpha, 90u);
    EXPECT_EQ(faded.lpMask, nullptr);
    EXPECT_EQ(UIFilter_IMG_num_Param(panel.FindByType(20)->GetInfo()->params), 5);
    EXPECT_EQ(panel.FindByType(1011)->GetImageAt(0), nullptr);
    // The short name is matched against what follows the last underscore: "bar" finds
    // "up_down_bar" and "down_bar" does not. FindByIDName below compares the full name instead.
    EXPECT_EQ(panel.FindByTypeIDName(34, "bar"), panel.FindByID(104));
    EXPECT_EQ(panel.FindByTypeIDName(34, "down_bar"), nullptr);
    EXPECT_EQ(panel.FindByIDName("title"), panel.FindByID(103));
    EXPECT_EQ(panel.FindByIDName(nullptr), nullptr);
    EXPECT_EQ(panel.FindByID(999), nullptr);
}

TEST_F(UIPackageTest, LoadsAUIFileThroughBothFileKinds) {
    fixtures::PackageLayout layout;
    const PackageGroup group = SampleGroup();
    const std::string package = fixtures::BuildUIPackage(group, &layout);
    for (bool cached : {false, true}) {
        std::unique_ptr<CGFile> file = Open(package, cached, layout.fileOffsets[0]);
        CUIFile panel(1, 0);
        // Each file kind has its own overload of LoadUIFile. The cast holds because Open makes a
        // CGMMFile exactly when cached is true.
        ASSERT_EQ(cached ? panel.LoadUIFile(&static_cast<CGMMFile*>(file.get())->GetMMFile())
                         : panel.LoadUIFile(file.get()),
                  1);
        ExpectSamplePanel(panel);
        EXPECT_EQ(panel.GetUIFileSize(), fixtures::BuildUIFile(group.files[0]).size());
    }
}

TEST_F(UIPackageTest, LoadsAWholeGroup) {
    std::unique_ptr<CGFile> file =
        Open(std::string(9, 'x') + fixtures::BuildUIPackage(SampleGroup()), false, 9);
    CUIGroup group(0);
    // Nine filler bytes stand before the package and the file is positioned behind them. Loading
    // works only if the offsets in the tables are counted from the start of the group and not of
    // the file.
    ASSERT_EQ(group.LoadUIGroup(file.get()), 1);
    EXPECT_EQ(group.GetID(), 7);
    EXPECT_STREQ(group.GetName(), "main");
    ASSERT_NE(group.FindByID(3002), nullptr);
    ExpectSamplePanel(*group.FindByID(3002));
    CUIFile* empty = group.FindByIDName("empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetObjectCount(), 0);
    // Removing a UI file only detaches it, which is why the second call finds nothing and returns
    // 0. The caller then owns the object and has to delete it.
    EXPECT_EQ(group.RemoveUIFile(empty), 1);
    EXPECT_EQ(group.RemoveUIFile(empty), 0);
    delete empty;
}

TEST_F(UIPackageTest, SeekersIndexHeadersAndFindByID) {
    fixtures::PackageLayout layout;
    std::unique_ptr<CGFile> file = Open(fixtures::BuildUIPackage(SampleGroup(), &layout));
    CUIGroupSeeker groups;
    ASSERT_EQ(groups.AttachFile(file.get(), 0), 1);
    ASSERT_EQ(groups.GetCount(), 2);
    // A search that fails clears the current index to -1 and does not keep an earlier one. A
    // search that succeeds returns 0, not 1.
    groups.SeekByID(4444);
    EXPECT_EQ(groups.GetCurrentIndex(), -1);
    EXPECT_EQ(groups.SeekByID(3003), 0);
    EXPECT_EQ(groups.GetCurrentIndex(), 1);
    UIFILESEEKINFO fileInfo{};
    ASSERT_EQ(groups.GetInfoAt(1, &fileInfo), 1);
    EXPECT_EQ(fileInfo.position, layout.fileOffsets[1]);
    // The second UI file has no objects, so its 278 bytes are all header.
    EXPECT_EQ(fileInfo.size, 278u);
    // Valid indexes are 0 and 1, so 2 is the first one out of range. PosByIndex reports a bad
    // index as position 0.
    EXPECT_EQ(groups.GetInfoAt(2, &fileInfo), 0);
    EXPECT_EQ(groups.PosByIndex(-1), 0);

    // Moves the shared file back to the first UI file. The object seeker attaches at the current
    // position, so without this step it would index the empty UI file found before.
    ASSERT_EQ(groups.SeekByID(3002), 0);
    CUIFileSeeker objects;
    ASSERT_EQ(objects.AttachFile(groups.GetFile(), 0), 1);
    ASSERT_EQ(objects.GetCount(), 4);
    UIOBJECTSEEKINFO objectInfo{};
    ASSERT_EQ(objects.GetInfoAt(0, &objectInfo), 1);
    EXPECT_EQ(objectInfo.position, layout.objectOffsets[0][0]);
    EXPECT_EQ(objectInfo.kind, 10);
    EXPECT_EQ(objectInfo.imageMask, 0x5);
    EXPECT_EQ(objects.SeekByIndex(4), -1);
    objects.SeekByID(555);
    EXPECT_EQ(objects.GetCurrentIndex(), -1);
    // Success leaves the file at the start of object 102, which is where LoadUIObject begins to
    // read below.
    ASSERT_EQ(objects.SeekByID(102), 0);
    EXPECT_EQ(objects.GetCurrentIndex(), 1);
    CUIObject picture;
    ASSERT_EQ(picture.LoadUIObject(file.get()), 1);
    EXPECT_EQ(picture.GetInfo()->id, 102);
    objects.CloseFile();  // not owned: stays attached
    EXPECT_EQ(objects.GetFile(), file.get());
    EXPECT_EQ(groups.DetachFile(), file.get());
}

TEST_F(UIPackageTest, SeekGUIObjectByIDReportsWhetherTheObjectIsThere) {
    fixtures::PackageLayout layout;
    std::unique_ptr<CGFile> file = Open(fixtures::BuildUIPackage(SampleGroup(), &layout));
    CUIGroupSeeker groups;
    EXPECT_EQ(SeekGUIObjectByID(&groups, 3002, 103), 0);  // no file yet
    ASSERT_EQ(groups.AttachFile(file.get(), 0), 1);
    // Here 1 means found, unlike SeekByID, which returns 0 for that. The file is left at object
    // 103, the third of its UI file, ready for loading.
    ASSERT_EQ(SeekGUIObjectByID(&groups, 3002, 103), 1);
    EXPECT_EQ(file->GetPosition(), layout.objectOffsets[0][2]);
    // A missing object, a missing UI file and a null seeker all come back as a plain 0.
    EXPECT_EQ(SeekGUIObjectByID(&groups, 3002, 999), 0);
    EXPECT_EQ(SeekGUIObjectByID(&groups, 9999, 103), 0);
    EXPECT_EQ(SeekGUIObjectByID(nullptr, 3002, 103), 0);
}

TEST_F(UIPackageTest, EmptyLevelsAndOtherVersionsLoad) {
    std::string package = fixtures::BuildUIPackage(PackageGroup{1, "", {PackageUIFile{5, "none", {}}}});
    fixtures::PutU16(package, 6, 0x0200);
    // The only UI file begins at byte 280, and its version field is 6 bytes in, as in the group
    // header above. Neither changed version may stop the load.
    fixtures::PutU16(package, 280 + 6, 0x0999);
    std::unique_ptr<CGFile> file = Open(package);
    CUIGroupSeeker groups;
    ASSERT_EQ(groups.AttachFile(file.get(), 0), 1);
    ASSERT_EQ(groups.SeekByID(5), 0);
    CUIFile uiFile(1, 0);
    EXPECT_EQ(uiFile.LoadUIFile(file.get()), 1);
    EXPECT_EQ(uiFile.GetObjectCount(), 0);
    std::unique_ptr<CGFile> none = Open(fixtures::BuildUIPackage(PackageGroup{}));
    CUIGroupSeeker empty;
    // A group without UI files still attaches. It is an empty index, not an error.
    EXPECT_EQ(empty.AttachFile(none.get(), 0), 1);
    EXPECT_EQ(empty.GetCount(), 0);
}

TEST_F(UIPackageTest, UnterminatedNamesAndParametersAreCutAtTheirField) {
    PackageObject object{1011, 9, "", 0, 0, 1, 1, "", {}};
    PackageGroup group{1, "g", {PackageUIFile{2, "f", {object}}}};
    fixtures::PackageLayout layout;
    std::string package = fixtures::BuildUIPackage(group, &layout);
    // The info record follows the object header directly, so the name and parameter fields are
    // addressed from here. Each replacement below is exactly 256 bytes long, fills its field and
    // leaves no room for a terminator.
    const size_t info = layout.objectOffsets[0][0] + PackageOffsets::kObjectHeader;
    package.replace(info + PackageOffsets::kInfoName, 256, std::string(256, 'n'));
    package.replace(info + PackageOffsets::kInfoParams, 256, std::string(254, ' ') + "\\a");
    package.replace(layout.fileOffsets[0] + PackageOffsets::kFileName, 256, std::string(256, 'f'));
    std::unique_ptr<CGFile> file = Open(package, false, layout.fileOffsets[0]);
    CUIFile uiFile(1, 0);
    ASSERT_EQ(uiFile.LoadUIFile(file.get()), 1);
    // The last of the 256 bytes gives way to the terminator, so 255 characters remain.
    EXPECT_EQ(std::strlen(uiFile.GetName()), 255u);
    const std::string name(255, 'n');
    ASSERT_NE(uiFile.FindByIDName(name.c_str()), nullptr);
    // The name has no underscore, so there is no last part for a short name to match.
    EXPECT_EQ(uiFile.FindByTypeIDName(1011, "n"), nullptr);
    // The parameters are 254 spaces, a backslash and an "a". Cutting at 255 characters removes the
    // "a", so only a lone backslash is left and the format reads as 0.
    EXPECT_EQ(UIFilter_TXT_get_format_Param(uiFile.FindByID(9)->GetInfo()->params), 0);
}

// Writes a u16 or u32 field of the given width into the bytes.
void PutField(std::string& bytes, size_t at, uint32_t value, int width) {
    if (width == 2) {
        fixtures::PutU16(bytes, at, static_cast<uint16_t>(value));
    } else {
        fixtures::PutU32(bytes, at, value);
    }
}

// One damaged field and what each reader should make of it. Loading and indexing have separate
// results because they look at different fields: damage to an image costs the loader one object,
// while the index still accepts the file.
struct Damage {
    const char* what;
    int objectIndex;  // object of the first UI file whose field is damaged (-1: the UI file header)
    uint32_t at;      // offset inside that structure
    uint32_t value;
    int width;
    int fileLoads;  // LoadUIFile result
    int objectsWithInfo;
    uint16_t lostId;  // the object that keeps no info record, 0 for none
    int fileIndexes;  // CUIFileSeeker::AttachFile result
};

TEST_F(UIPackageTest, FieldsThatPointOutsideTheFileAreRefused) {
    // The table of object offsets starts right after the UI file header with four bytes an entry,
    // so + 4 in the cases below is the second object, 102.
    const uint32_t objectTable = PackageOffsets::kFileHeader;
    // The table of image offsets follows the info record, four bytes for each of 16 slots. So + 8
    // is slot 2, and + 64 is the first byte after the table, where the image data starts.
    const uint32_t imageTable = PackageOffsets::kObjectHeader + PackageOffsets::kInfoSize;
    const Damage damages[] = {
        {"third object's magic", 2, 0, 0x6D6E, 2, 1, 3, 103, 0},
        {"object count past the file", -1, PackageOffsets::kFileCount, 0xFFFF, 2, 0, 0, 0, 0},
        {"object offset past the file", -1, objectTable + 4, 0xFFFFFF00, 4, 1, 3, 102, 0},
        {"info offset past the file", 1, PackageOffsets::kObjectInfoOffset, 0x7FFFFFF0, 4, 1, 3, 102, 0},
        {"image offset past the file", 0, imageTable + 8, 0x00FFFFFF, 4, 1, 3, 101, 1},
        {"image offset inside the info", 0, imageTable, 20, 4, 1, 3, 101, 1},
        {"image pixel offset past the file", 1, imageTable + 64 + 2 + 10, 0x10000000, 4, 1, 3, 102, 1},
    };
    for (const Damage& d : damages) {
        fixtures::PackageLayout layout;
        std::string package = fixtures::BuildUIPackage(SampleGroup(), &layout);
        // A negative index damages the UI file header itself, and any other index damages that
        // object. The package is rebuilt for every case, so damage never adds up.
        PutField(package,
                 (d.objectIndex < 0 ? layout.fileOffsets[0] : layout.objectOffsets[0][d.objectIndex]) + d.at,
                 d.value, d.width);
        for (bool cached : {false, true}) {
            std::unique_ptr<CGFile> file = Open(package, cached, layout.fileOffsets[0]);
            CUIFile uiFile(1, 0);
            EXPECT_EQ(cached ? uiFile.LoadUIFile(&static_cast<CGMMFile*>(file.get())->GetMMFile())
                             : uiFile.LoadUIFile(file.get()),
                      d.fileLoads)
                << d.what;
            int withInfo = 0;
            // Counts info records and not list entries, because an object can be in the list with
            // a null record. FindByID has to pass over such an object as well.
            for (const CGPtrList::CNode* node = uiFile.GetObjects().GetHead(); node; node = node->pNext) {
                withInfo += static_cast<const CUIObject*>(node->data)->GetInfo() != nullptr;
            }
            EXPECT_EQ(withInfo, d.objectsWithInfo) << d.what;
            EXPECT_TRUE(d.lostId == 0 || uiFile.FindByID(d.lostId) == nullptr) << d.what;
        }
        // Opened anew because the loads above have moved their files, and the seeker must start at
        // the UI file.
        std::unique_ptr<CGFile> file = Open(package, false, layout.fileOffsets[0]);
        CUIFileSeeker objects;
        EXPECT_EQ(objects.AttachFile(file.get(), 0), d.fileIndexes) << d.what;
        // A refused attach must leave the seeker with no file, not with one it could not index.
        EXPECT_EQ(objects.GetFile(), d.fileIndexes ? file.get() : nullptr) << d.what;
    }
}

TEST_F(UIPackageTest, GroupTablesPastTheFileAreRefused) {
    struct GroupDamage {
        const char* what;
        uint32_t at, value;
        int width;
        int groupLoads;
    };
    const GroupDamage damages[] = {
        {"UI file count past the file", PackageOffsets::kGroupCount, 0xFFFF, 2, 0},
        {"UI file offset past the file", PackageOffsets::kGroupHeader, 0xFFFFFFF0, 4, 1},
    };
    // A count that is too large makes the whole table unusable and fails the group. A single bad
    // offset costs only its own UI file, so the group loads without 3002. The seeker refuses both.
    for (const GroupDamage& d : damages) {
        std::string package = fixtures::BuildUIPackage(SampleGroup());
        PutField(package, d.at, d.value, d.width);
        std::unique_ptr<CGFile> file = Open(package);
        CUIGroupSeeker groups;
        EXPECT_EQ(groups.AttachFile(file.get(), 0), 0) << d.what;
        EXPECT_EQ(groups.GetFile(), nullptr) << d.what;
        // The seeker has moved the position, and LoadUIGroup reads the group header from wherever
        // the file stands.
        file->Seek(0, GFILE_SEEK_BEGIN);
        CUIGroup group(0);
        EXPECT_EQ(group.LoadUIGroup(file.get()), d.groupLoads) << d.what;
        EXPECT_EQ(group.FindByID(3002), nullptr) << d.what;
    }
}

TEST_F(UIPackageTest, AssignInfoCopiesNoMoreThanTheRecord) {
    tagUIOBJECTINFO info{};
    // The claimed size is larger than the record, so the copy must stop at the record's own size.
    // The name has no terminator either and has to come out as 255 characters.
    info.size = 4000;
    info.id = 77;
    std::memset(info.name, 'a', sizeof(info.name));
    CUIObject object;
    ASSERT_EQ(object.AssignInfo(&info), 1);
    EXPECT_EQ(object.GetInfo()->id, 77);
    EXPECT_EQ(std::strlen(object.GetInfo()->name), 255u);
    info.size = 8;  // only the first eight bytes: kind and id stay 0
    info.kind = 5;
    // The id was 77 after the first call. It reads 0 now because the old record is not kept
    // beneath a shorter copy. The kind lies within the first eight bytes and the id beyond them.
    ASSERT_EQ(object.AssignInfo(&info), 1);
    EXPECT_EQ(object.GetInfo()->kind, 5);
    EXPECT_EQ(object.GetInfo()->id, 0);
    EXPECT_EQ(object.AssignInfo(nullptr), 0);
}

}  // namespace
