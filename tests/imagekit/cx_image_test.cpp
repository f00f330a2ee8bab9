/*
 * Checks how CxImage turns BMP and JPEG bytes into pixels. Apart from one real photograph, the
 * inputs are built in memory, passed through the Decode helper with a type number, and read back
 * with ColourAt or IndexAt, which both undo the bottom-up row order of the decoded buffer.
 * Expected pictures are written top row first, while the rows of a BmpSpec stand in file order, so
 * bottom first unless the height is negative. The damage tests start from a file that decodes and
 * spoil one thing in it, so that a refusal can be traced to that edit.
 */
#include "platform/imagekit/cx_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fixtures/required.h"
#include "tests/imagekit/bmp_file.h"
#include "tests/imagekit/jpeg_file.h"

namespace {

using namespace std::string_literals;
using imagekit_test::BmpSpec;
using imagekit_test::BuildBmp;
using imagekit_test::EncodeJpeg;
using imagekit_test::FindMarker;
using imagekit_test::PutLe;

constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

// The string's length goes along with its pointer, so bytes of value 0 inside the data do not end
// it early.
bool Decode(CxImage& image, const std::string& bytes, unsigned int type) {
    return image.Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), type);
}

// Rows take whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) >> 5 = 3 words, so 12
// bytes with 3 of padding. The same width at 1 bit still takes one word, 4 bytes.
size_t Stride(int width, int bpp) {
    return static_cast<size_t>(((width * bpp + 31) >> 5) * 4);
}

// The colour 0x00RRGGBB of picture column x, row y (0 at the top) of a decoded image.
uint32_t ColourAt(const CxImage& image, int x, int y) {
    // The buffer starts with the bottom row, so picture row 0 of a 2-row image lies one stride in
    // and row 1 at the start.
    const uint8_t* row =
        image.GetBits() + Stride(image.GetWidth(), image.GetBpp()) * (image.GetHeight() - 1 - y);
    const uint8_t* entry = nullptr;
    switch (image.GetBpp()) {
        case 1:
            // The leftmost pixel is the highest bit: x = 2 reads bit 5, so the byte 0x20 has its
            // third pixel set. Palette entries are 4 bytes apart.
            entry = image.GetPalette() + 4 * ((row[x >> 3] >> (7 - (x & 7))) & 1);
            break;
        case 4:
            // The even column of a pair sits in the high half of the byte: 0x23 is index 2, then
            // index 3.
            entry = image.GetPalette() + 4 * ((x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4);
            break;
        case 8:
            entry = image.GetPalette() + 4 * row[x];
            break;
        default:
            // Direct colour needs no palette; three bytes a pixel fits the 24-bit result that the
            // tests expect from 16-, 24- and 32-bit files alike.
            entry = row + 3 * x;
    }
    // Palette entries and 24-bit pixels both hold blue, green, red in that order, so one
    // expression serves every depth.
    return static_cast<uint32_t>(entry[2]) << 16 | static_cast<uint32_t>(entry[1]) << 8 | entry[0];
}

// Packs a row of pixels low byte first: Le({0x7FFF, 0, 0x7C00}, 2) gives FF 7F 00 00 00 7C. With 3
// bytes a value, a 0x00RRGGBB colour comes out as blue, green, red, the order of a 24-bit file.
std::string Le(std::initializer_list<uint32_t> values, int bytes) {
    std::string out;
    for (uint32_t v : values) {
        PutLe(out, v, bytes);
    }
    return out;
}

// Every BMP case stores the same 3 × 2 picture; the 1-bit case can only hold black and white.
const uint32_t kPicture[2][3] = {{kRed, kGreen, kBlue}, {kWhite, kBlack, kRed}};
// As bits with 1 for white, the top row is 101, stored as 0xA0, and the bottom row 001, stored as
// 0x20.
const uint32_t kMonoPicture[2][3] = {{kWhite, kBlack, kWhite}, {kBlack, kBlack, kWhite}};
const std::vector<uint32_t> kPalette = {kBlack, kWhite, kRed, kGreen, kBlue};

// kPalette filled up to the 2^bits entries that a core header's palette always has.
std::vector<uint32_t> FullPalette(int bits) {
    std::vector<uint32_t> palette = kPalette;
    // For 4 bits the five colours grow to 16 entries, for 8 bits to 256. The added ones are all
    // black, so colours cannot tell those indices from index 0; the run-length tests compare
    // indices for that reason.
    palette.resize(size_t{1} << bits, kBlack);
    return palette;
}

struct BmpCase {
    const char* name;
    BmpSpec spec;
    // The depth after decoding, which differs from spec.bpp for 16- and 32-bit files: both are
    // expected as 24 bits.
    int decodedBpp;
};

TEST(CxImageBmp, DecodesEveryDepthIntoBottomUpRows) {
    // Pixel bytes are written as std::string literals with the s suffix, because a plain literal
    // turned into a string would stop at its first zero byte, and index 0 is a zero byte. The
    // 5-5-5 case gives no masks and so relies on the default layout: 0x7C00 is red, 0x03E0 green,
    // 0x001F blue. The version 4 case puts red in the low byte, the reverse of the plain 32-bit
    // order, so a decoder that ignored the masks would swap red and blue.
    const BmpCase cases[] = {
        {"1 bit", {3, 2, 1, 0, 40, {}, {kBlack, kWhite}, {"\x20"s, "\xA0"s}}, 1},
        {"4 bits, short palette", {3, 2, 4, 0, 40, {}, kPalette, {"\x10\x20"s, "\x23\x40"s}}, 4},
        {"8 bits", {3, 2, 8, 0, 40, {}, kPalette, {"\x01\x00\x02"s, "\x02\x03\x04"s}}, 8},
        {"16 bits 5-5-5",
         {3, 2, 16, 0, 40, {}, {}, {Le({0x7FFF, 0, 0x7C00}, 2), Le({0x7C00, 0x03E0, 0x001F}, 2)}},
         24},
        {"16 bits with 5-6-5 masks",
         {3,
          2,
          16,
          3,
          40,
          {0xF800, 0x07E0, 0x001F},
          {},
          {Le({0xFFFF, 0, 0xF800}, 2), Le({0xF800, 0x07E0, 0x001F}, 2)}},
         24},
        {"24 bits",
         {3, 2, 24, 0, 40, {}, {}, {Le({kWhite, kBlack, kRed}, 3), Le({kRed, kGreen, kBlue}, 3)}},
         24},
        {"24 bits top-down",
         {3, -2, 24, 0, 40, {}, {}, {Le({kRed, kGreen, kBlue}, 3), Le({kWhite, kBlack, kRed}, 3)}},
         24},
        {"32 bits",
         {3, 2, 32, 0, 40, {}, {}, {Le({kWhite, kBlack, kRed}, 4), Le({kRed, kGreen, kBlue}, 4)}},
         24},
        {"32 bits, masks inside a version 4 header",
         {3,
          2,
          32,
          3,
          108,
          {0x0000FF, 0x00FF00, 0xFF0000},
          {},
          {Le({0xFFFFFF, 0, 0x0000FF}, 4), Le({0x0000FF, 0x00FF00, 0xFF0000}, 4)}},
         24},
        // Bottom row: a literal of three, padded to 16 bits, then the line end; top row: three
        // runs of one; end of picture.
        {"8 bits run-length encoded",
         {3, 2, 8, 1, 40, {}, kPalette, {"\x00\x03\x01\x00\x02\x00"s "\x00\x00"s "\x01\x02\x01\x03\x01\x04\x00\x01"s}},
         8},
        // Bottom row: a literal of three in two bytes; top row: a run of two alternating 2 and 3,
        // a run of one 4.
        {"4 bits run-length encoded",
         {3, 2, 4, 2, 40, {}, kPalette, {"\x00\x03\x10\x20"s "\x00\x00"s "\x02\x23\x01\x40\x00\x01"s}},
         4},
        {"1 bit, OS/2 header", {3, 2, 1, 0, 12, {}, {kBlack, kWhite}, {"\x20"s, "\xA0"s}}, 1},
        {"4 bits, OS/2 header", {3, 2, 4, 0, 12, {}, FullPalette(4), {"\x10\x20"s, "\x23\x40"s}}, 4},
        {"8 bits, OS/2 header", {3, 2, 8, 0, 12, {}, FullPalette(8), {"\x01\x00\x02"s, "\x02\x03\x04"s}}, 8},
        {"24 bits, OS/2 header",
         {3, 2, 24, 0, 12, {}, {}, {Le({kWhite, kBlack, kRed}, 3), Le({kRed, kGreen, kBlue}, 3)}},
         24},
    };
    for (const BmpCase& c : cases) {
        CxImage image;
        ASSERT_TRUE(Decode(image, BuildBmp(c.spec), CxImage::kTypeBmp)) << c.name;
        EXPECT_EQ(3, image.GetWidth()) << c.name;
        EXPECT_EQ(2, image.GetHeight()) << c.name;
        ASSERT_EQ(c.decodedBpp, image.GetBpp()) << c.name;
        EXPECT_EQ(Stride(3, c.decodedBpp) * 2, image.GetImageSize()) << c.name;
        // The palette size is in bytes and always that of the full depth: 8 for 1 bit, 64 for 4
        // bits, 1024 for 8 bits. The cases with only five stored colours hold the decoder to this
        // too.
        EXPECT_EQ(c.decodedBpp <= 8 ? 4u << c.decodedBpp : 0u, image.GetPaletteSize()) << c.name;
        const auto& picture = c.spec.bpp == 1 ? kMonoPicture : kPicture;
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                EXPECT_EQ(picture[y][x], ColourAt(image, x, y)) << c.name << " at " << x << "," << y;
            }
        }
    }
}

// One named way to spoil a good file; apply edits the bytes in place and may also shorten them.
// The BMP and the JPEG damage tests share it.
struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
};

TEST(CxImageBmp, RefusesFilesThatDoNotHoldTheirPicture) {
    // The undamaged file is 82 bytes: 14 of file header, 40 of info header, 20 of palette and two
    // rows of 4. The offsets patched below count from the start of the file: 10 pixel offset, 14
    // header size, 18 width, 22 height, 28 depth, 30 compression.
    const BmpSpec good = {3, 2, 8, 0, 40, {}, kPalette, {"\x01\x00\x02"s, "\x02\x03\x04"s}};
    auto patch = [](size_t at, uint32_t value) {
        // Position and value are captured by copy, since the returned function runs long after
        // patch has returned.
        return [at, value](std::string& b) {
            for (int i = 0; i < 4; ++i) {
                b[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
            }
        };
    };
    // Resizing to 14 + 40 + 8 leaves two of the five palette entries. Dropping the last byte takes
    // only padding from the top row, and even that must be refused: a plain row counts with its
    // full stride. The height 0x80000000 has no positive counterpart in 32 bits, so it cannot
    // simply be negated like other top-down heights.
    const Damage cases[] = {
        {"not a bitmap file", [](std::string& b) { b[0] = 'X'; }},
        {"cut inside the info header", [](std::string& b) { b.resize(30); }},
        {"info header between the OS/2 and the Windows size", patch(14, 20)},
        {"info header longer than the file", patch(14, 0xFFFFFFF0)},
        {"width 0", patch(18, 0)},
        {"negative width", patch(18, 0xFFFFFFFF)},
        {"height 0", patch(22, 0)},
        {"height of the most negative value", patch(22, 0x80000000)},
        {"depth 3", [](std::string& b) { b[28] = 3; }},
        {"4-bit run-length compression on 8 bits", patch(30, 2)},
        {"colour masks on 8 bits", patch(30, 3)},
        {"palette past the end", [](std::string& b) { b.resize(14 + 40 + 8); }},
        {"last row cut short", [](std::string& b) { b.pop_back(); }},
        {"pixel offset past the end", patch(10, 0x7FFFFFFF)},
        {"huge width", patch(18, 0x7FFFFFFF)},
        {"huge height", patch(22, 0x7FFFFFFF)},
    };
    for (const Damage& damage : cases) {
        std::string bytes = BuildBmp(good);
        damage.apply(bytes);
        CxImage image;
        EXPECT_FALSE(Decode(image, bytes, CxImage::kTypeBmp)) << damage.name;
        // A refusal must leave no half-built picture behind, neither a valid state nor a pixel
        // buffer.
        EXPECT_FALSE(image.IsValid()) << damage.name;
        EXPECT_EQ(nullptr, image.GetBits()) << damage.name;
    }
}

// The palette index of picture column x, row y (0 at the top) of a decoded 4- or 8-bit image.
int IndexAt(const CxImage& image, int x, int y) {
    // Works like ColourAt but stops at the index, so two palette entries of the same colour stay
    // distinct.
    const uint8_t* row =
        image.GetBits() + Stride(image.GetWidth(), image.GetBpp()) * (image.GetHeight() - 1 - y);
    if (image.GetBpp() == 8) {
        return row[x];
    }
    return (x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4;
}

struct RunLengthCase {
    const char* name;
    uint16_t bpp;  // 8: RLE8, 4: RLE4
    std::string stream;
    std::vector<std::string> picture;  // the expected indices, a hex digit each, rows from the top
};

// Builds a file around the stream, with the size taken from the expected picture, and compares row
// by row. A failed ASSERT returns from this function only, so the caller's loop still goes on to
// its next case.
void ExpectIndices(const RunLengthCase& c) {
    const int width = static_cast<int>(c.picture[0].size());
    const int height = static_cast<int>(c.picture.size());
    // The full palette gives each index a stream may paint an entry of its own, so the palette's
    // length never decides the result.
    const BmpSpec spec = {width, height, c.bpp, c.bpp == 8 ? 1u : 2u, 40, {}, FullPalette(c.bpp), {c.stream}};
    CxImage image;
    ASSERT_TRUE(Decode(image, BuildBmp(spec), CxImage::kTypeBmp)) << c.name;
    ASSERT_EQ(c.bpp, image.GetBpp()) << c.name;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            // One hex digit stands for one index, which is why the 8-bit streams here only paint
            // values below 16.
            row += "0123456789ABCDEF"[IndexAt(image, x, y)];
        }
        EXPECT_EQ(c.picture[y], row) << c.name << ", row " << y;
    }
}

// Runs, literals (padded to 16 bits), line ends, deltas (right, then up) and the end code, rows
// stored from the bottom; what the data leaves out is index 0.
TEST(CxImageBmp, RunLengthCodesPaintWhatTheFormatSays) {
    // In RLE8 a literal of three takes 3 bytes and needs one of padding; in RLE4 it takes 2 bytes
    // and needs none. The first delta starts at column 0 of the middle row and lands on column 1
    // of the top row, so the whole middle row is skipped and stays 0.
    const RunLengthCase cases[] = {
        {"RLE8: run, literal of odd length with its pad, line end, delta over a row, end code",
         8,
         "\x02\x07\x00\x03\x01\x02\x03\x00\x00\x00"s  // bottom: 7 7 1 2 3, line end
         "\x00\x02\x01\x01\x01\x05\x00\x01"s,         // 1 right and 1 up, one 5, end
         {"050000", "000000", "771230"}},
        {"RLE4: odd run, odd literal, delta within a row",
         4,
         "\x03\x12\x00\x03\x45\x60\x00\x00"s  // bottom: 1 2 1 4 5 6, line end
         "\x00\x02\x02\x00\x02\x99\x00\x01"s,  // two right, 9 9, end
         {"009900", "121456"}},
    };
    for (const RunLengthCase& c : cases) {
        ExpectIndices(c);
    }
}

// Every count and delta from the file is held to the picture: nothing outside it is written, and
// what lies inside is painted as far as the data goes.
TEST(CxImageBmp, RunLengthCodesAreHeldToThePicture) {
    // Each of these must still decode, unlike a plain file with a short row. In the cut literal, 7
    // bytes and their pad are consumed although only 4 fit; otherwise the bytes 5, 6, 7 would be
    // read as codes. A delta of 255 to the right leaves the position outside the row until the
    // next line end, so the 7 is lost and the 8 starts the row above. A run of 255 from the byte
    // 0xAB alternates A and B, and three columns keep A B A.
    const RunLengthCase cases[] = {
        {"run past the row's end is cut", 8, "\xFF\x07\x00\x00\x01\x09\x00\x01"s, {"9000", "7777"}},
        {"literal past the row's end is cut, the data behind it read on", 8,
         "\x00\x07\x01\x02\x03\x04\x05\x06\x07\x00\x00\x00\x01\x09\x00\x01"s, {"9000", "1234"}},
        {"delta past the right edge drops the rest of the row", 8,
         "\x00\x02\xFF\x00\x01\x07\x00\x00\x01\x08\x00\x01"s, {"8000", "0000"}},
        {"delta above the top row ends the picture", 8, "\x01\x05\x00\x02\x00\xFF\x01\x06"s, {"0000", "5000"}},
        {"line ends above the top row end the picture", 8, "\x00\x00\x00\x00\x00\x00\x01\x05"s, {"0000", "0000"}},
        {"data ending without the end code", 8, "\x04\x03"s, {"0000", "3333"}},
        {"data ending inside a delta", 8, "\x01\x05\x00\x02\x03"s, {"0000", "5000"}},
        {"data ending inside a literal", 8, "\x00\x04\x01\x02"s, {"0000", "1200"}},
        {"a lone byte", 8, "\x05"s, {"0000", "0000"}},
        {"RLE4 run past the row's end is cut", 4, "\xFF\xAB\x00\x01"s, {"000", "ABA"}},
        {"RLE4 literal ending inside its data", 4, "\x00\x05\x12"s, {"000", "120"}},
    };
    for (const RunLengthCase& c : cases) {
        ExpectIndices(c);
    }
}

TEST(CxImageBmp, RefusesRunLengthAndOs2FilesOutsideTheirForm) {
    // A complete stream for a 1 × 1 picture, one pixel of index 1 and the end code, so that only
    // the header around it can be the reason for the refusal.
    const std::string stream = "\x01\x01\x00\x01"s;
    const struct {
        const char* name;
        BmpSpec spec;
    } cases[] = {
        {"8-bit run lengths on 4 bits", {1, 1, 4, 1, 40, {}, kPalette, {stream}}},
        {"8-bit run lengths on 24 bits", {1, 1, 24, 1, 40, {}, {}, {stream}}},
        {"run lengths stored top-down", {1, -1, 8, 1, 40, {}, kPalette, {stream}}},
        {"OS/2 header with 16 bits", {1, 1, 16, 0, 12, {}, {}, {"\x00\x00"s}}},
        {"OS/2 header with width 0", {0, 1, 24, 0, 12, {}, {}, {"\x00\x00\x00"s}}},
        {"OS/2 palette shorter than the depth's", {1, 1, 8, 0, 12, {}, kPalette, {"\x00"s}}},
    };
    for (const auto& c : cases) {
        CxImage image;
        EXPECT_FALSE(Decode(image, BuildBmp(c.spec), CxImage::kTypeBmp)) << c.name;
        EXPECT_FALSE(image.IsValid()) << c.name;
    }
    std::string pastTheEnd = BuildBmp({1, 1, 8, 1, 40, {}, kPalette, {stream}});
    // Moves the pixel offset behind the data. The file has 14 + 40 + 20 + 4 = 78 bytes, so the
    // offset becomes 79; both it and the former 74 fit into the lowest byte, and the other three
    // stay 0.
    pastTheEnd[10] = static_cast<char>(pastTheEnd.size() + 1);
    CxImage image;
    EXPECT_FALSE(Decode(image, pastTheEnd, CxImage::kTypeBmp));
}

// A 16 × 16 picture of four colour quadrants: red, green above blue, white.
std::vector<unsigned char> Quadrants() {
    std::vector<unsigned char> pixels;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Each quadrant is 8 × 8, the size of a JPEG block, so no brightness block holds an
            // edge between two colours. The bytes go out as red, green, blue from the top row
            // down, the opposite of the decoded order in both respects.
            const uint32_t colour = y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite);
            pixels.push_back(static_cast<unsigned char>(colour >> 16));
            pixels.push_back(static_cast<unsigned char>(colour >> 8));
            pixels.push_back(static_cast<unsigned char>(colour));
        }
    }
    return pixels;
}

void ExpectNear(uint32_t expected, uint32_t actual, const char* where) {
    // Blue, green and red are compared one by one, as a difference between whole 0x00RRGGBB
    // numbers would weigh red far more than blue. Eight levels leave room for the loss of the
    // compression.
    for (int shift = 0; shift <= 16; shift += 8) {
        EXPECT_NEAR(static_cast<int>(expected >> shift & 0xFF), static_cast<int>(actual >> shift & 0xFF), 8)
            << where << " channel at bit " << shift;
    }
}

TEST(CxImageJpeg, ColourPictureBecomesBottomUpBlueGreenRed) {
    CxImage image;
    ASSERT_TRUE(Decode(image, EncodeJpeg(16, 16, 3, Quadrants()), CxImage::kTypeJpeg));
    EXPECT_EQ(16, image.GetWidth());
    EXPECT_EQ(16, image.GetHeight());
    EXPECT_EQ(24, image.GetBpp());
    EXPECT_EQ(48u * 16, image.GetImageSize());
    EXPECT_EQ(nullptr, image.GetPalette());
    // The sampled points lie well inside their quadrants, away from the edges at 8 where
    // compression may blend neighbouring colours. Four different corners also reveal a picture
    // that is flipped or has red and blue exchanged.
    ExpectNear(kRed, ColourAt(image, 3, 3), "top left");
    ExpectNear(kGreen, ColourAt(image, 12, 3), "top right");
    ExpectNear(kBlue, ColourAt(image, 3, 12), "bottom left");
    ExpectNear(kWhite, ColourAt(image, 12, 12), "bottom right");
}

// Eight blocks of 16 × 16 in two rows: each an ink mixture and the colour it leaves of white,
// red = (255 - cyan) × (255 - black) / 255 and so on.
struct InkBlock {
    // Amounts of ink, 0 for none and 255 for full, whatever form the encoded file stores them in.
    unsigned char cyan, magenta, yellow, black;
    uint32_t rgb;
};
// The last block mixes all four inks: red = (255 - 64) × (255 - 32) / 255 = 191 × 223 / 255 = 167
// = 0xA7, and likewise 0x6F and 0x37. The grey block has black ink alone: 255 - 128 = 127 = 0x7F.
const InkBlock kInkBlocks[2][4] = {
    {{0, 0, 0, 0, kWhite}, {255, 0, 0, 0, 0x00FFFF}, {0, 255, 0, 0, 0xFF00FF}, {0, 0, 255, 0, 0xFFFF00}},
    {{0, 0, 0, 255, kBlack}, {0, 255, 255, 0, kRed}, {0, 0, 0, 128, 0x7F7F7F}, {64, 128, 192, 32, 0xA76F37}},
};

std::vector<unsigned char> InkPicture() {
    std::vector<unsigned char> cmyk;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Each mixture fills 16 × 16 pixels, whole JPEG blocks of one flat value, so
            // compression loses next to nothing and the test can be strict.
            const InkBlock& block = kInkBlocks[y / 16][x / 16];
            cmyk.insert(cmyk.end(), {block.cyan, block.magenta, block.yellow, block.black});
        }
    }
    return cmyk;
}

// Every pixel is compared, allowing one step for the codec's rounding (YCCK takes the inks
// through luma and chroma).
TEST(CxImageJpeg, CmykPicturesBecomeTheColoursTheirInksLeave) {
    using imagekit_test::CmykFile;
    const struct {
        const char* name;
        CmykFile file;
    } cases[] = {{"plain inks", CmykFile::kPlain},
                 {"Adobe's inverted inks", CmykFile::kAdobe},
                 {"Adobe's inverted YCCK", CmykFile::kAdobeYcck}};
    for (const auto& c : cases) {
        const std::string bytes = imagekit_test::EncodeCmykJpeg(64, 32, InkPicture(), c.file);
        // 0xEE is the APP14 marker in which Adobe's files declare their colour transform. This
        // checks the input first: the marker has to be there in both Adobe cases and absent in the
        // plain one, or the three cases would not test different paths.
        ASSERT_EQ(c.file != CmykFile::kPlain, FindMarker(bytes, 0xEE) != std::string::npos) << c.name;
        CxImage image;
        ASSERT_TRUE(Decode(image, bytes, CxImage::kTypeJpeg)) << c.name;
        ASSERT_EQ(64, image.GetWidth()) << c.name;
        ASSERT_EQ(32, image.GetHeight()) << c.name;
        ASSERT_EQ(24, image.GetBpp()) << c.name;
        EXPECT_EQ(nullptr, image.GetPalette()) << c.name;
        // Keeps the largest difference over all 64 × 32 pixels and three channels, so that a wrong
        // conversion gives one message per file instead of thousands.
        int worst = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 64; ++x) {
                const uint32_t expected = kInkBlocks[y / 16][x / 16].rgb;
                const uint32_t actual = ColourAt(image, x, y);
                for (int shift = 0; shift <= 16; shift += 8) {
                    worst = std::max(worst, std::abs(static_cast<int>(expected >> shift & 0xFF) -
                                                     static_cast<int>(actual >> shift & 0xFF)));
                }
            }
        }
        EXPECT_LE(worst, 1) << c.name;
    }
}

TEST(CxImageJpeg, GreyPictureGetsAGreyPalette) {
    std::vector<unsigned char> pixels(10 * 16, 40);
    // Rows 0 to 7 stay at level 40 and rows 8 to 15 become 200; the change falls on a block
    // border, so neither level bleeds into the other.
    std::fill(pixels.begin() + 10 * 8, pixels.end(), 200);
    CxImage image;
    ASSERT_TRUE(Decode(image, EncodeJpeg(10, 16, 1, pixels), CxImage::kTypeJpeg));
    ASSERT_EQ(8, image.GetBpp());
    // Ten pixels of one byte are padded to a stride of 12.
    EXPECT_EQ(12u * 16, image.GetImageSize());
    ASSERT_EQ(1024u, image.GetPaletteSize());
    const uint8_t* palette = image.GetPalette();
    // Entry i must be grey level i with a fourth byte of 0; blue and red of one middle entry stand
    // for the ramp.
    EXPECT_EQ(0x7F, palette[4 * 0x7F + 0]);
    EXPECT_EQ(0x7F, palette[4 * 0x7F + 2]);
    EXPECT_EQ(0, palette[4 * 0x7F + 3]);
    EXPECT_NEAR(40, static_cast<int>(ColourAt(image, 5, 2) & 0xFF), 3);
    EXPECT_NEAR(200, static_cast<int>(ColourAt(image, 5, 13) & 0xFF), 3);
}

TEST(CxImageJpeg, RealPhotograph) {
    const std::string path = "exif/IMG_0001.JPG";
    REQUIRE_SHARED_DATA(path);
    std::ifstream in(fixtures::SharedData(path), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CxImage image;
    ASSERT_TRUE(Decode(image, bytes, CxImage::kTypeJpeg));
    EXPECT_EQ(2448, image.GetWidth());
    EXPECT_EQ(2448, image.GetHeight());
    EXPECT_EQ(24, image.GetBpp());
    // 2448 × 3 = 7344 is a multiple of 4, so the rows of this photograph carry no padding.
    EXPECT_EQ(Stride(2448, 24) * 2448, image.GetImageSize());
}

// A 16 × 64 grey picture whose row y has the level 4y.
std::vector<unsigned char> GreyRamp() {
    std::vector<unsigned char> pixels(16 * 64);
    for (size_t i = 0; i < pixels.size(); ++i) {
        // i / 16 is the row, as the picture is 16 wide; the last row has 63 × 4 = 252, which still
        // fits a byte.
        pixels[i] = static_cast<unsigned char>(i / 16 * 4);
    }
    return pixels;
}

TEST(CxImageJpeg, DamagedRestartMarkerIsResynchronised) {
    std::string bytes = EncodeJpeg(16, 64, 1, GreyRamp(), 1);
    // Restart markers run from 0xD0 to 0xD7 in turn, so 0xD1 is the second one in the scan. The
    // check below stops the test if the encoder wrote none.
    const std::string::size_type second = FindMarker(bytes, 0xD1);
    ASSERT_NE(std::string::npos, second);
    // FindMarker gives the position of the 0xFF byte, hence the + 1 to reach the code behind it.
    bytes[second + 1] = static_cast<char>(0xD5);  // out of sequence
    CxImage image;
    ASSERT_TRUE(Decode(image, bytes, CxImage::kTypeJpeg));
    EXPECT_EQ(64, image.GetHeight());
    // Rows far from the damage decode as they were.
    EXPECT_NEAR(60 * 4, static_cast<int>(ColourAt(image, 8, 60) & 0xFF), 4);
}

TEST(CxImageJpeg, StreamEndingInsideTheScanStillDecodes) {
    std::string bytes = EncodeJpeg(16, 64, 1, GreyRamp());
    const std::string::size_type scan = FindMarker(bytes, 0xDA);
    ASSERT_NE(std::string::npos, scan);
    // Keeps the headers and about half of the scan. The height still comes from the frame header,
    // and row 2 belongs to the first blocks, whose data lies before the cut.
    bytes.resize(scan + (bytes.size() - scan) / 2);
    CxImage image;
    ASSERT_TRUE(Decode(image, bytes, CxImage::kTypeJpeg));
    EXPECT_EQ(64, image.GetHeight());
    EXPECT_NEAR(2 * 4, static_cast<int>(ColourAt(image, 8, 2) & 0xFF), 4);
}

TEST(CxImageJpeg, CorruptStreamsFailWithoutDecoding) {
    const std::string good = EncodeJpeg(16, 16, 3, Quadrants());
    const std::string::size_type frame = FindMarker(good, 0xC0);
    ASSERT_NE(std::string::npos, frame);
    // Frame header: marker, length, precision, height, width, component count.
    // The bytes are held by value: an initializer_list would point at an array that dies with
    // the call that made it.
    auto frameField = [frame](size_t offset, std::vector<unsigned char> value) {
        // The offsets count from the 0xFF of the marker: precision at 4, height at 5, width at 7,
        // component count at 9. Numbers are stored high byte first, so 0xFD 0xE8 is 65000.
        return [frame, offset, value](std::string& b) {
            size_t at = frame + offset;
            for (unsigned char v : value) {
                b[at++] = static_cast<char>(v);
            }
        };
    };
    const Damage cases[] = {
        {"start marker only", [](std::string& b) { b.resize(2); }},
        {"no start marker", [](std::string& b) { b[0] = 0; }},
        {"garbage after the start marker",
         [](std::string& b) {
             // Leaves the two bytes of the start marker and overwrites the rest with a fixed
             // pattern, so a failure can be repeated.
             for (size_t i = 2; i < b.size(); ++i) {
                 b[i] = static_cast<char>(i * 37 + 11);
             }
         }},
        {"cut before the scan", [](std::string& b) { b.resize(FindMarker(b, 0xDA)); }},
        {"no components", frameField(9, {0})},
        {"precision 12", frameField(4, {12})},
        {"height 0", frameField(5, {0, 0})},
        {"65000 x 65000 pixels", frameField(5, {0xFD, 0xE8, 0xFD, 0xE8})},
    };
    for (const Damage& damage : cases) {
        std::string bytes = good;
        damage.apply(bytes);
        CxImage image;
        EXPECT_FALSE(Decode(image, bytes, CxImage::kTypeJpeg)) << damage.name;
        EXPECT_FALSE(image.IsValid()) << damage.name;
    }
}

TEST(CxImage, OtherTypesAndEmptyDataGiveNothing) {
    const std::string bmp = BuildBmp({3, 2, 8, 0, 40, {}, kPalette, {"\x01\x00\x02"s, "\x02\x03\x04"s}});
    CxImage image;
    // The caller's type number decides, not the content: this BMP decodes as kTypeBmp further down
    // but is refused under type 3 and as a JPEG.
    EXPECT_FALSE(Decode(image, bmp, 3));
    EXPECT_FALSE(Decode(image, bmp, CxImage::kTypeJpeg));
    // No data comes in two forms: a null pointer with a length, and a real pointer with length 0.
    EXPECT_FALSE(image.Decode(nullptr, 10, CxImage::kTypeBmp));
    EXPECT_FALSE(image.Decode(reinterpret_cast<const uint8_t*>(bmp.data()), 0, CxImage::kTypeBmp));
    // A failed decode also drops the picture decoded before.
    ASSERT_TRUE(Decode(image, bmp, CxImage::kTypeBmp));
    EXPECT_FALSE(Decode(image, bmp, 3));
    EXPECT_FALSE(image.IsValid());
}

}  // namespace
