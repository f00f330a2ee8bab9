#pragma once
// The icon pass over a view: a POI icon package written with the test package writer (POI icons
// as bordered squares whose side is the lower bound of their size class, favourite-place icons as
// diamonds, both coloured by icon index; or round icons for the views of the real map), a label
// overlap control over the whole surface, a style whose POI classes 0 to 15 have icon class % 8
// at 16 pixels, and a favourite-place store double.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/stores/mypoi_record.h"
#include "databuilder/ui_package_writer.h"
#include "mapview/painters/map_paint_atlas_poi.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "mapview/stores/rect_lmt_ctrl.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/mapview/ground_painter_fixture.h"

namespace mapview_test {

constexpr int kIconsPerGroup = 8;
constexpr unsigned kIconSize = 16;

// The colour of icon index i (POI icons) and of favourite-place icon index i.
inline unsigned POIColour(int i) {
    static const unsigned colours[kIconsPerGroup] = {
        MRGB(220, 60, 50),  MRGB(40, 110, 210), MRGB(40, 160, 80),  MRGB(240, 160, 20),
        MRGB(150, 70, 180), MRGB(20, 170, 180), MRGB(200, 90, 140), MRGB(120, 100, 60)};
    return colours[i % kIconsPerGroup];
}
inline unsigned MyPOIColour(int i) {
    return i % 2 ? MRGB(255, 220, 0) : MRGB(250, 120, 200);
}

// The POI package's groups in the order the icon set opens them.
inline const std::vector<int>& POIGroups() {
    static const std::vector<int> groups = {5000, 5200, 5400, 5600, 5800, 6000, 6100, 6200, 6300,
                                            6400, 6500, 6600, 6700, 6800, 6900, 7000, 7100, 7200,
                                            7300, 7400, 7900, 7600, 7500, 7700, 7800, 8100, 8000};
    return groups;
}

// The side of the icons of a group: the smallest size of the class that picks it.
inline int SideOfGroup(int group) {
    switch (group) {
        case 5000:
        case 7400:
            return 12;
        case 5200:
        case 7300:
            return 16;
        case 5400:
        case 7200:
            return 20;
        case 5600:
        case 7100:
            return 26;
        case 5800:
        case 7000:
            return 32;
        default:
            return 8;
    }
}

// A 24-bit icon of the colour: a square with a dark border, or a diamond cut out by its mask.
inline fixtures::PackageObject IconObject(int id, int side, unsigned colour, bool diamond) {
    fixtures::PackageBitmap bitmap = fixtures::BlankBitmap(side, side, diamond);
    const int h = side / 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool border = x == 0 || y == 0 || x == side - 1 || y == side - 1;
            const int reach = std::abs(x - h) + std::abs(y - h);
            const unsigned c = (diamond ? reach >= h - 1 : border) ? MRGB(40, 40, 40) : colour;
            fixtures::SetScreenColour(bitmap, x, y, c);
            if (diamond) {
                bitmap.mask[static_cast<size_t>(y * side + x)] = reach <= h ? 255 : 0;
            }
        }
    }
    return fixtures::PictureObject(static_cast<uint16_t>(id), bitmap);
}

inline std::string IconPackageBytes() {
    fixtures::PackageGroup package{1, "icons", {}};
    for (int group : POIGroups()) {
        const bool favourite = group >= 7000 && group <= 7400;
        fixtures::PackageUIFile file{static_cast<uint16_t>(group), "g" + std::to_string(group), {}};
        for (int i = 0; i < kIconsPerGroup; ++i) {
            file.objects.push_back(IconObject(group + 1 + i, SideOfGroup(group),
                                              favourite ? MyPOIColour(i) : POIColour(i), favourite));
        }
        package.files.push_back(file);
    }
    return fixtures::BuildUIPackage(package);
}

// A round POI icon: a disc of the colour with a white ring and a white centre, on a dark rim,
// cut out by its mask.
inline fixtures::PackageObject DiscIcon(int id, int side, unsigned colour) {
    fixtures::PackageBitmap bitmap = fixtures::BlankBitmap(side, side, true);
    const double radius = side / 2.0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double r = std::hypot(x + 0.5 - radius, y + 0.5 - radius) / radius;
            const unsigned c = r > 0.88              ? MRGB(60, 60, 60)
                               : r > 0.72 || r < 0.2 ? MRGB(255, 255, 255)
                                                     : colour;
            fixtures::SetScreenColour(bitmap, x, y, c);
            bitmap.mask[static_cast<size_t>(y * side + x)] = r <= 1.0 ? 255 : 0;
        }
    }
    return fixtures::PictureObject(static_cast<uint16_t>(id), bitmap);
}

// Every group of the icon set with round icons in the colours of the icon indices.
inline std::string DiscIconPackage() {
    fixtures::PackageGroup package{1, "icons", {}};
    for (int group : POIGroups()) {
        fixtures::PackageUIFile file{static_cast<uint16_t>(group), "g" + std::to_string(group), {}};
        for (int i = 0; i < kIconsPerGroup; ++i) {
            file.objects.push_back(DiscIcon(group + 1 + i, SideOfGroup(group), POIColour(i)));
        }
        package.files.push_back(file);
    }
    return fixtures::BuildUIPackage(package);
}

// The favourite-place store as the icon pass reads it: items in store order and 65 layer records
// (one past the store's last layer, to show that the pass checks the layer id itself).
struct FakeMyPOIStore {
    std::vector<tagMYPOI_INFO_Q3> items;
    tagMYPOI_LAYER layers[kMyPOILayerCount + 1] = {};

    int GetCount() const { return static_cast<int>(items.size()); }
    const tagMYPOI_INFO_Q3* GetEntry(int i) const { return &items.at(static_cast<size_t>(i)); }
    const tagMYPOI_LAYER* GetLayer(unsigned char layer) const {
        return layer <= kMyPOILayerCount ? &layers[layer] : nullptr;
    }
    static int GetLayerStatus(const tagMYPOI_LAYER* layer, unsigned char which) {
        return (layer->status >> which) & 1;
    }
    void Add(tagPOINT at, unsigned char layer) {
        tagMYPOI_INFO_Q3 item{};
        item.point = at;
        item.layer = layer;
        items.push_back(item);
    }
    void ShowLayer(unsigned char layer, unsigned char icon, bool shown) {
        layers[layer].icon = icon;
        // Hidden layers get every other status bit, to show that only the drawn bit counts.
        const int others = 1 | (1 << kMyPOILayerBitAnnounced);
        layers[layer].status = static_cast<unsigned char>(shown ? 1 << kMyPOILayerBitDrawn : others);
    }
};

class AtlasIconTest : public GroundPainterTest {
protected:
    void SetUp() override {
        GroundPainterTest::SetUp();
        fixtures::WideText path(m_dir.Write("poi.psu", IconPackageBytes()).c_str());
        ASSERT_EQ(m_icons.OpenPSU_POI(path), 1);
        const tagRECT screen{0, 0, kWidth, kHeight};
        m_placed->SetBoundary(&screen);
        m_zoom.m_rcValid = screen;
        for (int c = 0; c < 16; ++c) {
            m_zoom.m_ScaleSet.POISet[c].Icon = static_cast<unsigned char>(c % kIconsPerGroup);
            m_zoom.m_ScaleSet.POISet[c].Size = kIconSize;
        }
        m_zoom.m_ScaleSet.MaxDrawPOIObj = 10;
        m_zoom.m_ScaleSet.MyPOISet.Show = 1;
        m_zoom.m_ScaleSet.MyPOISet.Size = 20;
        m_painter.m_pAniPOIBitmaps = &m_icons;
        m_painter.m_pRectLmtCtrl = m_placed.get();
    }

    // The view's POIs (class, GIS point) in list order.
    void DrawPOIs(const std::vector<std::pair<int, tagPOINT>>& pois) {
        std::vector<SViewPoiElement> elements;
        for (const auto& [c, at] : pois) {
            SViewPoiElement poi{};
            poi.position = at;
            poi.layer = static_cast<uint8_t>(c);
            elements.push_back(poi);
        }
        SMapViewElements view{};
        view.pois = elements.data();
        view.poiCount = static_cast<uint32_t>(elements.size());
        m_pass.GisDrawPOI_2D(&view);
    }

    tagPOINT Screen(tagPOINT gis) { return m_view.ProjectGis(gis.x, gis.y, 0); }

    fixtures::ScratchDir m_dir;
    CAniPOIShareBitmaps m_icons;
    std::unique_ptr<CRectLmtCtrl> m_placed = std::make_unique<CRectLmtCtrl>();
    CAtlasIconPass m_pass{m_painter};
};

}  // namespace mapview_test
