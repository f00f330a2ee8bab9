/*
 * Builds a surface with the size and depth of a decoded picture, then copies its pixel block and
 * palette in bulk, without converting any pixel.
 */
#include "raster/dib_from_image.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/imagekit/cx_image.h"

M_DIB* MDibFromImage(const CxImage& image) {
    std::unique_ptr<M_DIB> dib(new M_DIB{});
    MDibInit(dib.get());
    if (!MDibCreate(dib.get(), image.GetWidth(), image.GetHeight(), image.GetBpp(), 0) || !dib->lpBits ||
        !dib->lpbi || image.GetImageSize() < dib->lpbi->bmiHeader.biSizeImage) {
        MDibRelease(dib.get());
        return nullptr;
    }
    std::memcpy(dib->lpBits, image.GetBits(), dib->lpbi->bmiHeader.biSizeImage);
    // A palette entry takes 4 bytes; the smaller of the two sizes bounds both the read and the
    // write.
    const size_t paletteBytes =
        std::min(image.GetPaletteSize(), static_cast<size_t>(MDibPaletteSize(image.GetBpp())) * 4);
    if (paletteBytes > 0) {
        std::memcpy(MDibPalette(dib->lpbi), image.GetPalette(), paletteBytes);
    }
    return dib.release();
}
