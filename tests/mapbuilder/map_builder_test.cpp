// Byte-level checks of the map builder's output against the stored formats, read here with
// plain little-endian arithmetic (no engine reader involved).
#include "mapbuilder/map_builder.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "mapbuilder/map_builder_header.h"
#include "mapbuilder/map_builder_scene_text.h"
#include "mapbuilder/map_generator.h"
#include "tests/fixtures/map_breakage.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

using fixtures::BuildMap;
using fixtures::BuiltMap;
using fixtures::MapScene;

// The stored word for "there is none": a gap in an id index, or a missing name, second name or
// extra data record. ReadNode also puts it into links that have no shortcut.
constexpr uint32_t kNone = 0xFFFFFFFF;

uint32_t U32(const std::string& b, std::size_t at) {
    // A read past the end is recorded as a failure and yields 0, so the caller can go on.
    // ASSERT_LE is not possible here, as it returns without a value and this function has one.
    EXPECT_LE(at + 4, b.size());
    if (at + 4 > b.size()) {
        return 0;
    }
    uint32_t v = 0;
    // Starts at the highest byte, so the bytes 00 CC BB AA grow through 0xAA, 0xAABB and 0xAABBCC
    // to 0xAABBCC00. The cast keeps a byte above 0x7F from being sign-extended where char is
    // signed.
    for (int i = 3; i >= 0; --i) {
        v = v << 8 | static_cast<uint8_t>(b[at + i]);
    }
    return v;
}
int32_t I32(const std::string& b, std::size_t at) {
    // The same four bytes taken as two's complement: FB FF FF FF reads as -5.
    return static_cast<int32_t>(U32(b, at));
}
uint16_t U16(const std::string& b, std::size_t at) {
    // Has no range check like that of U32, so the caller must know that both bytes lie inside the
    // string. The bytes 25 86 give 0x8625.
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
int16_t I16(const std::string& b, std::size_t at) {
    // Shape deltas and the signed extra values need the sign: the bytes D0 8A are 35536 unsigned
    // and -30000 here.
    return static_cast<int16_t>(U16(b, at));
}

// The name record at offset of a name table, as UTF-16 units.
std::u16string NameAt(const std::string& table, uint32_t offset) {
    std::u16string name;
    // A record is a 16-bit count of UTF-16 units followed by the units, with no terminator read.
    // "Food" therefore takes 10 bytes: 04 00, then four units of two bytes.
    const uint16_t length = U16(table, offset);
    for (uint16_t i = 0; i < length; ++i) {
        name += static_cast<char16_t>(U16(table, offset + 2 + 2 * i));
    }
    return name;
}

// A small scene with something of every kind.
MapScene SmallScene() {
    // Many tests count on these exact values. The first road and the first point of interest take
    // their ids automatically and get 0; the street has 5, the second point 9 and the lake 3,
    // which leaves gaps in the id indexes. Change a value here and the expected numbers below have
    // to follow.
    MapScene s;
    s.poiLayers = {{"Food", 1, 1}, {"Fuel", 1, 0}};
    s.lineLayers = {{"Motorway", 2, 0}, {"Street", 1, 0}};
    s.polygonLayers = {{"Water", 1, 0}};
    s.cities = {{"北京",
                 {116400000, 39900000},
                 {{"Haidian", {116300000, 39950000}, 7}, {"Chaoyang", {116450000, 39920000}, 8}}},
                {"Tianjin", {117200000, 39100000}, {}}};
    s.pois = {{0, "Cafe", {116400100, 39900200}, 0, 1, fixtures::kAutoId},
              {1, "", {116400300, 39900400}, 1, 0, 9}};
    fixtures::MapRoad motorway;
    motorway.layer = 0;
    // The middle x is odd on purpose for the checks: with the layer's multiplier of 2 it can't be
    // stored exactly. The last point is also the street's first, so the two roads meet in one
    // node.
    motorway.points = {{116400000, 39900000}, {116410001, 39900000}, {116420000, 39905000}};
    motorway.oneWay = 1;
    motorway.name = "Jingzang";
    motorway.secondName = "G4";
    motorway.attributeLow = 5;
    motorway.attributeHigh = 17;
    motorway.city = 0;
    motorway.town = 1;
    // Two plain values, four unsigned ones and four signed ones. 30000 and -30000 come close to
    // the ends of a signed 16-bit value, so a wrong width or sign shows.
    motorway.extra = fixtures::MapRoadExtra{11, 12, {1, 2, 3, 4}, {-1, -2, 30000, -30000}};
    fixtures::MapRoad street;
    street.layer = 1;
    street.points = {{116420000, 39905000}, {116430000, 39905000}};
    // The same name as the motorway's, so that the name table can be checked for sharing one
    // record between both.
    street.name = "Jingzang";
    street.id = 5;
    s.roads = {motorway, street};
    s.polygons = {
        {0, "Lake", {{116400000, 39900000}, {116401000, 39900000}, {116401000, 39901000}}, 0, 0, 3}};
    return s;
}

// ---------------------------------------------------------------------------------------------
// SSC.hdr

// Undoes the header's encryption block by block: every block decrypts on its own (ECB) and is
// XORed with the ciphertext of the block visited before it, starting at 5632 with the chain block.
std::string DecryptHeaderByBlocks(const std::string& stored) {
    std::string plain(stored.size(), '\0');
    std::string previous(reinterpret_cast<const char*>(fixtures::kMapTestChain), 16);
    // 384 blocks of 16 bytes are the 6144 bytes the header must have. Step 0 is at 5632, step 31
    // at 6128, step 32 wraps to 0 and step 383 ends at 5616, so each block is visited once.
    for (std::size_t step = 0; step < 384; ++step) {
        const std::size_t at = (5632 + 16 * step) % 6144;
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        // Twice the block size, because EVP_DecryptUpdate may need room for one block more than
        // its input.
        unsigned char block[32];
        int written = 0;
        EVP_DecryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, fixtures::kMapTestKey, nullptr);
        // With padding on, EVP_DecryptUpdate would hold the single block back for the final call
        // and report 0 bytes written instead of 16.
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        EVP_DecryptUpdate(ctx, block, &written, reinterpret_cast<const unsigned char*>(stored.data() + at),
                          16);
        EVP_CIPHER_CTX_free(ctx);
        EXPECT_EQ(written, 16);
        for (int i = 0; i < 16; ++i) {
            plain[at + i] = static_cast<char>(block[i] ^ static_cast<unsigned char>(previous[i]));
        }
        // The chain runs over the stored bytes, not the decrypted ones, so the next block needs
        // this block's ciphertext.
        previous = stored.substr(at, 16);
    }
    return plain;
}

TEST(MapBuilderHeader, IsOneCbcChainFrom5632WrappingToZero) {
    MapScene scene = SmallScene();
    scene.header.highestRoadLayer = 4;
    scene.header.citySwitch = 0xBEEF;
    scene.header.folderNumber = 12;
    scene.header.centre = tagPOINT{116000001, 39000002};
    scene.header.cityCodes = {110000, -5};
    const std::string stored = BuildMap(scene, fixtures::kMapTestKeys).files.at("SSC.hdr");
    ASSERT_EQ(stored.size(), 6144u);
    const std::string plain = DecryptHeaderByBlocks(stored);

    // Validity was not set in this scene, so this is its default of 1; the next test sets it to 0
    // and finds that in the same place.
    EXPECT_EQ(U32(plain, 24), 1u);
    EXPECT_EQ(U32(plain, 228), 4u);
    EXPECT_EQ(U16(plain, 236), 0xBEEF);
    EXPECT_EQ(I32(plain, 268), 12);
    EXPECT_EQ(I32(plain, 992), 116000001);
    EXPECT_EQ(I32(plain, 996), 39000002);
    // City codes follow one another in four bytes each from 1256, negative ones included. Two
    // codes end at 1264, and from there to the end of the header all bytes must be zero.
    EXPECT_EQ(I32(plain, 1256), 110000);
    EXPECT_EQ(I32(plain, 1260), -5);
    EXPECT_EQ(plain.find_first_not_of('\0', 1264), std::string::npos);
    EXPECT_EQ(plain.substr(0, 24), std::string(24, '\0'));
}

TEST(MapBuilderHeader, DefaultsToTheLastLineLayerAndTheSceneCentre) {
    // The scene has two line layers, so the highest road layer defaults to index 1. The five road
    // points sorted by x are 116400000, 116410001, 116420000, 116420000 and 116430000; the third
    // is the middle. By y, the third of 39900000 twice and 39905000 three times is 39905000.
    MapScene scene = SmallScene();
    scene.header.validity = 0;
    const std::string plain =
        DecryptHeaderByBlocks(BuildMap(scene, fixtures::kMapTestKeys).files.at("SSC.hdr"));
    EXPECT_EQ(U32(plain, 24), 0u);
    EXPECT_EQ(U32(plain, 228), 1u);
    // The road point at the middle of the five on each axis.
    EXPECT_EQ(I32(plain, 992), 116420000);
    EXPECT_EQ(I32(plain, 996), 39905000);
}

// The default centre is the road point nearest the middle road point on each axis, where the
// roads are densest: an area that reaches far beyond them (an extract's river banks into the next
// country) does not move it, nor does a long road out of town; where the middle lies off the roads
// the nearest road point is taken; a map without roads centres on the point of what it has nearest
// the middle.
TEST(MapBuilderHeader, DefaultCentreIsTheMiddleOfTheRoads) {
    // Roads go into layer 1, the one whose multiplier is raised below to make room for long
    // shapes.
    auto road = [](std::vector<tagPOINT> points) {
        fixtures::MapRoad r;
        r.layer = 1;
        r.points = std::move(points);
        return r;
    };
    struct Case {
        const char* what;
        std::function<void(MapScene&)> change;
        tagPOINT centre;
    };
    // In the second case seven road points remain to be sorted by x, with 116900000 at the far
    // end; the fourth is still 116420000, so the centre stays. A mean of the coordinates would
    // have been pulled east.
    const Case cases[] = {
        {"roads and a far area", [](MapScene&) {}, {116420000, 39905000}},
        {"and a long road out of town",
         [&](MapScene& s) { s.roads.push_back(road({{116430000, 39905000}, {116900000, 39905000}})); },
         {116420000, 39905000}},
        // The middle on each axis is (116402000, 39902000), off both roads.
        {"two roads apart",
         [&](MapScene& s) {
             // Sorted by x the four points are 116400000, 116401000 and twice 116402000, and the
             // third is taken as the middle; the third y is 39902000. From there (116401000,
             // 39902000) is 1000 away and (116402000, 39900500) is 1500 away, so the first road's
             // end wins.
             s.roads = {road({{116400000, 39902000}, {116401000, 39902000}}),
                        road({{116402000, 39900000}, {116402000, 39900500}})};
         },
         {116401000, 39902000}},
        {"the areas and the points of interest alone", [](MapScene& s) { s.roads.clear(); }, {116401000, 39900000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapScene scene = SmallScene();
        // The road to 116900000 reaches 235000 to each side of its box centre. Divided by 32 that
        // is 7343, within a signed 16-bit delta; with the multiplier of 1 it would be refused.
        scene.lineLayers[1].multiplier = 32;              // shape deltas of a long road fit
        scene.polygonLayers.push_back({"River", 32, 1});  // and those of a large area
        scene.polygons.push_back(
            {1, "Rhine", {{116400000, 39900000}, {116500000, 39900000}, {116500000, 40300000}}, 0, 0, 4});
        // Runs after the far area has been added, so each case has that area in it, and the last
        // one clears the roads while the areas stay.
        c.change(scene);
        const std::string plain =
            DecryptHeaderByBlocks(BuildMap(scene, fixtures::kMapTestKeys).files.at("SSC.hdr"));
        EXPECT_EQ(I32(plain, 992), c.centre.x);
        EXPECT_EQ(I32(plain, 996), c.centre.y);
    }
}

TEST(MapBuilderHeader, RefusesMoreThan1024CityCodesAndOtherSizes) {
    fixtures::MapHeaderFields fields;
    // One more than the 1024 codes that fit.
    fields.cityCodes.assign(1025, 1);
    EXPECT_THROW(fixtures::PlainMapHeader(fields, 0, {}), std::invalid_argument);
    // 6128 is 383 whole blocks, so the refusal comes from the size itself and not from an
    // incomplete last block.
    EXPECT_THROW(
        fixtures::EncryptMapHeader(std::string(6128, '\0'), fixtures::kMapTestKey, fixtures::kMapTestChain),
        std::invalid_argument);
}

// ---------------------------------------------------------------------------------------------
// SSC.sbs and the layer-and-area names

TEST(MapBuilderLayersAndAreas, FollowTheTaggedSections) {
    const BuiltMap built = BuildMap(SmallScene(), fixtures::kMapTestKeys);
    const std::string& sbs = built.files.at("SSC.sbs");
    const std::string& nts = built.files.at("SSC.nts");
    std::size_t at = 0;
    // This opening word has the same value as the tag of the first section, so it stands twice in
    // a row: once here and once more in the loop below.
    EXPECT_EQ(U32(sbs, at), 0xAABBCC00u);
    at += 4;
    struct Expected {
        // One tagged section as it should be stored: the tag, the number of layers, then 16 bytes
        // per layer with its element count, multiplier, flags and name offset. The vectors run in
        // parallel, one entry per layer.
        uint32_t tag;
        std::vector<uint32_t> counts;
        std::vector<uint32_t> multipliers;
        std::vector<uint32_t> flags;
        std::vector<std::u16string> names;
    };
    const Expected sections[] = {{0xAABBCC00, {1, 1}, {1, 1}, {1, 0}, {u"Food", u"Fuel"}},
                                 {0xAABBCC01, {1, 1}, {2, 1}, {0, 0}, {u"Motorway", u"Street"}},
                                 {0xAABBCC02, {1}, {1}, {0}, {u"Water"}}};
    for (const Expected& section : sections) {
        EXPECT_EQ(U32(sbs, at), section.tag);
        // The number of layers must match before the loop, which steps through the file by the
        // expected count; one record too many or too few would shift every later read.
        ASSERT_EQ(U32(sbs, at + 4), section.counts.size());
        at += 8;
        for (std::size_t i = 0; i < section.counts.size(); ++i, at += 16) {
            EXPECT_EQ(U32(sbs, at), section.counts[i]);
            EXPECT_EQ(U32(sbs, at + 4), section.multipliers[i]);
            EXPECT_EQ(U32(sbs, at + 8), section.flags[i]);
            EXPECT_EQ(NameAt(nts, U32(sbs, at + 12)), section.names[i]);
        }
    }
    // The layer sections are closed by one word, then another opens the areas, followed by the
    // number of cities.
    EXPECT_EQ(U32(sbs, at), 0xDDCCBBAAu);
    EXPECT_EQ(U32(sbs, at + 4), 0xAAFFFFBBu);
    EXPECT_EQ(U32(sbs, at + 8), 2u);
    at += 12;
    // A city takes 16 bytes: name offset, x, y and its number of towns. Its towns follow at once,
    // 16 bytes each, with a value in place of the number. So the first city is at 0, its towns at
    // 16 and 32, the second city at 48 with a town count of 0 at 60, and the closing word at 64.
    EXPECT_EQ(NameAt(nts, U32(sbs, at)), u"北京");
    EXPECT_EQ(I32(sbs, at + 4), 116400000);
    EXPECT_EQ(U32(sbs, at + 12), 2u);
    EXPECT_EQ(NameAt(nts, U32(sbs, at + 16)), u"Haidian");
    EXPECT_EQ(I32(sbs, at + 24), 39950000);
    EXPECT_EQ(U32(sbs, at + 28), 7u);
    EXPECT_EQ(NameAt(nts, U32(sbs, at + 32)), u"Chaoyang");
    EXPECT_EQ(NameAt(nts, U32(sbs, at + 48)), u"Tianjin");
    EXPECT_EQ(U32(sbs, at + 60), 0u);
    EXPECT_EQ(U32(sbs, at + 64), 0xBBFFFFAAu);
    EXPECT_EQ(sbs.size(), at + 68);
}

// ---------------------------------------------------------------------------------------------
// Element headers, object-id indexes, point pools and extra data

TEST(MapBuilderElements, LineFoundByIdCarriesItsFields) {
    const MapScene scene = SmallScene();
    const BuiltMap built = BuildMap(scene, fixtures::kMapTestKeys);
    const std::string& idl = built.files.at("SSC.idl");
    const std::string& slh = built.files.at("SSC.slh");
    const std::string& ntl = built.files.at("SSC.ntl");
    ASSERT_EQ(idl.size(), 6 * 4u);  // ids 0 and 5; 1 to 4 are gaps
    // The index has a slot for every id up to the highest, so an id is looked up at 4 times its
    // value. Unused ids keep their slot and hold the marker.
    for (uint32_t gap = 1; gap < 5; ++gap) {
        EXPECT_EQ(U32(idl, 4 * gap), kNone);
    }
    // The slot holds a byte offset into the line headers, not a header number, since the headers
    // are not stored in id order.
    const uint32_t h = U32(idl, 0);
    EXPECT_EQ(U32(slh, h), 0u);
    EXPECT_EQ(NameAt(ntl, U32(slh, h + 4)), u"Jingzang");
    EXPECT_EQ(NameAt(ntl, U32(slh, h + 8)), u"G4");
    // From here four words give the box that encloses the road: smallest x and y, then largest x
    // and y. They belong to the box and not to the road's two ends, though both agree for this
    // road.
    EXPECT_EQ(I32(slh, h + 20), 116400000);
    EXPECT_EQ(I32(slh, h + 24), 39900000);
    EXPECT_EQ(I32(slh, h + 28), 116420000);
    EXPECT_EQ(I32(slh, h + 32), 39905000);
    EXPECT_EQ(U16(slh, h + 36), 0);
    EXPECT_EQ(U16(slh, h + 38), 1);
    // The word packs the low attribute in bits 0 to 4, the high one from bit 5 and the one-way
    // code from bit 10: 5 + 544 + 1024, with the top bit added, is 0x8625. The top bit is set for
    // this road and clear for the street, which has no extra data.
    EXPECT_EQ(U16(slh, h + 40), 5 | 17 << 5 | 1 << 10 | 0x8000);
    EXPECT_EQ(static_cast<uint8_t>(slh[h + 42]), 0);

    // Slot 5 of the index, at 4 * 5.
    const uint32_t street = U32(idl, 20);
    EXPECT_EQ(U32(slh, street), 5u);
    EXPECT_EQ(U32(slh, street + 4), U32(slh, h + 4)) << "equal names share one record";
    EXPECT_EQ(U32(slh, street + 8), kNone);
    EXPECT_EQ(U32(slh, street + 16), kNone);
    EXPECT_EQ(U16(slh, street + 40) & 0x8000, 0);

    const std::string& xtr = built.files.at("SSC.xtr");
    // The extra record is found through the offset at 16 of the header. It has the two plain
    // values at 0 and 2, the unsigned four from 8 and the signed four from 16, so the last of each
    // group lies at 14 and 22.
    const uint32_t x = U32(slh, h + 16);
    EXPECT_EQ(U16(xtr, x), 11);
    EXPECT_EQ(U16(xtr, x + 2), 12);
    EXPECT_EQ(U16(xtr, x + 8), 1);
    EXPECT_EQ(U16(xtr, x + 14), 4);
    EXPECT_EQ(I16(xtr, x + 16), -1);
    EXPECT_EQ(I16(xtr, x + 22), -30000);
}

TEST(MapBuilderElements, ShapePointsDecodeAgainstTheBoxCentreAndMultiplier) {
    const MapScene scene = SmallScene();
    const BuiltMap built = BuildMap(scene, fixtures::kMapTestKeys);
    struct Case {
        // Lines and polygons share the decoding but not the header layout: a line has a second
        // name and extra data, which puts its point offset at 12 and its box at 20, against 8 and
        // 12 for a polygon.
        const char* header;
        const char* index;
        const char* pool;
        uint32_t id;
        std::size_t pointOffsetAt;
        std::size_t boxAt;
        std::vector<tagPOINT> points;
        int32_t multiplier;
    };
    const Case cases[] = {
        {"SSC.slh", "SSC.idl", "SSC.ptl", 0, 12, 20, scene.roads[0].points, 2},
        {"SSC.slh", "SSC.idl", "SSC.ptl", 5, 12, 20, scene.roads[1].points, 1},
        {"SSC.sgh", "SSC.idg", "SSC.ptg", 3, 8, 12, scene.polygons[0].points, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.header) + " id " + std::to_string(c.id));
        const std::string& hdr = built.files.at(c.header);
        const std::string& pool = built.files.at(c.pool);
        const uint32_t h = U32(built.files.at(c.index), 4 * c.id);
        EXPECT_EQ(U32(hdr, h), c.id);
        // Points are stored as distances from the centre of the element's box, so the centre has
        // to be worked out from the stored box in the same way as when writing. The sum of two
        // longitudes, about 233 million here, fits in 32 bits.
        const int32_t cx = (I32(hdr, h + c.boxAt) + I32(hdr, h + c.boxAt + 8)) >> 1;
        const int32_t cy = (I32(hdr, h + c.boxAt + 4) + I32(hdr, h + c.boxAt + 12)) >> 1;
        const uint32_t p = U32(hdr, h + c.pointOffsetAt);
        // The pool record is the number of points followed by x and y deltas of 16 bits each, so
        // point i starts at p + 4 + 4 * i.
        ASSERT_EQ(U32(pool, p), c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            const int32_t x = cx + I16(pool, p + 4 + 4 * i) * c.multiplier;
            const int32_t y = cy + I16(pool, p + 6 + 4 * i) * c.multiplier;
            // Deltas are truncated towards the centre: the stored point lies within one multiplier.
            EXPECT_LT(std::abs(x - c.points[i].x), c.multiplier);
            // With a multiplier of 1 this asks for the exact point. With 2, the motorway's x of
            // 116410001 is 1 from the centre 116410000, is stored as 0 and comes back 1 short,
            // which is still below 2.
            EXPECT_LT(std::abs(y - c.points[i].y), c.multiplier);
        }
    }
}

TEST(MapBuilderElements, PointOfInterestHeadersAndTheirIndex) {
    const BuiltMap built = BuildMap(SmallScene(), fixtures::kMapTestKeys);
    const std::string& idp = built.files.at("SSC.idp");
    const std::string& sph = built.files.at("SSC.sph");
    // The highest id is 9, so there are ten slots although the scene has two points of interest.
    ASSERT_EQ(idp.size(), 10 * 4u);
    EXPECT_EQ(U32(idp, 4), kNone);
    struct Case {
        uint32_t id;
        std::u16string name;
        int32_t x;
        uint16_t city;
        uint16_t town;
        uint8_t layer;
    };
    for (const Case& c : {Case{0, u"Cafe", 116400100, 0, 1, 0}, Case{9, u"", 116400300, 1, 0, 1}}) {
        const uint32_t h = U32(idp, 4 * c.id);
        EXPECT_EQ(U32(sph, h), c.id);
        // An empty name gets no record in the name table; the header holds the marker instead of
        // an offset to a record of length 0.
        if (c.name.empty()) {
            EXPECT_EQ(U32(sph, h + 4), kNone);
        } else {
            EXPECT_EQ(NameAt(built.files.at("SSC.nti"), U32(sph, h + 4)), c.name);
        }
        EXPECT_EQ(I32(sph, h + 8), c.x);
        EXPECT_EQ(U16(sph, h + 16), c.city);
        EXPECT_EQ(U16(sph, h + 18), c.town);
        EXPECT_EQ(static_cast<uint8_t>(sph[h + 20]), c.layer);
    }
    // The layout reports the ids in scene order, with the automatic one already replaced by 0.
    EXPECT_EQ(built.layout.poiIds, (std::vector<uint32_t>{0, 9}));
}

// ---------------------------------------------------------------------------------------------
// Spatial indexes

struct TreeBox {
    // Top is the smaller y, as in the stored boxes, where the smallest corner comes first.
    int32_t left, top, right, bottom;
    bool Contains(const TreeBox& o) const {
        // Shared edges count as contained. They have to, because a parent's box may be exactly
        // that of its outermost child, and a point's box has no extent at all.
        return left <= o.left && top <= o.top && right >= o.right && bottom >= o.bottom;
    }
};

TreeBox BoxAt(const std::string& b, std::size_t at) {
    return {I32(b, at), I32(b, at + 4), I32(b, at + 8), I32(b, at + 12)};
}

// Walks every node of every layer of an index with the stored tree arithmetic and checks that
// boxes nest and that each element of the layer is reached exactly once. Collects the offsets of
// the layers' descriptors.
void CheckSpatialIndex(const std::string& index, const std::string& headers, std::size_t size,
                       std::size_t boxAt, std::size_t layerAt,
                       std::vector<std::size_t>* descriptors = nullptr) {
    EXPECT_EQ(U32(index, 0), 0xAABBCCDDu);
    // The index starts with a marker and the number of layers; the first layer's descriptor begins
    // at byte 32.
    const uint32_t layers = U32(index, 4);
    std::size_t at = 32;
    uint32_t firstElement = 0;
    for (uint32_t j = 0; j < layers; ++j) {
        SCOPED_TRACE("layer " + std::to_string(j));
        if (descriptors) {
            descriptors->push_back(at);
        }
        EXPECT_EQ(U32(index, at), 0xAFABAA00u + j);
        const uint32_t levels = U32(index, at + 4);
        const uint32_t nodes = U32(index, at + 8);
        // A descriptor is 132 bytes: the tag, the number of levels and of nodes, then three tables
        // of ten words at 12, 52 and 92. Count(l) is the number of nodes on level l, rem(l) the
        // number of children of that level's partial node, and partial(l) the number of that node
        // within the layer.
        auto count = [&](uint32_t l) { return U32(index, at + 12 + 4 * l); };
        auto rem = [&](uint32_t l) { return U32(index, at + 52 + 4 * l); };
        auto partial = [&](uint32_t l) { return U32(index, at + 92 + 4 * l); };
        EXPECT_GE(levels, 1u);
        // The count table has ten words and one more entry than there are levels, because the
        // entry after the last level counts the elements. That leaves room for nine levels.
        EXPECT_LE(levels, 9u);
        // Nodes are numbered through the whole layer, level by level from the root. start[l] is
        // the first number on level l, and the extra last entry is the total.
        std::vector<uint32_t> start(levels + 1, 0);
        for (uint32_t l = 0; l < levels; ++l) {
            start[l + 1] = start[l] + count(l);
            EXPECT_GE(partial(l), start[l]);
            EXPECT_LT(partial(l), start[l + 1]);
            EXPECT_LE(rem(l), 60u);
        }
        EXPECT_EQ(start[levels], nodes);
        const uint32_t elements = count(levels);
        const std::size_t boxes = at + 132;
        std::vector<int> reached(elements, 0);
        for (uint32_t l = 0; l < levels; ++l) {
            for (uint32_t n = start[l]; n < start[l + 1]; ++n) {
                const uint32_t k = n - start[l];
                // A node has 60 children except the partial one of its level. With 3700 elements
                // the 62 nodes of the last level are numbered 3 to 64; node 64 is partial, starts
                // at 60 * 61 = 3660 and has 40 children.
                const uint32_t children = n == partial(l) ? rem(l) : 60;
                // Nodes behind the partial one start earlier by what it lacks: were the first node
                // of a level partial with 2 children, the second would start at child 60 * 0 + 2 =
                // 2. The test on n <= partial(l) also keeps k - 1 from wrapping at k = 0.
                const uint32_t first = n <= partial(l) ? 60 * k : 60 * (k - 1) + rem(l);
                const TreeBox box = BoxAt(index, boxes + 16 * n);
                for (uint32_t c = first; c < first + children; ++c) {
                    if (l + 1 < levels) {
                        ASSERT_LT(c, count(l + 1));
                        EXPECT_TRUE(box.Contains(BoxAt(index, boxes + 16 * (start[l + 1] + c))));
                    } else {
                        ASSERT_LT(c, elements);
                        ++reached[c];
                        // On the last level the children are elements, numbered from 0 in each
                        // layer. The headers of all layers lie in one file in layer order, so the
                        // elements of the earlier layers are added first.
                        const std::size_t h = (firstElement + c) * size;
                        EXPECT_EQ(static_cast<uint8_t>(headers[h + layerAt]), j);
                        // Headers of 24 bytes are points of interest: they hold one point at 8 and
                        // no box, so boxAt is not used for them.
                        const TreeBox element = size == 24
                                                    ? TreeBox{I32(headers, h + 8), I32(headers, h + 12),
                                                              I32(headers, h + 8), I32(headers, h + 12)}
                                                    : BoxAt(headers, h + boxAt);
                        EXPECT_TRUE(box.Contains(element));
                    }
                }
            }
        }
        // Counting those reached exactly once finds both an element that is missed and one that
        // hangs under two nodes. For an empty layer the root has no children and both sides are 0.
        EXPECT_EQ(std::count(reached.begin(), reached.end(), 1), static_cast<long>(elements));
        firstElement += elements;
        // The next descriptor follows directly on this layer's node boxes of 16 bytes each.
        at = boxes + 16 * nodes;
    }
    // Nothing may be left over: the layers must use up the index file, and their elements must
    // account for every header.
    EXPECT_EQ(at, index.size());
    EXPECT_EQ(firstElement * size, headers.size());
}

MapScene RandomRoads(uint32_t count, uint32_t layer, uint32_t seed) {
    MapScene scene;
    scene.lineLayers = {{"Motorway", 1, 0}, {"Street", 1, 0}};
    // A fixed seed makes the roads the same on every call in a run. Both layers are declared
    // whatever the argument says, so one of them stays empty unless a test adds roads to it.
    std::srand(seed);
    for (uint32_t i = 0; i < count; ++i) {
        fixtures::MapRoad road;
        road.layer = static_cast<uint8_t>(layer);
        const tagPOINT a{116000000 + std::rand() % 500000, 39000000 + std::rand() % 500000};
        // The second point is never left of or below the first, and at most 2999 further on each
        // axis, so the first is the box's smallest corner and the deltas fit with a multiplier of
        // 1.
        road.points = {a, {a.x + std::rand() % 3000, a.y + std::rand() % 3000}};
        // Keeps the roads out of the road topology, which these tests don't look at.
        road.routable = false;
        scene.roads.push_back(road);
    }
    return scene;
}

// The parameter is the number of roads in layer 1; it also serves as the seed.
class MapBuilderSpatialIndex : public ::testing::TestWithParam<uint32_t> {};

TEST_P(MapBuilderSpatialIndex, NestsBoxesAndReachesEveryElementOnce) {
    MapScene scene = RandomRoads(GetParam(), 1, GetParam());
    const MapScene other = RandomRoads(7, 0, 99);
    // Seven roads of layer 0 go in front, so that the headers of layer 1 don't start at 0 and a
    // tree that ignored the earlier layer would point at the wrong elements.
    scene.roads.insert(scene.roads.begin(), other.roads.begin(), other.roads.end());
    const BuiltMap built = BuildMap(scene, fixtures::kMapTestKeys);
    // Line headers are 44 bytes with the box at 20 and the layer byte at 42.
    CheckSpatialIndex(built.files.at("SSC.sli"), built.files.at("SSC.slh"), 44, 20, 42);
}

// The counts sit at the edges of the tree's shape: 60 just fills one node, 61 needs a second
// level, and 3601 is one more than the 60 * 60 that two levels hold. 0 and 1 are the smallest
// layers.
INSTANTIATE_TEST_SUITE_P(ElementCounts, MapBuilderSpatialIndex,
                         ::testing::Values(0u, 1u, 45u, 60u, 61u, 3601u, 3700u),
                         [](const auto& info) { return "Elements" + std::to_string(info.param); });

TEST(MapBuilderSpatialIndexLayout, SmallAndThreeLevelLayers) {
    struct Case {
        uint32_t elements;
        std::vector<uint32_t> counts;  // count[0..H]
        std::vector<uint32_t> rems;
        std::vector<uint32_t> partials;
    };
    // For 3700 elements the tree is counted from below: 61 full nodes and one of 40 make 62, those
    // need one node of 60 and one of 2, and the root holds these two. The partial nodes are
    // numbered through the layer: 0 is the root, 2 the last of nodes 1 and 2, and 64 the last of 3
    // to 64.
    const Case cases[] = {
        {0, {1, 0}, {0}, {0}},  // an empty layer is one empty root
        {45, {1, 45}, {45}, {0}},
        {3700, {1, 2, 62, 3700}, {2, 2, 40}, {0, 2, 64}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elements);
        const BuiltMap built = BuildMap(RandomRoads(c.elements, 0, 7), fixtures::kMapTestKeys);
        const std::string& sli = built.files.at("SSC.sli");
        std::vector<std::size_t> descriptors;
        CheckSpatialIndex(sli, built.files.at("SSC.slh"), 44, 20, 42, &descriptors);
        const std::size_t d = descriptors.at(0);
        const uint32_t levels = U32(sli, d + 4);
        ASSERT_EQ(levels + 1, c.counts.size());
        // One step further than the loop below, since the last count is that of the elements,
        // which has no partial node.
        for (uint32_t l = 0; l <= levels; ++l) {
            EXPECT_EQ(U32(sli, d + 12 + 4 * l), c.counts[l]);
        }
        for (uint32_t l = 0; l < levels; ++l) {
            EXPECT_EQ(U32(sli, d + 52 + 4 * l), c.rems[l]);
            EXPECT_EQ(U32(sli, d + 92 + 4 * l), c.partials[l]);
        }
    }
}

TEST(MapBuilderSpatialIndexLayout, ObjectIdsFollowTheReorderedHeaders) {
    const MapScene scene = RandomRoads(500, 1, 3);
    const BuiltMap built = BuildMap(scene, fixtures::kMapTestKeys);
    const std::string& idl = built.files.at("SSC.idl");
    const std::string& slh = built.files.at("SSC.slh");
    // A set, so that its size shows whether two ids point at the same header.
    std::set<uint32_t> offsets;
    for (uint32_t id = 0; id < scene.roads.size(); ++id) {
        const uint32_t h = U32(idl, 4 * id);
        offsets.insert(h);
        EXPECT_EQ(U32(slh, h), id);
        // The id alone could match in a header whose other fields belong to another road; the left
        // edge, taken from the scene, ties the rest of the header to this road.
        EXPECT_EQ(I32(slh, h + 20), std::min(scene.roads[id].points[0].x, scene.roads[id].points[1].x));
    }
    EXPECT_EQ(offsets.size(), scene.roads.size());
    const MapScene pois = [] {
        MapScene s;
        s.poiLayers = {{"A", 1, 1}};
        // 130 points need three nodes above them, of 60, 60 and 10. The multiplications spread
        // them over the area in an order unlike their position, without random numbers.
        for (int i = 0; i < 130; ++i) {
            s.pois.push_back({0,
                              "",
                              {116000000 + (i * 7919) % 100000, 39000000 + (i * 104729) % 100000},
                              0,
                              0,
                              fixtures::kAutoId});
        }
        return s;
    }();
    const BuiltMap builtPois = BuildMap(pois, fixtures::kMapTestKeys);
    CheckSpatialIndex(builtPois.files.at("SSC.spi"), builtPois.files.at("SSC.sph"), 24, 0, 20);
}

// ---------------------------------------------------------------------------------------------
// SSC.rtb

struct StoredLink {
    // The road word has the restricted bit on top, seven bits of province and the road number in
    // the low 24 bits; the target word has the level in its top byte above the target node. A
    // short link ends after the length, at 10 bytes; a full one adds the two shortcut fields and
    // takes 16.
    uint32_t roadWord, targetWord;
    uint16_t length, shortcutLow;
    uint32_t shortcutWord;
};

struct StoredNode {
    // Coordinates use the low 28 bits. Bit 28 of the x word marks a flagged node, and the top four
    // bits of the y word count the full links.
    uint32_t xWord = 0, yWord = 0;
    std::vector<StoredLink> links;
};

StoredNode ReadNode(const std::string& rtb, uint32_t id) {
    const uint32_t tableNodes = U32(rtb, 4);
    uint32_t offset;
    uint32_t links;
    // The first nodes are found through a table of addresses, with the offset in the low 27 bits
    // and the number of links in the top four. The others are packed without a table: they have
    // two short links each, so 8 + 2 * 10 = 28 bytes, and their place follows from the id.
    if (id < tableNodes) {
        const uint32_t address = U32(rtb, U32(rtb, 12) + 4 * id);
        offset = address & 0x7FFFFFF;
        links = address >> 28;
    } else {
        offset = U32(rtb, 8) + (id - tableNodes) * 28;
        links = 2;
    }
    StoredNode node{U32(rtb, offset), U32(rtb, offset + 4), {}};
    const uint32_t full = node.yWord >> 28;
    // The full links are picked out by links - full below, which is unsigned and must not go under
    // 0.
    EXPECT_LE(full, links);
    std::size_t at = offset + 8;
    for (uint32_t i = 0; i < links; ++i) {
        // Short links come first. With three links of which one is full, 0 and 1 take 10 bytes
        // each and link 2 takes 16, so the place of a link depends on those before it.
        const bool isFull = i >= links - full;
        node.links.push_back({U32(rtb, at), U32(rtb, at + 4), U16(rtb, at + 8),
                              isFull ? U16(rtb, at + 10) : uint16_t{0xFFFF},
                              isFull ? U32(rtb, at + 12) : kNone});
        at += isFull ? 16 : 10;
    }
    return node;
}

std::pair<uint32_t, uint32_t> RoadEnds(const std::string& rtb, uint32_t road) {
    // Each road has six bytes for two node ids of 24 bits. The first word holds the from node and,
    // in its top byte, the highest eight bits of the to node; its other 16 bits follow. For the to
    // node 0x012345 that is 01 in the word and then 0x2345.
    const std::size_t at = U32(rtb, 16) + 6 * road;
    const uint32_t w = U32(rtb, at);
    return {w & 0xFFFFFF, (w >> 24) << 16 | U16(rtb, at + 4)};
}

fixtures::MapRoad Road(std::vector<tagPOINT> points, uint8_t oneWay = 0) {
    fixtures::MapRoad road;
    road.layer = 0;
    road.points = std::move(points);
    road.oneWay = oneWay;
    return road;
}

// J -r0- A -r1- B -r2- K, with K and J junctions of three roads; A and B form a chain.
struct TopologyScene {
    // Points on a simple grid, 1000 micro-degrees or a multiple apart. J and K are the junctions,
    // and N and S are dead ends at J. E, P and F close a loop from K whose roads carry the one-way
    // codes, the restriction and the road left out of the topology.
    const tagPOINT J{116000000, 39000000}, A{116001000, 39000000}, B{116002000, 39000000},
        K{116003000, 39000000}, N{116000000, 39001000}, S{116000000, 38999000}, E{116004000, 39000000},
        F{116003000, 39001000}, P{116005000, 39002000};
    MapScene scene;

    TopologyScene() {
        scene.lineLayers = {{"Road", 1, 0}};
        // The tests refer to these roads by their position here, 0 to 8. Road 1 has a shape point
        // between its ends, which must not become a node.
        scene.roads = {Road({J, A}),    Road({A, {116001500, 39000100}, B}),
                       Road({B, K}),    Road({J, N}),
                       Road({J, S}),    Road({K, E}, 1),
                       Road({K, F}, 2), Road({E, P}),
                       Road({P, F})};
        // Province and level are set on a restricted road so that all packed fields of one link
        // can be checked together.
        scene.roads[7].restricted = true;
        scene.roads[7].province = 100;
        scene.roads[7].level = 11;
        // Its ends P and F still become nodes, through roads 7 and 6.
        scene.roads[8].routable = false;
        scene.flaggedNodes = {K};
    }
};

const StoredLink* LinkTo(const StoredNode& node, uint32_t target) {
    // Compares the low 24 bits, as the top byte of the target word is the level. The result points
    // into the node's own links, so it is valid as long as the node is; null means there is no
    // link that way.
    for (const StoredLink& link : node.links) {
        if ((link.targetWord & 0xFFFFFF) == target) {
            return &link;
        }
    }
    return nullptr;
}

TEST(MapBuilderTopology, HeaderTableAndRoadEnds) {
    TopologyScene t;
    const BuiltMap built = BuildMap(t.scene, fixtures::kMapTestKeys);
    const std::string& rtb = built.files.at("SSC.rtb");
    const fixtures::MapLayout& layout = built.layout;
    EXPECT_EQ(U32(rtb, 0), 9u);  // J A B K N S E F P
    EXPECT_EQ(layout.nodeCount, 9u);
    EXPECT_EQ(U32(rtb, 4), layout.tableNodeCount);
    // The words at 4 to 16 are the number of nodes in the table and the offsets of the packed
    // nodes, of the address table and of the road ends. None of them may be 0, even where a
    // section is empty.
    for (std::size_t at = 4; at < 20; at += 4) {
        EXPECT_NE(U32(rtb, at), 0u);
    }
    for (uint32_t r = 0; r < t.scene.roads.size(); ++r) {
        SCOPED_TRACE(r);
        const auto [from, to] = RoadEnds(rtb, r);
        EXPECT_EQ(from, layout.roadFromNode[r]);
        EXPECT_EQ(to, layout.roadToNode[r]);
    }
    EXPECT_EQ(RoadEnds(rtb, 0), std::make_pair(layout.NodeAt(t.J), layout.NodeAt(t.A)));
    // A road outside the topology keeps its six bytes, so the later roads stay at 6 times their
    // number, but both its ends say that there is no node.
    EXPECT_EQ(RoadEnds(rtb, 8), std::make_pair(fixtures::kNoNode, fixtures::kNoNode));
    const StoredNode k = ReadNode(rtb, layout.NodeAt(t.K));
    EXPECT_EQ(k.xWord & 0xFFFFFFF, 116003000u);
    EXPECT_EQ(k.xWord & 0x10000000, 0x10000000u) << "flagged node";
    EXPECT_EQ(k.yWord & 0xFFFFFFF, 39000000u);
    // An unflagged node shows that the bit comes from the scene's list and isn't set for every
    // junction.
    EXPECT_EQ(ReadNode(rtb, layout.NodeAt(t.J)).xWord & 0x10000000, 0u);
}

TEST(MapBuilderTopology, OneWayRestrictedAndLevelBits) {
    TopologyScene t;
    const BuiltMap built = BuildMap(t.scene, fixtures::kMapTestKeys);
    const std::string& rtb = built.files.at("SSC.rtb");
    const fixtures::MapLayout& layout = built.layout;
    const StoredNode k = ReadNode(rtb, layout.NodeAt(t.K));
    const StoredNode e = ReadNode(rtb, layout.NodeAt(t.E));
    const StoredNode f = ReadNode(rtb, layout.NodeAt(t.F));
    // Code 1 (K to E along the points) links K to E only; code 2 (K to F against) F to K only.
    ASSERT_NE(LinkTo(k, layout.NodeAt(t.E)), nullptr);
    EXPECT_EQ(LinkTo(e, layout.NodeAt(t.K)), nullptr);
    EXPECT_EQ(LinkTo(k, layout.NodeAt(t.F)), nullptr);
    ASSERT_NE(LinkTo(f, layout.NodeAt(t.K)), nullptr);
    // The whole word is compared, so this also checks that an unrestricted road without a province
    // leaves the top byte at 0.
    EXPECT_EQ(LinkTo(f, layout.NodeAt(t.K))->roadWord, 6u);
    // Road 7 (E-P): restricted, province 100, level 11; road 8 is not in the topology.
    const StoredLink* restricted = LinkTo(e, layout.NodeAt(t.P));
    ASSERT_NE(restricted, nullptr);
    // The province 100 is 0x64, and with the restricted bit the top byte is 0xE4, so the word is
    // 0xE4000007.
    EXPECT_EQ(restricted->roadWord, 0x80000000u | 100u << 24 | 7u);
    EXPECT_EQ(restricted->targetWord >> 24, 11u);
    // Road 8 also ends at P, but as it is not routable the link to E is the one that remains.
    EXPECT_EQ(ReadNode(rtb, layout.NodeAt(t.P)).links.size(), 1u);
    // Link lengths are haversine metres: 1,000 micro-degrees of longitude at 39° N ≈ 86 m.
    const StoredLink* ke = LinkTo(k, layout.NodeAt(t.E));
    EXPECT_NEAR(ke->length, 86, 1);
}

TEST(MapBuilderTopology, ChainOfTwoLinkNodesIsPackedAndShortcut) {
    TopologyScene t;
    const BuiltMap built = BuildMap(t.scene, fixtures::kMapTestKeys);
    const std::string& rtb = built.files.at("SSC.rtb");
    const fixtures::MapLayout& layout = built.layout;
    const uint32_t j = layout.NodeAt(t.J), a = layout.NodeAt(t.A), b = layout.NodeAt(t.B),
                   k = layout.NodeAt(t.K);
    // A and B have two links each and no shortcut: packed after the table's nodes.
    EXPECT_GE(a, layout.tableNodeCount);
    EXPECT_GE(b, layout.tableNodeCount);
    EXPECT_LT(j, layout.tableNodeCount);
    // The packed nodes are the last section: their offset plus 28 bytes for each must be the end
    // of the file.
    EXPECT_EQ(U32(rtb, 8) + 28 * (layout.nodeCount - layout.tableNodeCount), rtb.size());
    const StoredNode nodeA = ReadNode(rtb, a);
    // No full links here: the shortcut belongs to the links that lead from a junction into the
    // chain, not to those inside it.
    EXPECT_EQ(nodeA.yWord >> 28, 0u);
    EXPECT_EQ(nodeA.xWord & 0xFFFFFFF, 116001000u);

    const StoredNode nodeJ = ReadNode(rtb, j);
    const StoredNode nodeK = ReadNode(rtb, k);
    const StoredLink* ja = LinkTo(nodeJ, a);
    const StoredLink* kb = LinkTo(nodeK, b);
    ASSERT_NE(ja, nullptr);
    ASSERT_NE(kb, nullptr);
    // The shortcut names the junction at the far end of the chain, and each junction has its own,
    // so the chain can be skipped from either side.
    EXPECT_EQ(ja->shortcutWord & 0xFFFFFF, k);
    EXPECT_EQ(kb->shortcutWord & 0xFFFFFF, j);
    // The sum follows the chain link by link. The node read for b is a temporary, which lives to
    // the end of this statement, so the pointer into it may be used here but not kept.
    const uint32_t chain = ja->length + LinkTo(nodeA, b)->length + LinkTo(ReadNode(rtb, b), k)->length;
    // The shortcut's length has 24 bits in two places: the top byte of the word holds bits 16 to
    // 23. A length of 70000 would be 1 there and 4464 in the low half.
    EXPECT_EQ((ja->shortcutWord >> 24) << 16 | ja->shortcutLow, chain);
    // Full links (with shortcut) come after the short ones; J has 3 links of which 1 full.
    EXPECT_EQ(nodeJ.yWord >> 28, 1u);
    // Compares addresses, not contents: ja points into nodeJ.links, so it must be the last element
    // itself.
    EXPECT_EQ(&nodeJ.links.back(), ja);
    // Links into no chain carry none.
    EXPECT_EQ(LinkTo(nodeJ, layout.NodeAt(t.N))->shortcutWord, kNone);

    // With both options off, A and B move into the table like other nodes, the packed section is
    // empty and its offset equals the file size.
    t.scene.shortcuts = false;
    t.scene.packTwoLinkNodes = false;
    const BuiltMap plain = BuildMap(t.scene, fixtures::kMapTestKeys);
    EXPECT_EQ(plain.layout.tableNodeCount, plain.layout.nodeCount);
    EXPECT_EQ(U32(plain.files.at("SSC.rtb"), 8), plain.files.at("SSC.rtb").size());
    EXPECT_EQ(ReadNode(plain.files.at("SSC.rtb"), plain.layout.NodeAt(t.J)).yWord >> 28, 0u);
}

TEST(MapBuilderTopology, MapWithoutRoadsHasOneIsolatedNode) {
    MapScene scene;
    const std::string rtb = BuildMap(scene, fixtures::kMapTestKeys).files.at("SSC.rtb");
    // The topology isn't left empty: one node stands in the table, with no links.
    EXPECT_EQ(U32(rtb, 0), 1u);
    EXPECT_EQ(U32(rtb, 4), 1u);
    EXPECT_EQ(ReadNode(rtb, 0).links.size(), 0u);
}

// ---------------------------------------------------------------------------------------------
// Scenes that cannot be stored, broken folders

TEST(MapBuilderScene, RefusesWhatCannotBeStored) {
    struct Case {
        const char* what;
        std::function<void(MapScene&)> change;
    };
    // Each case changes one thing in a scene that otherwise builds, as the tests above show, so
    // the exception comes from that change. The duplicate id meets the 0 that the first road gets
    // automatically, and 128 is the first province that needs more than seven bits.
    const Case cases[] = {
        {"layer without record", [](MapScene& s) { s.roads[0].layer = 2; }},
        {"delta beyond 16 bits",
         [](MapScene& s) {
             // Widens the street's box to 116420000 to 116500000. Its ends are then 40000 from the
             // centre, more than the 32767 a delta can hold with a multiplier of 1.
             s.roads[1].points.push_back({116500000, 39905000});
         }},
        {"multiplier 0", [](MapScene& s) { s.lineLayers[1].multiplier = 0; }},
        {"negative node coordinate",
         [](MapScene& s) {
             // Nodes store their coordinates in 28 bits without a sign.
             s.roads[1].points = {{-5, 1}, {-4, 1}};
         }},
        {"duplicate id", [](MapScene& s) { s.roads[1].id = 0; }},
        {"id above 24 bits", [](MapScene& s) { s.pois[0].id = 0x1000000; }},
        {"name not UTF-8", [](MapScene& s) { s.pois[0].name = "\xC3"; }},
        {"flagged node without road",
         [](MapScene& s) {
             // No road ends at (1, 1), so there is no node to carry the flag.
             s.flaggedNodes = {{1, 1}};
         }},
        {"province above 127", [](MapScene& s) { s.roads[0].province = 128; }},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case, so that the changes don't add up.
        MapScene scene = SmallScene();
        c.change(scene);
        EXPECT_THROW(BuildMap(scene, fixtures::kMapTestKeys), std::invalid_argument) << c.what;
    }
}

TEST(MapBuilderBreakage, SkipsPatchesAndTruncatesStoredFiles) {
    fixtures::ScratchDir dir;
    fixtures::MapBreakage breakage;
    breakage.skip = {"SSC.xtr"};
    // Offset 4 is the tag of the first layer section, so the file's opening word stays correct and
    // the damage sits right behind it.
    breakage.patches = {fixtures::MapFilePatch::U32("SSC.sbs", 4, 0x12345678),
                        fixtures::MapFilePatch::U32("SSC.idp", 100, 7)};
    breakage.truncate = {{"SSC.rtb", 10}};
    const std::string folder = dir.File("map");
    fixtures::WriteBrokenMapFolder(SmallScene(), folder, breakage, "J8_Q2_");

    const std::string intact = BuildMap(SmallScene(), fixtures::kMapTestKeys).files.at("SSC.sbs");
    const std::string sbs = fixtures::ScratchDir::Read(folder + "/J8_Q2_SSC.sbs");
    EXPECT_EQ(U32(sbs, 0), 0xAABBCC00u);
    EXPECT_EQ(U32(sbs, 4), 0x12345678u);
    // All other bytes must be those of an undamaged build.
    EXPECT_EQ(sbs.substr(8), intact.substr(8));
    const std::string idp = fixtures::ScratchDir::Read(folder + "/J8_Q2_SSC.idp");
    // The intact index has 10 slots, 40 bytes. A patch of four bytes at 100 lies beyond that and
    // makes the file grow to 104.
    EXPECT_EQ(idp.size(), 104u);
    EXPECT_EQ(U32(idp, 100), 7u);
    EXPECT_EQ(fixtures::ScratchDir::Read(folder + "/J8_Q2_SSC.rtb").size(), 10u);
    // A skipped file is not written at all, rather than written empty.
    EXPECT_FALSE(std::ifstream(folder + "/J8_Q2_SSC.xtr").good());
    EXPECT_TRUE(std::ifstream(folder + "/J8_Q2_SSC.hdr").good());
    // The patches name the files without the prefix, but on disk each must carry it.
    EXPECT_FALSE(std::ifstream(folder + "/SSC.hdr").good());
}

// ---------------------------------------------------------------------------------------------
// Scene text

TEST(MapBuilderSceneText, ReadsEveryRecordKind) {
    std::istringstream text(R"(# a comment
poi-layer name="Food and drink" flags=0
line-layer name=Motorway multiplier=2
polygon-layer name=Water
city name="北京" at=116400000,39900000
town name=Haidian at=116300000,39950000 value=7   # trailing comment
poi layer=0 at=116400100,39900200 name="Café \"#1\"" city=0 town=0 id=4
road layer=0 points=1,2;3,4 name=A second=G4 oneway=2 attributes=5,17 level=3 province=9 restricted=1 extra=1,2,3,4,5,6,-1,-2,-3,-4
road layer=0 points=5,6 routable=0
polygon layer=0 points=1,1;2,1;2,2 name=Lake
header validity=0 highest-road-layer=2 city-switch=1 folder=12 centre=7,8 city-codes=110000,120000
topology shortcuts=0 pack=0 flag-nodes=1,2
)");
    const MapScene s = fixtures::ReadMapSceneText(text);
    ASSERT_EQ(s.poiLayers.size(), 1u);
    EXPECT_EQ(s.poiLayers[0].name, "Food and drink");
    EXPECT_EQ(s.poiLayers[0].flags, 0u);
    EXPECT_EQ(s.lineLayers[0].multiplier, 2u);
    ASSERT_EQ(s.cities.size(), 1u);
    EXPECT_EQ(s.cities[0].name, "北京");
    ASSERT_EQ(s.cities[0].towns.size(), 1u);
    // A town record doesn't name its city; it belongs to the city record before it. The comment
    // behind the value must not disturb the reading of 7.
    EXPECT_EQ(s.cities[0].towns[0].value, 7u);
    ASSERT_EQ(s.pois.size(), 1u);
    // Inside quotes a # is part of the name and starts no comment, and a backslash keeps a quote
    // mark from ending it.
    EXPECT_EQ(s.pois[0].name, "Café \"#1\"");
    EXPECT_EQ(s.pois[0].id, 4u);
    ASSERT_EQ(s.roads.size(), 2u);
    const fixtures::MapRoad& r = s.roads[0];
    EXPECT_EQ(r.points.size(), 2u);
    EXPECT_EQ(r.points[1].y, 4);
    EXPECT_EQ(r.secondName, "G4");
    EXPECT_EQ(r.oneWay, 2);
    EXPECT_EQ(r.attributeHigh, 17);
    EXPECT_EQ(r.level, 3);
    EXPECT_EQ(r.province, 9);
    EXPECT_TRUE(r.restricted);
    ASSERT_TRUE(r.extra.has_value());
    // The ten numbers of extra fill the two plain values, the four unsigned ones and the four
    // signed ones in that order, so the last signed one is the tenth.
    EXPECT_EQ(r.extra->signedValues[3], -4);
    EXPECT_FALSE(s.roads[1].routable);
    EXPECT_EQ(s.polygons[0].points.size(), 3u);
    EXPECT_EQ(s.header.validity, 0u);
    EXPECT_EQ(s.header.highestRoadLayer.value(), 2u);
    EXPECT_EQ(s.header.centre->y, 8);
    EXPECT_EQ(s.header.cityCodes, (std::vector<int32_t>{110000, 120000}));
    EXPECT_FALSE(s.shortcuts);
    EXPECT_FALSE(s.packTwoLinkNodes);
    // The two numbers after flag-nodes are the x and y of one node, not two nodes.
    EXPECT_EQ(s.flaggedNodes.size(), 1u);
}

TEST(MapBuilderSceneText, NamesTheLineOfABadRecord) {
    // Each record has one thing wrong: an unknown kind or key, a missing or incomplete point, a
    // layer above 255, a town without a city before it, an open quote, too few extra values, a
    // repeated key, an empty key.
    const char* bad[] = {
        "rod layer=0",
        "road layer=0",
        "road layer=0 points=1,2 colour=red",
        "poi layer=300 at=1,2",
        "poi layer=0 at=1",
        "town name=T at=1,2",
        "city name=\"Beijing at=1,2",
        "road layer=0 points=1,2 extra=1,2",
        "poi layer=0 layer=1 at=1,2",
        "poi =3",
    };
    for (const char* record : bad) {
        std::istringstream text(std::string("line-layer name=L\n\n") + record + "\n");
        try {
            fixtures::ReadMapSceneText(text);
            // Reached if nothing was thrown. An exception of another type is not caught here and
            // fails the test as well.
            ADD_FAILURE() << "accepted: " << record;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()).rfind("line 3: ", 0), 0u) << e.what();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Generated maps

TEST(MapGenerator, GivesExactlyTheRoadsAskedForAndRepeatsItself) {
    fixtures::GridMapParams params;
    params.roads = 2500;
    params.pois = 300;
    params.polygons = 20;
    params.segmentsPerEdge = 2;
    const MapScene scene = fixtures::GenerateGridMap(params);
    EXPECT_EQ(scene.roads.size(), 2500u);
    EXPECT_EQ(scene.pois.size(), 300u);
    const BuiltMap built = BuildMap(scene, fixtures::kMapTestKeys);
    // The whole map is generated and built a second time from the same parameters; every file must
    // match byte for byte, the encrypted header included.
    EXPECT_EQ(built.files, BuildMap(fixtures::GenerateGridMap(params), fixtures::kMapTestKeys).files);
    // Streets cut in two put a two-link node between crossings: packed, and shortcut over.
    EXPECT_LT(built.layout.tableNodeCount, built.layout.nodeCount);
    CheckSpatialIndex(built.files.at("SSC.sli"), built.files.at("SSC.slh"), 44, 20, 42);
    // Another seed must show in the stored shape points, which proves that the seed is used and
    // the match above isn't that of a fixed map.
    params.seed = 2;
    EXPECT_NE(built.files.at("SSC.ptl"),
              BuildMap(fixtures::GenerateGridMap(params), fixtures::kMapTestKeys).files.at("SSC.ptl"));
}

// Every count is bounded before anything is made, so a count near 2^32 neither wraps nor fills the
// memory; the largest grid still fits the map's coordinates.
TEST(MapGenerator, RefusesParametersOutOfRange) {
    // Starts from the defaults and applies one change, so each row of the table shows just what it
    // is about.
    const auto with = [](const std::function<void(fixtures::GridMapParams&)>& change) {
        fixtures::GridMapParams params;
        change(params);
        return params;
    };
    const struct {
        const char* title;
        fixtures::GridMapParams params;
        const char* message;  // "" when accepted
    } cases[] = {
        {"the defaults", {}, ""},
        {"the largest grid", with([](auto& p) {
             // Both limits at once must be accepted, because the largest grid has to pass the
             // coordinate check too.
             p.roads = p.pois = p.polygons = fixtures::kMaxGridElements;
             p.spacing = fixtures::kMaxGridSpacing;
         }),
         ""},
        {"roads", with([](auto& p) { p.roads = 4294967295u; }), "a grid holds at most 1000000 roads"},
        {"points", with([](auto& p) { p.pois = 4294967295u; }),
         "a grid holds at most 1000000 points of interest"},
        {"polygons", with([](auto& p) { p.polygons = fixtures::kMaxGridElements + 1; }),
         "a grid holds at most 1000000 polygons"},
        {"segments", with([](auto& p) { p.segmentsPerEdge = 4294967295u; }),
         "grid segments per edge must be 1 to 1000"},
        {"no segment", with([](auto& p) { p.segmentsPerEdge = 0; }),
         "grid segments per edge must be 1 to 1000"},
        {"segments too short", with([](auto& p) {
             // 1999 cut into 1000 is just under 2 for each segment; each of the two values is
             // allowed by itself.
             p.segmentsPerEdge = 1000;
             p.spacing = 1999;
         }),
         "grid segments must be at least 2 micro-degrees long: spacing 1999 cut into 1000"},
        {"spacing", with([](auto& p) { p.spacing = -1; }), "grid spacing must be 1 to 60000 micro-degrees"},
        {"beyond the coordinates", with([](auto& p) {
             // This origin is 35456 below 2^28, the end of the 28 bits a node has for its x, so
             // the grid runs past it.
             p.origin = {268400000, 39000000};
         }),
         "the grid does not fit the map's coordinates"},
        {"beyond the pole", with([](auto& p) {
             // Only 10000 micro-degrees below 90 degrees, which the grid's height exceeds although
             // the number itself would fit.
             p.origin = {116000000, 89990000};
         }),
         "the grid does not fit the map's coordinates"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Stays empty when nothing is thrown, so one comparison covers the accepted rows and the
        // refused ones.
        std::string message;
        try {
            fixtures::CheckGridMapParams(c.params);
        } catch (const std::invalid_argument& e) {
            message = e.what();
        }
        EXPECT_EQ(message, c.message);
    }
    // Row 2 is the one with 4294967295 roads, so rows put in front of it would change what is
    // tested. The generator must refuse it by itself, without a check made by the caller.
    EXPECT_THROW(fixtures::GenerateGridMap(cases[2].params), std::invalid_argument);
}

}  // namespace
