#pragma once
// Seeds of the image targets: small BMP files of every depth and form the decoder reads (plain,
// with colour masks, run-length encoded, with the OS/2 header), and JPEG files in grey, colour
// and CMYK (plain, Adobe's inverted inks, YCCK), with and without restart markers, from the
// tests' writers.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_seeds.h"
#include "tests/imagekit/bmp_file.h"
#include "tests/imagekit/jpeg_file.h"

namespace fuzz {

inline SeedList BmpSeeds() {
    using imagekit_test::BmpSpec;
    const std::vector<uint32_t> palette = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF};
    const BmpSpec specs[] = {
        {3, 2, 1, 0, 40, {}, {0x000000, 0xFFFFFF}, {"\x20", "\xA0"}},
        {3, 2, 4, 0, 40, {}, palette, {"\x10\x20", "\x23\x40"}},
        {3, -2, 8, 0, 40, {}, palette, {std::string("\x01\x00\x02", 3), "\x02\x03\x04"}},
        {2, 2, 16, 3, 40, {0xF800, 0x07E0, 0x001F}, {}, {std::string("\x00\xF8\xE0\x07", 4), std::string("\x1F\x00\xFF\xFF", 4)}},
        {2, 2, 24, 0, 40, {}, {}, {std::string(6, '\x7F'), std::string(6, '\x10')}},
        {1, 2, 32, 3, 108, {0xFF0000, 0xFF00, 0xFF}, {}, {std::string(4, '\x40'), std::string(4, '\x80')}},
        // Run lengths: a run, a padded literal, a line end, a delta and the end code.
        {5, 3, 8, 1, 40, {}, palette, {std::string("\x02\x01\x00\x03\x02\x03\x04\x00\x00\x00\x00\x02\x01\x01\x01\x04\x00\x01", 18)}},
        {5, 2, 4, 2, 40, {}, palette, {std::string("\x03\x12\x00\x03\x34\x10\x00\x00\x00\x02\x01\x00\x02\x44\x00\x01", 16)}},
        {3, 2, 8, 0, 12, {}, std::vector<uint32_t>(256, 0x336699), {std::string("\x01\x00\x02", 3), "\x02\x03\x04"}},
        {2, 2, 24, 0, 12, {}, {}, {std::string(6, '\x7F'), std::string(6, '\x10')}},
    };
    SeedList seeds;
    for (const BmpSpec& spec : specs) {
        seeds.push_back(imagekit_test::BuildBmp(spec));
    }
    return seeds;
}

inline SeedList JpegSeeds() {
    std::vector<unsigned char> colour;
    std::vector<unsigned char> grey;
    for (int i = 0; i < 16 * 16; ++i) {
        colour.insert(colour.end(),
                      {static_cast<unsigned char>(i), static_cast<unsigned char>(255 - i), 0x80});
        grey.push_back(static_cast<unsigned char>(i * 7));
    }
    std::vector<unsigned char> cmyk;
    for (int i = 0; i < 16 * 16; ++i) {
        cmyk.insert(cmyk.end(), {static_cast<unsigned char>(i), 0x40, static_cast<unsigned char>(255 - i), 0x20});
    }
    using imagekit_test::CmykFile;
    return {
        imagekit_test::EncodeJpeg(16, 16, 3, colour), imagekit_test::EncodeJpeg(16, 16, 1, grey),
        imagekit_test::EncodeJpeg(10, 16, 1, std::vector<unsigned char>(grey.begin(), grey.begin() + 160)),
        imagekit_test::EncodeJpeg(16, 16, 3, colour, 1),
        imagekit_test::EncodeCmykJpeg(16, 16, cmyk, CmykFile::kPlain),
        imagekit_test::EncodeCmykJpeg(16, 16, cmyk, CmykFile::kAdobe),
        imagekit_test::EncodeCmykJpeg(16, 16, cmyk, CmykFile::kAdobeYcck)};
}

// Seeds of a picture pack: records with ids from 1 on, the BMP seeds then the JPEG seeds
// (makeRecord(id, jpeg, bytes) makes one); the whole pack, then each record alone (buildPack).
template <typename Record, typename MakeRecord, typename BuildPack>
SeedList PicturePackSeeds(MakeRecord makeRecord, BuildPack buildPack) {
    std::vector<Record> records;
    for (const std::string& bmp : BmpSeeds()) {
        records.push_back(makeRecord(static_cast<uint32_t>(records.size() + 1), false, bmp));
    }
    for (const std::string& jpeg : JpegSeeds()) {
        records.push_back(makeRecord(static_cast<uint32_t>(records.size() + 1), true, jpeg));
    }
    SeedList seeds = {buildPack(records)};
    for (const Record& record : records) {
        seeds.push_back(buildPack(std::vector<Record>{record}));
    }
    return seeds;
}

}  // namespace fuzz
