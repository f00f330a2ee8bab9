/*
 * Checks the reader of SSC.sbs, which describes the map layers and the cities with their towns,
 * and takes its names from the name table in SSC.nts. One test reads a folder written by the map
 * builder; the others use hand-made bytes that can be damaged at a recorded word. The fixture
 * writes both files, opens the name table first and passes it to CMapSub. Lookups then go by index
 * or by name, and the tests pin down what each returns when nothing matches.
 */
#include "mapengine/database/map_sub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_builder_bytes.h"
#include "mapbuilder/map_builder_names.h"
#include "mapengine/database/map_filename.h"
#include "mapengine/database/name_str.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::Narrow;
using fixtures::WideText;
using fixtures::map_build::ByteWriter;
using fixtures::map_build::NameTableWriter;

// Name offset that lies outside the name table; such a record still loads and its name reads as
// empty.
constexpr uint32_t kNoName = 0xFFFFFFFF;

// A hand-made SSC.sbs with its SSC.nts, for the refusal cases. Layers and places are given by
// name; every word of the file can be overwritten afterwards.
class SbsFile {
public:
    struct Town {
        std::string name;
        tagPOINT position;
        uint32_t value;
    };
    struct City {
        std::string name;
        tagPOINT position;
        std::vector<Town> towns;
    };

    // Indexed by category: 0 points of interest, 1 lines, 2 polygons.
    std::vector<std::string> layers[3];
    std::vector<City> cities;

    // The bytes of SSC.sbs; the offsets of its words are recorded while writing.
    std::string Bytes() {
        // Writing also fills the name table, because each record stores the offset that names.Add
        // returns. Take names.Bytes() only after this call, or the offsets in the file point at
        // names the table does not have.
        std::string bytes;
        ByteWriter out(bytes);
        out.U32(0xAABBCC00);
        for (unsigned int category = 0; category < 3; ++category) {
            // Offsets are noted just before the word is written, so each is the position of the
            // word itself.
            sectionTag[category] = out.Size();
            // The tag carries the category in its low bits, so for category 0 it equals the file
            // tag before it.
            out.U32(0xAABBCC00 + category);
            layerCount[category] = out.Size();
            out.U32(static_cast<uint32_t>(layers[category].size()));
            for (const std::string& name : layers[category]) {
                // The count differs by category, 10 to 12, and is only a stored number; no
                // elements have to exist for the file to open.
                out.U32(10 + category);  // element count
                out.U32(2);              // multiplier
                out.U32(category == 0 ? 1 : 0);
                out.U32(names.Add(name));
            }
        }
        layersEnd = out.Size();
        out.U32(0xDDCCBBAA);
        areaTag = out.Size();
        out.U32(0xAAFFFFBB);
        cityCount = out.Size();
        out.U32(static_cast<uint32_t>(cities.size()));
        for (const City& city : cities) {
            out.U32(names.Add(city.name));
            out.I32(city.position.x);
            out.I32(city.position.y);
            // The towns follow their city directly, so a reader needs this count to find where the
            // next city starts.
            out.U32(static_cast<uint32_t>(city.towns.size()));
            for (const Town& town : city.towns) {
                out.U32(names.Add(town.name));
                out.I32(town.position.x);
                out.I32(town.position.y);
                out.U32(town.value);
            }
        }
        areaEnd = out.Size();
        out.U32(0xBBFFFFAA);
        return bytes;
    }

    NameTableWriter names;
    // Byte offsets into the result of Bytes(); they are all 0 until it has run.
    std::size_t sectionTag[3] = {};
    std::size_t layerCount[3] = {};
    std::size_t layersEnd = 0;
    std::size_t areaTag = 0;
    std::size_t cityCount = 0;
    std::size_t areaEnd = 0;
};

// Overwrites four bytes in place, so all later offsets stay valid. The position must lie inside
// the string, as replace throws when it is past the end.
void PutU32(std::string& bytes, std::size_t at, uint32_t v) {
    std::string patch;
    ByteWriter(patch).U32(v);
    bytes.replace(at, 4, patch);
}

class MapSubTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(1, MFileSystemInit(0x100000)); }
    void TearDown() override {
        // The area section was opened with a pointer to the name table, so it is closed before the
        // table is.
        m_sub.Close();
        m_areaNames.Close();
        MFileSystemExit();
    }

    // Writes SSC.sbs and SSC.nts and opens them.
    int Open(const std::string& sbs, const std::string& nts) {
        m_dir.Write("SSC.sbs", sbs);
        m_dir.Write("SSC.nts", nts);
        return OpenFolder(m_dir.File(""));
    }
    int OpenFolder(const std::string& folder) {
        m_names.setFolder(folder.c_str(), "");
        // A name table that is already open refuses a second Open, so a test that opens several
        // maps in turn needs this.
        m_areaNames.Close();
        // An ASSERT cannot be used here: it returns without a value, which only compiles in a void
        // function.
        EXPECT_EQ(1, m_areaNames.Open(m_names, WideText("SSC.nts")));
        return m_sub.Open(m_names, &m_areaNames);
    }

    // Built to hold the edge cases in little space: a layer name used twice, a category without
    // layers, a city with two towns and a city with none.
    static SbsFile SmallMap() {
        SbsFile file;
        file.layers[0] = {"Food", "Fuel"};
        file.layers[1] = {"Motorway", "Street", "Street"};
        file.layers[2] = {};
        file.cities = {{"Alpha", {100, 200}, {{"A1", {101, 201}, 7}, {"A2", {102, 202}, 8}}},
                       {"Beta", {300, 400}, {}}};
        return file;
    }

    fixtures::ScratchDir m_dir;
    CMapFilename m_names;
    CNameStr m_areaNames;
    CMapSub m_sub;
};

TEST_F(MapSubTest, ReadsTheLayersAndAreasOfABuiltMap) {
    fixtures::MapScene scene;
    scene.poiLayers = {{"Food", 1, 1}, {"Fuel", 1, 0}};
    scene.lineLayers = {{"Motorway", 4, 0}, {"Street", 1, 0}};
    scene.polygonLayers = {{"Water", 8, 0}};
    scene.cities = {{"北京",
                     {116400000, 39900000},
                     {{"东城", {116410000, 39920000}, 5}, {"西城", {116360000, 39910000}, 6}}},
                    {"天津", {117200000, 39130000}, {}}};
    scene.pois = {{0, "Noodles", {116400100, 39900100}},
                  {1, "Pump", {116400200, 39900200}},
                  {1, "Pump 2", {116400300, 39900300}}};
    fixtures::WriteMapFolder(scene, m_dir.File("map"), fixtures::kMapTestKeys);
    ASSERT_EQ(1, OpenFolder(m_dir.File("map")));

    ASSERT_EQ(2, m_sub.GetLayerNum(kCategoryPoi));
    ASSERT_EQ(2, m_sub.GetLayerNum(kCategoryLine));
    ASSERT_EQ(1, m_sub.GetLayerNum(kCategoryPolygon));
    // 3 is the first number past the categories and counts as having no layers.
    EXPECT_EQ(0, m_sub.GetLayerNum(3));
    EXPECT_EQ("Fuel", Narrow(m_sub.GetLayer(kCategoryPoi, 1)->name));
    // The count comes from the scene: two of its three points of interest belong to layer 1.
    EXPECT_EQ(2u, m_sub.GetLayer(kCategoryPoi, 1)->count);
    // Bit 0 of the flags follows the last value of the layer in the scene, 1 for Food and 0 for
    // Fuel.
    EXPECT_EQ(1u, m_sub.GetLayer(kCategoryPoi, 0)->flags & 1);
    EXPECT_EQ(0u, m_sub.GetLayer(kCategoryPoi, 1)->flags & 1);
    EXPECT_EQ(4u, m_sub.GetLayer(kCategoryLine, 0)->multiplier);
    EXPECT_EQ("Water", Narrow(m_sub.GetLayer(kCategoryPolygon, 0)->name));
    EXPECT_EQ(nullptr, m_sub.GetLayer(kCategoryPolygon, 1));

    ASSERT_EQ(2u, m_sub.GetCityNum());
    // The two UTF-16 units of the first city's name; the scene gives it as UTF-8, so the builder's
    // conversion is checked as well.
    const std::vector<unsigned short> beijing = {0x5317, 0x4EAC};
    // The begin and end of the range come from separate calls, so this holds only because both
    // return the same address.
    EXPECT_EQ(beijing, std::vector<unsigned short>(m_sub.StaticStr_GetCityName(0),
                                                   m_sub.StaticStr_GetCityName(0) + 2));
    EXPECT_EQ(0u, m_sub.GetCityIdxByName(WideText(beijing)));
    EXPECT_EQ(2u, m_sub.GetTownNum(0));
    EXPECT_EQ(0u, m_sub.GetTownNum(1));
    const std::vector<unsigned short> xicheng = {0x897F, 0x57CE};
    EXPECT_EQ(1u, m_sub.GetTownIdxByName(0, WideText(xicheng)));
    EXPECT_EQ(xicheng, std::vector<unsigned short>(m_sub.StaticStr_GetTownName(0, 1),
                                                   m_sub.StaticStr_GetTownName(0, 1) + 2));
    EXPECT_EQ(116360000, m_sub.GetTownPnt(0, 1).x);
    EXPECT_EQ(39910000, m_sub.GetTownPnt(0, 1).y);
    // kNoTown in place of a town index asks for the position of the city itself.
    EXPECT_EQ(117200000, m_sub.GetTownPnt(1, CMapSub::kNoTown).x);
}

TEST_F(MapSubTest, LooksNamesUpInIndexOrder) {
    SbsFile file = SmallMap();
    const std::string sbs = file.Bytes();
    ASSERT_EQ(1, Open(sbs, file.names.Bytes()));

    EXPECT_EQ(1u, m_sub.GetLyrIdxByName_POI(WideText("Fuel")));
    EXPECT_EQ(1u, m_sub.GetLyrIdxByName_SLine(WideText("Street")));   // the first of two
    // For layers, "not found" is the layer count of that category and not a fixed value, so
    // callers compare with GetLayerNum. Cities and towns use kNotFound instead.
    EXPECT_EQ(3u, m_sub.GetLyrIdxByName_SLine(WideText("Nowhere")));  // the line layer count
    EXPECT_EQ(2u, m_sub.GetLyrIdxByName_POI(WideText("Motorway")));   // another category's name
    // With no layers the count is 0, so here 0 means "not found" and not the first layer.
    EXPECT_EQ(0u, m_sub.GetLyrIdxByName_SPoly(WideText("Food")));     // no polygon layers

    EXPECT_EQ(1u, m_sub.GetCityIdxByName(WideText("Beta")));
    EXPECT_EQ(CMapSub::kNotFound, m_sub.GetCityIdxByName(WideText("Gamma")));
    EXPECT_EQ(1u, m_sub.GetTownIdxByName(0, WideText("A2")));
    EXPECT_EQ(CMapSub::kNotFound, m_sub.GetTownIdxByName(0, WideText("B1")));
    EXPECT_EQ(CMapSub::kNotFound, m_sub.GetTownIdxByName(1, WideText("A1")));  // a city without towns
    EXPECT_EQ(CMapSub::kNotFound, m_sub.GetTownIdxByName(2, WideText("A1")));  // no such city
}

TEST_F(MapSubTest, IndexesOutOfRangeGiveEmptyResults) {
    SbsFile file = SmallMap();
    const std::string sbs = file.Bytes();
    ASSERT_EQ(1, Open(sbs, file.names.Bytes()));

    struct Case {
        uint32_t city;
        uint32_t town;
        tagPOINT point;
        const char* townName;  // null: none
    } cases[] = {
        {0, CMapSub::kNoTown, {100, 200}, nullptr},  // the city's own point
        {0, 0, {101, 201}, "A1"},
        {0, 1, {102, 202}, "A2"},
        {0, 2, {0, 0}, nullptr},  // town index = town count
        {1, 0, {0, 0}, nullptr},
        {1, CMapSub::kNoTown, {300, 400}, nullptr},
        {2, CMapSub::kNoTown, {0, 0}, nullptr},  // city index = city count
    };
    // A point outside the lists comes back as (0, 0) and a name as null. The city's own point has
    // no town name either, so kNoTown gives a position but a null name.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.city) + "/" + std::to_string(c.town));
        const tagPOINT p = m_sub.GetTownPnt(c.city, c.town);
        EXPECT_EQ(c.point.x, p.x);
        EXPECT_EQ(c.point.y, p.y);
        const unsigned short* name = m_sub.StaticStr_GetTownName(c.city, c.town);
        if (c.townName) {
            EXPECT_EQ(c.townName, Narrow(name));
        } else {
            EXPECT_EQ(nullptr, name);
        }
    }
    EXPECT_EQ("Beta", Narrow(m_sub.StaticStr_GetCityName(1)));
    EXPECT_EQ(nullptr, m_sub.StaticStr_GetCityName(2));
    EXPECT_EQ(0u, m_sub.GetTownNum(2));

    // After closing, the same queries answer as for an empty map and need no check by the caller.
    m_sub.Close();
    EXPECT_EQ(0u, m_sub.GetCityNum());
    EXPECT_EQ(0, m_sub.GetLayerNum(kCategoryLine));
    EXPECT_EQ(nullptr, m_sub.StaticStr_GetCityName(0));
}

TEST_F(MapSubTest, RefusesWrongTagsAndCutFiles) {
    SbsFile file = SmallMap();
    // Must come before the table below, since this call records the offsets the rows use.
    const std::string good = file.Bytes();
    struct Case {
        const char* what;
        std::size_t at;  // the word to overwrite
        uint32_t value;
    } cases[] = {
        // The second word is the first section's tag, which looks like the file tag.
        {"point-of-interest section tag", file.sectionTag[0], 0xAABBCC01},
        {"line section tag", file.sectionTag[1], 0xAABBCC00},
        {"polygon section tag", file.sectionTag[2], 0xAABBCC01},
        {"end of the layer description", file.layersEnd, 0xAABBCCDD},
        {"area section tag", file.areaTag, 0xBBFFFFAA},
        {"area end tag", file.areaEnd, 0xAAFFFFBB},
        {"file tag", 0, 0xAABBCC01},
    };
    // Several rows write a tag that is valid elsewhere, such as the start tag in place of the end
    // tag, so the reader must compare each word with the one tag expected at that place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string sbs = good;
        PutU32(sbs, c.at, c.value);
        EXPECT_EQ(0, Open(sbs, file.names.Bytes()));
        // Closes after a refused Open as well, so every row starts from the same state.
        m_sub.Close();
    }
    // The cuts fall inside the final tag, two bytes into the city count (a 4-byte tag and 2 more),
    // and two bytes into the first layer count, which occupies bytes 8 to 11.
    for (std::size_t size : {good.size() - 1, file.areaTag + 6, std::size_t{10}}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(0, Open(good.substr(0, size), file.names.Bytes()));
        m_sub.Close();
    }
    // The undamaged bytes open after all the refusals, so a failed Open leaves nothing behind that
    // blocks a later one.
    EXPECT_EQ(1, Open(good, file.names.Bytes()));
}

TEST_F(MapSubTest, UsesTheLowSixteenBitsOfALayerCount) {
    SbsFile file;
    file.layers[1] = {"L0", "L1", "L2"};
    std::string sbs = file.Bytes();
    // Read as a full word this would be 65,539 layers, far more than the file holds; the low half
    // is the true 3.
    PutU32(sbs, file.layerCount[1], 0x00010003);
    ASSERT_EQ(1, Open(sbs, file.names.Bytes()));
    EXPECT_EQ(3, m_sub.GetLayerNum(kCategoryLine));
    EXPECT_EQ("L2", Narrow(m_sub.GetLayer(kCategoryLine, 2)->name));
}

TEST_F(MapSubTest, RefusesCityAndTownCountsBeyondSixteenBits) {
    // Cities and towns without names: the records alone, 65,536 of them.
    for (bool towns : {false, true}) {
        SCOPED_TRACE(towns);
        // 0xFFFF is the largest accepted count and 0x10000 the first refused. The files are
        // complete in both cases, so the refusal is due to the count and not to missing data.
        for (uint32_t count : {0xFFFFu, 0x10000u}) {
            std::string sbs;
            ByteWriter out(sbs);
            out.U32(0xAABBCC00);
            for (uint32_t category = 0; category < 3; ++category) {
                out.U32(0xAABBCC00 + category);
                out.U32(0);
            }
            out.U32(0xDDCCBBAA);
            out.U32(0xAAFFFFBB);
            // With towns set, one city holds all the records; otherwise there are count cities
            // with no towns, so each limit is tested separately.
            out.U32(towns ? 1 : count);
            for (uint32_t i = 0; i < (towns ? 1 : count); ++i) {
                out.U32(kNoName);
                out.U32(i);
                out.U32(i);
                out.U32(towns ? count : 0);
            }
            // A town record is four words: name, two coordinates and a value. The loop does
            // nothing in the city case.
            for (uint32_t i = 0; towns && i < count; ++i) {
                out.U32(kNoName);
                out.U32(i);
                out.U32(i);
                out.U32(0);
            }
            out.U32(0xBBFFFFAA);
            // The name table is an empty file. It still opens, and kNoName then points outside it.
            EXPECT_EQ(count < 0x10000 ? 1 : 0, Open(sbs, std::string()));
            if (count < 0x10000) {
                // A name that cannot be read is empty.
                EXPECT_EQ(std::string(), Narrow(m_sub.StaticStr_GetCityName(0)));
                EXPECT_EQ(towns ? 1u : count, m_sub.GetCityNum());
                EXPECT_EQ(towns ? count : 0u, m_sub.GetTownNum(0));
            }
            m_sub.Close();
        }
    }
}

}  // namespace
