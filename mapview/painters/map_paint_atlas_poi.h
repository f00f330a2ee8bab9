#pragma once
// The icon pass of the atlas painter: an icon for every point of interest of the view and for
// every favourite place whose layer is shown. The icon's size follows perspective (its style size
// times the perspective factor at the point) and picks the icon among the size classes of the icon
// set. Point-of-interest icons avoid each other through the label overlap control and are limited
// in number per frame; favourite places are always drawn, over whatever lies there.
//
// Icons are UI objects drawn centred on their screen point onto the current batch-draw target.
#include <cstdint>
#include <vector>

#include "app/stores/mypoi_record.h"
#include "foundation/geometry_types.h"
#include "mapengine/view/map_view_elements.h"

class CMapPaintGround;
class CUIBase;

class CAtlasIconPass final {
public:
    // Favourite-place layers lie below this.
    static constexpr unsigned kMyPOILayers = kMyPOILayerCount;
    // The status bit of a layer whose places are shown on the map.
    static constexpr unsigned char kLayerShownBit = 1;

    explicit CAtlasIconPass(CMapPaintGround& ground) : m_ground(ground) {}
    CAtlasIconPass(const CAtlasIconPass&) = delete;
    CAtlasIconPass& operator=(const CAtlasIconPass&) = delete;

    // The icons of the view's points of interest (null: none), in list order, up to the style's
    // limit per frame.
    void GisDrawPOI_2D(const SMapViewElements* view);
    // The icons of the store's places in store order. The store (the favourite-place store, or
    // any type with its GetCount, GetEntry, GetLayer and static GetLayerStatus) may be null.
    template <class Store>
    void GisDrawMyPOI_2D(const Store* store);

    // Whether the last GisDrawPOI_2D over the view drew an icon for its point of interest at
    // index: the labels of points of interest stand above their icons, so a point without one
    // gets no label.
    bool DrewIcon(const SMapViewElements* view, uint32_t index) const;

private:
    // The screen point of a GIS point and the perspective factor there; false when the point
    // lies off the map's valid rectangle.
    bool ProjectIntoValid(tagPOINT gis, tagPOINT* screen, float* scale) const;
    // 1 when the point of interest got an icon (and counts towards the limit).
    bool DrawPOIIcon(const SViewPoiElement& poi);
    bool FavouritesShown() const;
    void DrawMyPOIIcon(tagPOINT gis, unsigned char iconIndex);
    static void DrawCentred(CUIBase& icon, tagPOINT at);

    CMapPaintGround& m_ground;
    // The view of the last icon pass and the indices of its points of interest that got an icon,
    // ascending.
    const SMapViewElements* m_iconView = nullptr;
    std::vector<uint32_t> m_iconIndices;
};

template <class Store>
void CAtlasIconPass::GisDrawMyPOI_2D(const Store* store) {
    if (!store || store->GetCount() <= 0 || !FavouritesShown()) {
        return;
    }
    for (int i = 0; i < store->GetCount(); ++i) {
        const tagMYPOI_INFO_Q3* item = store->GetEntry(i);
        if (!item || item->layer >= kMyPOILayers) {
            continue;
        }
        const tagMYPOI_LAYER* layer = store->GetLayer(item->layer);
        if (layer && Store::GetLayerStatus(layer, kLayerShownBit)) {
            DrawMyPOIIcon(item->point, layer->icon);
        }
    }
}
