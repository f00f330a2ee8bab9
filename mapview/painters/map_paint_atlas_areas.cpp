// The area pass: flat area polygons, each trimmed to the visible ground and filled through the
// polygon rasteriser, textured when its class asks for a texture and the texture can be had.
#include "drawing/texture_state.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapengine/view/map_view_elements.h"
#include "mapview/painters/map_paint_atlas.h"
#include "mapview/stores/poly_texture_index_bitmaps.h"
#include "threed/line_intersection.h"

namespace {

// Area classes with a style of their own.
constexpr unsigned kAreaClassCount = 32;
// Texture numbers of the palette count from this record id of the texture set.
constexpr long kFirstTextureRecord = 100;
// The 3-D kind of a flat area (landmarks and buildings are drawn by the building pass).
constexpr unsigned char kFlatArea = 0;

// Texturing on with the texture when it can be used, else off with no texture (the plain colour).
// With texturing off the texture state accepts even a missing texture, so the texture is taken
// only when it exists and was really loaded.
void UseAreaTexture(M_DIB* texture) {
    if (texture != nullptr && MDibBeginTexture(texture) != 0 && g_texture_valid != 0) {
        MDibTextureOn(1);
        return;
    }
    MDibTextureOn(0);
    MDibBeginTexture(nullptr);
}

}  // namespace

void CMapPaintAtlas::GisDrawAAPolygon_2D() {
    const SMapViewElements* elements = ViewElements();
    if (elements == nullptr || elements->polygons == nullptr || m_pZoomCtrl == nullptr ||
        m_pLineIntersection == nullptr) {
        return;
    }
    const MM6_PROFILE_COLOR_PALETTE* palette = m_pZoomCtrl->GetColorPalette();
    if (palette == nullptr) {
        return;
    }
    for (uint32_t i = elements->polygonCount; i-- > 0;) {
        DrawAreaPolygon(elements->polygons[i], *palette);
    }
}

void CMapPaintAtlas::DrawAreaPolygon(const SLine& polygon, const MM6_PROFILE_COLOR_PALETTE& palette) {
    const unsigned areaClass = LineClass(polygon);
    if (areaClass >= kAreaClassCount || polygon.points == nullptr) {
        return;
    }
    const MM4_PROFILE_POLYGON_SET& style = m_pZoomCtrl->m_ScaleSet.PolySet[areaClass];
    if (style.Show == 0 || style.LayerType != kFlatArea) {
        return;
    }
    // The trimmer reads the points only.
    tagPOINT boxMin{polygon.box.left, polygon.box.top};
    tagPOINT boxMax{polygon.box.right, polygon.box.bottom};
    SBoundingLine outline{const_cast<tagPOINT*>(polygon.points), polygon.pointCount, &boxMin, &boxMax};
    CLineIntersection& view = *m_pLineIntersection;
    const int count = view.MakeTrimPolygonGis_PolyArea(&outline, 0);
    if (count <= 2) {
        return;
    }
    UseAreaTexture(style.Texture != 0 ? AreaTexture(areaClass, palette) : nullptr);
    MDibSetTextureColor(palette.PolyRGBBrush[areaClass]);
    MPolygonTexture(view.m_pScreenPoints.get(), count);
    MDibEndTexture();
}

M_DIB* CMapPaintAtlas::AreaTexture(unsigned areaClass, const MM6_PROFILE_COLOR_PALETTE& palette) const {
    if (m_pPolyTextures == nullptr) {
        return nullptr;
    }
    return m_pPolyTextures->GetDib(static_cast<long>(palette.PolyTextureIndex[areaClass]) +
                                   kFirstTextureRecord);
}
