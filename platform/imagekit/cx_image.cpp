/*
 * Chooses a decoder by the caller's type code and keeps the picture in a single buffer, which
 * resampling later replaces.
 */
#include "platform/imagekit/cx_image.h"

#include "platform/imagekit/bmp_decoder.h"
#include "platform/imagekit/image_resample.h"
#include "platform/imagekit/jpeg_decoder.h"

#include <utility>

bool CxImage::Decode(const uint8_t* data, size_t size, unsigned int type) {
    m_image.Clear();
    bool decoded = false;
    if (data && size > 0) {
        if (type == kTypeBmp) {
            decoded = DecodeBmp(data, size, &m_image);
        } else if (type == kTypeJpeg) {
            decoded = DecodeJpeg(data, size, &m_image);
        }
    }
    // A decoder can fail after it has allocated rows, so a half-read picture is dropped here.
    if (!decoded) {
        m_image.Clear();
    }
    return decoded;
}

bool CxImage::Resample(int width, int height) {
    CImageBuffer resampled;
    if (!ResampleImage(m_image, width, height, &resampled)) {
        return false;
    }
    // Replaced only after success, so a refused size leaves the old picture.
    m_image = std::move(resampled);
    return true;
}
