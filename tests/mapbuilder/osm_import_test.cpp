// Importing OpenStreetMap extracts into map folders: road classes and one-way codes, cutting ways
// at junctions, points of interest, polygons and places, turn restrictions, the refusal of
// coordinates outside the map's range and the offset that moves an extract into it, and the
// real Liechtenstein and West Oakland extracts opening as maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "mapbuilder/osm_extract.h"
#include "mapbuilder/osm_import.h"
#include "mapbuilder/osm_tag_rules.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/database/ss_core.h"
#include "mapengine/routing/turn_restriction.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/required.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::OsmMap;

// std::to_string prints a double with six decimals, so a position reaches the file in whole
// millionths of a degree: 116.0005 becomes "116.000500". The tags argument is ready-made XML,
// usually several Tag() results joined with +.
std::string Node(int id, double lon, double lat, const std::string& tags = "") {
    return "<node id=\"" + std::to_string(id) + "\" version=\"1\" lat=\"" + std::to_string(lat) +
           "\" lon=\"" + std::to_string(lon) + "\">" + tags + "</node>\n";
}

std::string Tag(const std::string& k, const std::string& v) {
    return "<tag k=\"" + k + "\" v=\"" + v + "\"/>";
}

// The nodes are written as bare references, and nothing checks that Node() was called for them.
// The tests use this to make ways with nodes missing from the extract, such as 999 in way 107.
std::string Way(int id, const std::vector<int>& nodes, const std::string& tags) {
    std::string xml = "<way id=\"" + std::to_string(id) + "\" version=\"1\">";
    // The order of the references is the direction of the way, which gives oneway=yes and
    // oneway=-1 their meaning. A closed ring has to repeat its first id at the end, as in {5, 6,
    // 7, 5}.
    for (int n : nodes) {
        xml += "<nd ref=\"" + std::to_string(n) + "\"/>";
    }
    return xml + tags + "</way>\n";
}

// The via argument is a finished member element from Via(), so the same helper makes restrictions
// through a node and through a way. The ids of the from and to ways may name ways the extract does
// not hold, and moreTags takes extras such as an except tag.
std::string Restriction(int id, const std::string& kind, int from, const std::string& via, int to,
                        const std::string& moreTags = "") {
    return "<relation id=\"" + std::to_string(id) + "\" version=\"1\"><member type=\"way\" ref=\"" +
           std::to_string(from) + "\" role=\"from\"/>" + via + "<member type=\"way\" ref=\"" +
           std::to_string(to) + "\" role=\"to\"/>" + Tag("type", "restriction") + Tag("restriction", kind) +
           moreTags + "</relation>\n";
}

std::string Via(const std::string& type, int ref) {
    return "<member type=\"" + type + "\" ref=\"" + std::to_string(ref) + "\" role=\"via\"/>";
}

// Wraps the elements in the XML header and root. Callers add nodes first, then ways, then
// relations, so that an element stands after what it refers to.
std::string Osm(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osm version=\"0.6\" generator=\"test\">\n" + body +
           "</osm>\n";
}

// A small town: a residential road crossed at node 2, a one-way primary and a reverse one-way
// secondary meeting at node 4 with a side street, a roundabout, a motorway, a footway, a service
// road with a node missing from the file, and a 0.2-degree lane between two stubs; points of
// interest, polygons, places and turn restrictions.
std::string TownExtract() {
    std::string body;
    // Node 2 lies inside way 100 and is also the start of way 101, so it forces a cut in the
    // middle of way 100. Node 3 joins ways 100, 105 and 107.
    body += Node(1, 116.000, 39.900) + Node(2, 116.001, 39.900) + Node(3, 116.002, 39.900);
    body += Node(4, 116.001, 39.901) + Node(5, 116.001, 39.902) + Node(6, 116.002, 39.902);
    body += Node(7, 116.0015, 39.903) + Node(8, 116.001, 39.910) + Node(9, 116.003, 39.900);
    // Nodes 11 and 12 are 0.2 degrees apart, or 200,000 millionths, with no node between them. Way
    // 106 is therefore one long straight segment that has to be cut at positions no node marks.
    body += Node(11, 116.100, 39.900) + Node(12, 116.300, 39.900) + Node(13, 116.000, 39.901);
    body += Node(14, 116.099, 39.900) + Node(15, 116.301, 39.900);
    body += Node(20, 116.0005, 39.9005, Tag("amenity", "fuel") + Tag("name", "Fuel One"));
    body += Node(21, 116.0006, 39.9005, Tag("shop", "bakery") + Tag("name", "Bread"));
    body += Node(22, 116.0007, 39.9005, Tag("tourism", "hotel") + Tag("name", "Inn"));
    // A bench has no name, so this node must not become a point of interest.
    body += Node(23, 116.0008, 39.9005, Tag("amenity", "bench"));
    // This node carries both amenity and shop tags. It must come out once, in the amenity layer 0,
    // and not a second time in the shop layer.
    body += Node(24, 116.0009, 39.9005, Tag("amenity", "cafe") + Tag("shop", "books") + Tag("name", "Both"));
    body +=
        Node(30, 116.003, 39.903, Tag("place", "village") + Tag("name", "Small") + Tag("population", "100"));
    // The city has the same position as node 1. It becomes the map's one city, while the village
    // and the town become the towns under it.
    body += Node(31, 116.000, 39.900, Tag("place", "city") + Tag("name", "Big"));
    body += Node(32, 116.004, 39.904, Tag("place", "hamlet") + Tag("name", "Tiny"));
    body += Node(33, 116.200, 39.900, Tag("place", "town") + Tag("name", "Middle"));
    body += Node(40, 116.010, 39.910) + Node(41, 116.020, 39.910) + Node(42, 116.020, 39.920);
    body += Node(43, 116.030, 39.930) + Node(44, 116.040, 39.930) + Node(45, 116.040, 39.940);
    // Ways 100 to 110 are the road candidates, 200 to 203 would be areas and 300 upwards
    // restrictions. Tests look roads up by these way ids through RoadsOfWay, so a changed id has
    // to be changed there too.
    body += Way(100, {1, 2, 3}, Tag("highway", "residential") + Tag("name", "Alpha Road") + Tag("ref", "S1"));
    body += Way(101, {2, 4}, Tag("highway", "primary") + Tag("oneway", "yes"));
    // With oneway=-1 traffic runs against the node order, from node 5 to node 4, and the import is
    // expected to store code 2 and not to reverse the points.
    body += Way(102, {4, 5}, Tag("highway", "secondary") + Tag("oneway", "-1"));
    // The ring starts and ends at node 5, where way 102 arrives, and way 104 leaves it at node 7.
    // Cutting at both gives two roads, 5-6-7 and 7-5.
    body += Way(103, {5, 6, 7, 5}, Tag("highway", "tertiary") + Tag("junction", "roundabout"));
    body += Way(104, {7, 8}, Tag("highway", "motorway"));
    body += Way(105, {3, 9}, Tag("highway", "footway"));
    body += Way(106, {11, 12}, Tag("highway", "unclassified"));
    body += Way(107, {3, 999, 9}, Tag("highway", "service"));
    body += Way(108, {4, 13}, Tag("highway", "residential"));
    body += Way(109, {14, 11}, Tag("highway", "residential"));
    body += Way(110, {12, 15}, Tag("highway", "residential"));
    body += Way(200, {40, 41, 42, 40}, Tag("landuse", "forest"));
    body += Way(201, {43, 44, 45, 43}, Tag("natural", "water") + Tag("name", "Pond"));
    // A ring that does not return to its first node, so it must not become a polygon.
    body += Way(202, {40, 41, 42}, Tag("landuse", "grass"));
    body += Restriction(300, "no_right_turn", 101, Via("node", 4), 102);
    body += Restriction(301, "only_left_turn", 102, Via("node", 4), 101);
    // The via way is the long lane, which is cut into at least four roads. With one road before it
    // and one after, the sequence has at least six roads and is too long to be stored.
    body += Restriction(302, "no_straight_on", 109, Via("way", 106), 110);
    body += Restriction(303, "no_straight_on", 101, Via("way", 102), 103);
    // Way 998 does not exist, so this relation is counted among the relations but gives no
    // restriction.
    body += Restriction(304, "no_left_turn", 998, Via("node", 4), 101);
    return Osm(body);
}

// roadWays runs parallel to scene.roads: entry i is the id of the way that road i was cut from.
// The returned indices are therefore valid in both, in ascending order, and the list is empty when
// the way gave no road.
std::vector<uint32_t> RoadsOfWay(const OsmMap& map, int64_t way) {
    std::vector<uint32_t> roads;
    for (uint32_t i = 0; i < map.roadWays.size(); ++i) {
        if (map.roadWays[i] == way) {
            roads.push_back(i);
        }
    }
    return roads;
}

// Adding 0.5 before the cast, which truncates, rounds to the nearest millionth. Without it a
// product such as 116000999.99 would become 116000999 and miss the node at 116001000. This works
// for positive coordinates, which is all the tests pass in.
tagPOINT Micro(double lon, double lat) {
    return {static_cast<int32_t>(lon * 1e6 + 0.5), static_cast<int32_t>(lat * 1e6 + 0.5)};
}

class OsmImport : public ::testing::Test {
protected:
    // Runs once, before the first OsmImport test. The setup calls are static or free functions,
    // not tied to one CSSCore, and they have to come before a test opens a folder written with
    // kMapTestKeys. The OsmTagRules tests work on tags alone and use no fixture.
    static void SetUpTestSuite() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    }

    // Goes through a real file, so the reader is tested together with the import. Each call uses
    // the same file name, and the import has returned before a later call in the same test writes
    // its own text.
    OsmMap ImportText(const std::string& xml, const fixtures::OsmImportOptions& options = {}) {
        return fixtures::ImportOsmFile(m_dir.Write("extract.osm", xml), options);
    }

    // GoogleTest builds a new fixture object for each test, so tests do not share a directory
    // object. Map folders are written below it as well, by way of m_dir.File.
    fixtures::ScratchDir m_dir;
};

TEST(OsmTagRules, RoadClassesAndOneWayCodes) {
    // The two results are checked independently: OneWayCodeOf is also called for tags that make no
    // road, and is expected to give 0 for those listed here. The codes are 0 for both directions,
    // 1 along the node order and 2 against it.
    struct Case {
        fixtures::osm::Tags tags;
        int layer;  // -1: not a road for cars
        uint8_t oneWay;
    };
    // Motorways and roundabouts are one-way without a oneway tag, and an explicit oneway=no
    // overrides that in both cases. A trunk road gets no such default. The values yes and true
    // give 1, while -1 and reverse give 2.
    const Case cases[] = {
        {{{"highway", "motorway"}}, 0, 1},
        {{{"highway", "motorway"}, {"oneway", "no"}}, 0, 0},
        {{{"highway", "trunk"}}, 1, 0},
        {{{"highway", "trunk_link"}, {"oneway", "yes"}}, 2, 1},
        {{{"highway", "primary_link"}, {"oneway", "-1"}}, 3, 2},
        {{{"highway", "tertiary"}, {"junction", "roundabout"}}, 5, 1},
        {{{"highway", "tertiary"}, {"junction", "roundabout"}, {"oneway", "no"}}, 5, 0},
        {{{"highway", "road"}}, 6, 0},
        {{{"highway", "residential"}, {"oneway", "true"}}, 7, 1},
        {{{"highway", "living_street"}, {"oneway", "reverse"}}, 8, 2},
        {{{"highway", "service"}}, 9, 0},
        {{{"highway", "residential"}, {"access", "no"}}, -1, 0},
        {{{"highway", "service"}, {"motor_vehicle", "private"}}, -1, 0},
        {{{"highway", "pedestrian"}, {"area", "yes"}}, -1, 0},
        {{{"highway", "footway"}}, -1, 0},
        {{{"highway", "track"}}, -1, 0},
        {{{"building", "yes"}}, -1, 0},
    };
    for (const Case& c : cases) {
        const std::string what = fixtures::osm::TagValue(c.tags, "highway");
        const std::optional<uint8_t> layer = fixtures::osm::RoadLayerOf(c.tags);
        // The layer is optional, so a missing one is turned into -1 to compare with the table. The
        // widening to int also makes a failure print as a number and not as a character, which a
        // uint8_t would.
        EXPECT_EQ(layer ? int{*layer} : -1, c.layer) << what;
        EXPECT_EQ(fixtures::osm::OneWayCodeOf(c.tags), c.oneWay) << what;
    }
}

TEST(OsmTagRules, TheMostSpecificAccessTagDecides) {
    // motorcar outranks motor_vehicle, and motor_vehicle outranks vehicle and access. In the last
    // row access=no, vehicle=yes, motor_vehicle=no and motorcar=yes stand together, and motorcar
    // alone decides, so the road is open.
    struct Case {
        fixtures::osm::Tags access;
        bool closed;
    };
    // Besides no and private, the values official, delivery, forestry, agricultural, customers and
    // permit close a road to cars. The values yes, destination and permissive leave it open, and
    // so does having no access tag.
    const Case cases[] = {
        {{}, false},
        {{{"access", "no"}}, true},
        {{{"access", "private"}}, true},
        {{{"access", "destination"}}, false},
        {{{"motor_vehicle", "official"}}, true},
        {{{"access", "delivery"}}, true},
        {{{"motorcar", "forestry"}}, true},
        {{{"vehicle", "agricultural"}}, true},
        {{{"access", "customers"}}, true},
        {{{"motor_vehicle", "permit"}}, true},
        {{{"access", "permit"}, {"motor_vehicle", "yes"}}, false},
        {{{"vehicle", "no"}}, true},
        {{{"access", "private"}, {"motor_vehicle", "yes"}}, false},
        {{{"access", "no"}, {"motor_vehicle", "permissive"}}, false},
        {{{"access", "private"}, {"motor_vehicle", "destination"}}, false},
        {{{"access", "no"}, {"motorcar", "yes"}}, false},
        {{{"vehicle", "no"}, {"motorcar", "yes"}}, false},
        {{{"access", "yes"}, {"motor_vehicle", "no"}}, true},
        {{{"motor_vehicle", "private"}, {"vehicle", "yes"}}, true},
        {{{"motor_vehicle", "yes"}, {"motorcar", "no"}}, true},
        {{{"access", "no"}, {"vehicle", "yes"}, {"motor_vehicle", "no"}, {"motorcar", "yes"}}, false},
    };
    for (const Case& c : cases) {
        fixtures::osm::Tags tags = c.access;
        // A residential road is drivable by class, so any missing layer below can only come from
        // the access tags. This ties RoadLayerOf to the answer of ClosedToCars.
        tags["highway"] = "residential";
        std::string what;
        for (const auto& [key, value] : c.access) {
            what += key + "=" + value + " ";
        }
        EXPECT_EQ(fixtures::osm::ClosedToCars(tags), c.closed) << what;
        EXPECT_EQ(fixtures::osm::RoadLayerOf(tags).has_value(), !c.closed) << what;
    }
}

TEST(OsmTagRules, NamesRouteNumbersAndChineseNames) {
    // The second name has the form "ref|Chinese name". The bar appears only when there is a
    // Chinese name to store, and it stays when the route number is empty, so "|国道" cannot be taken
    // for a route number.
    struct Case {
        fixtures::osm::Tags tags;
        std::string name;
        std::string secondName;
    };
    // name:zh goes into the second name only when it differs from name. If name is absent, name:zh
    // becomes the main name and is not repeated: 长安街 with ref G1 gives the names "长安街" and "G1".
    const Case cases[] = {
        {{{"name", "Main Street"}}, "Main Street", ""},
        {{{"name", "Main Street"}, {"ref", "S1"}}, "Main Street", "S1"},
        {{{"ref", "S1"}}, "", "S1"},
        {{{"name", "Landstrasse"}, {"name:zh", "国道"}, {"ref", "28"}}, "Landstrasse", "28|国道"},
        {{{"name", "Landstrasse"}, {"name:zh", "国道"}}, "Landstrasse", "|国道"},
        {{{"name", "长安街"}, {"name:zh", "长安街"}, {"ref", "G1"}}, "长安街", "G1"},
        {{{"name:zh", "长安街"}, {"ref", "G1"}}, "长安街", "G1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fixtures::osm::NameOf(c.tags), c.name) << c.name;
        EXPECT_EQ(fixtures::osm::SecondNameOf(c.tags), c.secondName) << c.name;
    }
}

// Each way is a road of its own between nodes used once, so road i is way 100 + i.
TEST_F(OsmImport, WritesRoadFormsTheGuidanceReadsAndRaisesBridges) {
    struct Case {
        fixtures::osm::Tags tags;
        int form;  // 0 ordinary, 1 roundabout, 2 tunnel, 3 connector, 4 elevated, 5 bridge
        int layer;
        int level;  // start and end level in the line's extra data (0 for ground roads)
    };
    // A roundabout or a tunnel keeps its form even on a bridge, and a bridge wins over a
    // connector. Motorway and trunk links count as ordinary, unlike primary links. The level
    // depends on the bridge tag alone: layer=1 without a bridge gives 0, while a bridge takes its
    // layer held within 1 to 5, so 9 becomes 5 and both -2 and no layer become 1.
    const Case cases[] = {
        {{{"highway", "primary"}}, 0, 3, 0},
        {{{"highway", "tertiary"}, {"junction", "roundabout"}}, 1, 5, 0},
        {{{"highway", "residential"}, {"junction", "circular"}, {"bridge", "yes"}}, 1, 7, 1},
        {{{"highway", "trunk"}, {"tunnel", "yes"}, {"layer", "-1"}}, 2, 1, 0},
        {{{"highway", "secondary"}, {"tunnel", "building_passage"}, {"bridge", "yes"}}, 2, 4, 1},
        {{{"highway", "primary_link"}}, 3, 3, 0},
        {{{"highway", "tertiary_link"}, {"bridge", "yes"}, {"layer", "2"}}, 5, 5, 2},
        {{{"highway", "motorway_link"}, {"layer", "1"}}, 0, 2, 0},
        {{{"highway", "trunk_link"}}, 0, 2, 0},
        {{{"highway", "trunk"}, {"bridge", "viaduct"}, {"layer", "9"}}, 4, 1, 5},
        {{{"highway", "motorway"}, {"bridge", "yes"}, {"layer", "-2"}}, 5, 0, 1},
        {{{"highway", "residential"}, {"bridge", "no"}, {"tunnel", "no"}}, 0, 7, 0},
    };
    std::string body;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Case i owns nodes 2i + 1 and 2i + 2, so case 3 uses 7 and 8. No node is shared and the
        // latitudes are 0.001 degrees apart, so there are no junctions and each way stays one
        // road.
        const int first = static_cast<int>(2 * i + 1);
        std::string tags;
        for (const auto& [key, value] : cases[i].tags) {
            tags += Tag(key, value);
        }
        body += Node(first, 116.0, 39.9 + 0.001 * i) + Node(first + 1, 116.001, 39.9 + 0.001 * i);
        body += Way(static_cast<int>(100 + i), {first, first + 1}, tags);
    }
    const OsmMap map = ImportText(Osm(body));
    // The loop below indexes roads, ways and ids by case number, so the test has to stop here if a
    // road is missing or a way was cut.
    ASSERT_EQ(map.scene.roads.size(), std::size(cases));
    const std::string folder = m_dir.File("forms");
    // The layout translates a road's index in the scene into the id under which the written map
    // holds it. The engine calls below need that id and not the index.
    const fixtures::MapLayout layout = fixtures::WriteOsmMapFolder(map, folder, fixtures::kMapTestKeys);
    CSSCore core;
    ASSERT_EQ(core.Open(folder.c_str(), ""), 1) << "failed at step " << core.FailedOpenStep();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The form is checked twice, first straight from the tag rule and then as read back from
        // the written folder, so a failure shows whether the rule or the writing is at fault.
        EXPECT_EQ(fixtures::osm::RoadFormOf(cases[i].tags), cases[i].form) << "way " << 100 + i;
        ASSERT_EQ(map.roadWays[i], static_cast<int64_t>(100 + i));
        SGisObject road{};
        ASSERT_EQ(core.HC_GetSGisObjByUID_SLine(layout.roadIds[i], &road), 1) << i;
        EXPECT_EQ(road.attributes[3], cases[i].form) << "way " << 100 + i;
        EXPECT_EQ(road.layer, cases[i].layer) << "way " << 100 + i;
        SXtrData extra{};
        ASSERT_EQ(core.GetExtraData(layout.roadIds[i], &extra), 1) << i;
        // Both ends carry the same level because a raised way is raised over its whole length.
        EXPECT_EQ(extra.first, cases[i].level) << "way " << 100 + i;
        EXPECT_EQ(extra.second, cases[i].level) << "way " << 100 + i;
    }
    core.Close();
}

TEST_F(OsmImport, TakesBuildingsNamedByTheirHeightInMetres) {
    struct Case {
        fixtures::osm::Tags tags;
        const char* name;  // nullptr: no building polygon
    };
    // The name is the height in whole metres. The height tag comes before building:levels: 12.6
    // with 9 levels gives 13, not 27. Without a height, 2 levels give 6, at 3 metres each. An
    // unreadable height with no levels gives 9, and 900 is held at 255. The building's own name is
    // not used.
    const Case cases[] = {
        {{{"building", "yes"}, {"height", "12.6"}, {"building:levels", "9"}}, "13"},
        {{{"building", "church"}, {"height", "31 m"}, {"name", "St. Florin"}}, "31"},
        {{{"building", "house"}, {"building:levels", "2"}}, "6"},
        {{{"building", "yes"}, {"height", "unknown"}}, "9"},
        {{{"building", "yes"}, {"height", "900"}}, "255"},
        {{{"building", "no"}}, nullptr},
        {{{"building", "yes"}, {"landuse", "retail"}}, nullptr},  // a landuse area first
    };
    std::string body;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Each building is a triangle with three nodes of its own: case 2 uses 7, 8 and 9. The way
        // repeats the first node to close the ring.
        const int first = static_cast<int>(3 * i + 1);
        const double lat = 39.9 + 0.001 * static_cast<double>(i);
        body += Node(first, 116.0, lat) + Node(first + 1, 116.0002, lat) +
                Node(first + 2, 116.0001, lat + 0.0002);
        std::string tags;
        for (const auto& [key, value] : cases[i].tags) {
            tags += Tag(key, value);
        }
        body += Way(static_cast<int>(100 + i), {first, first + 1, first + 2, first}, tags);
    }
    const OsmMap map = ImportText(Osm(body));
    std::vector<std::string> buildings;
    for (const fixtures::MapPolygon& polygon : map.scene.polygons) {
        // Polygon layer 2 holds the buildings. The retail area may appear in another polygon layer
        // but must not be found here.
        if (polygon.layer == 2) {
            // Four node references give three points, as the repeated closing node is not stored.
            EXPECT_EQ(polygon.points.size(), 3u);
            buildings.push_back(polygon.name);
        }
    }
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        if (c.name) {
            expected.push_back(c.name);
        }
    }
    // The comparison includes the order, so buildings have to come out in the order of their ways.
    EXPECT_EQ(buildings, expected);
    EXPECT_EQ(map.scene.polygonLayers.size(), 3u);
    EXPECT_EQ(map.scene.polygonLayers[2].name, "建筑");
}

TEST_F(OsmImport, CutsWaysAtJunctionsAndKeepsTheirClassDirectionAndNames) {
    const OsmMap map = ImportText(TownExtract());
    struct Case {
        int64_t way;
        std::size_t roads;
        uint8_t layer;
        uint8_t oneWay;
    };
    // Way 105 is a footway and gives no roads, so its layer and direction are never compared. The
    // long lane, way 106, is left to a test of its own below.
    const Case cases[] = {
        {100, 2, 7, 0},  // crossed by the primary at node 2
        {101, 1, 3, 1},
        {102, 1, 4, 2},
        {103, 2, 5, 1},  // the roundabout: cut at its entry and at the
                         // motorway
        {104, 1, 0, 1},
        {105, 0, 0, 0},
        {107, 1, 9, 0},
        {108, 1, 7, 0},
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t> roads = RoadsOfWay(map, c.way);
        // The count is an assertion that ends the test, because the lines after the loop index
        // into these lists.
        ASSERT_EQ(roads.size(), c.roads) << "way " << c.way;
        for (uint32_t r : roads) {
            EXPECT_EQ(map.scene.roads[r].layer, c.layer) << "way " << c.way;
            // The level of a road is expected to equal its layer, so both have to change together
            // if the class table changes.
            EXPECT_EQ(map.scene.roads[r].level, c.layer) << "way " << c.way;
            EXPECT_EQ(map.scene.roads[r].oneWay, c.oneWay) << "way " << c.way;
        }
    }
    const std::vector<uint32_t> alpha = RoadsOfWay(map, 100);
    // The first piece ends at the junction, node 2. Comparing x is enough because the whole road
    // lies on latitude 39.9.
    EXPECT_EQ(map.scene.roads[alpha[0]].points.back().x, Micro(116.001, 39.9).x);
    // The name and route number are checked on the second piece, to show that a cut copies them to
    // each part and does not leave them on the first.
    EXPECT_EQ(map.scene.roads[alpha[1]].name, "Alpha Road");
    EXPECT_EQ(map.scene.roads[alpha[1]].secondName, "S1");
    // The missing node of the service road is left out.
    EXPECT_EQ(map.scene.roads[RoadsOfWay(map, 107)[0]].points.size(), 2u);
}

// One way, node, restriction or area for each reason the import leaves something out.
std::string LeftOutExtract() {
    // The ways and relations are arranged so that each one is counted under one main reason.
    // Adding an element here changes the counts, the node total or the imported set in the test
    // that follows.
    std::string body;
    body += Node(1, 116.000, 39.900) + Node(2, 116.001, 39.900) + Node(3, 116.002, 39.900);
    body += Node(7, 116.000, 39.900);  // at node 1's position
    body += Node(20, 116.0005, 39.9005, Tag("amenity", "bench"));
    body += Node(30, 116.003, 39.903, Tag("place", "hamlet") + Tag("name", "Tiny"));
    body += Node(40, 116.001, 95.0) + Node(41, 200.0, 39.9);  // beyond the poles and the date line
    body += Way(10, {1, 2}, Tag("highway", "residential"));
    // Ways 11, 12 and 13 look alike but fail at different steps: 11 lists a single node, 12 lists
    // two that are not in the file, and 13 has two nodes at one position and so no length.
    body += Way(11, {3}, Tag("highway", "residential"));
    body += Way(12, {900, 901}, Tag("highway", "residential"));
    body += Way(13, {1, 7}, Tag("highway", "residential"));
    body += Way(14, {1, 2}, Tag("highway", "footway"));
    body += Way(15, {1, 2}, Tag("highway", "service") + Tag("area", "yes"));
    body += Way(16, {2, 3}, Tag("highway", "residential") + Tag("access", "private"));
    // The same tags as way 16 plus motor_vehicle=yes, which outranks access=private and lets the
    // way in.
    body += Way(17, {2, 3},
                Tag("highway", "residential") + Tag("access", "private") + Tag("motor_vehicle", "yes"));
    body += Way(18, {2, 902, 3}, Tag("highway", "tertiary"));
    body += Way(19, {1, 2, 3}, Tag("landuse", "grass"));
    body += Way(20, {1, 2}, Tag("building", "yes"));
    // Dropping nodes 40 and 41 leaves nodes 1 and 3, still enough for a road. The two nodes are
    // counted once as nodes and once as references from a drivable way.
    body += Way(21, {1, 40, 41, 3}, Tag("highway", "unclassified"));
    // The first relation has a kind that starts with neither no_ nor only_, the second lists
    // motorcar among its exceptions, and the third starts from a way that does not exist.
    body += Restriction(300, "give_way", 10, Via("node", 2), 17);
    body += Restriction(301, "no_left_turn", 10, Via("node", 2), 17, Tag("except", "bicycle;motorcar"));
    body += Restriction(302, "no_left_turn", 998, Via("node", 2), 17);
    return Osm(body);
}

TEST_F(OsmImport, CountsWhatItLeavesOutByReason) {
    const OsmMap map = ImportText(LeftOutExtract());
    const fixtures::OsmImportSummary& summary = map.summary;
    // The three missing nodes are 900 and 901 of way 12 and 902 of way 18. The reason texts are
    // also the lookup keys, so rewording one in the importer means changing it here and in the
    // other tests that call LeftOut.
    const std::pair<const char*, uint64_t> expected[] = {
        {"highway ways of a class cars do not use", 1},
        {"highway areas", 1},
        {"highway ways closed to cars by their access tags", 1},
        {"drivable ways of fewer than two nodes", 1},
        {"drivable ways with fewer than two nodes in the extract", 1},
        {"drivable ways of zero length (every node at one position)", 1},
        {"nodes of drivable ways missing from the extract", 3},
        {"nodes located outside latitudes -90 to 90 or longitudes -180 to 180", 2},
        {"nodes of drivable ways located outside latitudes -90 to 90 or longitudes -180 to 180", 2},
        {"turn restrictions of a kind other than no_* and only_*", 1},
        {"turn restrictions that except cars", 1},
        {"turn restrictions that restrict no sequence of imported roads", 1},
        {"amenity, shop and tourism nodes without a name", 1},
        {"place nodes of a minor kind (hamlet, ...) or without a name", 1},
        {"area ways that are not closed rings", 2},  // the grass and the building
    };
    for (const auto& [reason, count] : expected) {
        EXPECT_EQ(summary.LeftOut(reason), count) << reason;
    }
    // Equal sizes show that nothing was counted under a reason the table does not list.
    EXPECT_EQ(summary.leftOut.size(), std::size(expected));
    // Ways 10, 17 (let in by motor_vehicle=yes), 18 (without its missing node) and 21 (without its
    // nodes out of range) are imported.
    std::set<int64_t> imported(map.roadWays.begin(), map.roadWays.end());
    EXPECT_EQ(imported, (std::set<int64_t>{10, 17, 18, 21}));
    EXPECT_EQ(summary.roads, map.scene.roads.size());
    // The extract has eight nodes, and the two outside the valid degrees are not counted.
    EXPECT_EQ(summary.nodes, 6u);
    EXPECT_EQ(summary.pois, 0u);
    EXPECT_EQ(summary.polygons, 0u);
    EXPECT_EQ(summary.restrictions, 0u);
}

TEST_F(OsmImport, ReportsProgressByPhase) {
    std::vector<std::pair<std::string, int>> reports;
    fixtures::OsmImportOptions options;
    // The callback writes to the local list by reference, which is sound because the import runs
    // to its end inside ImportText. The phase text is copied into a std::string, so its pointer
    // need not outlive the call.
    options.progress = [&reports](const char* phase, int percent) { reports.push_back({phase, percent}); };
    ImportText(TownExtract(), options);
    std::vector<std::string> phases;
    for (const auto& [phase, percent] : reports) {
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
        // Repeated reports of one phase are folded into a single entry, but only when they follow
        // each other. A phase that came back later would be listed twice and fail the comparison
        // below.
        if (phases.empty() || phases.back() != phase) {
            phases.push_back(phase);
        }
    }
    EXPECT_EQ(phases, (std::vector<std::string>{"reading", "roads", "areas"}));
    EXPECT_EQ(reports.back().second, 100);
}

TEST_F(OsmImport, CutsLongWaysIntoRoadsThatFitTheirDeltas) {
    const OsmMap map = ImportText(TownExtract());
    const std::vector<uint32_t> lane = RoadsOfWay(map, 106);
    // Way 106 has two nodes, so four or more roads mean the import made the cutting points itself
    // along the segment.
    ASSERT_GE(lane.size(), 4u);
    for (std::size_t i = 0; i < lane.size(); ++i) {
        const std::vector<tagPOINT>& points = map.scene.roads[lane[i]].points;
        // The lane runs along one latitude, so its extent in x is the only one that can exceed the
        // limit.
        const auto [minX, maxX] = std::minmax_element(
            points.begin(), points.end(), [](const tagPOINT& a, const tagPOINT& b) { return a.x < b.x; });
        EXPECT_LE(maxX->x - minX->x, fixtures::osm::kMaxRoadExtent);
        // Each road has to start where the one before it ended, otherwise the lane would have a
        // gap that routing cannot cross.
        if (i > 0) {
            EXPECT_EQ(points.front().x, map.scene.roads[lane[i - 1]].points.back().x);
        }
    }
}

TEST_F(OsmImport, TakesNamedPointsOfInterestPolygonsAndPlaces) {
    const OsmMap map = ImportText(TownExtract());
    std::vector<std::pair<std::string, int>> pois;
    for (const fixtures::MapPoi& poi : map.scene.pois) {
        pois.push_back({poi.name, poi.layer});
    }
    // The order is that of the nodes in the file. The layers are 0 for amenity, 1 for shop and 2
    // for tourism.
    EXPECT_EQ(pois, (std::vector<std::pair<std::string, int>>{
                        {"Fuel One", 0}, {"Bread", 1}, {"Inn", 2}, {"Both", 0}}));

    ASSERT_EQ(map.scene.polygons.size(), 2u);  // the unclosed grass way is no polygon
    // Layer 0 takes the forest and layer 1 the water. The forest way lists four references, and
    // its closing node is dropped.
    EXPECT_EQ(map.scene.polygons[0].layer, 0);
    EXPECT_EQ(map.scene.polygons[0].points.size(), 3u);
    EXPECT_EQ(map.scene.polygons[1].layer, 1);
    EXPECT_EQ(map.scene.polygons[1].name, "Pond");

    ASSERT_EQ(map.scene.cities.size(), 1u);
    const fixtures::MapCity& city = map.scene.cities[0];
    EXPECT_EQ(city.name, "Big");
    ASSERT_EQ(city.towns.size(), 2u);  // the hamlet is left out
    // Middle is tagged as a town and Small as a village, and Middle is listed first although Small
    // comes earlier in the file. The indices 0 and 1 used for the nearest town below depend on
    // this order.
    EXPECT_EQ(city.towns[0].name, "Middle");
    EXPECT_EQ(city.towns[1].name, "Small");
    EXPECT_EQ(city.towns[1].value, 100u);
    // Elements belong to their nearest town.
    EXPECT_EQ(map.scene.pois[0].town, 1);
    // Way 110 starts at longitude 116.300, so Middle at 116.200 is its nearest town. Fuel One at
    // 116.0005 is nearest to Small at 116.003. The city itself lies closer to Fuel One but is not
    // one of the towns.
    EXPECT_EQ(map.scene.roads[RoadsOfWay(map, 110)[0]].town, 0);
}

// Unlike Via, this leaves the role to the caller, since multipolygons need outer and inner
// members.
std::string Member(const std::string& type, int ref, const std::string& role) {
    return "<member type=\"" + type + "\" ref=\"" + std::to_string(ref) + "\" role=\"" + role + "\"/>";
}

// A lake of two open untagged outer ways (one running backwards) with an island, a wood whose
// outer way is missing, a park whose outer ring stays open, and a relation of another kind.
TEST_F(OsmImport, TakesTheOuterRingsOfMultipolygons) {
    std::string body;
    body += Node(1, 116.00, 39.90) + Node(2, 116.01, 39.90) + Node(3, 116.01, 39.91) + Node(4, 116.00, 39.91);
    body += Node(5, 116.004, 39.904) + Node(6, 116.006, 39.904) + Node(7, 116.005, 39.906);
    // Ways 10 and 11 both run from node 1 to node 3. To close the ring, way 11 has to be taken
    // backwards, as 3-4-1, after 1-2-3. Way 12 is a closed ring, but it has no tags and so makes
    // no polygon of its own.
    body += Way(10, {1, 2, 3}, "") + Way(11, {1, 4, 3}, "") + Way(12, {5, 6, 7, 5}, "");
    body += Way(13, {4, 5, 6}, "");
    const std::string multipolygon = Tag("type", "multipolygon");
    body += "<relation id=\"500\" version=\"1\">" + Member("way", 10, "outer") + Member("way", 11, "outer") +
            Member("way", 12, "inner") + multipolygon + Tag("natural", "water") + Tag("name", "Lake") +
            "</relation>\n";
    body += "<relation id=\"501\" version=\"1\">" + Member("way", 999, "outer") + multipolygon +
            Tag("landuse", "forest") + "</relation>\n";
    body += "<relation id=\"502\" version=\"1\">" + Member("way", 13, "outer") + multipolygon +
            Tag("leisure", "park") + "</relation>\n";
    // This relation has a water tag and an outer member, but its type is route. It must be
    // ignored, or a second lake would be attempted from way 10.
    body += "<relation id=\"503\" version=\"1\">" + Member("way", 10, "outer") + Tag("type", "route") +
            Tag("natural", "water") + "</relation>\n";
    const OsmMap map = ImportText(Osm(body));
    ASSERT_EQ(map.scene.polygons.size(), 1u);
    const fixtures::MapPolygon& lake = map.scene.polygons[0];
    EXPECT_EQ(lake.layer, 1);
    EXPECT_EQ(lake.name, "Lake");
    std::vector<std::pair<int32_t, int32_t>> corners;
    // The points are copied into pairs, which the standard library can compare and GoogleTest can
    // print.
    for (const tagPOINT& p : lake.points) {
        corners.push_back({p.x, p.y});
    }
    const tagPOINT c1 = Micro(116.00, 39.90), c2 = Micro(116.01, 39.90), c3 = Micro(116.01, 39.91),
                   c4 = Micro(116.00, 39.91);
    // The ring starts at node 1, follows way 10 and then way 11 reversed, and does not repeat its
    // first point. The island leaves no trace in the outline.
    EXPECT_EQ(corners, (std::vector<std::pair<int32_t, int32_t>>{
                           {c1.x, c1.y}, {c2.x, c2.y}, {c3.x, c3.y}, {c4.x, c4.y}}));
    const fixtures::OsmImportSummary& summary = map.summary;
    EXPECT_EQ(summary.LeftOut("inner ways of multipolygons (the map's polygons have no holes)"), 1u);
    EXPECT_EQ(summary.LeftOut("multipolygon member ways missing from the extract"), 1u);
    EXPECT_EQ(summary.LeftOut("multipolygon outer rings that do not close"), 1u);
}

TEST_F(OsmImport, MapsTurnRestrictionsOntoRoadSequences) {
    const OsmMap map = ImportText(TownExtract());
    const uint32_t primary = RoadsOfWay(map, 101)[0];
    const uint32_t secondary = RoadsOfWay(map, 102)[0];
    const uint32_t side = RoadsOfWay(map, 108)[0];
    // The restriction ends on the roundabout way, and both of its roads touch node 5, where way
    // 102 meets it. It therefore needs one sequence for each of them.
    const std::vector<uint32_t> roundabout = RoadsOfWay(map, 103);
    // The sequences follow the order of the relations 300, 301 and 303. An only_ restriction is
    // turned round: from way 102 at node 4 the allowed way is 101, so the remaining exit, way 108,
    // is the one stored as barred.
    const std::vector<fixtures::RestrictedRoads> expected = {
        {primary, secondary},                 // no right turn
        {secondary, side},                    // only left turn: the side street is barred
        {primary, secondary, roundabout[0]},  // via a way, into either roundabout road
        {primary, secondary, roundabout[1]},
    };
    EXPECT_EQ(map.restrictions.turns, expected);
    EXPECT_EQ(map.restrictionCounts.relations, 5u);
    EXPECT_EQ(map.restrictionCounts.used, 3u);     // the one with a missing from way gives nothing
    EXPECT_EQ(map.restrictionCounts.tooLong, 1u);  // via the long lane: more than five roads
    // The lambda is called at once so that the set can be const. A set ignores order and repeats,
    // and node 4 lies on several of the sequences.
    const std::set<std::pair<int32_t, int32_t>> flagged = [&] {
        std::set<std::pair<int32_t, int32_t>> nodes;
        for (const tagPOINT& p : map.scene.flaggedNodes) {
            nodes.insert({p.x, p.y});
        }
        return nodes;
    }();
    const tagPOINT node4 = Micro(116.001, 39.901);
    const tagPOINT node5 = Micro(116.001, 39.902);
    // The flagged nodes are the ones where consecutive roads of a sequence meet: node 4 for all of
    // them, and node 5 between way 102 and the roundabout. The relation that was too long flags
    // none at the ends of the lane.
    EXPECT_EQ(flagged, (std::set<std::pair<int32_t, int32_t>>{{node4.x, node4.y}, {node5.x, node5.y}}));
}

TEST_F(OsmImport, WrittenFolderOpensWithEveryElement) {
    const OsmMap map = ImportText(TownExtract());
    const std::string folder = m_dir.File("map");
    const fixtures::MapLayout layout = fixtures::WriteOsmMapFolder(map, folder, fixtures::kMapTestKeys);
    CSSCore core;
    ASSERT_EQ(core.Open(folder.c_str(), ""), 1) << "failed at step " << core.FailedOpenStep();
    // The layer counts do not depend on the extract: the town has no trunk road and no building,
    // yet all ten road layers and all three polygon layers are written.
    EXPECT_EQ(core.GetTotalLyrNum(kCategoryLine), 10u);
    EXPECT_EQ(core.GetTotalLyrNum(kCategoryPoi), 3u);
    EXPECT_EQ(core.GetTotalLyrNum(kCategoryPolygon), 3u);
    // Layer names are shown and spoken for objects without a name of their own: Chinese words,
    // never an OpenStreetMap tag value.
    for (unsigned category : {kCategoryPoi, kCategoryLine, kCategoryPolygon}) {
        for (unsigned layer = 0; layer < core.GetTotalLyrNum(category); ++layer) {
            const SMapLayer* record = core.GetMapSub().GetLayer(category, layer);
            ASSERT_NE(record, nullptr);
            // Reads the record's name up to its terminating zero as UTF-16, the encoding in which
            // the range check below works.
            const std::u16string name(reinterpret_cast<const char16_t*>(record->name));
            // Checked on its own because std::all_of is true for an empty range, so an empty name
            // would pass the next check.
            EXPECT_FALSE(name.empty()) << category << "/" << layer;
            // U+4E00 to U+9FFF is the main Unicode block of Chinese characters. Latin letters,
            // digits and punctuation all fall outside it.
            EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char16_t c) { return c >= 0x4E00 && c <= 0x9FFF; }))
                << category << "/" << layer;
        }
    }
    EXPECT_EQ(core.GetTotalObjNumByCategy(kCategoryLine), map.scene.roads.size());
    EXPECT_EQ(core.GetTotalObjNumByCategy(kCategoryPoi), 4u);
    EXPECT_EQ(core.GetTotalObjNumByCategy(kCategoryPolygon), 2u);
    for (uint32_t r = 0; r < map.scene.roads.size(); ++r) {
        SGisObject road{};
        ASSERT_EQ(core.HC_GetSGisObjByUID_SLine(layout.roadIds[r], &road), 1) << r;
        EXPECT_EQ(road.layer, map.scene.roads[r].layer) << r;
        // Entry 1 of a road's attributes holds the one-way code, as entry 3 holds the road form.
        EXPECT_EQ(road.attributes[1], map.scene.roads[r].oneWay) << r;
    }
    const uint32_t alpha = RoadsOfWay(map, 100)[0];
    EXPECT_EQ(fixtures::Narrow(core.StaticStr_GetNameByUID_SLine(alpha)), "Alpha Road");
    EXPECT_EQ(fixtures::Narrow(core.StaticStr_GetSubNameByUID_SLine(alpha)), "S1");
    EXPECT_EQ(fixtures::Narrow(core.GetMapSub().StaticStr_GetCityName(0)), "Big");

    // The restriction junction carries the node flag; the restriction files open.
    bool flag = false;
    SNodeFRT node;
    // Node ids are looked up by position, so the point has to match the stored millionths exactly.
    // Micro provides that rounding.
    ASSERT_EQ(core.GetNodePath().GetSNodeInfo_BySNodeID(layout.NodeAt(Micro(116.001, 39.901)), &node, &flag),
              1);
    EXPECT_TRUE(flag);
    // Node 1 has no restriction. Checking it as well shows that the flag is not simply set on
    // every node.
    ASSERT_EQ(core.GetNodePath().GetSNodeInfo_BySNodeID(layout.NodeAt(Micro(116.0, 39.9)), &node, &flag), 1);
    EXPECT_FALSE(flag);
    // The restriction files are opened by the name the core reports, so this has to happen while
    // the core is still open.
    CNoTurn turns;
    EXPECT_EQ(turns.Open(core.GetMapFilename()), 1);
    turns.Close();
    core.Close();
}

TEST_F(OsmImport, RefusesPositionsOutsideTheMapUnlessAnOffsetMovesThemIn) {
    const std::string west =
        Osm(Node(1, -0.5, 10.0) + Node(2, -0.49, 10.0) + Way(10, {1, 2}, Tag("highway", "residential")));
    const std::string south =
        Osm(Node(1, 10.0, -0.5) + Node(2, 10.0, -0.49) + Way(10, {1, 2}, Tag("highway", "residential")));
    struct Case {
        const std::string* xml;
        tagPOINT offset;
        bool refused;
        tagPOINT first;  // the road's first point when imported
    };
    // Offsets are added in millionths of a degree: -500000 + 1000000 gives 500000. In the third
    // row the same longitude becomes 268,935,456, above the limit of 268,435,456, so too large an
    // offset is refused as well. The first point is left empty where the import is refused, as it
    // is never read.
    const Case cases[] = {
        {&west, {0, 0}, true, {}},
        {&west, {1000000, 0}, false, {500000, 10000000}},
        {&west, {(1 << 28) + 1000000, 0}, true, {}},  // pushed beyond the 28-bit range
        {&south, {0, 0}, true, {}},
        {&south, {0, 2000000}, false, {10000000, 1500000}},
    };
    for (const Case& c : cases) {
        fixtures::OsmImportOptions options;
        options.offset = c.offset;
        if (c.refused) {
            // The exception is std::invalid_argument, which is not a std::runtime_error, so
            // callers can tell a position out of range from a file that cannot be read.
            EXPECT_THROW(ImportText(*c.xml, options), std::invalid_argument)
                << c.offset.x << "," << c.offset.y;
            continue;
        }
        const OsmMap map = ImportText(*c.xml, options);
        ASSERT_EQ(map.scene.roads.size(), 1u);
        EXPECT_EQ(map.scene.roads[0].points.front().x, c.first.x);
        EXPECT_EQ(map.scene.roads[0].points.front().y, c.first.y);
    }
}

TEST_F(OsmImport, UnreadableFilesFail) {
    // No test step writes missing.osm, so this covers a file that is not there. The next line
    // covers XML that breaks off inside a tag. Both are expected to fail with the same exception
    // type.
    EXPECT_THROW(fixtures::ImportOsmFile(m_dir.File("missing.osm")), std::runtime_error);
    EXPECT_THROW(ImportText("<osm><node id=\"1\""), std::runtime_error);
}

TEST_F(OsmImport, LiechtensteinOpensWithItsOneWaysAndRestriction) {
    const std::string extract = "osm/liechtenstein-2013-08-03.osm.pbf";
    REQUIRE_SHARED_DATA(extract);
    const OsmMap map = fixtures::ImportOsmFile(fixtures::SharedData(extract));
    const std::string folder = m_dir.File("li");
    fixtures::WriteOsmMapFolder(map, folder, fixtures::kMapTestKeys);
    CSSCore core;
    ASSERT_EQ(core.Open(folder.c_str(), ""), 1) << "failed at step " << core.FailedOpenStep();
    // The totals are compared with the scene and not with fixed numbers, so this part checks the
    // writing and reading of the folder. The fixed numbers of the extract follow below.
    EXPECT_EQ(core.GetTotalObjNumByCategy(kCategoryLine), map.scene.roads.size());
    EXPECT_EQ(core.GetTotalObjNumByCategy(kCategoryPoi), map.scene.pois.size());
    EXPECT_EQ(core.GetTotalObjNumByCategy(kCategoryPolygon), map.scene.polygons.size());
    EXPECT_EQ(fixtures::Narrow(core.GetMapSub().StaticStr_GetCityName(0)), "Vaduz");
    core.Close();

    // 1,562 drivable ways, 47 of them one-way (the 13 roundabouts among them).
    std::set<int64_t> ways;
    std::set<int64_t> oneWays;
    for (std::size_t r = 0; r < map.scene.roads.size(); ++r) {
        ways.insert(map.roadWays[r]);
        // Any code other than 0 is one-way, so ways tagged against their node order are included.
        if (map.scene.roads[r].oneWay != 0) {
            oneWays.insert(map.roadWays[r]);
        }
    }
    EXPECT_EQ(ways.size(), 1562u);
    EXPECT_EQ(oneWays.size(), 47u);
    EXPECT_EQ(oneWays.count(5463), 1u);

    // No left turn from the one-way 5463 into 104 at node 53527; the only-right-turn relation's
    // from way lies outside the extract, so it restricts nothing.
    ASSERT_EQ(map.restrictions.turns.size(), 1u);
    const fixtures::RestrictedRoads& turn = map.restrictions.turns[0];
    ASSERT_EQ(turn.size(), 2u);
    EXPECT_EQ(map.roadWays[turn[0]], 5463);
    EXPECT_EQ(map.roadWays[turn[1]], 104);
    EXPECT_EQ(map.restrictionCounts.relations, 2u);
    EXPECT_EQ(map.restrictionCounts.used, 1u);
}

// On both real extracts every drivable way is imported or counted, and every node two imported
// ways share is a map node.
TEST_F(OsmImport, RealExtractsLoseNoDrivableWayWithoutAReason) {
    struct Case {
        std::string extract;
        tagPOINT offset;
    };
    const Case cases[] = {
        {"osm/liechtenstein-2013-08-03.osm.pbf", {0, 0}},
        {"osm/West-Oakland.osm.bz2", {180000000, 0}},
    };
    for (const Case& c : cases) {
        REQUIRE_SHARED_DATA(c.extract);
        fixtures::OsmImportOptions options;
        options.offset = c.offset;
        const OsmMap map = fixtures::ImportOsmFile(fixtures::SharedData(c.extract), options);
        // The extract is read a second time, independently of the import, to have something to
        // count against. It needs the same offset, or its positions would not match those of the
        // map.
        const fixtures::osm::Extract extract =
            fixtures::osm::ReadExtract(fixtures::SharedData(c.extract), c.offset);
        uint64_t drivable = 0;
        std::map<std::pair<int32_t, int32_t>, std::set<int64_t>> waysAt;
        const std::set<int64_t> imported(map.roadWays.begin(), map.roadWays.end());
        for (const fixtures::osm::Way& way : extract.ways) {
            // RoadLayerOf gives nothing for ways of other classes, closed ways and highway areas,
            // so these are not part of the total that has to be accounted for.
            drivable += fixtures::osm::RoadLayerOf(way.tags) ? 1 : 0;
            for (int64_t node : way.nodes) {
                const std::optional<tagPOINT> p = extract.PositionOf(node);
                // Nodes missing from the extract have no position, and ways that were left out
                // cannot form a junction. Both are skipped.
                if (p && imported.count(way.id) != 0) {
                    // Keyed by position and not by node id, so two nodes at one place count as one
                    // point. The set keeps a closed ring, which visits its first node twice, from
                    // looking like two ways.
                    waysAt[{p->x, p->y}].insert(way.id);
                }
            }
        }
        const fixtures::OsmImportSummary& summary = map.summary;
        // Only the three reasons that drop a whole drivable way are added up. Others count nodes,
        // restrictions or ways that are not drivable, and adding them would break the sum.
        const uint64_t counted = summary.LeftOut("drivable ways of fewer than two nodes") +
                                 summary.LeftOut("drivable ways with fewer than two nodes in the extract") +
                                 summary.LeftOut("drivable ways of zero length (every node at one position)");
        // Each drivable way has to be either imported or counted under one reason. A way lost
        // silently makes the left side too small, and one counted twice makes it too large.
        EXPECT_EQ(imported.size() + counted, drivable) << c.extract;
        std::printf("%s: %zu of %llu drivable ways imported, %llu left out by reason\n", c.extract.c_str(),
                    imported.size(), static_cast<unsigned long long>(drivable),
                    static_cast<unsigned long long>(counted));

        // Only the layout is needed here, for looking up nodes by position, so the map is built
        // without writing a folder.
        const fixtures::BuiltMap built = fixtures::BuildMap(map.scene, fixtures::kMapTestKeys);
        for (const auto& [position, ways] : waysAt) {
            // A point used by one way may be a plain bend with no map node. Where two ways meet, a
            // missing node would leave their roads unconnected.
            if (ways.size() >= 2) {
                EXPECT_NE(built.layout.NodeAt({position.first, position.second}), fixtures::kNoNode)
                    << c.extract << " " << position.first << "," << position.second;
            }
        }
    }
}

TEST_F(OsmImport, WestOaklandNeedsAnOffset) {
    const std::string extract = "osm/West-Oakland.osm.bz2";
    REQUIRE_SHARED_DATA(extract);
    // Without an offset the negative longitudes are refused. The same file is then imported with
    // one, which shows that the position was the only obstacle.
    EXPECT_THROW(fixtures::ImportOsmFile(fixtures::SharedData(extract)), std::invalid_argument);
    fixtures::OsmImportOptions options;
    options.offset = {180000000, 0};
    const OsmMap map = fixtures::ImportOsmFile(fixtures::SharedData(extract), options);
    // Makes sure the comparison of totals below is not met by an empty map.
    EXPECT_GT(map.scene.roads.size(), 0u);
    const std::string folder = m_dir.File("oakland");
    fixtures::WriteOsmMapFolder(map, folder, fixtures::kMapTestKeys);
    CSSCore core;
    ASSERT_EQ(core.Open(folder.c_str(), ""), 1) << "failed at step " << core.FailedOpenStep();
    EXPECT_EQ(core.GetTotalObjNumByCategy(kCategoryLine), map.scene.roads.size());
    core.Close();
}

}  // namespace
