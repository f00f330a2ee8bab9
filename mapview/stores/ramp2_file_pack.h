#pragma once
// The junction picture pack: BMP (type 1) and JPEG (type 2) records of an indexed record file,
// decoded on request into new drawing surfaces. JPEG pictures are brought to the junction picture
// size; BMP pictures keep their own.
#include "mapview/stores/xfile_l2.h"
#include "raster/dib.h"

class CRamp2FilePack final : public CXFileL2 {
public:
    static constexpr uint16_t kTypeBmp = 1;
    static constexpr uint16_t kTypeJpeg = 2;
    static constexpr int kDefaultJCVSize = 200;

    // The size every JPEG picture is brought to.
    void SetJCVSize(int width, int height);
    // The picture of record id as a new surface without mask, or null when the record is missing,
    // of another type, or cannot be decoded, resized or held. The caller releases it with
    // MDibRelease and deletes it.
    M_DIB* GetDib(long id);

private:
    int m_width = kDefaultJCVSize;
    int m_height = kDefaultJCVSize;
};
