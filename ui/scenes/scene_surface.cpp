// Which surface a scene draws into: its device surface, an ancestor's for a virtual scene, or its
// own flip surface; and the device reset chain.
#include <cstring>
#include <new>

#include "raster/icon_state.h"
#include "ui/scenes/scene_base.h"

// Climbs until a scene has a surface of its own. A flip surface goes before the device surface; a
// virtual scene without one defers to its parent. The result is null when the scene reached has
// presenting disabled, so callers must check it.
M_DIB* CSceneBase::GetBackBuffer() {
    for (CSceneBase* scene = this; scene; scene = scene->m_pParent) {
        if (scene->UsesFlipSurface()) {
            return &scene->m_FlipDib;
        }
        if (!scene->m_bVirtual || !scene->m_pParent) {
            return scene->m_bPresentEnabled ? &scene->m_Dib : nullptr;
        }
    }
    return nullptr;
}

// Three kinds of flip surface: borrowed (a dib without adopt), whose pixels stay the caller's;
// adopted, which this scene releases; and its own, made from m_bmi. While own bits exist the call
// answers 0, so ReleaseFlip must come first; a borrowed or adopted surface is simply replaced.
int CSceneBase::CreateFlip(M_DIB* dib, int adopt) {
    if (m_pFlipBits) {
        return 0;
    }
    if (dib) {
        ReleaseFlip();
        m_FlipDib = *dib;
        m_bFlipOwnsDib = adopt ? 1 : 0;
        if (adopt) {
            MDibDelink(dib);
            // Only the record is deleted, since m_FlipDib now holds the pixels. An adopted dib
            // must therefore come from new, and the caller must not use it afterwards.
            delete dib;
        }
    } else {
        // An own surface with its own header: a later device reset may change the device's
        // header, never the size the flip bits were made for.
        M_DIB own;
        MDibInit(&own);
        const tagBITMAPINFOHEADER& header = m_bmi.bmiHeader;
        if (!MDibCreate(&own, header.biWidth, header.biHeight, header.biBitCount, 0)) {
            return 0;
        }
        // The former surface goes only once the new one exists, so a failed MDibCreate leaves it
        // in use.
        ReleaseFlip();
        m_FlipDib = own;
        m_pFlipBits = own.lpBits;
        m_bFlipOwnsDib = 0;
    }
    m_bFlipCreated = 1;
    return 1;
}

void CSceneBase::Flip(EFlipMode mode) {
    if (!m_bFlipCreated) {
        return;
    }
    switch (mode) {
        case FLIP_DRAW_HIDDEN:
            m_eFlipState = FLIP_STATE_HIDDEN;
            break;
        case FLIP_BLIT:
            // Nothing is selected here: the copy works on the batch target and icon that are
            // current when Flip is called.
            MDibBitBlt(0, 0, 0, 0, MDibWidth(&m_FlipDib), MDibHeight(&m_FlipDib));
            break;
        case FLIP_TOGGLE:
            // Only the normal state toggles to presented; a hidden surface goes back to normal.
            m_eFlipState = m_eFlipState == FLIP_STATE_NORMAL ? FLIP_STATE_PRESENTED : FLIP_STATE_NORMAL;
            break;
        case FLIP_NORMAL:
        case FLIP_NORMAL_AGAIN:
            m_eFlipState = FLIP_STATE_NORMAL;
            break;
        case FLIP_PRESENT:
            m_eFlipState = FLIP_STATE_PRESENTED;
            break;
    }
}

void CSceneBase::ReleaseFlip() {
    // A borrowed surface meets neither condition, so its pixels are left to their owner and only
    // the record is reset. Calling this twice is harmless for the same reason.
    if (m_pFlipBits || m_bFlipOwnsDib) {
        MDibRelease(&m_FlipDib);
    }
    MDibInit(&m_FlipDib);
    m_FlipDib.alpha = 255;
    m_pFlipBits = nullptr;
    m_bFlipOwnsDib = 0;
    m_eFlipState = FLIP_STATE_NORMAL;
    m_bFlipCreated = 0;
}

// Virtual children take over this scene's size before their own reset, which carries it down the
// tree. Children with a device of their own are left out. The first non-zero answer stops the
// chain.
int CSceneBase::ResetDevice() {
    CDevice::ResetDevice();
    for (auto* node = m_Children.GetHead(); node; node = node->next) {
        CSceneBase* child = node->object;
        if (child->m_bDestroyed || !child->m_bVirtual) {
            continue;
        }
        child->SetWidth(m_nWidth);
        child->SetHeight(m_nHeight);
        if (int result = child->ResetDevice()) {
            return result;
        }
    }
    return 0;
}

// Runs from the leaves up, so each child is prepared before the scene it may draw into.
void CSceneBase::BeforeResetDevice() {
    for (auto* node = m_Children.GetHead(); node; node = node->next) {
        node->object->BeforeResetDevice();
    }
    CDevice::BeforeResetDevice();
}

int CSceneBase::InitScene() {
    SetWidth(m_nWidth);
    SetHeight(m_nHeight);
    SetPoint(0, 0);
    return InitRes();
}

// Replaces both arrays with copies of count entries. The old ones go first, so a call with nulls
// or a count of 0 just clears them and answers 0, and the arguments must not point into the
// present arrays.
int CSceneBase::LoadCopyArray(const tagRECT* rects, const tagPOINT* points, unsigned count) {
    delete[] m_pCopyRects;
    delete[] m_pCopyPoints;
    m_pCopyRects = nullptr;
    m_pCopyPoints = nullptr;
    m_nCopyCount = 0;
    if (count == 0 || !rects || !points) {
        return 0;
    }
    m_pCopyRects = new (std::nothrow) tagRECT[count];
    m_pCopyPoints = new (std::nothrow) tagPOINT[count];
    if (!m_pCopyRects || !m_pCopyPoints) {
        // One of the two allocations may have worked; the clearing call frees it.
        LoadCopyArray(nullptr, nullptr, 0);
        return 0;
    }
    std::memcpy(m_pCopyRects, rects, sizeof(tagRECT) * count);
    std::memcpy(m_pCopyPoints, points, sizeof(tagPOINT) * count);
    m_nCopyCount = count;
    return 1;
}
