// The POI and navigation icon sets over packages written with the test package writer: which
// group and object each family, size and index reach, a package with a group missing, and the
// budget of loaded icons.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "databuilder/ui_package_writer.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "ui/controls/ui_base.h"

namespace {

using fixtures::PackageBitmap;
using fixtures::PackageGroup;
using fixtures::PackageObject;
using fixtures::PackageUIFile;
using fixtures::WideText;

const std::vector<int> kPOIGroups = {5000, 5200, 5400, 5600, 5800, 6000, 6100, 6200, 6300,
                                     6400, 6500, 6600, 6700, 6800, 6900, 7000, 7100, 7200,
                                     7300, 7400, 7900, 7600, 7500, 7700, 7800, 8100, 8000};
const std::vector<int> kNaviGroups = {21008, 21001, 21271, 21021, 21192, 21203, 21214, 21104, 21028,
                                      21130, 21225, 21005, 21127, 21273, 21093, 21090, 21096, 21124};

constexpr int kIconsPerGroup = 8;

// A width that tells the UI files apart, so that a found icon shows which group it came from.
int WidthOfGroup(int group) {
    return 1 + group % 97;
}

// A picture object of a black picture of the size.
PackageObject Icon(int id, int width, int height) {
    return fixtures::PictureObject(static_cast<uint16_t>(id), fixtures::BlankBitmap(width, height, false));
}

// Every group of the list with the icons group + 1 .. group + kIconsPerGroup.
PackageGroup IconPackage(const std::vector<int>& groups) {
    PackageGroup package{1, "icons", {}};
    for (int group : groups) {
        PackageUIFile file{static_cast<uint16_t>(group), "g" + std::to_string(group), {}};
        for (int i = 1; i <= kIconsPerGroup; ++i) {
            file.objects.push_back(Icon(group + i, WidthOfGroup(group), 2));
        }
        package.files.push_back(file);
    }
    return package;
}

// Type 10 looks for the first ids of group 21001 inside group 21124: this package has them
// there too.
PackageGroup NaviPackage() {
    PackageGroup package = IconPackage(kNaviGroups);
    std::vector<PackageObject>& objects = package.files.back().objects;
    objects.insert(objects.begin(),
                   {Icon(21002, WidthOfGroup(21124), 2), Icon(21003, WidthOfGroup(21124), 2)});
    return package;
}

class IconPackages {
public:
    IconPackages(const PackageGroup& poi, const PackageGroup& navi)
        : m_poi(m_dir.Write("poi.psu", fixtures::BuildUIPackage(poi)).c_str()),
          m_navi(m_dir.Write("navi.psu", fixtures::BuildUIPackage(navi)).c_str()) {}
    unsigned short* POI() { return m_poi; }
    unsigned short* Navi() { return m_navi; }

private:
    fixtures::ScratchDir m_dir;
    WideText m_poi;
    WideText m_navi;
};

// The icon should be object id of group (group 0: no icon).
::testing::AssertionResult IsIcon(CUIBase* icon, int group, int id) {
    if (group == 0) {
        return icon ? ::testing::AssertionFailure() << "icon " << icon->GetID() << ", none expected"
                    : ::testing::AssertionSuccess();
    }
    if (!icon) {
        return ::testing::AssertionFailure() << "no icon, expected " << id;
    }
    if (icon->GetID() != id || icon->GetWidth() != WidthOfGroup(group)) {
        return ::testing::AssertionFailure() << "icon " << icon->GetID() << " width " << icon->GetWidth()
                                             << ", expected " << id << " of group " << group;
    }
    return ::testing::AssertionSuccess();
}

TEST(AniPOIShareBitmaps, POIFamiliesPickTheirGroupBySizeClassAndTheirIconByIndex) {
    IconPackages packages(IconPackage(kPOIGroups), NaviPackage());
    CAniPOIShareBitmaps icons;
    ASSERT_EQ(icons.OpenPSU_POI(packages.POI()), 1);
    struct Case {
        int type, level, index, group, id;
    } cases[] = {
        {0, 11, 0, 0, 0},       {0, 12, 0, 5000, 5001},  {0, 15, 2, 5000, 5003},
        {0, 16, 0, 5200, 5201}, {0, 19, 0, 5200, 5201},  {0, 20, 0, 5400, 5401},
        {0, 25, 0, 5400, 5401}, {0, 26, 0, 5600, 5601},  {0, 31, 0, 5600, 5601},
        {0, 32, 1, 5800, 5802}, {0, 255, 7, 5800, 5808}, {0, 32, 8, 0, 0},  // past the group's icons
        {1, 32, 0, 7000, 7001}, {1, 12, 3, 7400, 7404},  {1, 20, 0, 7200, 7201},
        {1, 0, 0, 0, 0},        {2, 12, 0, 6000, 6001},  {2, 32, 0, 6400, 6401},
        {3, 12, 0, 6900, 6901}, {3, 32, 0, 6500, 6501},  {4, 12, 0, 6900, 6905},
        {4, 26, 1, 6600, 6606}, {5, 0, 0, 7900, 7901},   {5, 200, 2, 7900, 7903},
        {6, 0, 0, 7600, 7601},  {7, 32, 1, 7800, 7802},  {8, 0, 2, 7700, 7703},
        {9, 0, 1, 7500, 7502},  {10, 0, 0, 8100, 8101},  {11, 9, 4, 8000, 8005},
        {12, 32, 0, 0, 0},      {-1, 32, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CUIBase* icon =
            icons.GetPOIAniUIBase(static_cast<EAniPOIUIType>(c.type), static_cast<unsigned char>(c.level),
                                  static_cast<unsigned char>(c.index));
        EXPECT_TRUE(IsIcon(icon, c.group, c.id))
            << "type " << c.type << " level " << c.level << " index " << c.index;
    }
}

TEST(AniPOIShareBitmaps, NavigationFamiliesPickTheirGroupByPanelSize) {
    IconPackages packages(IconPackage(kPOIGroups), NaviPackage());
    CAniPOIShareBitmaps icons;
    ASSERT_EQ(icons.OpenPSU_Navi(packages.Navi()), 1);
    struct Case {
        int type, size, index, group, id;
    } cases[] = {
        {0, 0, 3, 21008, 21012}, {0, 3, 0, 21008, 21009}, {1, 0, 0, 0, 0},          {1, 2, 0, 0, 0},
        {1, 3, 1, 21021, 21023}, {2, 0, 0, 21192, 21193}, {2, 1, 2, 21203, 21206},  {2, 2, 0, 21214, 21215},
        {2, 3, 0, 21104, 21105}, {3, 0, 0, 21225, 21226}, {3, 1, 1, 21130, 21132},  {3, 2, 0, 21028, 21029},
        {3, 3, 0, 0, 0},         {4, 0, 0, 21005, 21006}, {4, 1, 0, 21127, 21128},  {4, 2, 4, 21273, 21278},
        {4, 3, 0, 0, 0},         {5, 1, 1, 21090, 21092}, {6, 2, 0, 21093, 21094},  {7, 0, 2, 21096, 21099},
        {8, 3, 4, 21001, 21006}, {9, 2, 5, 21271, 21272}, {10, 1, 1, 21124, 21003}, {11, 0, 0, 0, 0},
        {0, 4, 0, 0, 0},         {0, -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CUIBase* icon =
            icons.GetNaviAniUIBase(static_cast<EAniNaviUIType>(c.type), static_cast<EAniNaviUISize>(c.size),
                                   static_cast<unsigned char>(c.index));
        EXPECT_TRUE(IsIcon(icon, c.group, c.id))
            << "type " << c.type << " size " << c.size << " index " << c.index;
    }
    // Without the ids of group 21001 inside group 21124, as the other groups are built, type 10 has none.
    IconPackages plain(IconPackage(kPOIGroups), IconPackage(kNaviGroups));
    CAniPOIShareBitmaps plainIcons;
    ASSERT_EQ(plainIcons.OpenPSU_Navi(plain.Navi()), 1);
    EXPECT_EQ(plainIcons.GetNaviAniUIBase(ANINAVI_UI_MARK_10, ANINAVI_UI_SIZE_0, 0), nullptr);
}

TEST(AniPOIShareBitmaps, AMissingGroupFailsTheOpenAndKeepsTheGroupsOpenedBeforeIt) {
    std::vector<int> withoutGroup6100 = kPOIGroups;
    withoutGroup6100.erase(withoutGroup6100.begin() + 6);
    IconPackages packages(IconPackage(withoutGroup6100), NaviPackage());
    CAniPOIShareBitmaps icons;
    EXPECT_EQ(icons.OpenPSU_POI(packages.POI()), 0);
    EXPECT_TRUE(IsIcon(icons.GetPOIAniUIBase(ANIPOI_UI_POI, 32, 0), 5800, 5801));
    EXPECT_TRUE(IsIcon(icons.GetPOIAniUIBase(ANIPOI_UI_ROUTE_NODE, 12, 0), 6000, 6001));
    EXPECT_EQ(icons.GetPOIAniUIBase(ANIPOI_UI_ROUTE_NODE, 20, 0), nullptr);  // 6200, after the gap
    EXPECT_EQ(icons.GetPOIAniUIBase(ANIPOI_UI_MYPOI, 32, 0), nullptr);
    // The other package opens on its own; a second open of the broken one opens nothing more.
    EXPECT_EQ(icons.OpenPSU_Navi(packages.Navi()), 1);
    EXPECT_TRUE(IsIcon(icons.GetNaviAniUIBase(ANINAVI_UI_TURN, ANINAVI_UI_SIZE_1, 0), 21130, 21131));
    EXPECT_EQ(icons.OpenPSU_POI(packages.POI()), 0);
    EXPECT_TRUE(IsIcon(icons.GetPOIAniUIBase(ANIPOI_UI_POI, 12, 1), 5000, 5002));

    CAniPOIShareBitmaps unopened;
    WideText missing("/nonexistent/poi.psu");
    EXPECT_EQ(unopened.OpenPSU_POI(missing), 0);
    EXPECT_EQ(unopened.OpenPSU_Navi(nullptr), 0);
    EXPECT_EQ(unopened.GetPOIAniUIBase(ANIPOI_UI_POI, 32, 0), nullptr);
    EXPECT_EQ(unopened.GetNaviAniUIBase(ANINAVI_UI_COMPASS, ANINAVI_UI_SIZE_0, 0), nullptr);
}

TEST(AniPOIShareBitmaps, IconsPastTheBudgetAreDroppedOnTheNextGroupAndLoadAgainOnDemand) {
    // Three POI icons of 400 x 400 (about 480,000 bytes each, together above the 1 MiB budget)
    // or of 100 x 100, in three groups; then the navigation package opens.
    struct Case {
        int side;
        bool dropped;
    } cases[] = {{400, true}, {100, false}};
    for (const Case& c : cases) {
        PackageGroup poi = IconPackage(kPOIGroups);
        for (int k = 0; k < 3; ++k) {
            poi.files[static_cast<size_t>(k)].objects[0] =
                Icon(kPOIGroups[static_cast<size_t>(k)] + 1, c.side, c.side);
        }
        IconPackages packages(poi, NaviPackage());
        CAniPOIShareBitmaps icons;
        ASSERT_EQ(icons.OpenPSU_POI(packages.POI()), 1);
        CUIBase* first = icons.GetPOIAniUIBase(ANIPOI_UI_POI, 12, 0);
        ASSERT_NE(first, nullptr);
        first->Share();  // the test's own reference shows whether the group let it go
        ASSERT_NE(icons.GetPOIAniUIBase(ANIPOI_UI_POI, 16, 0), nullptr);
        ASSERT_NE(icons.GetPOIAniUIBase(ANIPOI_UI_POI, 20, 0), nullptr);
        EXPECT_EQ(first->GetRefCount(), 2);
        ASSERT_EQ(icons.OpenPSU_Navi(packages.Navi()), 1);
        EXPECT_EQ(first->GetRefCount(), c.dropped ? 1 : 2) << c.side;
        CUIBase* again = icons.GetPOIAniUIBase(ANIPOI_UI_POI, 12, 0);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->GetID(), 5001);
        EXPECT_EQ(again->GetWidth(), c.side);
        EXPECT_EQ(again == first, !c.dropped);
        first->Release();
    }
}

}  // namespace
