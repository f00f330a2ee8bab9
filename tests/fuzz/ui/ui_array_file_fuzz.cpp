// Opens arbitrary bytes as an object array file and as an image array file: loads both whole,
// reads the first entries one at a time, and reads every picture handed over and every size the
// writers would lay out for it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/gfile.h"
#include "tests/fixtures/ui_package_samples.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"
#include "ui/packages/ui_array_file.h"
#include "ui/packages/ui_file.h"
#include "ui/packages/ui_group.h"

namespace {

// Entries read one at a time, so a large count costs no more than a whole load.
constexpr int kSingleEntries = 8;

std::string InputFileBytes() {
    std::string bytes;
    if (FILE* in = std::fopen(fuzz::InputFilePath(), "rb")) {
        char buffer[4096];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof(buffer), in)) > 0) {
            bytes.append(buffer, got);
        }
        std::fclose(in);
    }
    return bytes;
}

// The bytes the array's own writer makes of it, through the input file.
template <class Array>
std::string SavedThroughInputFile(Array& array) {
    const std::vector<unsigned short> path = fuzz::InputFilePathUtf16();
    {
        CGFile file(path.data(), GFILE_WRITE | GFILE_CREATE | GFILE_BINARY);
        if (array.SaveToFile(&file, 1) != 1) {
            return std::string();
        }
    }
    return InputFileBytes();
}

// The objects of every UI file of the package, each copied into the object array after an empty
// first slot, and their pictures, copied into the image array after one.
void CollectSamples(const std::string& package, CDBObjectArray& objects, CDBImageArray& images) {
    const std::vector<unsigned short> path = fuzz::InputFilePathUtf16();
    CUIGroup group(0);
    {
        CGFile file;
        if (!fuzz::WriteInputFile(reinterpret_cast<const uint8_t*>(package.data()), package.size()) ||
            file.Open(path.data(), GFILE_READ | GFILE_BINARY) == 0 || group.LoadUIGroup(&file) == 0) {
            return;
        }
    }
    objects.SetAtGrow(0, nullptr);
    images.SetAtGrow(0, nullptr);
    for (const CUIFile* uiFile : {group.FindByID(3002), group.FindByID(3003)}) {
        for (const CGPtrList::CNode* node = uiFile ? uiFile->GetObjects().GetHead() : nullptr;
             node != nullptr; node = node->pNext) {
            auto* copy = new CUIObject();
            static_cast<const CUIObject*>(node->data)->CopyTo(copy);
            objects.SetAtGrow(objects.GetSize(), copy);
            for (int slot = 0; slot < 16; ++slot) {
                if (CUIImage* image = copy->GetImageAt(slot)) {
                    auto* picture = new CUIImage();
                    picture->LoadImageDib(&image->GetDib());
                    images.SetAtGrow(images.GetSize(), picture);
                }
            }
        }
    }
}

// Array files written by the arrays' own writers from the sample packages.
fuzz::SeedList ArraySeeds() {
    fuzz::SeedList seeds;
    for (const std::string& package : fixtures::SampleUIPackages()) {
        CDBObjectArray objects;
        CDBImageArray images;
        CollectSamples(package, objects, images);
        seeds.push_back(SavedThroughInputFile(objects));
        seeds.push_back(SavedThroughInputFile(images));
    }
    return seeds;
}

void ReadObject(CUIObject& object) {
    object.GetFileSizeStd();
    object.GetFileSize();
    for (int slot = 0; slot < 16; ++slot) {
        if (CUIImage* image = object.GetImageAt(slot)) {
            fixtures::SumPictureBytes(image->GetDib());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(ArraySeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    const std::vector<unsigned short> path = fuzz::InputFilePathUtf16();
    CGFile file(path.data(), GFILE_READ | GFILE_BINARY);
    CDBObjectArray objects;
    if (objects.LoadFromFile(&file) == 1) {
        for (int i = 0; i < objects.GetSize(); ++i) {
            if (CUIObject* object = objects.GetAt(i)) {
                ReadObject(*object);
            }
        }
    }
    for (int i = 0; i < kSingleEntries; ++i) {
        file.Seek(0, GFILE_SEEK_BEGIN);
        CUIObject object;
        if (CDBObjectArray::ReadObject(i, &object, &file) == 1) {
            ReadObject(object);
        }
    }
    file.Seek(0, GFILE_SEEK_BEGIN);
    CDBImageArray images;
    if (images.LoadFromFile(&file) == 1) {
        for (int i = 0; i < images.GetSize(); ++i) {
            if (CUIImage* image = images.GetAt(i)) {
                fixtures::SumPictureBytes(image->GetDib());
                image->GetEntrySizeStd();
            }
        }
    }
    return 0;
}
