#pragma once
// CPicData: the shared, reference-counted holder of one picture (pixels, mask plane, opacity) and
// its colour key. CUIBitmap: the control that shows a holder's picture with its mask and opacity
// at its position plus its draw offset, and hit-tests by rectangle, by pixel or by mask.
#include "raster/dib.h"
#include "ui/controls/ui_base.h"

class CUIImage;
class CUIObject;

class CPicData {
public:
    // One reference, an empty picture and a colour key that matches no colour.
    CPicData();
    // A holder made from `source` as Copy does.
    CPicData(CPicData* source, int take);
    ~CPicData();
    CPicData(const CPicData&) = delete;
    CPicData& operator=(const CPicData&) = delete;

    // Takes the colour key; copies the picture (take 0) or moves it over and empties the source's
    // (take non-zero, the moved header's resolution fields cleared). Null changes nothing.
    void Copy(CPicData* source, int take);
    void ReleaseData();

    int m_nRefs = 1;
    M_DIB m_dib;
    unsigned int m_dwColorKey = 0xFFFFFFFFu;  // 0x00BBGGRR; pixels of this colour do not hit
};

// Puts `source`'s picture into `target` (released first): a copy (take 0) or the four fields
// moved over with the source emptied and the resolution fields of the header cleared. 0 when
// nothing could be stored.
int MovePicture(M_DIB* target, M_DIB* source, int take);

// Bits of CUIBitmap's hit-test mode.
enum EUIHitTestMode : unsigned char {
    UI_HIT_RECT = 1,    // the control's rectangle hits
    UI_HIT_PIXELS = 2,  // the picture's pixels hit, except those of the colour key
    UI_HIT_MASK = 4,    // where a pixel cannot be read, a mask value other than 0 hits
};

class CUIBitmap : public CUIBase {
public:
    explicit CUIBitmap(EUIObjectType type = UI_OBJECT_PLAIN_PICTURE) : CUIBase(type) {}
    ~CUIBitmap() override;

    void SetPoint(int x, int y) override;
    using CRectBase::SetPoint;
    // Also the held picture's opacity.
    void SetOpacity(unsigned char opacity) override;
    void SetHitTestMode(unsigned char mode) { m_byHitTestMode = mode; }
    unsigned char GetHitTestMode() const { return m_byHitTestMode; }
    virtual void ResetDrawSize() {}
    CPicData* GetDropPicData() override { return m_pPicData; }

    // A bitmap with this one's fields and one reference of its own, sharing the holder.
    CUIBase* Duplicate() override;
    // A new bitmap with a copy of the picture at the same place.
    CUIBitmap* DupData();

    // Drops the holder; the control is empty and dirty.
    virtual void CleanPicData();
    // Every SetData drops the old holder first; null sources change nothing.
    virtual void SetData(CPicData* holder, int take);
    // The source's picture lands where the source's position is, with the source's size.
    virtual void SetData(CUIBitmap* source, int take);
    virtual void SetData(M_DIB* picture, int take);
    // Size from the image's header.
    virtual void SetData(CUIImage* image, int take);
    // Position from the draw offset plus the object's, size from the object's info, then image
    // `slot` of the object.
    virtual void SetData(const CUIObject* object, int slot, int take);
    // Replaces the held pixels by a copy of the object's image `slot`, in the same holder, so
    // every sharer sees them; only when pixels are held and the image has a header.
    virtual void Copy(const CUIObject* object, int slot);

    // Rectangle (mode bit 1), then the pixel at the point, or the mask where the pixel cannot be
    // read (mode bit 4). The point is placed by position and draw offset.
    int HitTest(int x, int y) override;
    // Draws nothing: returns 1.
    int Draw(CPicData* target) override;
    // 0 when invisible or without target; draws nothing otherwise.
    int Draw(CUIBase* target) override;
    // Blits the picture with its mask and opacity into `target`, or into the current batch-draw
    // target when null.
    int Draw(M_DIB* target) override;

private:
    int m_nReserved = 0;  // kept for derived controls
    CPicData* m_pPicData = nullptr;
    unsigned char m_byHitTestMode = UI_HIT_PIXELS | UI_HIT_MASK;
};

// A new bitmap created at the point in the size and holding image `slot` of the object, offset so that
// it is drawn where the image header's resolution fields place it; null when the object holds no
// image in that slot.
CUIBitmap* NewObjectImageBitmap(const CUIObject* object, int slot, const tagPOINT& point, const tagSIZE& size,
                                int take);
