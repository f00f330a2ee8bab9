// The writing side of CUIObject: its sizes, header and info blocks in both forms, and the savers.
#include <cstring>
#include <memory>

#include "ui/packages/package_write_blocks.h"
#include "ui/controls/ui_object.h"

namespace {

// 14 + 540 = 554 bytes; the image table brings it to 618, where the first image entry starts.
constexpr uint32_t kSizeWithoutImages = kUIObjectHeaderSize + kUIObjectInfoSize;
constexpr uint32_t kSizeBeforeImages = kSizeWithoutImages + kUIImageTableSize;
// The first image entry, counted from the end of the object header.
constexpr uint32_t kFirstImageOffset = kUIObjectInfoSize + kUIImageTableSize;

}  // namespace

// The plain form has an image table for every kind, while the package form has none from kind 1000
// on. Reads m_pInfo unchecked in the package form, so callers test it for null first.
bool CUIObject::CarriesImages(Form form) const {
    return form == Form::kPlain || m_pInfo->kind < kUIFirstKindWithoutImages;
}

// GetImage takes a bit mask, not a slot number: slot 3 is asked for as 8. A result of 0 means no
// image or one without pixels, and BuildInfo then treats the slot as empty.
uint32_t CUIObject::ImageEntrySize(int slot, Form form) const {
    CUIImage* image = GetImage(static_cast<unsigned short>(1u << slot));
    if (image == nullptr) {
        return 0;
    }
    return form == Form::kPlain ? image->GetEntrySizeStd() : image->GetEntrySize();
}

unsigned int CUIObject::FileSizeIn(Form form) const {
    if (m_pInfo == nullptr) {
        return 0;
    }
    if (!CarriesImages(form)) {
        return kSizeWithoutImages;
    }
    unsigned int size = kSizeBeforeImages;
    for (int slot = 0; slot < kUIImageSlots; ++slot) {
        size += ImageEntrySize(slot, form);
    }
    return size;
}

unsigned int CUIObject::GetFileSize() const {
    return FileSizeIn(Form::kPackage);
}

unsigned int CUIObject::GetFileSizeStd() const {
    return FileSizeIn(Form::kPlain);
}

int CUIObject::BuildHeader(Form form, tagUIOBJECTFILEHEADER** header) const {
    if (header == nullptr || m_pInfo == nullptr) {
        return 0;
    }
    auto* block = NewPackageBlock<tagUIOBJECTFILEHEADER>(kUIObjectHeaderSize);
    block->magic = kUIObjectMagic;
    // The size covers the whole object in the same form, so header, info block and images must all
    // be made with one form value.
    block->size = FileSizeIn(form);
    block->reserved = 0;
    block->infoOffset = kUIObjectHeaderSize;
    *header = block;
    return 1;
}

// Copies the info record and, where the form carries images, appends the offset table. Offsets
// count from the end of the object header, so the first is 540 + 64 = 604. With entries of 100
// bytes in slot 0 and 50 in slot 2, the table starts 604, 0, 704 and the mask becomes 5. The
// caller must free the block.
int CUIObject::BuildInfo(Form form, tagUIOBJECTINFO** info) const {
    if (info == nullptr || m_pInfo == nullptr) {
        return 0;
    }
    const bool withTable = CarriesImages(form);
    auto* block = NewPackageBlock<tagUIOBJECTINFO>(kUIObjectInfoSize + (withTable ? kUIImageTableSize : 0));
    *block = *m_pInfo;
    if (withTable) {
        uint16_t present = 0;
        uint32_t next = kFirstImageOffset;
        for (int slot = 0; slot < kUIImageSlots; ++slot) {
            const uint32_t entry = ImageEntrySize(slot, form);
            StoreTableOffset(block, kUIObjectInfoSize, slot, entry != 0 ? next : 0);
            next += entry;
            present = static_cast<uint16_t>(present | (entry != 0 ? 1u << slot : 0u));
        }
        // Only images that are there may be named, or a reader would look for one at offset 0.
        block->imageMask = present;
    }
    *info = block;
    return 1;
}

int CUIObject::GetUIObjectFileHeader(tagUIOBJECTFILEHEADER** header) const {
    return BuildHeader(Form::kPackage, header);
}

int CUIObject::GetUIObjectInfo(tagUIOBJECTINFO** info) const {
    return BuildInfo(Form::kPackage, info);
}

int CUIObject::GetUIObjectFileHeaderStd(tagUIOBJECTFILEHEADER** header) const {
    return BuildHeader(Form::kPlain, header);
}

int CUIObject::GetUIObjectInfoStd(tagUIOBJECTINFO** info) const {
    return BuildInfo(Form::kPlain, info);
}

int CUIObject::Save(CGFile* file, Form form) const {
    tagUIOBJECTFILEHEADER* rawHeader = nullptr;
    tagUIOBJECTINFO* rawInfo = nullptr;
    if (file == nullptr || BuildHeader(form, &rawHeader) == 0 || BuildInfo(form, &rawInfo) == 0) {
        // Only the header can be left over here: BuildInfo sets its result just before it
        // succeeds, so rawInfo is still null when it fails.
        FreePackageBlock(rawHeader);
        return 0;
    }
    const PackageBlock<tagUIOBJECTFILEHEADER> header(rawHeader);
    const PackageBlock<tagUIOBJECTINFO> info(rawInfo);
    // Must be the same answer BuildInfo used, because it decides how many bytes the info block
    // has: 604 with the table, 540 without.
    const bool withTable = CarriesImages(form);
    if (WritePackageBytes(file, header.get(), kUIObjectHeaderSize) == 0 ||
        WritePackageBytes(file, info.get(), kUIObjectInfoSize + (withTable ? kUIImageTableSize : 0)) == 0) {
        return 0;
    }
    // Images go out in slot order without gaps, matching the running offset in BuildInfo; an
    // object without a table writes none.
    for (int slot = 0; withTable && slot < kUIImageSlots; ++slot) {
        CUIImage* image = GetImage(static_cast<unsigned short>(1u << slot));
        if (image == nullptr) {
            continue;
        }
        // The 2-byte format word comes before each bitmap and is already counted in the entry
        // size, so leaving it out would shift every later offset.
        if (WriteImageFormatWord(file) == 0 ||
            (form == Form::kPlain ? image->SaveToFileStd(file) : image->SaveToFile(file, 1)) == 0) {
            return 0;
        }
    }
    return 1;
}

int CUIObject::SaveToFile(CGFile* file, int) {
    return Save(file, Form::kPackage);
}

int CUIObject::SaveToFileStd(CGFile* file, int) {
    return Save(file, Form::kPlain);
}
