/*
 * Reads a control's record and images from a file position and hands them out by slot or mask bit.
 * A load first empties the object, then LoadFrom fills it step by step, and Load empties it again
 * if a step fails, so no half-read object remains. The object owns its record and images, and a
 * null record marks it as empty. The 16 image slots set up by the constructor outlive each
 * emptying, and loading images depends on that.
 */
#include "ui/controls/ui_object.h"

#include <cstring>
#include <memory>
#include <new>

#include "raster/byte_source.h"

namespace {

constexpr uint32_t kImageFormatWordSize = 2;

// A record of sizes 540 and nothing else.
tagUIOBJECTINFO* NewDefaultInfo() {
    auto* info = new tagUIOBJECTINFO();
    info->size = kUIObjectInfoSize;
    info->tailSize = kUIObjectInfoSize;
    return info;
}

// Names and parameter strings are read by string functions: each field ends in a terminator.
void TerminateTexts(tagUIOBJECTINFO* info) {
    info->name[kUINameSize - 1] = '\0';
    info->params[kUINameSize - 1] = '\0';
}

template <class File>
int LoadImageWithTrailer(CUIImage& image, File* file, unsigned short format) {
    return image.LoadImageFile(file, format);
}

}  // namespace

template <class File, class LoadImage>
int CUIObject::LoadFrom(File* file, bool tableForEveryKind, LoadImage loadImage) {
    auto source = SourceOf(file);
    const int64_t start = source.Position();
    tagUIOBJECTFILEHEADER header;
    if (start < 0 || !source.Read(&header, sizeof(header)) || header.magic != kUIObjectMagic ||
        !source.SeekTo(start + header.infoOffset)) {
        return 0;
    }
    std::unique_ptr<tagUIOBJECTINFO> info(new tagUIOBJECTINFO);
    if (!source.Read(info.get(), sizeof(*info))) {
        return 0;
    }
    TerminateTexts(info.get());
    // Stored before the images are read; if one of them fails, Load frees the record along with
    // the images read so far.
    m_pInfo = info.release();
    if (!tableForEveryKind && m_pInfo->kind >= kUIFirstKindWithoutImages) {
        return 1;
    }
    unsigned char table[kUIImageTableSize];
    if (m_images.GetSize() != kUIImageSlots || !source.Read(table, sizeof(table))) {
        return 0;
    }
    // Table entries count from the end of the object header: an object at 1000 with entry 604 has
    // that image's format word at 1000 + 14 + 604 = 1618.
    const int64_t imagesBase = start + kUIObjectHeaderSize;
    for (int slot = 0; slot < kUIImageSlots; ++slot) {
        if ((m_pInfo->imageMask & (1u << slot)) == 0) {
            continue;
        }
        unsigned char format[kImageFormatWordSize];
        auto image = std::make_unique<CUIImage>();
        if (!source.SeekTo(imagesBase + LoadLE32(table + 4 * slot)) || !source.Read(format, sizeof(format)) ||
            loadImage(*image, file, LoadLE16(format)) == 0) {
            return 0;
        }
        m_images.SetAt(slot, image.release());
    }
    return 1;
}

CUIObject::CUIObject() : m_pInfo(NewDefaultInfo()) {
    m_images.SetSize(kUIImageSlots, -1);
}

CUIObject::~CUIObject() {
    DeleteContents();
}

template <class File, class LoadImage>
int CUIObject::Load(File* file, bool tableForEveryKind, LoadImage loadImage) {
    DeleteContents();
    if (file == nullptr || LoadFrom(file, tableForEveryKind, loadImage) == 0) {
        DeleteContents();
        return 0;
    }
    return 1;
}

int CUIObject::LoadUIObject(CGFile* file) {
    return Load(file, false, LoadImageWithTrailer<CGFile>);
}

int CUIObject::LoadUIObject(CMMFile* file) {
    return Load(file, false, LoadImageWithTrailer<CMMFile>);
}

int CUIObject::LoadUIObjectStd(CGFile* file) {
    return Load(file, true,
                [](CUIImage& image, CGFile* from, unsigned short) { return image.LoadImageFileStd(from); });
}

// The copy is complete before the old record is deleted, so the argument may be the object's own
// record. A size of 300 copies 300 bytes and leaves 240 zero; the images are not touched.
int CUIObject::AssignInfo(const tagUIOBJECTINFOHEADER* info) {
    if (info == nullptr) {
        return 0;
    }
    auto* copy = new tagUIOBJECTINFO();
    std::memcpy(copy, info, info->size < sizeof(*copy) ? info->size : sizeof(*copy));
    TerminateTexts(copy);
    delete m_pInfo;
    m_pInfo = copy;
    return 1;
}

// Mask 0x0006 and bits 0x000C share 0x0004, which is slot 2.
CUIImage* CUIObject::GetImage(unsigned short bits) const {
    const unsigned present = m_pInfo != nullptr ? (m_pInfo->imageMask & bits) : 0u;
    return present != 0 ? GetImageAt(LowestSlot(present)) : nullptr;
}

int CUIObject::LowestSlot(unsigned bits) {
    int slot = 0;
    // With no bit set this loop would not end, hence the zero test in GetImage.
    while ((bits & 1u) == 0) {
        bits >>= 1;
        ++slot;
    }
    return slot;
}

CUIImage* CUIObject::GetImageAt(int slot) const {
    return slot >= 0 && slot < m_images.GetSize() ? m_images.GetAt(slot) : nullptr;
}

void CUIObject::DeleteContents() {
    delete m_pInfo;
    m_pInfo = nullptr;
    m_images.DeleteImages();
}
