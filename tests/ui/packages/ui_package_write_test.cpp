// The package writers: packages loaded and written again come out byte for byte as the fixture
// writer built them, objects edited in memory write as the fixture writes the same content, the
// plain form reads back, image editing keeps ownership straight, and a write that fails is
// reported and never replaces a good file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "databuilder/ui_package_writer.h"
#include "raster/dib_file.h"
#include "tests/ui/packages/ui_write_parts.h"
#include "ui/controls/ui_object.h"
#include "ui/packages/package_file_save.h"
#include "ui/packages/package_write_blocks.h"
#include "ui/packages/ui_file.h"
#include "ui/packages/ui_group.h"

namespace {

using fixtures::PackageGroup;
using fixtures::PackageObject;
using fixtures::PackageUIFile;
using ui_writes::BitmapFile;
using ui_writes::Picture;
using ui_writes::ScratchFile;
using ui_writes::WrittenBytes;

// Covers the optional parts of an image between its three slots, at three colour depths. Slot 15
// is the last of the 16, so the end of the offset table is exercised too.
PackageObject Button() {
    PackageObject button{10, 101, "ok_button", 10, 20, 80, 40, "\\a1 \\c255,0,0", {}};
    button.images = {{0, BitmapFile(Picture(4, 3, 24, true, 255))},     // mask
                     {2, BitmapFile(Picture(32, 2, 1, false, 128))},    // opacity alone
                     {15, BitmapFile(Picture(4, 2, 8, true, 90, 2))}};  // both
    return button;
}

// Neither image has a mask or an opacity below 255, so no optional part is written. Slots 0 to 2
// are empty, which checks that gaps in the table are kept.
PackageObject PlainPicture() {
    PackageObject picture{20, 102, "logo", -5, 7, 2, 2, "\\n5", {}};
    picture.images = {{3, BitmapFile(Picture(2, 2, 16, false, 255))},
                      {4, BitmapFile(Picture(1, 3, 32, false, 255))}};
    return picture;
}

const PackageObject kText{1011, 103, "title", 0, 0, 100, 20, "\\H24 \\W700", {}};
const PackageObject kBar{34, 104, "up_down_bar", 0, 0, 8, 100, "", {}};

struct PackageCase {
    // Also used as the suffix of the generated test name, so it must be unique and made of
    // letters, digits and underscores.
    const char* name;
    PackageGroup group;
};

class PackageBytes : public testing::TestWithParam<PackageCase> {};

TEST_P(PackageBytes, LoadedPackageWritesBackByteForByte) {
    const std::string built = fixtures::BuildUIPackage(GetParam().group);
    ScratchFile source(built);
    CUIGroup group(0);
    ASSERT_EQ(source.ReadWith([&](CGFile* f) { return group.LoadUIGroup(f); }), 1);

    // The computed size is checked on its own, since a wrong one could go unnoticed while the
    // written bytes are still right.
    EXPECT_EQ(group.GetUIGroupSize(), built.size());
    const std::string written = WrittenBytes([&](CGFile* f) { return group.SaveToFile(f, 1); });
    // The sizes are compared first because a difference there gives a readable message. The
    // contents are compared inside EXPECT_TRUE so that a failure does not print the raw bytes.
    ASSERT_EQ(written.size(), built.size());
    EXPECT_TRUE(written == built);
}

// The cases cover a group with no UI files, a single object, and a mix with an empty UI file in
// the middle. The last UI file holds the same text twice: both copies must survive although they
// share an id.
INSTANTIATE_TEST_SUITE_P(
    Packages, PackageBytes,
    testing::Values(
        PackageCase{"empty", PackageGroup{1, "none", {}}},
        PackageCase{"one_button", PackageGroup{2, "single", {PackageUIFile{3001, "panel", {Button()}}}}},
        PackageCase{
            "several_files",
            PackageGroup{7,
                         "main",
                         {PackageUIFile{3002, "panel", {Button(), PlainPicture(), kText, kBar}},
                          PackageUIFile{3003, "empty", {}}, PackageUIFile{3004, "texts", {kText, kText}}}}}),
    [](const testing::TestParamInfo<PackageCase>& info) { return std::string(info.param.name); });

// The object as a fixture picture read into a surface.
M_DIB SurfaceOf(const std::string& bitmapFile) {
    // The result of the read is not checked here. A surface that failed to load shows up later,
    // when AssignImage finds nothing to copy. The caller owns the returned surface and must
    // release it once.
    ScratchFile file(bitmapFile);
    M_DIB dib;
    MDibInit(&dib);
    dib.alpha = 255;
    file.ReadWith([&](CGFile* f) { return MDibReadFile3(f, &dib); });
    return dib;
}

TEST(PackageWriter, ObjectBuiltInMemoryWritesAsTheFixtureBuildsIt) {
    const PackageObject expected = Button();
    CUIObject object;
    // Zeroed first, because the whole record is compared byte for byte in the end, including the
    // unused tail of both text fields.
    tagUIOBJECTINFO info{};
    info.size = info.tailSize = 540;
    info.kind = expected.kind;
    info.id = expected.id;
    std::strcpy(info.name, expected.name.c_str());
    std::strcpy(info.params, expected.params.c_str());
    info.x = expected.x;
    info.y = expected.y;
    info.width = expected.width;
    info.height = expected.height;
    ASSERT_EQ(object.AssignInfo(&info), 1);
    for (const fixtures::PackageImage& image : expected.images) {
        M_DIB dib = SurfaceOf(image.bitmapFile);
        // Turns the slot number into its mask bit, so slot 15 becomes 0x8000. The surface is
        // released straight afterwards and before the object is written, so AssignImage must have
        // made its own copy.
        EXPECT_EQ(object.AssignImage(&dib, static_cast<unsigned short>(1u << image.slot)), 1);
        MDibRelease(&dib);
    }

    EXPECT_TRUE(WrittenBytes([&](CGFile* f) { return object.SaveToFile(f, 1); }) ==
                fixtures::BuildUIObject(expected));
}

TEST(PackageWriter, HeaderAndInfoBlocksDescribeTheObject) {
    const std::unique_ptr<CUIObject> object = ui_writes::LoadedObject(Button());
    ASSERT_NE(object, nullptr);
    tagUIOBJECTFILEHEADER* header = nullptr;
    tagUIOBJECTINFO* info = nullptr;
    ASSERT_EQ(object->GetUIObjectFileHeader(&header), 1);
    ASSERT_EQ(object->GetUIObjectInfo(&info), 1);
    // The two calls hand out blocks the caller has to free. The holders take them over, so they
    // are freed however the test ends.
    const PackageBlock<tagUIOBJECTFILEHEADER> heldHeader(header);
    const PackageBlock<tagUIOBJECTINFO> heldInfo(info);
    const std::string built = fixtures::BuildUIObject(Button());
    EXPECT_EQ(std::memcmp(header, built.data(), 14), 0);
    // The info block is the 540-byte record followed by the table of 16 image offsets at four
    // bytes each, 64 in all. It comes right after the 14-byte object header.
    EXPECT_EQ(std::memcmp(info, built.data() + 14, 540 + 64), 0);
    EXPECT_EQ(object->GetUIObjectFileHeader(nullptr), 0);
    EXPECT_EQ(object->GetUIObjectInfoStd(nullptr), 0);
}

// Pixels and mask rows of the slot's picture, padding left out, with its opacity and placement.
std::string PictureContent(const CUIObject& object, int slot) {
    // An empty slot and an image without pixels both read as "none", so the comparison treats them
    // alike.
    const CUIImage* image = object.GetImageAt(slot);
    if (image == nullptr || image->GetDib().lpbi == nullptr) {
        return "none";
    }
    const M_DIB& dib = image->GetDib();
    const tagBITMAPINFOHEADER& header = dib.lpbi->bmiHeader;
    const int64_t stride = MDibRowStride(header.biWidth, header.biBitCount);
    // Bytes of a row that hold pixels, rounded up to a whole byte: two pixels of 24 bits give (48
    // + 7) / 8 = 6. The rest of the stride is padding, whose value does not matter.
    const int64_t used = (static_cast<int64_t>(header.biWidth) * header.biBitCount + 7) / 8;
    std::string content = std::to_string(dib.alpha) + "/" + std::to_string(header.biXPelsPerMeter) + "/" +
                          std::to_string(header.biYPelsPerMeter) + ":";
    // Works for a positive height only. With a negative one the loop would not run, and two
    // different pictures could compare as equal.
    for (int64_t row = 0; row < header.biHeight; ++row) {
        content.append(reinterpret_cast<const char*>(dib.lpBits + row * stride), static_cast<size_t>(used));
        if (dib.lpMask != nullptr) {
            content.append(reinterpret_cast<const char*>(dib.lpMask + row * MDibMaskStride(header.biWidth)),
                           static_cast<size_t>(header.biWidth));
        }
    }
    return content;
}

void ExpectSameObject(const CUIObject& actual, const CUIObject& expected) {
    ASSERT_NE(actual.GetInfo(), nullptr);
    EXPECT_EQ(std::memcmp(actual.GetInfo(), expected.GetInfo(), sizeof(tagUIOBJECTINFO)), 0);
    // Goes through all 16 slots, not just the filled ones, so an image that turned up in the wrong
    // slot is found as well.
    for (int slot = 0; slot < 16; ++slot) {
        EXPECT_EQ(PictureContent(actual, slot), PictureContent(expected, slot)) << "slot " << slot;
    }
}

TEST(PackageWriter, PlainFormReadsBackForEveryKind) {
    const std::unique_ptr<CUIObject> plainPicture = ui_writes::LoadedObject(PlainPicture());
    std::unique_ptr<CUIObject> text = ui_writes::LoadedObject(kText);
    ASSERT_TRUE(plainPicture && text);
    // The plain form carries images for kinds from 1000 on too.
    ASSERT_EQ(text->SetImage(new CUIImage(), 1u << 6), 1);
    ASSERT_EQ(text->GetImageAt(6)->LoadImageDib(&plainPicture->GetImageAt(3)->GetDib()), 1);

    for (CUIObject* object : {plainPicture.get(), text.get()}) {
        ScratchFile file;
        ASSERT_EQ(file.WriteWith([&](CGFile* f) { return object->SaveToFileStd(f, 1); }), 1);
        // GetFileSizeStd has to count the image in slot 6, unlike GetFileSize, which is checked at
        // the end.
        EXPECT_EQ(file.Bytes().size(), object->GetFileSizeStd());
        CUIObject loaded;
        ASSERT_EQ(file.ReadWith([&](CGFile* f) { return loaded.LoadUIObjectStd(f); }), 1);
        ExpectSameObject(loaded, *object);
    }
    // 14 bytes of header and 540 of info make 554, with neither an image table nor images.
    EXPECT_EQ(text->GetFileSize(), 554u);  // the package form still drops them
}

// An image that tells when it is deleted.
class WatchedImage : public CUIImage {
public:
    // The flag is written by the destructor, so it has to outlive the image.
    explicit WatchedImage(bool* deleted) : m_deleted(deleted) {}
    ~WatchedImage() override { *m_deleted = true; }

private:
    bool* m_deleted;
};

TEST(ImageEditing, SetImageHandsOverAndReplaces) {
    CUIObject object;
    bool firstDeleted = false;
    bool secondDeleted = false;
    auto* first = new WatchedImage(&firstDeleted);
    auto* second = new WatchedImage(&secondDeleted);

    // The mask 0x0104 has bits 2 and 8 set. The lowest one wins, so the image goes into slot 2. On
    // success the object owns it.
    ASSERT_EQ(object.SetImage(first, 0x0004 | 0x0100), 1);  // the lowest bit names the slot
    EXPECT_EQ(object.GetImage(0x0004), first);
    // Deleting the old image before storing the new one would leave a dangling pointer here, since
    // they are the same.
    EXPECT_EQ(object.SetImage(first, 0x0004), 1);  // the same image again stays
    EXPECT_FALSE(firstDeleted);

    EXPECT_EQ(object.SetImage(second, 0x0004), 1);  // an occupied slot: the old image goes
    EXPECT_TRUE(firstDeleted);
    EXPECT_EQ(object.GetImage(0x0004), second);

    // Null empties the slot: the image is deleted and its bit leaves the mask, which ends at 0 as
    // no other slot is filled.
    EXPECT_EQ(object.SetImage(nullptr, 0x0004), 1);
    EXPECT_TRUE(secondDeleted);
    EXPECT_EQ(object.GetImageAt(2), nullptr);
    EXPECT_EQ(object.GetInfo()->imageMask, 0);
}

TEST(ImageEditing, EditsNeedAnInfoRecordAndABit) {
    CUIObject object;
    M_DIB dib = SurfaceOf(BitmapFile(Picture(4, 2, 24, false, 255)));
    // A mask without bits names no slot. The object still has its info record here, so this
    // refusal is due to the mask alone.
    EXPECT_EQ(object.AssignImage(&dib, 0), 0);
    auto image = std::make_unique<CUIImage>();
    object.DeleteContents();                        // no info record now
    // The unique_ptr still owns the image after this call. If the object took it despite returning
    // 0, it would be deleted twice.
    EXPECT_EQ(object.SetImage(image.get(), 1), 0);  // refused: the caller keeps the image
    EXPECT_EQ(object.AssignImage(&dib, 1), 0);
    EXPECT_EQ(object.SaveToFile(nullptr, 1), 0);
    // WrittenBytes returns this text when the save reports failure, so a failed save cannot pass
    // for an empty file.
    EXPECT_EQ(WrittenBytes([&](CGFile* f) { return object.SaveToFile(f, 1); }), "FAILED");

    M_DIB empty;
    MDibInit(&empty);
    CUIObject fresh;
    // A new object starts with an info record, so the missing pixels are the reason for refusal.
    // Neither a slot nor a mask bit may be left behind.
    EXPECT_EQ(fresh.AssignImage(&empty, 1), 0);  // nothing to copy: the slot stays empty
    EXPECT_EQ(fresh.GetImageAt(0), nullptr);
    EXPECT_EQ(fresh.GetInfo()->imageMask, 0);
    MDibRelease(&dib);
}

TEST(ImageEditing, CopyToGivesTheTargetItsOwnCopies) {
    // The target starts with slots 0, 2 and 15 filled and this source has 0 and 3. One copy
    // therefore has to replace an image, add one and clear two.
    PackageObject source = Button();
    source.images = {{0, BitmapFile(Picture(4, 3, 24, true, 200))},
                     {3, BitmapFile(Picture(8, 2, 8, false, 255))}};
    const std::unique_ptr<CUIObject> object = ui_writes::LoadedObject(source);
    std::unique_ptr<CUIObject> target = ui_writes::LoadedObject(Button());
    ASSERT_TRUE(object && target);

    ASSERT_EQ(object->CopyTo(target.get()), 1);
    ExpectSameObject(*target, *object);
    for (int slot : {0, 3}) {
        ASSERT_NE(target->GetImageAt(slot), nullptr);
        EXPECT_NE(target->GetImageAt(slot), object->GetImageAt(slot));
        // Separate image objects are not enough: the pixel buffers must differ as well, or both
        // objects would free the same memory.
        EXPECT_NE(target->GetImageAt(slot)->GetDib().lpBits, object->GetImageAt(slot)->GetDib().lpBits);
    }
    EXPECT_EQ(target->GetImageAt(2), nullptr);  // the target's old images are gone
    // Copying an object onto itself is refused, and the call reports 0.
    EXPECT_EQ(object->CopyTo(object.get()), 0);
    EXPECT_TRUE(WrittenBytes([&](CGFile* f) { return target->SaveToFile(f, 1); }) ==
                fixtures::BuildUIObject(source));
}

// Every write a saver makes is checked: failing any one of them fails the save.
TEST(PackageWriter, EveryFailedWriteFailsTheSave) {
    // Small, yet it includes images with and without their optional parts, an object without
    // images and an empty UI file, so the saves pass through many different writes.
    const PackageGroup package{
        7, "main", {PackageUIFile{3002, "panel", {Button(), kText}}, PackageUIFile{3003, "e", {}}}};
    ScratchFile source(fixtures::BuildUIPackage(package));
    CUIGroup group(0);
    ASSERT_EQ(source.ReadWith([&](CGFile* f) { return group.LoadUIGroup(f); }), 1);
    // Both pointers are borrowed from the group, which must stay alive while the savers below run.
    CUIFile* panel = group.FindByID(3002);
    CUIObject* button = panel->FindByID(101);
    ui_writes::ExpectEveryFailedWriteFailsTheSave({
        {"group", [&](CGFile* f) { return group.SaveToFile(f, 1); }},
        {"UI file", [&](CGFile* f) { return panel->SaveToFile(f, 1); }},
        {"object", [&](CGFile* f) { return button->SaveToFile(f, 1); }},
        {"plain object", [&](CGFile* f) { return button->SaveToFileStd(f, 1); }},
    });
}

TEST(PackageWriter, FailedSaveLeavesTheFileInPlace) {
    const std::string good =
        fixtures::BuildUIPackage(PackageGroup{2, "single", {PackageUIFile{1, "p", {kBar}}}});
    ScratchFile target(good);
    CUIGroup group(0);
    ASSERT_EQ(target.ReadWith([&](CGFile* f) { return group.LoadUIGroup(f); }), 1);
    CUIObject* bar = group.FindByID(1)->FindByID(104);
    // This makes the group's save fail while the rest of its content is still good.
    ASSERT_EQ(bar->SetImage(new CUIImage(), 1), 1);  // an image without pixels cannot be written

    // The save goes to a temporary file that takes the target's place only on success. After this
    // failure the target must still hold its old bytes.
    EXPECT_EQ(SaveFileThroughTemporary(target.Path(), [&](CGFile* f) { return group.SaveToFile(f, 1); }), 0);
    EXPECT_TRUE(target.Bytes() == good);

    ASSERT_EQ(bar->SetImage(nullptr, 1), 1);
    // Changing the id makes the new content differ from the old, so the comparison below proves
    // that the file really was replaced.
    bar->GetInfo()->id = 105;
    ASSERT_EQ(SaveFileThroughTemporary(target.Path(), [&](CGFile* f) { return group.SaveToFile(f, 1); }), 1);
    PackageObject renamed = kBar;
    renamed.id = 105;
    EXPECT_TRUE(target.Bytes() ==
                fixtures::BuildUIPackage(PackageGroup{2, "single", {PackageUIFile{1, "p", {renamed}}}}));
    // Checked after one failed and one good save, so neither may leave its temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(target.NarrowPath() + ".part"));
}

}  // namespace
