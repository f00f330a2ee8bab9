// The writing side of CUIGroup.
#include <cstring>

#include "ui/packages/package_write_blocks.h"
#include "ui/packages/ui_group.h"

namespace {

constexpr uint16_t kGroupVersion = 0x0100;

// Header plus one 4-byte offset per list entry, empty entries included: 3 entries give 276 + 12 =
// 288.
uint32_t GroupInfoBytes(int count) {
    return kUIGroupHeaderSize + 4 * static_cast<uint32_t>(count);
}

}  // namespace

unsigned int CUIGroup::GetUIGroupSize() const {
    unsigned int size = GroupInfoBytes(m_files.GetCount());
    for (const CGPtrList::CNode* node = m_files.GetHead(); node != nullptr; node = node->pNext) {
        size += node->data != nullptr ? static_cast<const CUIFile*>(node->data)->GetUIFileSize() : 0;
    }
    return size;
}

// Builds header and table as one block, which the caller must free. An empty entry keeps its place
// in the table with offset 0. With files of 1000 and 500 bytes around an empty entry, the offsets
// are 288, 0 and 1288, and the size field is 1788.
int CUIGroup::GetUIGroupInfo(tagUIGROUPINFO** info) const {
    if (info == nullptr) {
        return 0;
    }
    const uint32_t infoBytes = GroupInfoBytes(m_files.GetCount());
    auto* block = NewPackageBlock<tagUIGROUPINFO>(infoBytes);
    block->magic = kUIGroupMagic;
    block->size = GetUIGroupSize();
    block->version = kGroupVersion;
    block->id = m_nID;
    std::memcpy(block->name, m_szName, sizeof(block->name));
    block->count = static_cast<uint16_t>(m_files.GetCount());
    block->tableOffset = kUIGroupHeaderSize;
    uint32_t next = infoBytes;
    int index = 0;
    for (const CGPtrList::CNode* node = m_files.GetHead(); node != nullptr; node = node->pNext, ++index) {
        const auto* uiFile = static_cast<const CUIFile*>(node->data);
        StoreTableOffset(block, kUIGroupHeaderSize, index, uiFile != nullptr ? next : 0);
        next += uiFile != nullptr ? uiFile->GetUIFileSize() : 0;
    }
    *info = block;
    return 1;
}

int CUIGroup::SaveToFile(CGFile* file, int) {
    tagUIGROUPINFO* rawInfo = nullptr;
    if (file == nullptr || GetUIGroupInfo(&rawInfo) == 0) {
        return 0;
    }
    // Takes ownership of the block, so the early returns below need no explicit free.
    const PackageBlock<tagUIGROUPINFO> info(rawInfo);
    if (WritePackageBytes(file, info.get(), GroupInfoBytes(m_files.GetCount())) == 0) {
        return 0;
    }
    // The files must follow the table directly and in list order, since the offsets were added up
    // that way; an empty entry writes nothing. A failure part way leaves the bytes already written
    // in the file.
    for (const CGPtrList::CNode* node = m_files.GetHead(); node != nullptr; node = node->pNext) {
        auto* uiFile = static_cast<CUIFile*>(node->data);
        if (uiFile != nullptr && uiFile->SaveToFile(file, 1) == 0) {
            return 0;
        }
    }
    return 1;
}
