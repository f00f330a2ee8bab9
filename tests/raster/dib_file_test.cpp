// Bitmap files with and without the opacity and mask trailer: round trips through both file
// classes, the exact bytes the writers lay down, and the headers the readers refuse.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/block_cache.h"
#include "foundation/gfile.h"
#include "foundation/gmm_file.h"
#include "raster/dib.h"
#include "raster/dib_file.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::ScratchDir;
using fixtures::WideText;

// A surface that releases itself.
struct Dib : M_DIB {
    // The destructor frees whatever the surface holds when it goes out of scope, so a test that
    // stops at a failed ASSERT still gives its picture back.
    Dib() { MDibInit(this); }
    ~Dib() { MDibRelease(this); }
};

// A picture with every pixel and mask byte set to a pattern of its index.
void MakePicture(Dib* dib, int width, int height, int bitCount, bool withMask, unsigned int opacity) {
    // A fatal check returns from this helper only, not from the test, and gtest allows it only in
    // functions that return void.
    ASSERT_EQ(MDibCreate(dib, width, height, bitCount, withMask ? 1 : 0), 1);
    // The stride counts row padding, so the padding gets pattern bytes too;
    // LastRowsArePaddedWith0x30 relies on that to tell kept padding from replaced padding.
    const int64_t pixelBytes = MDibRowStride(width, bitCount) * height;
    for (int64_t i = 0; i < pixelBytes; ++i) {
        // The factor 7 is odd, so the values repeat only after 256 bytes, and a read that is
        // shifted by a few bytes cannot match by chance.
        dib->lpBits[i] = static_cast<unsigned char>(i * 7 + 1);
    }
    // withMask belongs to the loop condition because a surface created without a mask has a null
    // lpMask.
    for (int64_t i = 0; withMask && i < MDibMaskStride(width) * height; ++i) {
        dib->lpMask[i] = static_cast<unsigned char>(i * 3 + 5);
    }
    for (int i = 0; i < MDibPaletteSize(bitCount); ++i) {
        // Blue rises while red falls with the index, so both a wrong entry order and swapped
        // channels show up in the comparison. Depths without a palette skip the loop.
        MDibPalette(dib->lpbi)[i] = tagRGBQUAD{static_cast<uint8_t>(i), 9, static_cast<uint8_t>(255 - i), 0};
    }
    dib->lpbi->bmiHeader.biXPelsPerMeter = -12;  // placement offsets travel through the files
    dib->lpbi->bmiHeader.biYPelsPerMeter = 34;
    dib->alpha = opacity;
}

// Copies the bytes out because header fields such as the one at offset 2 are not aligned for a
// 32-bit load. The value comes in the machine's byte order, which agrees with the file's on a
// little-endian machine.
uint32_t U32At(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

// Puts the low byte first, so 42 4D reads as 0x4D42. The casts to unsigned char keep a byte of
// 0x80 or more from spreading its sign over the high byte.
uint16_t U16At(const std::string& bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                 (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// Overwrites four bytes in place without changing the length, so at + 4 must not pass the end of
// the string.
void SetU32(std::string& bytes, size_t at, uint32_t value) {
    std::memcpy(&bytes[at], &value, 4);
}

// The file objects the helpers and tests open are locals, so they are destroyed before TearDown
// shuts the file system down. The two writing helpers reuse fixed names in the scratch directory,
// so a later call replaces the file of an earlier one.
class DibFileTest : public ::testing::Test {
protected:
    void SetUp() override { MFileSystemInit(0x100000); }
    void TearDown() override { MFileSystemExit(); }

    // The bytes a writer puts into a fresh file.
    template <class WriteFn>
    std::string Written(WriteFn write) {
        const std::string path = m_dir.File("written.bmp");
        {
            // The inner block ends the file object's life before the path is read back.
            // GFILE_CREATE has to drop old contents: in the round trips a 94-byte file follows one
            // of 1126 bytes under the same name.
            CGFile file(WideText(path.c_str()), GFILE_WRITE | GFILE_CREATE | GFILE_BINARY);
            // A function that returns a value cannot use ASSERT, so a failed write is recorded
            // here and the bytes are still returned.
            EXPECT_EQ(write(&file), 1);
        }
        return ScratchDir::Read(path);
    }

    std::string PathOf(const std::string& bytes) { return m_dir.Write("read.bmp", bytes); }

    // Reads the trailer form from offset `at` of the bytes through CGFile (or the block-cached
    // file); the result of the reader.
    int ReadForm3(const std::string& bytes, Dib* dib, bool cached, long long at = 0) {
        const std::string path = PathOf(bytes);
        // MDibReadFile3 has an overload for each file class. Both start at the current position,
        // so the offset is set before the call and the picture need not begin at the start of the
        // file.
        if (cached) {
            CGMMFile file(WideText(path.c_str()), GFILE_READ);
            file.GetMMFile().SetCurrentPos(static_cast<unsigned int>(at));
            return MDibReadFile3(&file.GetMMFile(), dib);
        }
        CGFile file(WideText(path.c_str()), GFILE_READ | GFILE_BINARY);
        file.Seek(at, GFILE_SEEK_BEGIN);
        return MDibReadFile3(&file, dib);
    }

    // The plain form is read from the start of the file and through CGFile only.
    int ReadForm4(const std::string& bytes, Dib* dib) {
        CGFile file(WideText(PathOf(bytes).c_str()), GFILE_READ | GFILE_BINARY);
        return MDibReadFile4(&file, dib);
    }

    ScratchDir m_dir;
};

// Compares what a round trip must keep: header, palette, used pixel bytes, mask and opacity.
// Padding is left out because the writers replace it in the last row.
void ExpectSamePicture(const M_DIB& read, const M_DIB& written) {
    const tagBITMAPINFOHEADER& header = written.lpbi->bmiHeader;
    ASSERT_NE(read.lpbi, nullptr);
    // The 40 header bytes and the palette lie in one block, so the placement offsets and size
    // fields are compared along with the colours.
    ASSERT_EQ(std::memcmp(read.lpbi, written.lpbi, 40 + 4 * MDibPaletteSize(header.biBitCount)), 0);
    const int64_t stride = MDibRowStride(header.biWidth, header.biBitCount);
    // Rounds the row's bits up to whole bytes: 10 pixels of 1 bit use 2 of 4 bytes, 5 pixels of 4
    // bits use 3 of 4.
    const size_t used = (header.biWidth * header.biBitCount + 7) / 8;
    for (int64_t row = 0; row < header.biHeight; ++row) {
        ASSERT_EQ(std::memcmp(read.lpBits + row * stride, written.lpBits + row * stride, used), 0) << row;
    }
    // Either both surfaces have a mask or neither has, so testing read.lpMask alone is enough for
    // the loop below.
    ASSERT_EQ(read.lpMask != nullptr, written.lpMask != nullptr);
    const int64_t maskStride = MDibMaskStride(header.biWidth);
    for (int64_t row = 0; read.lpMask && row < header.biHeight; ++row) {
        ASSERT_EQ(
            std::memcmp(read.lpMask + row * maskStride, written.lpMask + row * maskStride, header.biWidth),
            0);
    }
    EXPECT_EQ(read.alpha, written.alpha);
}

struct RoundTripCase {
    int width, height, bitCount;
    bool withMask;
    unsigned int opacity;
};

// Writes each picture once, checks the sizes and positions in its header, then reads the same
// bytes back through both file classes. The 10x3 case is the only one without a trailer.
TEST_F(DibFileTest, TrailerFormRoundTripsThroughBothFileKinds) {
    const RoundTripCase cases[] = {
        {10, 3, 1, false, 255}, {5, 4, 4, true, 255},  {7, 2, 8, true, 128}, {3, 3, 16, false, 0},
        {5, 2, 24, true, 255},  {2, 5, 32, false, 77}, {1, 1, 24, true, 1},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "x" << c.bitCount);
        Dib picture;
        MakePicture(&picture, c.width, c.height, c.bitCount, c.withMask, c.opacity);
        const std::string bytes = Written([&](CGFile* f) { return MDibWriteFile3(f, &picture); });
        // The pixels follow 14 bytes of file header, 40 of info header and the palette. For the
        // 5x4 picture of 4 bits that is 54 + 64 + 4 * 4 = 134.
        const int64_t pixelEnd =
            54 + 4 * MDibPaletteSize(c.bitCount) + MDibRowStride(c.width, c.bitCount) * c.height;
        const bool trailer = c.withMask || c.opacity < 255;
        const int64_t maskBytes = c.withMask ? MDibMaskStride(c.width) * c.height : 0;
        // The size field counts the trailer as well: the same 5x4 picture has a 16-byte head and
        // four mask rows of 8 bytes, 134 + 16 + 32 = 182.
        EXPECT_EQ(U32At(bytes, 2), trailer ? pixelEnd + 16 + maskBytes : pixelEnd);
        EXPECT_EQ(bytes.size(), U32At(bytes, 2));
        // The two reserved words hold the low and high half of the offset where the trailer
        // starts, and zero when there is none.
        EXPECT_EQ(U16At(bytes, 6) | (U16At(bytes, 8) << 16), trailer ? pixelEnd : 0);
        _tagBITMAPFILEHEADER* header = nullptr;
        // Builds the file header from the surface alone and must agree with the writer's first 14
        // bytes. The caller owns the returned header and deletes it.
        ASSERT_EQ(MDibReadFileHeader(&picture, &header), 1);
        EXPECT_EQ(std::memcmp(header, bytes.data(), 14), 0);
        delete header;
        for (bool cached : {false, true}) {
            Dib read;
            ASSERT_EQ(ReadForm3(bytes, &read, cached), 1);
            ExpectSamePicture(read, picture);
        }
    }
}

TEST_F(DibFileTest, PlainFormCarriesPixelsOnly) {
    Dib picture;
    MakePicture(&picture, 3, 2, 24, true, 90);
    const std::string bytes = Written([&](CGFile* f) { return MDibWriteFile4(f, &picture); });
    // Three pixels of 24 bits pad to 12 bytes a row, so the file is 54 + 2 * 12 = 78 bytes, with
    // nothing for the mask or the opacity of 90.
    EXPECT_EQ(bytes.size(), 78u);
    EXPECT_EQ(U32At(bytes, 2), 78u);
    EXPECT_EQ(U32At(bytes, 6), 0u);
    EXPECT_EQ(U32At(bytes, 10), 54u);
    _tagBITMAPFILEHEADER* header = nullptr;
    ASSERT_EQ(MDibReadFileHeader4(picture.lpbi, picture.lpBits, &header), 1);
    EXPECT_EQ(std::memcmp(header, bytes.data(), 14), 0);
    delete header;
    Dib read;
    ASSERT_EQ(ReadForm4(bytes, &read), 1);
    // A plain file reads back with no mask and full opacity, so the source is brought to that
    // state before the comparison. This has to come after the write, which must ignore both by
    // itself.
    MDibReleaseMask(&picture);
    picture.alpha = 255;
    ExpectSamePicture(read, picture);
}

TEST_F(DibFileTest, LastRowsArePaddedWith0x30) {
    Dib picture;
    MakePicture(&picture, 10, 2, 1, true, 255);
    const std::string bytes = Written([&](CGFile* f) { return MDibWriteFile3(f, &picture); });
    // Pixel rows of 4 bytes at 62 (the last holds 2 used bytes); mask rows of 12 bytes behind the
    // 16-byte trailer head (the last holds 10).
    EXPECT_EQ(bytes.substr(66 + 2, 2), "00");
    EXPECT_EQ(bytes.substr(70 + 16 + 12 + 10, 2), "00");
    // The pattern byte here is 3 * 7 + 1 = 22, not 0x30, so only the last row's padding is
    // replaced.
    EXPECT_EQ(static_cast<unsigned char>(bytes[62 + 3]), picture.lpBits[3]);  // earlier rows whole
}

TEST_F(DibFileTest, OpacityWithoutMaskReadsBackWithoutTakingFollowingBytesAsMask) {
    Dib picture;
    MakePicture(&picture, 4, 4, 8, false, 100);
    std::string bytes = Written([&](CGFile* f) { return MDibWriteFile3(f, &picture); });
    // This field lies 4 bytes into the 16-byte trailer, and 12 is what remains of the trailer from
    // there on.
    EXPECT_EQ(U32At(bytes, bytes.size() - 12 + 0), 12u);  // block size without mask rows
    // A 4x4 mask would take 16 bytes, so a reader that went by the picture's size alone would find
    // enough bytes here and return a mask.
    bytes += std::string(64, '\xAB');                     // the next entry of a package
    for (bool cached : {false, true}) {
        Dib read;
        ASSERT_EQ(ReadForm3(bytes, &read, cached), 1);
        EXPECT_EQ(read.lpMask, nullptr);
        EXPECT_EQ(read.alpha, 100u);
    }
}

TEST_F(DibFileTest, PictureEmbeddedAtAnOffsetReadsPixelsFromItsOwnPixelOffset) {
    Dib picture;
    MakePicture(&picture, 3, 2, 8, true, 200);
    std::string file = Written([&](CGFile* f) { return MDibWriteFile3(f, &picture); });
    // Twenty stray bytes between the palette and the pixels, announced by the pixel offset.
    const size_t pixelOffset = U32At(file, 10);
    // The palette ends at 54 + 1024 = 1078, so the pixels move to 1098. The reserved words keep
    // their old value and now point 20 bytes too early, yet mask and opacity must still be found.
    file.insert(pixelOffset, std::string(20, '\x55'));
    SetU32(file, 10, static_cast<uint32_t>(pixelOffset + 20));
    // Offsets in the header count from the picture's own start: with 37 bytes in front, the pixels
    // lie at 37 + 1098 = 1135 in the package.
    const std::string package = std::string(37, 'x') + file + "tail";
    for (bool cached : {false, true}) {
        Dib read;
        ASSERT_EQ(ReadForm3(package, &read, cached, 37), 1);
        ExpectSamePicture(read, picture);
    }
}

TEST_F(DibFileTest, FileEndingInsideTheTrailerReadsAsNoTrailer) {
    Dib picture;
    MakePicture(&picture, 2, 2, 24, false, 10);
    const std::string bytes = Written([&](CGFile* f) { return MDibWriteFile3(f, &picture); });
    // The whole file has 54 + 16 + 16 = 86 bytes, and the cuts leave 70, 73 and 78. The pixels are
    // complete, so the read succeeds with default opacity although the header still announces a
    // trailer.
    for (size_t cut : {0, 3, 8}) {
        Dib read;
        ASSERT_EQ(ReadForm3(bytes.substr(0, bytes.size() - 16 + cut), &read, false), 1) << cut;
        EXPECT_EQ(read.alpha, 255u);
        EXPECT_EQ(read.lpMask, nullptr);
    }
}

struct Damage {
    const char* what;
    size_t at;
    uint32_t value;
    int width;  // bytes written at `at`: 2 or 4
};

TEST_F(DibFileTest, ReadersRefuseHeadersThatDoNotDescribeTheirBytes) {
    Dib picture;
    MakePicture(&picture, 4, 3, 8, true, 255);
    const std::string good = Written([&](CGFile* f) { return MDibWriteFile3(f, &picture); });
    // Each entry breaks one field of a sound 1118-byte file. 0xFFFFFFFD is a height of -3, offset
    // 60 falls into the palette (54 to 1078), and 2000 lies past the end.
    const Damage damages[] = {
        {"type", 0, 0x4D43, 2},
        {"bit count 2", 28, 2, 2},
        {"bit count 0", 28, 0, 2},
        {"bit count 12", 28, 12, 2},
        {"width 0", 18, 0, 4},
        {"negative height", 22, 0xFFFFFFFD, 4},
        {"width too large", 18, 16385, 4},
        {"huge height", 22, 0x7FFFFFFF, 4},
        {"pixel offset in palette", 10, 60, 4},
        {"pixels past the end", 10, 2000, 4},
        {"compression", 30, 1, 4},
    };
    for (const Damage& d : damages) {
        std::string bytes = good;
        // Two-byte fields are patched bytewise, since a 32-bit write at 28 would run on into the
        // compression field at 30.
        if (d.width == 2) {
            bytes[d.at] = static_cast<char>(d.value);
            bytes[d.at + 1] = static_cast<char>(d.value >> 8);
        } else {
            SetU32(bytes, d.at, d.value);
        }
        for (bool cached : {false, true}) {
            Dib read;
            // A refused read must also leave the surface empty, with no half-built picture for the
            // caller to use.
            EXPECT_EQ(ReadForm3(bytes, &read, cached), 0) << d.what;
            EXPECT_EQ(read.lpbi, nullptr) << d.what;
            EXPECT_EQ(read.lpBits, nullptr) << d.what;
        }
        Dib read;
        EXPECT_EQ(ReadForm4(bytes, &read), 0) << d.what;
    }
    // Unlike a file cut inside the trailer head, one that lacks even the last mask byte is
    // refused.
    for (size_t length : {size_t{50}, good.size() - 1}) {  // inside the info header, inside the mask
        Dib read;
        EXPECT_EQ(ReadForm3(good.substr(0, length), &read, false), 0) << length;
    }
}

// A 2-bit surface can be created, but no writer accepts it. The calls share one file, so a single
// look at its contents covers them all.
TEST_F(DibFileTest, WritersRefuseDepthsTheFilesDoNotCarry) {
    Dib picture;
    MakePicture(&picture, 4, 2, 2, false, 255);
    const std::string path = m_dir.File("refused.bmp");
    CGFile file(WideText(path.c_str()), GFILE_WRITE | GFILE_CREATE | GFILE_BINARY);
    EXPECT_EQ(MDibWriteFile3(&file, &picture), 0);
    EXPECT_EQ(MDibWriteFile4(&file, &picture), 0);
    EXPECT_EQ(MImgWriteFile4(&file, picture.lpbi, picture.lpBits, 4), 0);
    _tagBITMAPFILEHEADER* header = nullptr;
    EXPECT_EQ(MDibReadFileHeader(&picture, &header), 0);
    Dib plain;
    MakePicture(&plain, 9, 2, 24, false, 255);
    EXPECT_EQ(MImgWriteFile4(&file, plain.lpbi, plain.lpBits, 26), 0);  // stride below the used 27 bytes
    // Closed before it is read back. The empty file shows that the checks come before the first
    // byte is written.
    file.Close();
    EXPECT_EQ(ScratchDir::Read(path), "");
}

TEST_F(DibFileTest, WritersReportAFileThatTakesNoBytes) {
    Dib picture;
    MakePicture(&picture, 4, 2, 24, true, 255);
    CGFile readOnly(WideText(m_dir.Write("read_only.bmp", "").c_str()), GFILE_READ | GFILE_BINARY);
    // Makes sure the file did open, so the zeros below come from the failed writes.
    ASSERT_EQ(readOnly.IsAvailable(), 1);
    EXPECT_EQ(MDibWriteFile3(&readOnly, &picture), 0);
    EXPECT_EQ(MDibWriteFile4(&readOnly, &picture), 0);
    // Four pixels of 24 bits need exactly 12 bytes, so the stride is not the reason for the
    // refusal.
    EXPECT_EQ(MImgWriteFile4(&readOnly, picture.lpbi, picture.lpBits, 12), 0);
}

}  // namespace
