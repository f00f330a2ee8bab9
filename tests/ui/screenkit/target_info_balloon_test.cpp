// The target information balloons: which place they are about (the tapped, handed-over,
// highlighted place or the map centre), the texts they take from place texts and map objects, the
// favourite-place record, the map link, and the drawing: line layout, the split of a long name,
// narrow screens, and the text settings left as they were found.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drawing/batch_draw.h"
#include "drawing/text/font_host.h"
#include "drawing/text/font_lib.h"
#include "drawing/text/text_draw.h"
#include "drawing/text/text_state.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/database/map_sub.h"
#include "raster/dib_fill.h"
#include "raster/dib_pixels.h"
#include "tests/drawing/installed_fonts.h"
#include "tests/fixtures/png_writer.h"
#include "tests/fixtures/wide_text.h"
#include "tests/ui/ui_font_scope.h"
#include "ui/screenkit/map_target_info.h"
#include "ui/screenkit/my_poi_info.h"
#include "ui/scenes/scene_base.h"
#include "ui/screenkit/target_info_balloon.h"
#include "ui/screenkit/target_info_services.h"

// The map display's font resource set; the fake services below hand out its fonts.
class CShareGDIRes {};

namespace {

using fixtures::Text;
using fixtures::Wide;

std::vector<unsigned short> WideOf(const std::u16string& text) {
    return Wide(text);
}

// capacity counts the terminator too and must be at least 1, since the final 0 is written in any
// case. A text of capacity units or more loses its tail: "Park" into 4 units becomes "Par".
void CopyText(const std::u16string& text, unsigned short* out, size_t capacity) {
    size_t i = 0;
    for (; i + 1 < capacity && i < text.size(); ++i) {
        out[i] = text[i];
    }
    out[i] = 0;
}

// text uses the name|telephone|address form. With pointOfInterest 1 a balloon takes the three
// fields, with 0 the name alone, so "Ring Road|9|Nowhere" then shows as Ring Road.
struct MapObject {
    tagPOINT at;
    std::u16string text;
    int pointOfInterest;
};

// The application core and map display: map objects by map point, the map centre, language
// string 30003, the screen width and real fonts made on demand.
class FakeServices : public CTargetInfoServices {
public:
    // The fonts belong to this object. A font from GetFont must not stay the current one after the
    // services are gone, which is why drawing has to put the former font back.
    ~FakeServices() override {
        for (auto& [key, font] : m_fonts) {
            Ext_DeleteMFont(font);
        }
    }

    tagPOINT GetHeart() override { return heart; }
    int GetScreenObject(tagPOINT mapPoint, STargetObjectText* found) override {
        // Noted before the search, so a lookup that finds nothing counts as well and the tests can
        // prove that none was made. Points must match exactly, the first object in the list wins,
        // and on a miss found is left untouched.
        lookups.push_back(mapPoint);
        for (const MapObject& object : objects) {
            if (object.at.x == mapPoint.x && object.at.y == mapPoint.y) {
                CopyText(object.text, found->text, STargetObjectText::kTextUnits);
                found->pointOfInterest = object.pointOfInterest;
                return 1;
            }
        }
        return 0;
    }
    void DescribeObject(const SGisObject& object, STargetObjectText* text) override {
        // Copies the full size of the destination field, whatever the text's length, so
        // object.name has to be at least that large.
        std::memcpy(text->text, object.name, sizeof(text->text));
        text->pointOfInterest = object.category == kCategoryPoi ? 1 : 0;
    }
    int LoadString(long id, unsigned short* out, unsigned short max) override {
        if (id != CMapTargetInfo::kDefaultNameString) {
            return 0;
        }
        // max leaves out the terminator while CopyText counts it, hence the + 1: out must have
        // room for max + 1 units.
        CopyText(u"Unnamed place", out, max + 1u);
        return 1;
    }
    int GetScreenWidth() override { return screenWidth; }
    void* GetFont(CShareGDIRes&, unsigned short size, unsigned short weight) override {
        // Size in the upper and weight in the lower 16 bits give one key for a pair, for instance
        // 18 << 16 | 600 for the name's font. operator[] puts a null entry in for a new key, and
        // the test below turns it into a font; later calls return the same handle.
        void*& font = m_fonts[size << 16 | weight];
        if (font == nullptr) {
            font = Ext_CreateMFont(size, weight, nullptr);
        }
        return font;
    }

    tagPOINT heart{0, 0};
    std::vector<MapObject> objects;
    std::vector<tagPOINT> lookups;
    int screenWidth = 800;

private:
    std::map<unsigned, void*> m_fonts;
};

// A preview map scene with its highlight and picked points.
class FakePreviewMap : public CSceneBase, public CPreviewMapPoints {
public:
    // Has no parent and is not handed to the balloons; they find it by the scene id given here. A
    // test therefore shapes the outcome just by creating, hiding or destroying it.
    explicit FakePreviewMap(int sceneId) : CSceneBase(nullptr, sceneId, 1) {}
    tagPOINT GetHighlightPoint() const override { return highlight; }
    void SetHighlightPoint(tagPOINT point) override { highlight = point; }
    tagPOINT GetPickedPoint() const override { return picked; }

    tagPOINT highlight{0, 0};
    tagPOINT picked{0, 0};
};

// The map-paint link: records the hit-test radii and holds centre and angle.
class FakeMapLink : public CTargetInfoMapLink {
public:
    int HasMapEngine() override { return engine; }
    int GetScreenElememts(tagPOINT, SGisObject*, int pointRadius, int lineRadius, int flag) override {
        calls.push_back({"both", pointRadius, lineRadius, flag});
        return 1;
    }
    int GetScreenElements_SPoint(tagPOINT, SGisObject*, int flag, int radius) override {
        calls.push_back({"point", radius, 0, flag});
        return 1;
    }
    int GetScreenElements_SLine(tagPOINT, SGisObject*, int flag, int radius) override {
        calls.push_back({"line", 0, radius, flag});
        return 1;
    }
    float GetProjectionScale() override { return scale; }
    unsigned char GetPoiIconSize() override { return iconSize; }
    void SetMapCentre(tagPOINT point) override { centre = point; }
    tagPOINT GetMapCentre() override { return centre; }
    void SetNorthAngle(int value) override { angle = value; }
    int GetNorthAngle() override { return angle; }

    // The hit tests take flag and radius in different orders; here they are brought into one
    // layout, with 0 for the radius a test does not have.
    struct Call {
        std::string kind;
        int pointRadius, lineRadius, flag;
    };
    int engine = 1;
    float scale = 1.0f;
    unsigned char iconSize = 24;
    tagPOINT centre{0, 0};
    int angle = 0;
    std::vector<Call> calls;
};

bool Same(const tagPOINT& a, const tagPOINT& b) {
    return a.x == b.x && a.y == b.y;
}

std::string Describe(const tagPOINT& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

struct PlaceTexts {
    std::u16string name, address, telephone;
};

void ExpectTexts(const PlaceTexts& expected, const SMapLocationInfo& place, const std::string& label) {
    EXPECT_EQ(expected.name, Text(place.name)) << label;
    EXPECT_EQ(expected.address, Text(place.address)) << label;
    EXPECT_EQ(expected.telephone, Text(place.telephone)) << label;
}

const std::u16string kParkText = u"Park|021-1234|Road 5";

// --- place texts ---------------------------------------------------------------------------------

TEST(TargetInfoPlaceTexts, FieldsOfThePlaceTextUnlessGivenOnTheirOwn) {
    struct Case {
        const char* label;
        const char16_t* text;
        const char16_t* address;
        const char16_t* telephone;
        PlaceTexts expected;
    };
    // 70, 19 and 70 units are longer than their fields, which hold 63, 15 and 63 before the
    // terminator. The telephone thus ends after 012345678901234.
    const std::u16string longName(70, u'N');
    const std::u16string longText = longName + u"|0123456789012345678|" + std::u16string(70, u'A');
    const Case cases[] = {
        {"fields", kParkText.c_str(), nullptr, nullptr, {u"Park", u"Road 5", u"021-1234"}},
        {"own address and telephone", kParkText.c_str(), u"Dock 9", u"555", {u"Park", u"Dock 9", u"555"}},
        {"empty own texts", kParkText.c_str(), u"", u"", {u"Park", u"Road 5", u"021-1234"}},
        {"name only", u"Park", nullptr, nullptr, {u"Park", u"", u""}},
        {"no text", nullptr, u"Dock 9", nullptr, {u"", u"Dock 9", u""}},
        {"cut to the fields",
         longText.c_str(),
         nullptr,
         nullptr,
         {longName.substr(0, 63), std::u16string(63, u'A'), u"012345678901234"}},
    };
    for (const Case& c : cases) {
        FakeServices services;
        CNaviTargetInfo balloon(services);
        // Null and empty are different cases in the table, but an empty vector cannot express
        // null, so the null is passed separately below.
        const auto text = c.text ? WideOf(c.text) : std::vector<unsigned short>{};
        const auto address = c.address ? WideOf(c.address) : std::vector<unsigned short>{};
        const auto telephone = c.telephone ? WideOf(c.telephone) : std::vector<unsigned short>{};
        balloon.InitInfo(tagPOINT{7, 8}, c.text ? text.data() : nullptr, c.address ? address.data() : nullptr,
                         c.telephone ? telephone.data() : nullptr);
        EXPECT_TRUE(Same(tagPOINT{7, 8}, balloon.GetStored().point)) << c.label;
        ExpectTexts(c.expected, balloon.GetStored(), c.label);
    }
}

// --- the navigation balloon's place ----------------------------------------------------------------

TEST(NaviTargetInfo, ResolvesTheTappedStoredHighlightedPlaceOrTheMapCentre) {
    enum SceneState { kNoScene, kHidden, kShown };
    struct Case {
        const char* label;
        SceneState scene;
        tagPOINT picked, stored;
        const char16_t* storedText;
        tagPOINT highlight;
        tagPOINT expectedPoint;
        PlaceTexts expected;
        std::vector<tagPOINT> expectedLookups;
    };
    const tagPOINT heart{3, 4};
    // The table follows the order of choice: tap, stored place, highlight, map centre. (0, 0)
    // means no tap, while (-5, 6) is a tap that is not valid and ends at the centre without texts
    // or lookup. A stored place with a name needs no lookup; one without a name is looked up by
    // its point. Without a shown preview even a good stored place is passed over.
    const Case cases[] = {
        {"no preview scene", kNoScene, {5, 6}, {7, 8}, kParkText.c_str(), {9, 9}, heart, {}, {}},
        {"hidden preview scene", kHidden, {5, 6}, {7, 8}, kParkText.c_str(), {9, 9}, heart, {}, {}},
        {"tapped place",
         kShown,
         {5, 6},
         {7, 8},
         kParkText.c_str(),
         {9, 9},
         {5, 6},
         {u"Cafe", u"Main St", u"123"},
         {{5, 6}}},
        {"stored place with a name",
         kShown,
         {0, 0},
         {7, 8},
         kParkText.c_str(),
         {9, 9},
         {7, 8},
         {u"Park", u"Road 5", u"021-1234"},
         {}},
        {"stored place without a name",
         kShown,
         {0, 0},
         {7, 8},
         u"",
         {9, 9},
         {7, 8},
         {u"Ring Road", u"", u""},
         {{7, 8}}},
        {"stored point not positive",
         kShown,
         {0, 0},
         {-7, 8},
         kParkText.c_str(),
         {9, 9},
         {9, 9},
         {u"Harbour", u"Pier 1", u"777"},
         {{9, 9}}},
        {"no highlight either", kShown, {0, 0}, {0, 0}, u"", {0, 0}, heart, {u"Centre", u"", u""}, {heart}},
        {"tap outside the positive quadrant",
         kShown,
         {-5, 6},
         {7, 8},
         kParkText.c_str(),
         {9, 9},
         heart,
         {},
         {}},
    };
    for (const Case& c : cases) {
        FakeServices services;
        services.heart = heart;
        services.objects = {{{5, 6}, u"Cafe|123|Main St", 1},
                            {{7, 8}, u"Ring Road|9|Nowhere", 0},
                            {{9, 9}, u"Harbour|777|Pier 1", 1},
                            {heart, u"Centre", 0}};
        // Made within the loop body, so the preview is gone before the next case; one left over
        // would be found by a case that wants none.
        std::unique_ptr<FakePreviewMap> scene;
        if (c.scene != kNoScene) {
            scene = std::make_unique<FakePreviewMap>(CNaviTargetInfo::kMapSceneId);
            scene->SetVisible(c.scene == kShown);
            scene->picked = c.picked;
            scene->highlight = c.highlight;
        }
        CNaviTargetInfo balloon(services);
        const auto text = WideOf(c.storedText);
        balloon.InitInfo(c.stored, text.data(), nullptr, nullptr);
        balloon.GetTargetInfo();
        EXPECT_TRUE(Same(c.expectedPoint, balloon.GetTarget().point))
            << c.label << ": " << Describe(balloon.GetTarget().point);
        ExpectTexts(c.expected, balloon.GetTarget(), c.label);
        ASSERT_EQ(c.expectedLookups.size(), services.lookups.size()) << c.label;
        for (size_t i = 0; i < c.expectedLookups.size(); ++i) {
            EXPECT_TRUE(Same(c.expectedLookups[i], services.lookups[i])) << c.label;
        }
    }
}

TEST(NaviTargetInfo, AMapObjectHandedInBecomesTheTarget) {
    FakeServices services;
    CNaviTargetInfo balloon(services);
    SGisObject object{};
    object.category = kCategoryLine;
    // The name is the same for both categories, so a difference in the texts can come from the
    // category alone. The null object at the end must leave the target as the former call made it.
    CopyText(u"Ring Road|9|Nowhere", object.name, SGisObject::kNameUnits);
    balloon.DrawTargetPOInfo(nullptr, &object);
    ExpectTexts({u"Ring Road", u"", u""}, balloon.GetTarget(), "line");
    object.category = kCategoryPoi;
    balloon.DrawTargetPOInfo(nullptr, &object);
    ExpectTexts({u"Ring Road", u"Nowhere", u"9"}, balloon.GetTarget(), "point of interest");
    balloon.DrawTargetPOInfo(nullptr, nullptr);
    ExpectTexts({u"Ring Road", u"Nowhere", u"9"}, balloon.GetTarget(), "no object");
}

// --- the map balloon -------------------------------------------------------------------------------

class MapTargetInfoTest : public ::testing::Test {
protected:
    void Highlight(tagPOINT point, const std::u16string& text) {
        const auto wide = WideOf(text);
        // wide lives until the end of this call, so the balloon has to copy the text. Address and
        // telephone are null, which leaves them to the fields inside the text.
        m_balloon.SetHighlight(point, wide.data(), nullptr, nullptr);
    }

    FakeServices m_services;
    FakeMapLink m_link;
    // Takes the two fakes above, which must be built first and outlive it.
    CMapTargetInfo m_balloon{m_services, m_link};
};

TEST_F(MapTargetInfoTest, ATapNearTheHighlightedPlaceKeepsItsTextsAFartherOneLooksUp) {
    struct Case {
        int dx, dy;
        bool keeps;
    };
    // The limit is less than 20 map units on each axis by itself. (19, 19) still keeps the place
    // though it is about 26.9 away in a straight line, and (-20, 5) does not, as one axis at 20 is
    // enough.
    const Case cases[] = {{19, 0, true},  {0, -19, true},  {19, 19, true},  {-19, 19, true},
                          {20, 0, false}, {0, -20, false}, {-20, 5, false}, {20, 20, false}};
    const tagPOINT place{1000000, 2000000};
    FakePreviewMap scene(CMapTargetInfo::kMapSceneId);
    for (const Case& c : cases) {
        const tagPOINT tap{place.x + c.dx, place.y + c.dy};
        const std::string label = Describe(tagPOINT{c.dx, c.dy});
        m_services.objects = {{tap, u"Cafe|123|Main St", 1}};
        m_services.lookups.clear();
        // Set anew in each round, since a far tap makes Cafe the target and the next case has to
        // start from Park. The object sits exactly at the tap, so an unwanted lookup would succeed
        // and show.
        Highlight(place, kParkText);
        scene.picked = tap;
        m_balloon.GetTargetInfo();
        if (c.keeps) {
            EXPECT_TRUE(Same(place, m_balloon.GetTarget().point)) << label;
            ExpectTexts({u"Park", u"Road 5", u"021-1234"}, m_balloon.GetTarget(), label);
            EXPECT_TRUE(m_services.lookups.empty()) << label;
        } else {
            EXPECT_TRUE(Same(tap, m_balloon.GetTarget().point)) << label;
            ExpectTexts({u"Cafe", u"Main St", u"123"}, m_balloon.GetTarget(), label);
        }
    }
}

TEST_F(MapTargetInfoTest, WithoutATapOrAShownPreviewTheTargetIsTheLocation) {
    Highlight(tagPOINT{10, 20}, kParkText);
    m_balloon.GetTargetInfo();
    ExpectTexts({u"Park", u"Road 5", u"021-1234"}, m_balloon.GetTarget(), "no scene");
    FakePreviewMap scene(CMapTargetInfo::kMapSceneId);
    // A tap this far from the place would change the target if the preview were shown; hidden, its
    // points must be ignored.
    scene.picked = tagPOINT{5000, 5000};
    scene.SetVisible(0);
    m_balloon.GetTargetInfo();
    ExpectTexts({u"Park", u"Road 5", u"021-1234"}, m_balloon.GetTarget(), "hidden scene");
    EXPECT_TRUE(m_services.lookups.empty());
}

TEST_F(MapTargetInfoTest, HighlightCentresTheMapAndMarksTheShownPreview) {
    FakePreviewMap scene(CMapTargetInfo::kMapSceneId);
    Highlight(tagPOINT{10, 20}, kParkText);
    EXPECT_TRUE(Same(tagPOINT{10, 20}, m_link.centre));
    EXPECT_TRUE(Same(tagPOINT{10, 20}, scene.highlight));
    EXPECT_TRUE(Same(tagPOINT{10, 20}, m_balloon.GetLocation().point));
    ExpectTexts({u"Park", u"Road 5", u"021-1234"}, m_balloon.GetLocation(), "location");
    // Until resolved, the target holds the texts as handed over.
    ExpectTexts({kParkText, u"", u""}, m_balloon.GetTarget(), "target");

    // The record's own point and the point argument below differ, which tells them apart: the map
    // is centred on (50, 60), while the target takes (30, 40) from the record.
    SMapLocationInfo place{};
    place.point = tagPOINT{30, 40};
    CopyText(u"Museum", place.name, SMapLocationInfo::kNameUnits);
    CopyText(u"Hill 2", place.address, SMapLocationInfo::kAddressUnits);
    scene.SetVisible(0);
    m_balloon.SetHighlight(tagPOINT{50, 60}, &place);
    EXPECT_TRUE(Same(tagPOINT{50, 60}, m_link.centre));
    EXPECT_TRUE(Same(tagPOINT{10, 20}, scene.highlight)) << "a hidden preview keeps its highlight";
    EXPECT_TRUE(Same(tagPOINT{30, 40}, m_balloon.GetTarget().point));
    ExpectTexts({u"Museum", u"Hill 2", u""}, m_balloon.GetTarget(), "record");

    // A null record still sets the location to the point; the target goes to (0, 0), so the former
    // record's point must not survive.
    m_balloon.SetHighlight(tagPOINT{70, 80}, static_cast<const SMapLocationInfo*>(nullptr));
    EXPECT_TRUE(Same(tagPOINT{70, 80}, m_balloon.GetLocation().point));
    EXPECT_TRUE(Same(tagPOINT{0, 0}, m_balloon.GetTarget().point));
}

TEST_F(MapTargetInfoTest, ValidPointPrefersTapThenTargetThenLocationThenHighlight) {
    // Sources come in from the weakest to the strongest. Hiding the preview at the end gives (0,
    // 0) even though the tap, target and location are still there.
    EXPECT_TRUE(Same(tagPOINT{0, 0}, m_balloon.GetValidGis())) << "no preview";
    FakePreviewMap scene(CMapTargetInfo::kMapSceneId);
    scene.highlight = tagPOINT{1, 1};
    EXPECT_TRUE(Same(tagPOINT{1, 1}, m_balloon.GetValidGis())) << "highlight";
    m_balloon.SetHighlight(tagPOINT{2, 2}, static_cast<const unsigned short*>(nullptr), nullptr, nullptr);
    EXPECT_TRUE(Same(tagPOINT{2, 2}, m_balloon.GetValidGis())) << "location";
    Highlight(tagPOINT{3, 3}, u"Park");
    EXPECT_TRUE(Same(tagPOINT{3, 3}, m_balloon.GetValidGis())) << "target";
    scene.picked = tagPOINT{4, 4};
    EXPECT_TRUE(Same(tagPOINT{4, 4}, m_balloon.GetValidGis())) << "tap";
    scene.SetVisible(0);
    EXPECT_TRUE(Same(tagPOINT{0, 0}, m_balloon.GetValidGis())) << "hidden preview";
}

TEST_F(MapTargetInfoTest, ScreenHitTestsUseRadiiFromTheProjectionScale) {
    struct Case {
        float scale;
        unsigned char iconSize;
        int pointRadius, lineRadius;
    };
    // Point radius is icon size times scale and line radius 18 times scale, both cut to whole
    // numbers: 21 * 1.5 = 31.5 gives 31, 9 * 0.1 = 0.9 gives 0, 18 * 0.1 = 1.8 gives 1. NaN and
    // 1e30 have no int value, and converting them would be undefined in C++, so they must be
    // caught beforehand and give 0.
    const Case cases[] = {{1.0f, 24, 24, 18},
                          {1.5f, 21, 31, 27},
                          {0.1f, 9, 0, 1},
                          {std::numeric_limits<float>::quiet_NaN(), 24, 0, 0},
                          {1e30f, 24, 0, 0}};
    for (const Case& c : cases) {
        m_link.scale = c.scale;
        m_link.iconSize = c.iconSize;
        m_link.calls.clear();
        EXPECT_EQ(1, m_balloon.GetScreenObject(tagPOINT{5, 5}, nullptr));
        EXPECT_EQ(1, m_balloon.GetScreenObject_POI(tagPOINT{5, 5}, nullptr, 7));
        EXPECT_EQ(1, m_balloon.GetScreenObject_Line(tagPOINT{5, 5}, nullptr, 8));
        ASSERT_EQ(3u, m_link.calls.size());
        const std::string label = "scale " + std::to_string(c.scale);
        EXPECT_EQ(c.pointRadius, m_link.calls[0].pointRadius) << label;
        EXPECT_EQ(c.lineRadius, m_link.calls[0].lineRadius) << label;
        EXPECT_EQ(1, m_link.calls[0].flag);
        EXPECT_EQ(c.pointRadius, m_link.calls[1].pointRadius) << label;
        EXPECT_EQ(7, m_link.calls[1].flag);
        EXPECT_EQ(c.lineRadius, m_link.calls[2].lineRadius) << label;
        EXPECT_EQ(8, m_link.calls[2].flag);
    }
    // Without a map engine the three tests report nothing found and must not reach the link, as
    // the empty call list shows.
    m_link.engine = 0;
    m_link.calls.clear();
    EXPECT_EQ(0, m_balloon.GetScreenObject(tagPOINT{5, 5}, nullptr));
    EXPECT_EQ(0, m_balloon.GetScreenObject_POI(tagPOINT{5, 5}, nullptr, 0));
    EXPECT_EQ(0, m_balloon.GetScreenObject_Line(tagPOINT{5, 5}, nullptr, 0));
    EXPECT_TRUE(m_link.calls.empty());
}

TEST_F(MapTargetInfoTest, CentreAndAngleGoThroughTheLink) {
    m_balloon.SetHeart(tagPOINT{11, 12});
    m_balloon.SetAngle(90);
    EXPECT_TRUE(Same(tagPOINT{11, 12}, m_balloon.GetHeart()));
    EXPECT_EQ(90, m_balloon.GetAngle());
    EXPECT_EQ(90, m_link.angle);
}

TEST_F(MapTargetInfoTest, FavouriteRecordFromTheTargetOrTheMapObjectAtTheValidPoint) {
    struct Case {
        const char* label;
        bool scene;
        tagPOINT tap;
        bool highlightText;  // Park at (1000, 2000) as the target
        std::vector<MapObject> objects;
        tagPOINT expectedPoint;
        PlaceTexts expected;
        int result;
    };
    // The named target holds the raw place text, as GetTargetInfo was not called; the record takes
    // the name up to the first bar and leaves the other texts empty. The tapped cases have no
    // named target and look the object up. If nothing is found the default name goes in, and the
    // result is still 1; without a preview it is 0.
    const Case cases[] = {
        {"named target", true, {0, 0}, true, {}, {1000, 2000}, {u"Park", u"", u""}, 1},
        {"tapped point of interest",
         true,
         {5, 6},
         false,
         {{{5, 6}, u"Cafe|123|Main St", 1}},
         {5, 6},
         {u"Cafe", u"Main St", u"123"},
         1},
        {"tapped line",
         true,
         {5, 6},
         false,
         {{{5, 6}, u"Ring Road|9|Nowhere", 0}},
         {5, 6},
         {u"Ring Road", u"", u""},
         1},
        {"nothing at the point", true, {5, 6}, false, {}, {5, 6}, {u"Unnamed place", u"", u""}, 1},
        {"no preview", false, {0, 0}, false, {}, {0, 0}, {u"Unnamed place", u"", u""}, 0},
    };
    for (const Case& c : cases) {
        FakeServices services;
        services.objects = c.objects;
        FakeMapLink link;
        CMapTargetInfo balloon(services, link);
        std::unique_ptr<FakePreviewMap> scene;
        if (c.scene) {
            scene = std::make_unique<FakePreviewMap>(CMapTargetInfo::kMapSceneId);
        }
        if (c.highlightText) {
            const auto text = WideOf(kParkText);
            balloon.SetHighlight(tagPOINT{1000, 2000}, text.data(), nullptr, nullptr);
        }
        if (scene) {
            scene->picked = c.tap;
        }
        tagMYPOI_INFOQ3 record;
        // Filled with a value other than 0, so that a zero in rest proves the record was cleared.
        std::memset(&record, 0xAB, sizeof(record));
        EXPECT_EQ(c.result, balloon.GetNewMyPOI(&record)) << c.label;
        EXPECT_TRUE(Same(c.expectedPoint, record.point)) << c.label << ": " << Describe(record.point);
        EXPECT_EQ(c.expected.name, Text(record.name)) << c.label;
        EXPECT_EQ(c.expected.address, Text(record.address)) << c.label;
        EXPECT_EQ(c.expected.telephone, Text(record.telephone)) << c.label;
        EXPECT_EQ(0, record.rest[0]) << c.label << ": the record is cleared";
    }
}

// --- drawing ---------------------------------------------------------------------------------------

constexpr int kSurfaceWidth = 480;
// Room for four lines of 30 pixels below a top margin of 10, the last from 100 to 130.
constexpr int kSurfaceHeight = 130;
const unsigned kBackground = MRGB(70, 100, 140);

// A 16-bit surface filled with the background, current for drawing while the object lives.
class BatchSurface {
public:
    BatchSurface() {
        MDibCreate(&m_dib, kSurfaceWidth, kSurfaceHeight, 16, 0);
        MDibFillRect(&m_dib, 0, 0, kSurfaceWidth, kSurfaceHeight, kBackground);
        int mask = 0;
        // A 16-bit pixel may not hold the colour exactly as asked for, so the stored value is read
        // back and used for comparing.
        MDibGetPixel(&m_dib, 0, 0, &m_uBackground, &mask);
        // Batch drawing starts after the fill and ends before the release in the destructor, as
        // the batch works on m_dib until then.
        MBeginBatchDraw(&m_dib);
    }
    ~BatchSurface() {
        MEndBatchDraw();
        MDibRelease(&m_dib);
    }
    // A copy would end the batch and release the same pixels a second time.
    BatchSurface(const BatchSurface&) = delete;
    BatchSurface& operator=(const BatchSurface&) = delete;
    M_DIB& dib() { return m_dib; }

    // Whether anything but the background lies in rows top to bottom − 1.
    bool HasInk(int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < kSurfaceWidth; ++x) {
                unsigned colour = 0;
                int mask = 0;
                // A pixel that cannot be read counts as background, so the result rests on pixels
                // really fetched.
                if (MDibGetPixel(&m_dib, x, y, &colour, &mask) && colour != m_uBackground) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    M_DIB m_dib{nullptr, 255, nullptr, nullptr};
    unsigned m_uBackground = 0;
};

struct TextSettings {
    void* font;
    TEXT_STYLE style;
    unsigned border, colour;
};

TextSettings CurrentSettings() {
    // The colour setters return the former value, so it is read by setting 0 and writing the old
    // value back at once; the settings are the same after the call as before.
    const TextSettings now{MGetCurrentFont(), MGetTextStyle(), MSetTextBorderColor(0), MSetTextColor(0)};
    MSetTextBorderColor(now.border);
    MSetTextColor(now.colour);
    return now;
}

TEST(TargetInfoDrawing, EveryDrawingLeavesTheTextSettingsAsFound) {
    FakeServices services;
    FakeMapLink link;
    CShareGDIRes resources;
    SGisObject object{};
    CopyText(u"Cafe|123|Main St", object.name, SGisObject::kNameUnits);
    // Balloons are made inside the lambdas, so a drawing starts from a fresh one; the surface is
    // shared because its pixels are not looked at.
    const std::vector<std::pair<const char*, std::function<void()>>> draws = {
        {"navi target", [&] { CNaviTargetInfo(services).DrawTargetInfo(&resources); }},
        {"navi object", [&] { CNaviTargetInfo(services).DrawTargetPOInfo(&resources, &object); }},
        {"map target without a name", [&] { CMapTargetInfo(services, link).DrawTargetInfo(&resources); }},
        {"map target",
         [&] {
             CMapTargetInfo balloon(services, link);
             const auto text = WideOf(kParkText);
             balloon.SetHighlight(tagPOINT{1, 1}, text.data(), nullptr, nullptr);
             balloon.DrawTargetInfo(&resources);
         }},
        {"map object", [&] { CMapTargetInfo(services, link).DrawTargetArrayPOInfo(&resources, &object); }},
    };
    BatchSurface surface;
    for (const auto& [label, draw] : draws) {
        // Unusual values are set before each drawing, so one that resets to the defaults instead
        // of restoring what it found is noticed.
        MSetTextStyle(TEXT_STYLE_PLATE);
        MSetTextBorderColor(MRGB(1, 2, 3));
        MSetTextColor(MRGB(4, 5, 6));
        const TextSettings before = CurrentSettings();
        draw();
        const TextSettings after = CurrentSettings();
        EXPECT_EQ(before.font, after.font) << label;
        EXPECT_EQ(before.style, after.style) << label;
        EXPECT_EQ(before.border, after.border) << label;
        EXPECT_EQ(before.colour, after.colour) << label;
    }
    // These settings belong to the whole program; plain style, border 0 and white text are put
    // back for the tests that follow.
    MSetTextStyle(TEXT_STYLE_PLAIN);
    MSetTextBorderColor(0);
    MSetTextColor(MRGB(255, 255, 255));
}

// Draws the map balloon's target for the given screen width onto a fresh surface.
void DrawMapTarget(int screenWidth, const std::u16string& text) {
    FakeServices services;
    services.screenWidth = screenWidth;
    FakeMapLink link;
    CShareGDIRes resources;
    CMapTargetInfo balloon(services, link);
    const auto wide = WideOf(text);
    balloon.SetHighlight(tagPOINT{1, 1}, wide.data(), nullptr, nullptr);
    // Needed before drawing: until then the target's name holds the text with its bars, and this
    // call splits it into name, address and telephone.
    balloon.GetTargetInfo();
    balloon.DrawTargetInfo(&resources);
}

TEST(TargetInfoDrawing, ALongNameBreaksAfterTheCharactersTheAverageWidthAllows) {
    // The average width is nameWidth / nameLength in whole pixels, and the break is lineWidth over
    // that: 371 / 35 = 10 and 220 / 10 = 22. For 105 and 10 the average is 10 and the break would
    // be 10, the full length, so it becomes 0. 0 stands for one line, which also covers an average
    // of 0 that must not be divided by.
    struct Case {
        int nameWidth, nameLength, lineWidth, breakAt;
    };
    // clang-format off
    const Case cases[] = {
        {371, 35, 220, 22},  // 10 pixels a character
        {300, 10, 100, 3},
        {100, 10, 100, 0},   // fits exactly
        {0, 4, -10, 0},      // zero average width
        {3, 4, 2, 0},        // the average truncates to 0
        {70, 35, -10, 0},    // a screen narrower than the left margin
        {371, 35, 5, 0},     // no room for one character
        {105, 10, 100, 0},   // the rest would be empty
        {50, 0, 10, 0},      // no name
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(c.breakAt, NameBreak(c.nameWidth, c.nameLength, c.lineWidth))
            << c.nameWidth << " / " << c.nameLength << " in " << c.lineWidth;
    }
}

// A screen narrower than the balloon's left margin, or one where not a single character fits a
// line, draws the name on one line (cut at the edge) instead of dividing by a zero average width
// or splitting at a negative count. Without the glyph caches a text measures only the border's
// two pixels a unit.
TEST(TargetInfoDrawing, NarrowScreensKeepTheNameOnOneLine) {
    // With the margin of 10 these leave line widths of -10, -5, 0 and 2, thus below, at and just
    // above nothing.
    const int widths[] = {0, 5, 10, 12};
    const std::u16string name = u"Grand Central Station Shopping Mall";
    for (int width : widths) {
        BatchSurface surface;
        DrawMapTarget(width, name);
        EXPECT_FALSE(surface.HasInk(0, kSurfaceHeight)) << "width " << width << " without fonts";
    }
    // Stands after the first pass, which has to run without fonts. From here on glyphs are drawn,
    // and ink is allowed above row 40 alone, where the single name line lies.
    REQUIRE_GOLDEN_FONTS();
    UIFontScope fonts(kSurfaceWidth, kSurfaceHeight);
    for (int width : widths) {
        BatchSurface surface;
        DrawMapTarget(width, name);
        EXPECT_FALSE(surface.HasInk(40, kSurfaceHeight)) << "width " << width;
    }
}

class TargetInfoFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Checked before the scope is made, so the fonts are set up only where they are present.
        // m_fonts is a pointer and not a plain member because it has to wait for this check.
        REQUIRE_GOLDEN_FONTS();
        m_fonts = std::make_unique<UIFontScope>(kSurfaceWidth, kSurfaceHeight);
    }
    std::unique_ptr<UIFontScope> m_fonts;
};

// Park, then Road 5, then 021-1234: one line each, 30 pixels apart; a missing text takes no line.
TEST_F(TargetInfoFontTest, NaviBalloonShowsNameAddressTelephoneInThatOrder) {
    struct Case {
        const char* label;
        const char16_t* text;
        std::vector<bool> inkInLines;  // lines at 10, 40, 70, 100
    };
    // A missing telephone lets the address move up to 40, and a missing address leaves the
    // telephone there, so both give the same pattern of two lines.
    const Case cases[] = {
        {"all three", u"Park|021-1234|Road 5", {true, true, true, false}},
        {"no telephone", u"Park||Road 5", {true, true, false, false}},
        {"no address", u"Park|021-1234", {true, true, false, false}},
    };
    for (const Case& c : cases) {
        FakeServices services;
        CShareGDIRes resources;
        // Has no tap and must exist: without a shown preview the balloon would take the map
        // centre, which has no texts to draw.
        FakePreviewMap scene(CNaviTargetInfo::kMapSceneId);
        CNaviTargetInfo balloon(services);
        const auto text = WideOf(c.text);
        balloon.InitInfo(tagPOINT{7, 8}, text.data(), nullptr, nullptr);
        BatchSurface surface;
        balloon.DrawTargetInfo(&resources);
        for (size_t line = 0; line < c.inkInLines.size(); ++line) {
            const int top = 10 + 30 * static_cast<int>(line);
            EXPECT_EQ(c.inkInLines[line], surface.HasInk(top, top + 30)) << c.label << ", line " << line;
        }
    }
}

// A name wider than the balloon breaks after width / (name width / name length) characters; the
// rest goes one text height lower, and address and telephone follow 30 pixels apart below it.
TEST_F(TargetInfoFontTest, ANameWiderThanTheScreenTakesTwoLines) {
    const std::u16string name = u"Grand Central Station Shopping Mall";
    const int screenWidth = 230;
    BatchSurface drawn;
    DrawMapTarget(screenWidth, name + u"|021-1234|Road 5");

    FakeServices services;
    CShareGDIRes resources;
    // Made after the balloon was drawn: constructing a surface makes it current, so an earlier one
    // would have taken the balloon's pixels.
    BatchSurface expected;
    // Font and style are set before measuring, as the text's size depends on them; the border adds
    // to the width.
    void* const previousFont = MSetFont(services.GetFont(resources, 18, 600));
    MSetTextStyle(TEXT_STYLE_BORDERED);
    MSetTextBorderColor(0x00FFFFFF);
    MSetTextColor(0);
    const auto wideName = WideOf(name);
    tagSIZE size{};
    MGetTextSize(wideName.data(), &size);
    // Same rule as NameBreak with 230 - 10 = 220 pixels for a line. The two asserts make sure that
    // the name really breaks and that neither part is empty.
    const int perLine = (screenWidth - 10) / (size.cx / static_cast<int>(name.size()));
    ASSERT_GT(perLine, 0);
    ASSERT_LT(perLine, static_cast<int>(name.size()));
    const auto first = WideOf(name.substr(0, static_cast<size_t>(perLine)));
    const auto rest = WideOf(name.substr(static_cast<size_t>(perLine)));
    MDrawText(tagRECT{10, 10, screenWidth, 130}, first.data(), 0);
    MDrawText(tagRECT{10, 10 + size.cy, screenWidth, 130}, rest.data(), 0);
    MSetFont(services.GetFont(resources, 16, 400));
    const auto address = WideOf(u"Road 5");
    const auto telephone = WideOf(u"021-1234");
    MDrawText(tagRECT{10, 10 + size.cy + 30, screenWidth, 130}, address.data(), 0);
    MDrawText(tagRECT{10, 10 + size.cy + 60, screenWidth, 130}, telephone.data(), 0);
    MSetTextStyle(TEXT_STYLE_PLAIN);
    MSetTextColor(MRGB(255, 255, 255));
    MSetTextBorderColor(0);
    // The former font goes back before services is destroyed, which deletes the fonts it made.
    MSetFont(previousFont);

    EXPECT_EQ(fixtures::PictureOfDib(expected.dib()).rgb, fixtures::PictureOfDib(drawn.dib()).rgb);
}

// Copies a balloon-sized surface into band `band` of a sheet of the same width and depth.
void CopyBand(const M_DIB& panel, int band, M_DIB* sheet) {
    // Rows are padded to 32 bits: 480 * 16 = 7680 bits make 240 words or 960 bytes. Panel and
    // sheet must agree in width and depth, as the one stride is used for both.
    const int stride = (kSurfaceWidth * 16 + 31) / 32 * 4;
    const int sheetHeight = MDibHeight(sheet);
    for (int y = 0; y < kSurfaceHeight; ++y) {
        const int sheetY = band * kSurfaceHeight + y;
        // Rows are stored bottom-up, so row y lies at height - 1 - y. For band 1, row 0 of the
        // 390-row sheet, sheetY is 130 and the copy goes to stored row 259, from stored row 129 of
        // the panel.
        std::memcpy(sheet->lpBits + stride * (sheetHeight - 1 - sheetY),
                    panel.lpBits + stride * (kSurfaceHeight - 1 - y), static_cast<size_t>(stride));
    }
}

// Three balloons over a slate-blue background: the navigation balloon with Park, Road 5, 021-1234;
// the map balloon on a 300-pixel screen with a Chinese name too long for one line, broken in two;
// a point of interest in the map balloon's object layout.
TEST_F(TargetInfoFontTest, GoldenSheetOfTheBalloons) {
    constexpr int kBands = 3;
    M_DIB sheet{nullptr, 255, nullptr, nullptr};
    ASSERT_EQ(1, MDibCreate(&sheet, kSurfaceWidth, kBands * kSurfaceHeight, 16, 0));
    FakeServices services;
    CShareGDIRes resources;
    {
        // The block ends preview and surface before the next balloon starts, so the map balloon
        // below resolves its target without a preview and one surface at a time takes the drawing.
        FakePreviewMap scene(CNaviTargetInfo::kMapSceneId);
        CNaviTargetInfo balloon(services);
        const auto text = WideOf(kParkText);
        balloon.InitInfo(tagPOINT{7, 8}, text.data(), nullptr, nullptr);
        BatchSurface surface;
        balloon.DrawTargetInfo(&resources);
        CopyBand(surface.dib(), 0, &sheet);
    }
    {
        // Stays at 300 for the third balloon too, as services is shared.
        services.screenWidth = 300;
        FakeMapLink link;
        CMapTargetInfo balloon(services, link);
        const auto text =
            WideOf(u"北京首都国际机场三号航站楼国际出发层东侧停车场|010-6454 1100|朝阳区机场路1号");
        balloon.SetHighlight(tagPOINT{116600000, 40080000}, text.data(), nullptr, nullptr);
        balloon.GetTargetInfo();
        BatchSurface surface;
        balloon.DrawTargetInfo(&resources);
        CopyBand(surface.dib(), 1, &sheet);
    }
    {
        FakeMapLink link;
        CMapTargetInfo balloon(services, link);
        SGisObject object{};
        // Marks the object as a point of interest; a line would show its name alone.
        object.category = kCategoryPoi;
        CopyText(u"Café Lumière|021-5555 0101|88 Harbour Road", object.name, SGisObject::kNameUnits);
        BatchSurface surface;
        balloon.DrawTargetArrayPOInfo(&resources, &object);
        CopyBand(surface.dib(), 2, &sheet);
    }
    EXPECT_EQ(fixtures::CompareWithGolden(sheet, "ui", "target_info_balloon"), "");
    MDibRelease(&sheet);
}

}  // namespace
