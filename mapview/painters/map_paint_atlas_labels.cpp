// The label pass of points of interest and areas: each name centred on its point (a point of
// interest's above its icon, an area's at its middle), placed through the overlap control so that
// labels never cover each other, up to the scale's limit per frame.
#include <cstdint>

#include "drawing/text/text_draw.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapengine/view/map_view_elements.h"
#include "mapview/painters/map_paint_atlas.h"
#include "mapview/painters/map_point_rect.h"
#include "mapview/painters/scoped_text_look.h"
#include "mapview/stores/rect_lmt_ctrl.h"
#include "threed/line_intersection.h"

namespace {

// A label shows the first '|' field of a name, at most this many units.
constexpr int kLabelUnits = 63;
constexpr unsigned kAreaClassCount = 32;

// The first '|' field of name, at most kLabelUnits units, into out; false when it is empty.
bool LabelText(const unsigned short* name, unsigned short (&out)[kLabelUnits + 1]) {
    int n = 0;
    for (; name != nullptr && name[n] != 0 && name[n] != '|' && n < kLabelUnits; ++n) {
        out[n] = name[n];
    }
    out[n] = 0;
    return n > 0;
}

TEXT_STYLE LabelStyle(const MM4_PROFILE_FONT_SET& font) {
    return font.Text3D != 0 ? TEXT_STYLE_BORDERED : TEXT_STYLE_PLAIN;
}

// The middle of point 0 and point count / 2 of an area, halves taken by shifting.
tagPOINT AreaAnchor(const SLine& area) {
    const tagPOINT& a = area.points[0];
    const tagPOINT& b = area.points[area.pointCount >> 1];
    return tagPOINT{static_cast<int32_t>((int64_t{a.x} + b.x) >> 1), static_cast<int32_t>((int64_t{a.y} + b.y) >> 1)};
}

}  // namespace

const SMapViewElements* CMapPaintAtlas::LabelView() const {
    const SMapViewElements* elements = ViewElements();
    return elements != nullptr && m_pZoomCtrl != nullptr && m_pZoomCtrl->GetColorPalette() != nullptr &&
                   m_pLineIntersection != nullptr && m_pRectLmtCtrl != nullptr
               ? elements
               : nullptr;
}

bool CMapPaintAtlas::LabelAnchor(tagPOINT gis, tagPOINT* screen, float* scale) const {
    CLineIntersection& view = *m_pLineIntersection;
    // A point off the visible ground has no place on the screen (in the tilted view it may lie
    // behind the camera).
    if (view.AABBvsFrustum2D(&gis, -1, nullptr) != CLineIntersection::kInside) {
        return false;
    }
    *screen = view.ProjectGis(gis.x, gis.y, 0);
    *scale = view.GisScale(gis.x, gis.y, 0);
    return true;
}

bool CMapPaintAtlas::PlaceLabel(tagPOINT centre, const unsigned short* text) {
    tagSIZE size{0, 0};
    MGetTextSize(text, &size);
    const tagRECT rect{centre.x - (size.cx >> 1), centre.y - (size.cy >> 1), centre.x + (size.cx >> 1),
                       centre.y + (size.cy >> 1)};
    if (!IsRectWithin(rect, m_pRectLmtCtrl->GetBoundary()) || m_pRectLmtCtrl->CheckPointItemExists(&rect) == 0) {
        return false;
    }
    MDrawText(rect.left, rect.top, text);
    return true;
}

void CMapPaintAtlas::GisDrawText_Point() {
    const SMapViewElements* elements = LabelView();
    if (elements == nullptr || elements->pois == nullptr || m_pZoomCtrl->m_ScaleSet.POIFont.Size == 0) {
        return;
    }
    const SZoomScaleSet& set = m_pZoomCtrl->m_ScaleSet;
    const MM6_PROFILE_COLOR_PALETTE& palette = *m_pZoomCtrl->GetColorPalette();
    const CScopedTextLook look(LabelFont(set.POIFont), LabelStyle(set.POIFont), palette.POIRGBFont,
                               palette.POIRGBFontFrame);
    unsigned drawn = 0;
    unsigned short text[kLabelUnits + 1];
    for (uint32_t i = 0; i < elements->poiCount && drawn < set.MaxTextPOIObj; ++i) {
        const SViewPoiElement& poi = elements->pois[i];
        const MMF_PROFILE_POI_SETV4& style = set.POISet[poi.layer];
        tagPOINT at;
        float scale = 0;
        if (style.ShowText == 0 || !m_IconPass.DrewIcon(elements, i) || !LabelText(poi.name, text) ||
            !LabelAnchor(poi.position, &at, &scale)) {
            continue;
        }
        at.y -= static_cast<int>(static_cast<float>(style.Size) * scale);
        if (PlaceLabel(at, text)) {
            ++drawn;
        }
    }
}

void CMapPaintAtlas::GisDrawText_Polygon(int kind) {
    const SMapViewElements* elements = LabelView();
    if (elements == nullptr || elements->polygons == nullptr || m_pZoomCtrl->m_ScaleSet.PolygonFont.Size == 0) {
        return;
    }
    const SZoomScaleSet& set = m_pZoomCtrl->m_ScaleSet;
    const MM6_PROFILE_COLOR_PALETTE& palette = *m_pZoomCtrl->GetColorPalette();
    const CScopedTextLook look(LabelFont(set.PolygonFont), LabelStyle(set.PolygonFont), palette.PolyRGBFont,
                               palette.PolyRGBFontFrame);
    unsigned drawn = 0;
    unsigned short text[kLabelUnits + 1];
    for (uint32_t i = 0; i < elements->polygonCount && drawn < set.MaxTextPolygonObj; ++i) {
        const SLine& area = elements->polygons[i];
        const unsigned areaClass = LineClass(area);
        tagPOINT at;
        float scale = 0;
        // Classes without a style, and classes whose names the style does not show at this scale,
        // get no label.
        if (areaClass >= kAreaClassCount || set.PolySet[areaClass].LayerType != kind ||
            set.PolySet[areaClass].ShowText == 0 || area.points == nullptr || area.pointCount == 0 ||
            !LabelText(area.name, text) || !LabelAnchor(AreaAnchor(area), &at, &scale)) {
            continue;
        }
        if (PlaceLabel(at, text)) {
            ++drawn;
        }
    }
}
