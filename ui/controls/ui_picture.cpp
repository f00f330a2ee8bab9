/*
 * Holds a picture in a counted holder, and lets a control show it, share it and hit-test it. The
 * SetData overloads for an object and an image pass the work on to the M_DIB one, while the bitmap
 * one passes the source's holder on; both ways end in a new holder of the control's own, filled
 * through MovePicture. Duplicate instead adds a reference to the same holder, so opacity and
 * pixels changed in place show in each sharer. CleanPicData gives the reference back, and the last
 * one deletes the holder. Drawing and hit-testing read the holder and the control's position plus
 * draw offset.
 */
#include "ui/controls/ui_picture.h"

#include "drawing/batch_draw.h"
#include "foundation/int_clamp.h"
#include "raster/dib_pixels.h"
#include "raster/icon_select.h"
#include "raster/icon_state.h"
#include "ui/controls/ui_object.h"

// Target and source must be different pictures, because the target is released before the source
// is read. A source without a header gives 0 and leaves the target without a picture.
int MovePicture(M_DIB* target, M_DIB* source, int take) {
    MDibRelease(target);
    if (!take) {
        return source->lpbi ? MDibCopy(target, source) : 0;
    }
    *target = *source;
    // The struct assignment copied the pointers, so the source has to forget them; otherwise both
    // pictures would release the same memory.
    MDibInit(source);
    if (!target->lpbi) {
        return 0;
    }
    target->lpbi->bmiHeader.biXPelsPerMeter = 0;
    target->lpbi->bmiHeader.biYPelsPerMeter = 0;
    return 1;
}

CPicData::CPicData() {
    MDibInit(&m_dib);
}

// Delegating to the default constructor initialises m_dib first, which Copy needs because
// MovePicture releases its target before filling it. The new holder starts with its own single
// reference, whatever the source's count is.
CPicData::CPicData(CPicData* source, int take) : CPicData() {
    Copy(source, take);
}

CPicData::~CPicData() {
    ReleaseData();
}

void CPicData::Copy(CPicData* source, int take) {
    if (!source) {
        return;
    }
    m_dwColorKey = source->m_dwColorKey;
    MovePicture(&m_dib, &source->m_dib, take);
}

void CPicData::ReleaseData() {
    MDibRelease(&m_dib);
}

CUIBitmap* NewObjectImageBitmap(const CUIObject* object, int slot, const tagPOINT& point, const tagSIZE& size,
                                int take) {
    CUIImage* image = object ? object->GetImageAt(slot) : nullptr;
    if (!image) {
        return nullptr;
    }
    auto* bitmap = new CUIBitmap();
    bitmap->Create(point.x, point.y, size.cx, size.cy);
    // The resolution fields are read as a position and must be read before SetData, which clears
    // them when the picture is taken. A field of 130 with an object at x 100 gives a draw offset
    // of 30. The subtraction is done in 64 bits and clamped, so extreme values cannot overflow.
    if (const tagBITMAPINFO* header = image->GetDib().lpbi) {
        const tagUIOBJECTINFO* info = object->GetInfo();
        const int objectX = info ? info->x : 0;
        const int objectY = info ? info->y : 0;
        bitmap->SetDrawOffset(ClampToInt(int64_t{header->bmiHeader.biXPelsPerMeter} - objectX),
                              ClampToInt(int64_t{header->bmiHeader.biYPelsPerMeter} - objectY));
    }
    bitmap->SetData(object, slot, take);
    return bitmap;
}

CUIBitmap::~CUIBitmap() {
    CleanPicData();
}

void CUIBitmap::SetPoint(int x, int y) {
    m_nX = x;
    m_nY = y;
}

// Draw uses the holder's alpha, so the new opacity also applies to each bitmap that shares the
// holder through Duplicate.
void CUIBitmap::SetOpacity(unsigned char opacity) {
    m_byOpacity = opacity;
    if (m_pPicData) {
        m_pPicData->m_dib.alpha = opacity;
    }
}

// Sharing lasts until one side is given new data: SetData then drops only that bitmap's reference
// and builds it a holder of its own.
CUIBase* CUIBitmap::Duplicate() {
    auto* copy = new CUIBitmap(GetType());
    copy->CopyBaseFrom(*this);
    copy->m_nReserved = m_nReserved;
    copy->m_byHitTestMode = m_byHitTestMode;
    copy->m_pPicData = m_pPicData;
    if (m_pPicData) {
        ++m_pPicData->m_nRefs;
    }
    return copy;
}

CUIBitmap* CUIBitmap::DupData() {
    auto* copy = new CUIBitmap(GetType());
    copy->SetData(this, 0);
    return copy;
}

// The count falls by one here, and the holder is deleted only when no other bitmap refers to it.
// The pointer is cleared either way, so a second call does nothing more to the holder.
void CUIBitmap::CleanPicData() {
    if (m_pPicData && --m_pPicData->m_nRefs == 0) {
        delete m_pPicData;
    }
    m_pPicData = nullptr;
    m_bDirty = 1;
}

void CUIBitmap::SetData(CPicData* holder, int take) {
    if (!holder) {
        return;
    }
    CleanPicData();
    m_pPicData = new CPicData(holder, take);
    Redraw();
}

void CUIBitmap::SetData(CUIBitmap* source, int take) {
    if (!source) {
        return;
    }
    // Taking off this bitmap's own draw offset cancels the one added when drawing: a source at x
    // 50 and an offset of 8 store 42, which is drawn at 50.
    m_nX = source->m_nX - m_nDrawOffsetX;
    m_nY = source->m_nY - m_nDrawOffsetY;
    m_nCX = source->m_nCX;
    m_nCY = source->m_nCY;
    SetData(source->m_pPicData, take);
    Redraw();
}

void CUIBitmap::SetData(M_DIB* picture, int take) {
    if (!picture) {
        return;
    }
    m_bHasAlpha = 0;
    CleanPicData();
    m_pPicData = new CPicData();
    if (picture->lpbi) {
        MovePicture(&m_pPicData->m_dib, picture, take);
    }
    m_bHasAlpha = m_pPicData->m_dib.lpMask ? 1 : 0;
    Redraw();
}

void CUIBitmap::SetData(CUIImage* image, int take) {
    if (!image) {
        return;
    }
    m_bHasAlpha = 0;
    M_DIB& dib = image->GetDib();
    if (dib.lpbi) {
        // The size is read before the picture is handed on, because taking it leaves the image
        // without a header.
        m_nCX = dib.lpbi->bmiHeader.biWidth;
        m_nCY = dib.lpbi->bmiHeader.biHeight;
        SetData(&dib, take);
        Redraw();
    }
}

void CUIBitmap::SetData(const CUIObject* object, int slot, int take) {
    if (!object || !object->GetInfo()) {
        return;
    }
    const tagUIOBJECTINFO* info = object->GetInfo();
    m_bHasAlpha = 0;
    m_nX = ClampToInt(int64_t{m_nDrawOffsetX} + info->x);
    m_nY = ClampToInt(int64_t{m_nDrawOffsetY} + info->y);
    m_nCX = info->width;
    m_nCY = info->height;
    SetData(object->GetImageAt(slot), take);
}

void CUIBitmap::Copy(const CUIObject* object, int slot) {
    if (!object || !m_pPicData || !m_pPicData->m_dib.lpBits) {
        return;
    }
    CUIImage* image = object->GetImageAt(slot);
    if (!image || !image->GetDib().lpbi) {
        return;
    }
    // Only the pixels in the holder are replaced; the holder, its count and its colour key stay,
    // which is how the sharers get to see the new picture.
    MovePicture(&m_pPicData->m_dib, &image->GetDib(), 0);
    m_bHasAlpha = m_pPicData->m_dib.lpMask ? 1 : 0;
}

// With the pixel bit set, the point is turned into picture coordinates: x 120 with the control at
// 100 and an offset of 5 tests column 15. A pixel that can be read decides alone, by the colour
// key, and the mask is not asked. The mask bit therefore has an effect only together with the
// pixel bit.
int CUIBitmap::HitTest(int x, int y) {
    if (!m_pPicData) {
        return 0;
    }
    if ((m_byHitTestMode & UI_HIT_RECT) && CUIBase::HitTest(x, y)) {
        return 1;
    }
    M_DIB* dib = &m_pPicData->m_dib;
    // 64-bit differences: points and offsets from anywhere in the int range cannot overflow.
    const long long lx = static_cast<long long>(x) - m_nDrawOffsetX - m_nX;
    const long long ly = static_cast<long long>(y) - m_nY - m_nDrawOffsetY;
    if (!(m_byHitTestMode & UI_HIT_PIXELS) || !dib->lpbi || lx < 0 || ly < 0 || lx >= MDibWidth(dib) ||
        ly >= MDibHeight(dib)) {
        return 0;
    }
    unsigned int colour = 0;
    if (MDibGetPixel(dib, static_cast<int>(lx), static_cast<int>(ly), &colour, nullptr)) {
        return colour != m_pPicData->m_dwColorKey ? 1 : 0;
    }
    if ((m_byHitTestMode & UI_HIT_MASK) && dib->lpMask) {
        return MDibGetMaskValue(dib, static_cast<int>(lx), static_cast<int>(ly)) != 0 ? 1 : 0;
    }
    return 0;
}

int CUIBitmap::Draw(CPicData*) {
    return 1;
}

int CUIBitmap::Draw(CUIBase* target) {
    if (!m_bVisible || !target) {
        return 0;
    }
    // The call goes through the virtual overload for holders, so a derived control that overrides
    // it draws here; its result is not used.
    Draw(target->GetDropPicData());
    return DrawEnd();
}

int CUIBitmap::Draw(M_DIB* target) {
    m_bDirty = 0;
    if (m_pPicData) {
        M_DIB* picture = &m_pPicData->m_dib;
        const unsigned char opacity = static_cast<unsigned char>(picture->alpha);
        if (target) {
            MBeginBatchDraw(target);
        }
        // Full opacity takes the plain icon path, and lower values the one with an opacity. If
        // neither can begin, the blit and MDibEndIcon are skipped, but a batch begun above is
        // still ended.
        const int begun = opacity == 255 ? MDibBeginIcon(picture) : MDibBeginIconOpacity(picture, opacity);
        if (begun) {
            MDibBitBlt(m_nX + m_nDrawOffsetX, m_nY + m_nDrawOffsetY, 0, 0, MDibWidth(picture),
                       MDibHeight(picture));
            MDibEndIcon();
        }
        if (target) {
            MEndBatchDraw();
        }
    }
    return DrawEnd();
}
