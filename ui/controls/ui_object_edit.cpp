// Editing a CUIObject: its images slot by slot, and copying the whole object.
#include "ui/controls/ui_object.h"

// Callers check m_pInfo first, since the mask is written without a test. Clearing slot 2 in a mask
// of 0x0007 leaves 0x0003.
void CUIObject::ClearSlot(int slot) {
    delete m_images.GetAt(slot);
    m_images.SetAt(slot, nullptr);
    m_pInfo->imageMask = static_cast<uint16_t>(m_pInfo->imageMask & ~(1u << slot));
}

int CUIObject::AssignImage(M_DIB* dib, unsigned short bits) {
    if (m_pInfo == nullptr || bits == 0) {
        return 0;
    }
    const int slot = LowestSlot(bits);
    if (dib == nullptr) {
        ClearSlot(slot);
        return 1;
    }
    if (m_images.GetAt(slot) == nullptr) {
        m_images.SetAt(slot, new CUIImage());
    }
    // A failed load also loses the image that was in the slot: it is deleted and its mask bit
    // cleared, so mask and slots agree.
    if (m_images.GetAt(slot)->LoadImageDib(dib) == 0) {
        ClearSlot(slot);
        return 0;
    }
    m_pInfo->imageMask = static_cast<uint16_t>(m_pInfo->imageMask | (1u << slot));
    return 1;
}

// On 1 the object owns the image and deletes it when the slot is cleared or refilled; on 0 it
// stays with the caller.
int CUIObject::SetImage(CUIImage* image, unsigned short bits) {
    if (image == nullptr) {
        return AssignImage(nullptr, bits);
    }
    if (m_pInfo == nullptr || bits == 0) {
        return 0;
    }
    const int slot = LowestSlot(bits);
    // Setting the image already in the slot must not delete it.
    if (m_images.GetAt(slot) != image) {
        delete m_images.GetAt(slot);
        m_images.SetAt(slot, image);
    }
    m_pInfo->imageMask = static_cast<uint16_t>(m_pInfo->imageMask | (1u << slot));
    return 1;
}

// Copying onto itself is refused because DeleteContents would destroy the source before it is
// read.
int CUIObject::CopyTo(CUIObject* target) const {
    if (target == nullptr || target == this) {
        return 0;
    }
    target->DeleteContents();
    if (m_pInfo != nullptr) {
        target->AssignInfo(m_pInfo);
    }
    return m_images.CopyTo(&target->m_images);
}
