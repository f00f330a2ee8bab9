// Objects of an open map by object id: the fillers, names, shape points, extra data, line lengths
// and the spatial walk through the database root.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/geodesic.h"
#include "foundation/math_tables.h"
#include "mapbuilder/map_builder.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/database/ss_core.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::Narrow;

constexpr uint32_t kMotorwayId = 0;
constexpr uint32_t kStreetId = 5;  // ids 1 to 4 are holes of the line index
constexpr uint32_t kStubId = 6;    // a road of one point
constexpr uint32_t kLongNameId = 7;
constexpr uint32_t kMissingId = 2;
constexpr uint32_t kBeyondIndexId = 1000;

const std::vector<tagPOINT> kMotorwayPoints = {
    {116400000, 39900000}, {116410000, 39900000}, {116420000, 39905000}};

fixtures::MapScene ObjectScene() {
    fixtures::MapScene s;
    s.poiLayers = {{"Food", 1, 1}, {"Fuel", 1, 0}};
    s.lineLayers = {{"Motorway", 2, 0}, {"Street", 1, 0}};
    s.polygonLayers = {{"Water", 1, 0}};
    s.cities = {
        {"Beijing", {116400000, 39900000}, {{"Haidian", {116300000, 39950000}, 7}, {"Xicheng", {}, 0}}}};
    s.pois = {{0, "Cafe", {116400100, 39900200}, 0, 1},
              {1, "Fuel", {116400300, 39900400}, 0, 0},
              {1, "Shop", {116401300, 39901400}, 0, 1, 4}};

    fixtures::MapRoad motorway;
    motorway.layer = 0;
    motorway.points = kMotorwayPoints;
    motorway.oneWay = 2;
    motorway.name = "Jingzang";
    motorway.secondName = "G4";
    motorway.attributeLow = 5;
    motorway.attributeHigh = 17;
    motorway.town = 1;
    motorway.extra = fixtures::MapRoadExtra{11, 12, {1, 2, 3, 4}, {-1, -2, 300, -300}};
    motorway.id = kMotorwayId;

    fixtures::MapRoad street;
    street.layer = 1;
    street.points = {{116420000, 39905000}, {116430000, 39905000}};
    street.name = "Xidan";
    street.id = kStreetId;

    fixtures::MapRoad stub;
    stub.layer = 1;
    stub.points = {{116431000, 39906000}};
    stub.id = kStubId;
    stub.routable = false;

    fixtures::MapRoad longName = street;
    longName.points = {{116440000, 39905000}, {116450000, 39905000}};
    longName.name = std::string(128, 'N');  // one unit more than the field holds
    longName.secondName = std::string(127, 'S');
    longName.id = kLongNameId;
    longName.routable = false;

    s.roads = {motorway, street, stub, longName};
    s.polygons = {
        {0, "Lake", {{116400000, 39900000}, {116401000, 39900000}, {116401000, 39901000}}, 0, 1, 3}};
    return s;
}

class SSCoreObjects : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    }
    void SetUp() override {
        fixtures::WriteMapFolder(ObjectScene(), dir.File("map"), fixtures::kMapTestKeys);
        ASSERT_EQ(core.Open(dir.File("map").c_str(), nullptr), 1);
    }
    void TearDown() override { core.Close(); }

    fixtures::ScratchDir dir;
    CSSCore core;
};

bool AllBytesAre(const SGisObject& obj, unsigned char value) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&obj);
    for (std::size_t i = 0; i < sizeof obj; ++i) {
        if (bytes[i] != value) {
            return false;
        }
    }
    return true;
}

TEST_F(SSCoreObjects, FillsAPointOfInterestById) {
    SGisObject poi;
    std::memset(&poi, 0xAB, sizeof poi);
    ASSERT_EQ(core.GetSGisObjByUID_POI(4, &poi), 1);
    EXPECT_EQ(poi.category, 0u);
    EXPECT_EQ(poi.uid, 4u);
    EXPECT_EQ(Narrow(poi.name), "Shop");
    EXPECT_EQ(poi.layer, 1);
    EXPECT_EQ(poi.layerPad, 0);
    EXPECT_EQ(poi.city, 0);
    EXPECT_EQ(poi.town, 1);
    EXPECT_EQ(poi.x, 116401300);
    EXPECT_EQ(poi.y, 39901400);
    EXPECT_EQ(poi.box.left, 0);
    EXPECT_EQ(poi.pointCount, 0);
    EXPECT_EQ(poi.subName[0], 0);
}

TEST_F(SSCoreObjects, FillsALineByIdWithNamesAttributesAndExtraData) {
    SGisObject road;
    std::memset(&road, 0xAB, sizeof road);
    ASSERT_EQ(core.HC_GetSGisObjByUID_SLine(kMotorwayId, &road), 1);
    EXPECT_EQ(road.category, 1u);
    EXPECT_EQ(road.uid, kMotorwayId);
    EXPECT_EQ(Narrow(road.name), "Jingzang");
    EXPECT_EQ(Narrow(road.subName), "G4");
    EXPECT_EQ(road.layer, 0);
    EXPECT_EQ(road.town, 1);
    EXPECT_EQ(road.box.left, 116400000);
    EXPECT_EQ(road.box.top, 39900000);
    EXPECT_EQ(road.box.right, 116420000);
    EXPECT_EQ(road.box.bottom, 39905000);
    EXPECT_EQ(road.x, 116410000);
    EXPECT_EQ(road.y, 39902500);
    const uint8_t attributes[4] = {0, 2, 5, 17};
    EXPECT_EQ(std::memcmp(road.attributes, attributes, 4), 0);
    EXPECT_EQ(road.pointCount, 3);
    EXPECT_EQ(road.elementIndex, 0u);
    EXPECT_EQ(road.snappedX, 0);
    EXPECT_EQ(road.distance, 0);
    const int16_t extraSigned[4] = {-1, -2, 300, -300};
    const uint16_t extraValues[4] = {1, 2, 3, 4};
    EXPECT_EQ(std::memcmp(road.extraSigned, extraSigned, sizeof extraSigned), 0);
    EXPECT_EQ(std::memcmp(road.extraValues, extraValues, sizeof extraValues), 0);

    SXtrData extra{};
    ASSERT_EQ(core.GetExtraData(kMotorwayId, &extra), 1);
    EXPECT_EQ(extra.first, 11);
    EXPECT_EQ(extra.second, 12);
    EXPECT_EQ(extra.values[3], 4);
    EXPECT_EQ(extra.signedValues[3], -300);
}

TEST_F(SSCoreObjects, FillsAPolygonById) {
    SGisObject lake;
    std::memset(&lake, 0xAB, sizeof lake);
    ASSERT_EQ(core.GetSGisObjByUID_SPoly(3, &lake), 1);
    EXPECT_EQ(lake.category, 2u);
    EXPECT_EQ(lake.uid, 3u);
    EXPECT_EQ(Narrow(lake.name), "Lake");
    EXPECT_EQ(lake.town, 1);
    EXPECT_EQ(lake.x, 116400500);
    EXPECT_EQ(lake.y, 39900500);
    EXPECT_EQ(lake.box.right, 116401000);
    EXPECT_EQ(lake.pointCount, 3);
    EXPECT_EQ(lake.layerPad, 0);
    EXPECT_EQ(lake.extraValues[0], 0);
}

TEST_F(SSCoreObjects, AnIdWithoutEntryFailsEveryLookup) {
    for (uint32_t uid : {kMissingId, kBeyondIndexId}) {
        SGisObject obj;
        std::memset(&obj, 0xAB, sizeof obj);
        EXPECT_EQ(core.GetSGisObjByUID_POI(uid, &obj), 0) << uid;
        EXPECT_TRUE(AllBytesAre(obj, 0)) << uid;
        std::memset(&obj, 0xAB, sizeof obj);
        EXPECT_EQ(core.HC_GetSGisObjByUID_SLine(uid, &obj), 0) << uid;
        EXPECT_TRUE(AllBytesAre(obj, 0)) << uid;
        std::memset(&obj, 0xAB, sizeof obj);
        EXPECT_EQ(core.GetSGisObjByUID_SPoly(uid, &obj), 0) << uid;
        EXPECT_TRUE(AllBytesAre(obj, 0xAB)) << uid;  // a failed polygon lookup leaves the record

        tagSLineElemHdr line;
        tagSPolyElemHdr polygon;
        SXtrData extra;
        EXPECT_EQ(core.GetHdrByUID_SLine(uid, &line), 0);
        EXPECT_EQ(core.GetHdrByUID_SPoly(uid, &polygon), 0);
        EXPECT_EQ(core.GetExtraData(uid, &extra), 0);
        EXPECT_EQ(core.StaticStr_GetNameByUID_SLine(uid), nullptr);
        EXPECT_EQ(core.StaticStr_GetSubNameByUID_SLine(uid), nullptr);
        EXPECT_EQ(core.MMF_GetPntPoolPtrByID_SLine(uid), 0u);
        EXPECT_EQ(core.HC_GetSLineLength_BySLineID(uid), 0.0f);
    }
}

TEST_F(SSCoreObjects, LeavesNamesTooLongForTheFieldEmpty) {
    SGisObject road;
    ASSERT_EQ(core.HC_GetSGisObjByUID_SLine(kLongNameId, &road), 1);
    EXPECT_EQ(road.name[0], 0);
    EXPECT_EQ(Narrow(road.subName), std::string(127, 'S'));
    // The shared buffer holds it.
    EXPECT_EQ(Narrow(core.StaticStr_GetNameByUID_SLine(kLongNameId)), std::string(128, 'N'));
}

TEST_F(SSCoreObjects, GivesLineNamesFromTheSharedBuffer) {
    EXPECT_EQ(Narrow(core.StaticStr_GetNameByUID_SLine(kMotorwayId)), "Jingzang");
    EXPECT_EQ(Narrow(core.StaticStr_GetSubNameByUID_SLine(kMotorwayId)), "G4");
    EXPECT_EQ(Narrow(core.StaticStr_GetNameByUID_SLine(kStreetId)), "Xidan");
}

TEST_F(SSCoreObjects, DecodesShapePointsWithTheLayerMultiplier) {
    tagSLineElemHdr hdr;
    ASSERT_EQ(core.GetHdrByUID_SLine(kMotorwayId, &hdr), 1);
    unsigned short count = 0;
    const tagPOINT* points = core.StaticBuf_GetPntFromHdr_SLine(&hdr, &count);
    ASSERT_EQ(count, kMotorwayPoints.size());
    for (unsigned int i = 0; i < count; ++i) {
        EXPECT_EQ(points[i].x, kMotorwayPoints[i].x) << i;
        EXPECT_EQ(points[i].y, kMotorwayPoints[i].y) << i;
        const tagPOINT single = core.GetSLine_SinglePoint_ByID(&hdr, i);
        EXPECT_EQ(single.x, kMotorwayPoints[i].x) << i;
        EXPECT_EQ(single.y, kMotorwayPoints[i].y) << i;
    }
    EXPECT_EQ(core.MMF_GetPntPoolPtrByID_SLine(kMotorwayId), hdr.pointOffset + 4);
    EXPECT_EQ(core.GetPntNumFromib_Line(hdr.pointOffset), 3u);

    tagPOINT own[2];
    const tagPOINT centre{116410000, 39902500};
    EXPECT_EQ(core.GetPntFromib_Line(hdr.pointOffset, 0, 2, &centre, own), 0);  // more than max
    tagPOINT three[3];
    ASSERT_EQ(core.GetPntFromib_Line(hdr.pointOffset, 0, 3, &centre, three), 3);
    EXPECT_EQ(three[2].x, kMotorwayPoints[2].x);

    tagSPolyElemHdr lake;
    ASSERT_EQ(core.GetHdrByUID_SPoly(3, &lake), 1);
    const tagPOINT* corners = core.StaticBuf_GetPntFromHdr_SPoly(&lake, &count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(corners[2].y, 39901000);
    EXPECT_EQ(core.GetPntNumFromib_Poly(lake.pointOffset), 3u);
}

TEST_F(SSCoreObjects, MeasuresLinesAlongTheirPoints) {
    const float expected = DistLoLa_WGS84_Haversine(kMotorwayPoints[0], kMotorwayPoints[1]) +
                           DistLoLa_WGS84_Haversine(kMotorwayPoints[1], kMotorwayPoints[2]);
    EXPECT_FLOAT_EQ(core.HC_GetSLineLength_BySLineID(kMotorwayId), expected);
    EXPECT_NEAR(core.HC_GetSLineLength_BySLineID(kStreetId), 853.0f, 5.0f);  // 0.01° of longitude at 39.9°
    EXPECT_EQ(core.HC_GetSLineLength_BySLineID(kStubId), 0.0f);
}

TEST_F(SSCoreObjects, ReadsRawPointOfInterestHeaders) {
    unsigned char bytes[24] = {};
    ASSERT_EQ(core.ReadPOIElemHdrByIbRange(0, bytes, sizeof bytes), 1);
    const uint32_t uid = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    SGisObject poi;
    ASSERT_EQ(core.GetSGisObjByUID_POI(uid, &poi), 1);
    EXPECT_EQ(poi.x, static_cast<int32_t>(bytes[8] | bytes[9] << 8 | bytes[10] << 16 |
                                          static_cast<uint32_t>(bytes[11]) << 24));
}

// Counts the points of interest a walk meets.
class CPoiCounter : public ICBTravHitOP {
public:
    CPoiCounter() : ICBTravHitOP(kBrowsePoi) {}
    int _cbfSPoiRetrieve(tagSPoiElemHdr* hdr) override {
        uids.push_back(hdr->uid);
        return 1;
    }
    std::vector<uint32_t> uids;
};

TEST_F(SSCoreObjects, WalksOneCategoryAndLayer) {
    CPoiCounter counter;
    SSCSQUAREParam all{1, kCategoryPoi, {116400000, 39900000, 116402000, 39902000}, &counter};
    EXPECT_EQ(core.GetMapElementSquare(&all), 1);
    EXPECT_EQ(counter.uids.size(), 2u);
    counter.uids.clear();
    SSCSQUAREParam onePoint{1, kCategoryPoi, {116401300, 39901400, 116401300, 39901400}, &counter};
    EXPECT_EQ(core.GetMapElementSquare(&onePoint), 1);
    EXPECT_EQ(counter.uids, std::vector<uint32_t>{4});
}

TEST(SSCoreGeometry, TellsWhetherAPointLiesOnASegment) {
    struct Case {
        tagPOINT p;
        int expected;
    };
    const tagPOINT a{1000, 2000};
    const tagPOINT b{101000, 2000};
    const Case cases[] = {
        {{51000, 2000}, 1},   // on the segment
        {{51000, 2001}, 1},   // one micro-degree off
        {{51000, 1998}, 0},   // two off
        {{101001, 2000}, 0},  // beyond its end
        {{1000, 2000}, 1},    // its first point
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CSSCore::IsPntWithinLineSeg(c.p, a, b), c.expected) << c.p.x << "," << c.p.y;
    }
}

}  // namespace
