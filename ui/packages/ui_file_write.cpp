// The writing side of CUIFile.
#include <cstring>

#include "ui/packages/package_write_blocks.h"
#include "ui/packages/ui_file.h"

namespace {

constexpr uint16_t kUIFileVersion = 0x0101;

// Size of the header and offset table together, which is also where the first object starts: three
// objects give 278 + 12 = 290.
uint32_t FileInfoBytes(int count) {
    return kUIFileHeaderSize + 4 * static_cast<uint32_t>(count);
}

}  // namespace

int CUIFile::GetUIFileInfo(tagUIFILEINFO** info) const {
    if (info == nullptr) {
        return 0;
    }
    const uint32_t infoBytes = FileInfoBytes(m_objects.GetCount());
    auto* block = NewPackageBlock<tagUIFILEINFO>(infoBytes);
    block->magic = kUIFileMagic;
    block->size = GetUIFileSize();
    block->version = kUIFileVersion;
    block->attribute = m_nAttribute;
    block->id = m_nID;
    block->count = static_cast<uint16_t>(m_objects.GetCount());
    std::memcpy(block->name, m_szName, sizeof(block->name));
    block->tableOffset = kUIFileHeaderSize;
    // Offsets count from the start of the UI file. Two objects of 100 and 50 bytes make infoBytes
    // 286, so the table holds 286 and 386, and the total size is 436.
    uint32_t next = infoBytes;
    int index = 0;
    for (const CGPtrList::CNode* node = m_objects.GetHead(); node != nullptr; node = node->pNext, ++index) {
        StoreTableOffset(block, kUIFileHeaderSize, index, next);
        next += static_cast<const CUIObject*>(node->data)->GetFileSize();
    }
    *info = block;
    return 1;
}

int CUIFile::SaveToFile(CGFile* file, int) {
    tagUIFILEINFO* rawInfo = nullptr;
    if (file == nullptr || GetUIFileInfo(&rawInfo) == 0) {
        return 0;
    }
    // Takes charge of the raw block, so it is freed on each return below.
    const PackageBlock<tagUIFILEINFO> info(rawInfo);
    if (WritePackageBytes(file, info.get(), FileInfoBytes(m_objects.GetCount())) == 0) {
        return 0;
    }
    // Objects follow in the same list order as their table entries. The offsets hold only if each
    // object writes exactly the number of bytes its GetFileSize reported.
    for (const CGPtrList::CNode* node = m_objects.GetHead(); node != nullptr; node = node->pNext) {
        if (static_cast<CUIObject*>(node->data)->SaveToFile(file, 1) == 0) {
            return 0;
        }
    }
    return 1;
}
