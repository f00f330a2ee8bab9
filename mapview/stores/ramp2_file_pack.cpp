/*
 * Looks up a record, decodes it by its type and converts the image into a new surface, resampling
 * only JPEG pictures.
 */
#include "mapview/stores/ramp2_file_pack.h"

#include "mapview/stores/record_id.h"
#include "platform/imagekit/cx_image.h"
#include "raster/dib_from_image.h"

void CRamp2FilePack::SetJCVSize(int width, int height) {
    m_width = width;
    m_height = height;
}

M_DIB* CRamp2FilePack::GetDib(long id) {
    uint32_t recordId = 0;
    S_XFILE_RESULT2 record;
    // The order matters: record.type is read only once GetRecord has succeeded.
    if (!MRecordIdFromLong(id, &recordId) || !GetRecord(recordId, &record) ||
        (record.type != kTypeBmp && record.type != kTypeJpeg)) {
        return nullptr;
    }
    CxImage image;
    if (!image.Decode(record.data, record.length, record.type)) {
        return nullptr;
    }
    // Proportions are not kept: at the default size, a 400 x 300 JPEG becomes 200 x 200.
    const bool otherSize = image.GetWidth() != m_width || image.GetHeight() != m_height;
    if (record.type == kTypeJpeg && otherSize && !image.Resample(m_width, m_height)) {
        return nullptr;
    }
    return MDibFromImage(image);
}
