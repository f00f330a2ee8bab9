#include "raster/image_file_pack.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/imagekit/cx_image.h"

namespace {

// A new surface holding the decoded picture; null when it cannot be created. Only what the new
// surface has room for is copied: the palette entries of its depth, and the pixels only when the
// decoded rows cover the surface's whole image.
M_DIB* NewSurfaceFrom(const CxImage& image) {
    std::unique_ptr<M_DIB> dib(new M_DIB{});
    MDibInit(dib.get());
    if (!MDibCreate(dib.get(), image.GetWidth(), image.GetHeight(), image.GetBpp(), 0) || !dib->lpBits ||
        !dib->lpbi || image.GetImageSize() < dib->lpbi->bmiHeader.biSizeImage) {
        MDibRelease(dib.get());
        return nullptr;
    }
    std::memcpy(dib->lpBits, image.GetBits(), dib->lpbi->bmiHeader.biSizeImage);
    const size_t paletteBytes =
        std::min(image.GetPaletteSize(), static_cast<size_t>(MDibPaletteSize(image.GetBpp())) * 4);
    if (paletteBytes > 0) {
        std::memcpy(MDibPalette(dib->lpbi), image.GetPalette(), paletteBytes);
    }
    return dib.release();
}

}  // namespace

M_DIB* CImageFilePack::GetDib(uint32_t id) {
    S_XFILE_RESULT record;
    if (!GetRecord(id, &record) || (record.attribute1 != kTypeBmp && record.attribute1 != kTypeJpeg)) {
        return nullptr;
    }
    CxImage image;
    if (!image.Decode(record.data, record.length, record.attribute1)) {
        return nullptr;
    }
    return NewSurfaceFrom(image);
}
