#include "platform/imagekit/bmp_run_lengths.h"

#include <algorithm>

#include "platform/imagekit/image_buffer.h"

namespace {

constexpr uint8_t kEscape = 0;
constexpr uint8_t kEndOfLine = 0;
constexpr uint8_t kEndOfPicture = 1;
constexpr uint8_t kDelta = 2;

// The write position in the picture: a column and a row counted from the bottom, both held to
// the picture's size so that no count or delta from the file can take them further.
class PixelCursor {
public:
    explicit PixelCursor(CImageBuffer* image) : m_image(image), m_nibbles(image->Bpp() == 4) {}

    bool AbovePicture() const { return m_row >= m_image->Height(); }

    // Writes the pixel and moves right; a pixel right of the row is dropped.
    void Put(uint8_t index) {
        if (m_column >= m_image->Width() || AbovePicture()) {
            return;
        }
        uint8_t* row = m_image->Row(m_image->Height() - 1 - m_row);
        if (!m_nibbles) {
            row[m_column] = index;
        } else if (m_column % 2 == 0) {
            row[m_column / 2] = static_cast<uint8_t>((row[m_column / 2] & 0x0F) | index << 4);
        } else {
            row[m_column / 2] = static_cast<uint8_t>((row[m_column / 2] & 0xF0) | (index & 0x0F));
        }
        ++m_column;
    }

    void EndLine() {
        m_column = 0;
        Up(1);
    }

    void Move(int right, int up) {
        m_column = std::min(m_column + right, m_image->Width());
        Up(up);
    }

private:
    void Up(int rows) { m_row = std::min(m_row + rows, m_image->Height()); }

    CImageBuffer* m_image;
    bool m_nibbles;
    int m_column = 0;
    int m_row = 0;
};

// Pixel `k` of a literal: byte k in RLE8; in RLE4 the high nibble of byte k / 2 for an even k,
// its low nibble for an odd one.
uint8_t LiteralIndex(const uint8_t* bytes, int k, bool nibbles) {
    if (!nibbles) {
        return bytes[k];
    }
    const uint8_t byte = bytes[k / 2];
    return k % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

class RunLengthReader {
public:
    RunLengthReader(const uint8_t* data, size_t size, CImageBuffer* image)
        : m_data(data), m_size(size), m_cursor(image), m_nibbles(image->Bpp() == 4) {}

    void Decode() {
        while (m_at + 2 <= m_size && !m_cursor.AbovePicture()) {
            const uint8_t count = m_data[m_at];
            const uint8_t code = m_data[m_at + 1];
            m_at += 2;
            if (count != kEscape) {
                Run(count, code);
            } else if (code == kEndOfLine) {
                m_cursor.EndLine();
            } else if (code == kEndOfPicture) {
                return;
            } else if (code == kDelta) {
                if (!Delta()) {
                    return;
                }
            } else {
                Literal(code);
            }
        }
    }

private:
    // `count` pixels of the one index (RLE8) or of the two nibbles in turn (RLE4).
    void Run(int count, uint8_t value) {
        const uint8_t even = m_nibbles ? value >> 4 : value;
        const uint8_t odd = m_nibbles ? value & 0x0F : value;
        for (int k = 0; k < count; ++k) {
            m_cursor.Put(k % 2 == 0 ? even : odd);
        }
    }

    // The two bytes behind the code: columns to the right and rows up. False when they are cut off.
    bool Delta() {
        if (m_at + 2 > m_size) {
            return false;
        }
        m_cursor.Move(m_data[m_at], m_data[m_at + 1]);
        m_at += 2;
        return true;
    }

    // `count` pixels stored as they are, in bytes padded to an even number; those the data does
    // not hold are left out.
    void Literal(int count) {
        const size_t bytes = m_nibbles ? (static_cast<size_t>(count) + 1) / 2 : static_cast<size_t>(count);
        const size_t held = std::min(bytes, m_size - m_at);
        const int pixels = std::min(count, static_cast<int>(m_nibbles ? held * 2 : held));
        for (int k = 0; k < pixels; ++k) {
            m_cursor.Put(LiteralIndex(m_data + m_at, k, m_nibbles));
        }
        m_at += std::min(bytes + bytes % 2, m_size - m_at);
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
    PixelCursor m_cursor;
    bool m_nibbles;
};

}  // namespace

void DecodeRunLengths(const uint8_t* data, size_t size, CImageBuffer* image) {
    RunLengthReader(data, size, image).Decode();
}
