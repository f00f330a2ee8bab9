/*
 * Fetches a packed record, filters on its type attribute, which also tells the decoder the format,
 * and converts the decoded image to a surface.
 */
#include "raster/image_file_pack.h"

#include "platform/imagekit/cx_image.h"
#include "raster/dib_from_image.h"

M_DIB* CImageFilePack::GetDib(uint32_t id) {
    S_XFILE_RESULT record;
    if (!GetRecord(id, &record) || (record.attribute1 != kTypeBmp && record.attribute1 != kTypeJpeg)) {
        return nullptr;
    }
    CxImage image;
    if (!image.Decode(record.data, record.length, record.attribute1)) {
        return nullptr;
    }
    return MDibFromImage(image);
}
