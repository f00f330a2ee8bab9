/*
 * Renders one line of text into a coverage picture and works out where to place such a picture so
 * that its ink is centred. RenderPictureText converts the text to UTF-16, measures it, draws it
 * into a glyph image block and copies the mask out with the top row first. InkCentredOn needs only
 * the finished picture and scans its coverage.
 */
#include "databuilder/picture_text.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "drawing/text/font_host.h"
#include "drawing/text/freetype_font.h"
#include "drawing/text/glyph_image.h"
#include "platform/unicode/convert_utf.h"
#include "raster/dib.h"

namespace databuilder {
namespace {

std::vector<unsigned short> Utf16Of(const std::string& utf8) {
    // UTF-8 never needs more UTF-16 units than it has bytes, so this is always enough; the extra
    // unit keeps the buffer non-empty for an empty text.
    std::vector<UTF16> units(utf8.size() + 1);
    const UTF8* source = reinterpret_cast<const UTF8*>(utf8.data());
    UTF16* target = units.data();
    if (ConvertUTF8toUTF16(&source, source + utf8.size(), &target, units.data() + units.size(),
                           strictConversion) != conversionOK) {
        throw std::invalid_argument("picture text is not UTF-8: " + utf8);
    }
    units.resize(static_cast<size_t>(target - units.data()));
    return units;
}

// Lets unique_ptr release the font on every way out, exceptions included. It is not called for a
// null font.
struct FontCloser {
    void operator()(void* font) const { Ext_DeleteMFont(font); }
};

}  // namespace

PictureText RenderPictureText(const std::string& utf8, int pixelSize, int weight) {
    const std::vector<unsigned short> text = Utf16Of(utf8);
    PictureText picture;
    if (text.empty()) {
        return picture;
    }
    const std::unique_ptr<void, FontCloser> font(Ext_CreateMFont(pixelSize, weight, nullptr));
    if (!font) {
        throw std::runtime_error("no font of the system font list opens");
    }
    const int length = static_cast<int>(text.size());
    tagSIZE size{};
    Ext_GetTextSize(text.data(), length, &size, font.get());
    GlyphImageBlock block;
    if (!block.Build(1, size.cx, size.cy)) {
        throw std::invalid_argument("picture text does not fit one line: " + utf8);
    }
    picture.width = size.cx;
    picture.height = size.cy;
    // The handle is opaque here, so the cast holds only as long as Ext_CreateMFont hands out an
    // MFTFont.
    picture.ascent = static_cast<const MFTFont*>(font.get())->ascent;
    picture.coverage.assign(static_cast<size_t>(size.cx * size.cy), 0);
    M_DIB* image = block.Image(0);
    if (!Ext_MakeTextBitmap(image, text.data(), &size, length, &size, font.get())) {
        return picture;  // nothing with a glyph: no ink
    }
    // The glyph image's mask rows run bottom-up.
    const size_t stride = static_cast<size_t>(MDibMaskStride(size.cx));
    for (int y = 0; y < size.cy; ++y) {
        const unsigned char* row = image->lpMask + static_cast<size_t>(size.cy - 1 - y) * stride;
        std::copy(row, row + size.cx, picture.coverage.begin() + static_cast<ptrdiff_t>(y) * size.cx);
    }
    return picture;
}

PictureTextOrigin InkCentredOn(const PictureText& text, double x, double y) {
    // Starts with an inside-out box that the first inked pixel replaces. right and bottom are
    // exclusive.
    int left = text.width, top = text.height, right = 0, bottom = 0;
    for (int row = 0; row < text.height; ++row) {
        for (int col = 0; col < text.width; ++col) {
            if (text.At(col, row) != 0) {
                left = std::min(left, col);
                top = std::min(top, row);
                right = std::max(right, col + 1);
                bottom = std::max(bottom, row + 1);
            }
        }
    }
    if (right == 0) {  // no ink: the line itself
        left = top = 0;
        right = text.width;
        bottom = text.height;
    }
    // With ink in columns 2 to 7, left is 2 and right 8, so the middle is 5 and x = 100 puts the
    // line's left edge at 95.
    return {static_cast<int>(std::lround(x - (left + right) / 2.0)),
            static_cast<int>(std::lround(y - (top + bottom) / 2.0))};
}

}  // namespace databuilder
