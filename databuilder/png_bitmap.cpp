/*
 * Loads a PNG through libpng's simplified interface and repacks it as a bottom-up 24-bit bitmap,
 * with a separate mask when the file has an alpha channel. Failures are thrown with the path in
 * front.
 */
#include "databuilder/png_bitmap.h"

#include <png.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace databuilder {
namespace {

// Pictures larger than this a side are refused; the package readers take no more.
constexpr png_uint_32 kMaxSide = 16384;

}  // namespace

fixtures::PackageBitmap ReadPngBitmap(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        throw std::runtime_error(path + ": " + image.message);
    }
    // Has to be read before image.format is replaced below, after which the format has alpha for
    // every picture.
    const bool withAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // The limit also bounds the buffer: 16384 * 16384 * 4 is 2^30 bytes. As the read is not
    // finished on this path, the image must be freed explicitly.
    if (image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        throw std::runtime_error(path + ": larger than 16384 pixels a side");
    }
    image.format = PNG_FORMAT_BGRA;
    std::vector<unsigned char> bgra(PNG_IMAGE_SIZE(image));
    // A negative row stride makes libpng store the rows bottom-up, as the bitmap holds them.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (png_image_finish_read(&image, nullptr, bgra.data(), stride, nullptr) == 0) {
        throw std::runtime_error(path + ": " + image.message);
    }
    fixtures::PackageBitmap bitmap;
    bitmap.width = static_cast<int>(image.width);
    bitmap.height = static_cast<int>(image.height);
    // Rows are padded to a multiple of 4 bytes: 5 pixels need 15 bytes and take 16.
    const size_t rowBytes = ((image.width * 24 + 31) / 32) * 4;
    bitmap.pixels.assign(rowBytes * image.height, 0);
    if (withAlpha) {
        // One byte per pixel without row padding, unlike the pixels; it stays empty for a picture
        // without alpha.
        bitmap.mask.resize(static_cast<size_t>(image.width) * image.height);
    }
    for (size_t row = 0; row < image.height; ++row) {
        for (size_t column = 0; column < image.width; ++column) {
            const unsigned char* pixel = &bgra[(row * image.width + column) * 4];
            // Takes blue, green and red and leaves out the alpha byte; the row padding keeps its
            // zeros.
            std::memcpy(&bitmap.pixels[row * rowBytes + column * 3], pixel, 3);
            if (withAlpha) {
                bitmap.mask[row * image.width + column] = pixel[3];
            }
        }
    }
    return bitmap;
}

}  // namespace databuilder
