// Route-number signs: a board from the icon set at the middle of the road, the number in its text
// frame.
#include "mapview/painters/map_paint_roadsign.h"

#include <algorithm>
#include <cmath>

#include "drawing/text/font_lib.h"
#include "drawing/text/text_state.h"
#include "foundation/geometry.h"
#include "mapengine/map_engine.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapengine/view/map_view_elements.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "mapview/stores/rect_lmt_ctrl.h"
#include "mapview/stores/share_gdi_res.h"
#include "raster/point_in_rect.h"
#include "threed/line_intersection.h"
#include "ui/controls/ui_text.h"

namespace {

// Perspective factor to the icons' size level.
constexpr float kLevelPerScale = 32.0f;

// The first '|' field of the second name, at most kMaxNumberUnits units, zero-terminated.
void RouteNumber(const unsigned short* secondName,
                 unsigned short (&out)[CMapPaintRoadsign::kMaxNumberUnits + 1]) {
    int n = 0;
    for (; secondName && n < CMapPaintRoadsign::kMaxNumberUnits && secondName[n] && secondName[n] != '|';
         ++n) {
        out[n] = secondName[n];
    }
    out[n] = 0;
}

// The size level of a perspective factor, held inside the levels of the icon sets (NaN gives 0).
unsigned char SignLevel(float scale) {
    const double level = std::trunc(double{kLevelPerScale} * scale);
    return std::isnan(level) ? 0 : static_cast<unsigned char>(std::clamp(level, 0.0, 255.0));
}

tagPOINT Midpoint(tagPOINT a, tagPOINT b) {
    return tagPOINT{static_cast<int32_t>((int64_t{a.x} + b.x) / 2),
                    static_cast<int32_t>((int64_t{a.y} + b.y) / 2)};
}

// The segment a sign stands on: the one after the middle point, or the only one.
void AnchorSegment(const SLine& line, tagPOINT* a, tagPOINT* b) {
    const unsigned k = line.pointCount == 2 ? 0 : line.pointCount / 2u;
    *a = line.points[k];
    *b = line.points[k + 1];
}

// The font and text style of the signs, the previous ones restored when it ends.
class CSignTextScope final {
public:
    explicit CSignTextScope(CShareGDIRes* fonts)
        : m_font(fonts ? fonts->GetFont(CMapPaintRoadsign::kFontSize, CMapPaintRoadsign::kFontWeight, nullptr)
                       : nullptr),
          m_previousFont(m_font ? MSetFont(m_font) : nullptr),
          m_previousStyle(MSetTextStyle(TEXT_STYLE_PLAIN)) {}
    ~CSignTextScope() {
        MSetTextStyle(m_previousStyle);
        if (m_font) {
            MSetFont(m_previousFont);
        }
    }
    CSignTextScope(const CSignTextScope&) = delete;
    CSignTextScope& operator=(const CSignTextScope&) = delete;

private:
    void* m_font;
    void* m_previousFont;
    TEXT_STYLE m_previousStyle;
};

}  // namespace

const SMapViewElements* CMapPaintRoadsign::ViewElements() const {
    if (m_pViewElements) {
        return m_pViewElements;
    }
    return m_pMapEngine ? m_pMapEngine->GetSMapViewElementsStutPtr() : nullptr;
}

void CMapPaintRoadsign::GisDrawLineLoadSign_TW(void* /*dib*/) {
    const SMapViewElements* view = ViewElements();
    if (!view || !view->lines || !m_pZoomCtrl || !m_pLineIntersection || !m_pAniPOIBitmaps ||
        !m_pRectLmtCtrl) {
        return;
    }
    CSignTextScope text(m_pLabelGDIRes);
    for (uint32_t i = 0; i < view->lineCount; ++i) {
        DrawSign(view->lines[i]);
    }
}

void CMapPaintRoadsign::DrawSign(const SLine& line) {
    if (line.pointCount < 2 || !line.points || LineClass(line) >= kRoadClassCount) {
        return;
    }
    const unsigned style = m_pZoomCtrl->m_ScaleSet.LineSet[LineClass(line)].RoadSign;
    unsigned short number[kMaxNumberUnits + 1];
    RouteNumber(line.subName, number);
    if (number[0] == 0 || style == 0) {
        return;
    }
    CLineIntersection& view = *m_pLineIntersection;
    tagPOINT from, to;
    AnchorSegment(line, &from, &to);
    const tagPOINT middle = Midpoint(from, to);
    if (!IsPointInRect(&view.m_rcMaxGis, middle)) {
        return;
    }
    const tagPOINT a = view.ProjectGis(from.x, from.y, 0);
    const tagPOINT b = view.ProjectGis(to.x, to.y, 0);
    if (line.pointCount == 2 && Get2PointDist(a, b) < kMinSegmentPixels) {
        return;
    }
    const unsigned char level = SignLevel(view.GisScale(middle.x, middle.y, 0));
    const auto index = static_cast<unsigned char>(style - 1);
    CUIBase* board = m_pAniPOIBitmaps->GetPOIAniUIBase(ANIPOI_UI_ROAD_SIGN_BOARD, level, index);
    if (!board) {
        return;
    }
    const tagPOINT centre = Midpoint(a, b);
    const int w = board->GetWidth();
    const int h = board->GetHeight();
    const tagRECT rect{centre.x - w / 2, centre.y - h / 2, centre.x + w / 2, centre.y + h / 2};
    if (!m_pRectLmtCtrl->CheckTextItemExists(&rect, line.subName)) {
        return;
    }
    board->SetPoint(rect.left, rect.top);
    board->Draw(static_cast<M_DIB*>(nullptr));
    // The board may be dropped by the next lookup: only its place is used from here on.
    CUIBase* frame = m_pAniPOIBitmaps->GetPOIAniUIBase(ANIPOI_UI_ROAD_SIGN_TEXT, level, index);
    if (!frame || frame->GetType() != UI_OBJECT_TEXT) {
        return;
    }
    const int left = rect.left + frame->GetX();
    const int top = rect.top + frame->GetY();
    const tagRECT textRect{left, top, left + frame->GetWidth(), top + frame->GetHeight()};
    static_cast<CUIText*>(frame)->DrawText(number, &textRect, nullptr);
}
