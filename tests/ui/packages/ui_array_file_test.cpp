// Object and image array files: the header and table as the format lays them out, empty slots
// that read back empty, entries read one at a time, and files that do not hold together.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "databuilder/ui_package_writer.h"
#include "tests/ui/packages/ui_write_parts.h"
#include "ui/controls/ui_object.h"
#include "ui/packages/ui_array_file.h"

namespace {

using fixtures::PackageObject;
using ui_writes::BitmapFile;
using ui_writes::Picture;
using ui_writes::ScratchFile;
using ui_writes::WrittenBytes;

// Plain bitmap files: pictures without mask and of opacity 255 carry no trailer.
const std::string kFirstPlain = BitmapFile(Picture(4, 3, 24, false, 255));
const std::string kSecondPlain = BitmapFile(Picture(8, 2, 8, false, 255, 3));

// An image loaded from a bitmap file.
CUIImage* LoadedImage(const std::string& bitmapFile) {
    ScratchFile file(bitmapFile);
    auto* image = new CUIImage();
    EXPECT_EQ(file.ReadWith([&](CGFile* f) { return image->LoadImageFileStd(f); }), 1);
    return image;
}

std::string U32(uint32_t value) {
    std::string bytes(4, '\0');
    fixtures::PutU32(bytes, 0, value);
    return bytes;
}

TEST(ImageArrayFile, LaysOutHeaderTableAndEntriesWithEmptySlots) {
    CDBImageArray images;
    images.SetSize(4, -1);
    images.SetAt(0, LoadedImage(kFirstPlain));
    images.SetAt(2, LoadedImage(kSecondPlain));
    const uint32_t first = 12 + 16;
    const uint32_t second = first + 2 + static_cast<uint32_t>(kFirstPlain.size());
    const std::string expected = U32(second + 2 + static_cast<uint32_t>(kSecondPlain.size())) +
                                 std::string("\0\0\x04\0", 4) + U32(12) + U32(first) + U32(0) + U32(second) +
                                 U32(0) + std::string("\x01\0", 2) + kFirstPlain + std::string("\x01\0", 2) +
                                 kSecondPlain;

    EXPECT_TRUE(WrittenBytes([&](CGFile* f) { return images.SaveToFile(f, 1); }) == expected);

    // Read back from the middle of a larger file: offsets count from the array file's start.
    ScratchFile file("front" + expected);
    CDBImageArray loaded;
    ASSERT_EQ(file.ReadWith([&](CGFile* f) { return loaded.LoadFromFile(f); }, 5), 1);
    ASSERT_EQ(loaded.GetSize(), 4);
    EXPECT_EQ(loaded.GetAt(1), nullptr);
    EXPECT_EQ(loaded.GetAt(3), nullptr);
    CDBImageArray again;
    again.SetSize(4, -1);
    ASSERT_EQ(loaded.CopyTo(&again), 1);
    EXPECT_TRUE(WrittenBytes([&](CGFile* f) { return again.SaveToFile(f, 1); }) == expected);
}

PackageObject WithImages(uint16_t kind, uint16_t id) {
    PackageObject object{kind, id, "item_" + std::to_string(id), 1, 2, 30, 40, "\\n2", {}};
    object.images = {{1, BitmapFile(Picture(4, 3, 24, false, 255))},
                     {9, BitmapFile(Picture(2, 2, 16, false, 255))}};
    return object;
}

class ObjectArrayFile : public testing::Test {
protected:
    void SetUp() override {
        objects.SetSize(3, -1);
        objects.SetAt(0, ui_writes::LoadedObject(WithImages(10, 201)).release());
        // A kind from 1000 on keeps its images in the plain form.
        std::unique_ptr<CUIObject> text =
            ui_writes::LoadedObject(PackageObject{1011, 203, "title", 0, 0, 9, 9, "", {}});
        text->SetImage(LoadedImage(kSecondPlain), 1u << 4);
        objects.SetAt(2, text.release());
        bytes = WrittenBytes([&](CGFile* f) { return objects.SaveToFile(f, 1); });
    }

    static void ExpectSame(const CUIObject* actual, const CUIObject* expected) {
        ASSERT_NE(actual, nullptr);
        ASSERT_NE(actual->GetInfo(), nullptr);
        EXPECT_EQ(std::memcmp(actual->GetInfo(), expected->GetInfo(), sizeof(tagUIOBJECTINFO)), 0);
        EXPECT_EQ(actual->GetFileSizeStd(), expected->GetFileSizeStd());
        for (int slot = 0; slot < 16; ++slot) {
            EXPECT_EQ(actual->GetImageAt(slot) != nullptr, expected->GetImageAt(slot) != nullptr) << slot;
        }
    }

    CDBObjectArray objects;
    std::string bytes;
};

TEST_F(ObjectArrayFile, EmptySlotsReadBackEmpty) {
    ASSERT_NE(bytes, "FAILED");
    EXPECT_EQ(bytes.size(),
              12 + 12 + objects.GetAt(0)->GetFileSizeStd() + objects.GetAt(2)->GetFileSizeStd());
    ScratchFile file(bytes);
    CDBObjectArray loaded;
    ASSERT_EQ(file.ReadWith([&](CGFile* f) { return loaded.LoadFromFile(f); }), 1);
    ASSERT_EQ(loaded.GetSize(), 3);
    ExpectSame(loaded.GetAt(0), objects.GetAt(0));
    EXPECT_EQ(loaded.GetAt(1), nullptr);
    ExpectSame(loaded.GetAt(2), objects.GetAt(2));
    EXPECT_TRUE(WrittenBytes([&](CGFile* f) { return loaded.SaveToFile(f, 1); }) == bytes);
}

TEST_F(ObjectArrayFile, ReadObjectTakesOneEntry) {
    ScratchFile file(bytes);
    struct Case {
        int index;
        int result;
    };
    for (const Case& c : {Case{0, 1}, Case{2, 1}, Case{1, 0}, Case{3, 0}, Case{-1, 0}}) {
        CUIObject object;
        EXPECT_EQ(file.ReadWith([&](CGFile* f) { return CDBObjectArray::ReadObject(c.index, &object, f); }),
                  c.result)
            << "entry " << c.index;
        if (c.result == 1) {
            ExpectSame(&object, objects.GetAt(c.index));
        } else {
            EXPECT_EQ(object.GetInfo(), nullptr);
        }
    }
}

TEST_F(ObjectArrayFile, FilesThatDoNotHoldTogetherLoadNothing) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string beyond = bytes;
    fixtures::PutU32(beyond, 12, 0x7FFFFFF0);
    std::string badMagic = bytes;
    badMagic[12 + 12] ^= 0x55;
    std::string shortTable = bytes;
    fixtures::PutU16(shortTable, 6, 0xFFFF);
    std::string badImage = bytes;
    badImage[24 + 618 + 2] = 'X';  // the first image's "BM"
    const std::vector<Case> cases = {{"short header", bytes.substr(0, 11)},
                                     {"entry beyond the end", beyond},
                                     {"object magic", badMagic},
                                     {"table past the end", shortTable},
                                     {"image", badImage},
                                     {"cut entry", bytes.substr(0, bytes.size() - 1)}};
    for (const Case& c : cases) {
        ScratchFile file(c.bytes);
        CDBObjectArray loaded;
        loaded.SetSize(2, -1);
        loaded.SetAt(0, new CUIObject());
        EXPECT_EQ(file.ReadWith([&](CGFile* f) { return loaded.LoadFromFile(f); }), 0) << c.what;
        EXPECT_EQ(loaded.GetSize(), 0) << c.what;
    }
}

TEST_F(ObjectArrayFile, AnObjectThatCannotBeWrittenFailsTheSave) {
    objects.SetAt(1, new CUIObject());
    objects.GetAt(1)->DeleteContents();  // no info record
    EXPECT_EQ(WrittenBytes([&](CGFile* f) { return objects.SaveToFile(f, 1); }), "FAILED");
}

TEST_F(ObjectArrayFile, EveryFailedWriteFailsTheSave) {
    CDBImageArray images;
    images.SetSize(3, -1);
    images.SetAt(1, LoadedImage(kFirstPlain));
    images.SetAt(2, LoadedImage(kSecondPlain));
    ui_writes::ExpectEveryFailedWriteFailsTheSave({
        {"objects", [&](CGFile* f) { return objects.SaveToFile(f, 1); }},
        {"images", [&](CGFile* f) { return images.SaveToFile(f, 1); }},
    });
}

TEST(ArrayFiles, NoEntriesReadAsAnEmptyArray) {
    CDBImageArray images;
    const std::string bytes = WrittenBytes([&](CGFile* f) { return images.SaveToFile(f, 1); });
    EXPECT_TRUE(bytes == U32(12) + std::string("\0\0\0\0", 4) + U32(12));
    ScratchFile file(bytes);
    CDBObjectArray objects;
    EXPECT_EQ(file.ReadWith([&](CGFile* f) { return objects.LoadFromFile(f); }), 1);
    EXPECT_EQ(objects.GetSize(), 0);
}

}  // namespace
