#pragma once
// Builds BMP files in memory for the decoder tests: file header, info header (40 bytes or a longer
// version, or the 12-byte OS/2 core header), colour masks, palette and pixel rows padded to 4
// bytes, or a run-length encoded stream as it stands.
#include <cstdint>
#include <string>
#include <vector>

namespace imagekit_test {

struct BmpSpec {
    int32_t width;
    int32_t height;  // negative: rows stored top-down
    uint16_t bpp;
    uint32_t compression = 0;       // 0 plain, 1 RLE8, 2 RLE4, 3 colour masks
    uint32_t headerSize = 40;       // 40, or 108 / 124 with the masks inside the header, or 12
    std::vector<uint32_t> masks;    // red, green, blue (compression 3)
    std::vector<uint32_t> palette;  // 0x00RRGGBB, stored as blue, green, red, 0 (no 0 for 12)
    std::vector<std::string> rows;  // the unpadded bytes of each row, in file order; the
                                    // encoded stream, not padded, for compression 1 and 2
};

inline bool IsRunLengthEncoded(const BmpSpec& spec) {
    return spec.compression == 1 || spec.compression == 2;
}

inline void PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    }
}

// The info header behind the file header, with what follows it before the palette.
inline std::string InfoHeader(const BmpSpec& spec) {
    std::string header;
    PutLe(header, spec.headerSize, 4);
    if (spec.headerSize == 12) {
        PutLe(header, static_cast<uint32_t>(spec.width), 2);
        PutLe(header, static_cast<uint32_t>(spec.height), 2);
        PutLe(header, 1, 2);
        PutLe(header, spec.bpp, 2);
        return header;
    }
    PutLe(header, static_cast<uint32_t>(spec.width), 4);
    PutLe(header, static_cast<uint32_t>(spec.height), 4);
    PutLe(header, 1, 2);
    PutLe(header, spec.bpp, 2);
    PutLe(header, spec.compression, 4);
    PutLe(header, 0, 4);  // image size
    PutLe(header, 2834, 4);
    PutLe(header, 2834, 4);
    PutLe(header, static_cast<uint32_t>(spec.palette.size()), 4);
    PutLe(header, 0, 4);
    const bool masksBehindHeader = spec.compression == 3 && spec.headerSize == 40;
    std::string extra;
    for (uint32_t mask : spec.masks) {
        PutLe(extra, mask, 4);
    }
    if (!masksBehindHeader) {
        extra.resize(spec.headerSize - 40, '\0');
    }
    return header + extra;
}

inline std::string BuildBmp(const BmpSpec& spec) {
    std::string palette;
    for (uint32_t rgb : spec.palette) {
        PutLe(palette, rgb, 3);
        if (spec.headerSize != 12) {
            palette.push_back('\0');
        }
    }
    const std::string info = InfoHeader(spec);
    std::string header;
    header += "BM";
    PutLe(header, 0, 4);  // file size, filled in below
    PutLe(header, 0, 4);
    PutLe(header, static_cast<uint32_t>(14 + info.size() + palette.size()), 4);
    std::string pixels;
    for (const std::string& row : spec.rows) {
        pixels += row;
        if (!IsRunLengthEncoded(spec)) {
            pixels.resize((pixels.size() + 3) & ~std::string::size_type{3}, '\0');
        }
    }
    std::string file = header + info + palette + pixels;
    for (int i = 0; i < 4; ++i) {
        file[2 + i] = static_cast<char>(file.size() >> (8 * i) & 0xFF);
    }
    return file;
}

}  // namespace imagekit_test
