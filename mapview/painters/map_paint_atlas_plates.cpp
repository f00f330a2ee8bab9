// The road-name pass: names of roads on small plates. A plate is a half-transparent rectangle in
// the class's plate colour with a thin dark-red border and a red pointer whose tip touches the
// road; the name sits centred in it. The overlap control keeps plates from covering each other
// and shows every name at most once a frame.
#include <algorithm>
#include <climits>

#include "app/search/find_road_names.h"
#include "app/core/navi_state.h"
#include "drawing/filled_triangles.h"
#include "drawing/text/font_lib.h"
#include "drawing/overlay_lines.h"
#include "drawing/text/text_draw.h"
#include "drawing/text/text_state.h"
#include "foundation/mstring.h"
#include "mapengine/database/node_path.h"
#include "mapengine/map_engine.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/painters/map_paint_atlas.h"
#include "mapview/stores/rect_lmt_ctrl.h"
#include "mapview/stores/share_gdi_res.h"
#include "raster/dib_fill.h"
#include "raster/icon_select.h"
#include "raster/icon_state.h"
#include "raster/rect.h"
#include "threed/line_intersection.h"

namespace {

// Class 8 roads show only their road number.
constexpr unsigned kRoadNumberClass = 8;
// The road number of a name is looked for in its first 31 units.
constexpr uint32_t kRoadNumberFieldUnits = 32;
// A digit followed by this unit is not the start of a road number.
constexpr unsigned short kNotARoadNumber = 0xAC71;
// Used twice in GisDrawText_NearbyRoad: as the mask that keeps the low 24 bits of a link's road
// value, and as the id that then means no line.
constexpr uint32_t kNoLinkedLine = 0xFFFFFF;

// A plate wider or taller than this gets no bitmap, and DrawRoadFrame fills it opaquely in place.
constexpr int kPlateBitmapMax = 512;
constexpr unsigned char kPlateOpacity = 128;
constexpr unsigned kBoldWeight = 600;
constexpr unsigned kRegularWeight = 400;
constexpr unsigned kBorderColour = MRGB(143, 0, 0);
constexpr unsigned kPointerColour = MRGB(255, 0, 0);
constexpr int kPointerHalfWidth = 5;

// The first '|' field of name, at most size - 1 units, into out; its length.
uint32_t CopyFirstField(const unsigned short* name, unsigned short* out, uint32_t size) {
    // The terminator is written even for a null name, so size must be at least 1; SetRoadName and
    // FindToken_RoadDetailOnly turn 0 away before they call.
    uint32_t n = 0;
    for (; name != nullptr && name[n] != 0 && name[n] != '|' && n + 1 < size; ++n) {
        out[n] = name[n];
    }
    out[n] = 0;
    return n;
}

bool IsDigit(unsigned short unit) {
    return unit >= '0' && unit <= '9';
}

// The point halfway between a and b, summed in 64 bits.
tagPOINT Halfway(const tagPOINT& a, const tagPOINT& b) {
    // Two coordinates near the same int32_t limit would overflow if added as they are. The
    // division truncates towards zero: -3 and 0 give -1.
    return tagPOINT{static_cast<int32_t>((int64_t{a.x} + b.x) / 2),
                    static_cast<int32_t>((int64_t{a.y} + b.y) / 2)};
}

// No font is passed in, so callers select the plate's font first; otherwise the plate would be
// sized for another font than the one its name is drawn in.
tagSIZE TextSize(const unsigned short* text) {
    tagSIZE size{0, 0};
    MGetTextSize(text, &size);
    return size;
}

// The plate above and to the right of the anchor, two pixels wider and taller than the text.
tagRECT PlateRect(tagPOINT anchor, tagSIZE text) {
    // Text of 40 by 12 at anchor (100, 200) gives left 88, top 177, right 132, bottom 191, so the
    // bottom edge stays 9 pixels above the anchor whatever the text height.
    return tagRECT{anchor.x - 12, anchor.y - 11 - text.cy, anchor.x + text.cx - 8, anchor.y - 9};
}

// The plate with room above it and the pointer below, as the overlap control sees it.
tagRECT PlateTestRect(tagPOINT anchor, tagSIZE text) {
    // Left and right must match PlateRect. For text of 40 by 12 at anchor (100, 200) this is 88,
    // 172, 132, 205: 5 pixels above the plate and 5 below the pointer's tip.
    return tagRECT{anchor.x - 12, anchor.y - 16 - text.cy, anchor.x + text.cx - 8, anchor.y + 5};
}

void DrawOutline(const tagRECT& r) {
    MLineOverlay(r.left, r.top, r.right, r.top, kBorderColour, 0, kCapNone);
    MLineOverlay(r.right, r.top, r.right, r.bottom, kBorderColour, 0, kCapNone);
    MLineOverlay(r.right, r.bottom, r.left, r.bottom, kBorderColour, 0, kCapNone);
    MLineOverlay(r.left, r.bottom, r.left, r.top, kBorderColour, 0, kCapNone);
}

int ClampToInt(int64_t value) {
    // Only the upper end is clamped. DrawRoadFrame passes extents it has found positive, which can
    // reach 2^32 - 1 when the edges lie at opposite ends of the int range.
    return static_cast<int>(std::min<int64_t>(value, INT_MAX));
}

void ReleaseDib(M_DIB*& dib) {
    // The bitmap's contents go before the object that holds them. The pointer is taken by
    // reference and nulled, which is how DrawRoadFrame sees that it needs a new bitmap.
    MDibRelease(dib);
    delete dib;
    dib = nullptr;
}

// A 16-bit bitmap of the size; null when it cannot be made.
M_DIB* NewPlateBitmap(int width, int height) {
    M_DIB* dib = new M_DIB;
    // Initialised before the create call, so that ReleaseDib gets an initialised object when the
    // create fails; it also nulls dib, which makes the return value null.
    MDibInit(dib);
    if (MDibCreate(dib, width, height, 16, 0) == 0) {
        ReleaseDib(dib);
    }
    return dib;
}

}  // namespace

void CMapPaintAtlas::SetRoadName(const unsigned short* name, unsigned short* out, uint32_t size) {
    if (out == nullptr || size == 0) {
        return;
    }
    // The first field is then cut at its first ';' or '(': "Main St(N);A1|x" gives "Main St(N);A1"
    // and then "Main St". A name that starts with '(' ends up empty, and PlateName rejects it.
    const uint32_t length = CopyFirstField(name, out, size);
    for (uint32_t i = 0; i < length; ++i) {
        if (out[i] == ';' || out[i] == '(') {
            out[i] = 0;
            break;
        }
    }
}

void CMapPaintAtlas::FindToken_RoadDetailOnly(const unsigned short* name, unsigned short* out,
                                              uint32_t size) {
    if (out == nullptr || size == 0) {
        return;
    }
    unsigned short field[kRoadNumberFieldUnits];
    const uint32_t length = CopyFirstField(name, field, kRoadNumberFieldUnits);
    // Stays 0 when no digit qualifies, so the whole field is copied: "Ring" stays "Ring", while
    // "Route 45|x" gives "45". Text after the number is kept too.
    uint32_t start = 0;
    for (uint32_t i = 0; i < length; ++i) {
        // Reading field[i + 1] stays inside the string: for the last unit it is the terminator.
        if (IsDigit(field[i]) && field[i + 1] != kNotARoadNumber) {
            start = i;
            break;
        }
    }
    CopyFirstField(field + start, out, size);
}

int CMapPaintAtlas::FindPointInsideRect(const tagRECT* r, const tagPOINT* points, int n) {
    if (r == nullptr || points == nullptr || n <= 0) {
        return -1;
    }
    // Works outwards from the middle so that the name sits near the middle of the road. Five
    // points are tried in the order 2, 1, 2, 3, 4; a single point skips the first loop and is
    // tried in the second.
    const int half = n / 2;
    for (int i = half; i >= 1; --i) {
        if (PtInRect(r, points[i])) {
            return i;
        }
    }
    for (int i = half; i < n; ++i) {
        if (PtInRect(r, points[i])) {
            return i;
        }
    }
    return -1;
}

// Linear search; the first line with the id wins. The result points into the view's own array, so
// it is not the caller's to free and is valid only as long as that array.
SLine* CMapPaintAtlas::GetSlineObjectInArray(uint32_t id) const {
    const SMapViewElements* elements = ViewElements();
    if (elements == nullptr || elements->lines == nullptr) {
        return nullptr;
    }
    for (uint32_t i = 0; i < elements->lineCount; ++i) {
        if (elements->lines[i].uid == id) {
            return &elements->lines[i];
        }
    }
    return nullptr;
}

// The gate for the three GisDrawText_RoadWithFrame forms. PlateName, PlateAnchor, SelectPlateFont
// and DrawPlate use these pointers without testing them again. The overlap control is not included
// because the form that takes an id works without it.
bool CMapPaintAtlas::CanDrawPlates() const {
    const SMapViewElements* elements = ViewElements();
    return elements != nullptr && elements->lines != nullptr && elements->lineCount > 0 &&
           m_pZoomCtrl != nullptr && m_pZoomCtrl->GetColorPalette() != nullptr &&
           m_pLineIntersection != nullptr;
}

bool CMapPaintAtlas::PlateName(const SLine& line, unsigned short* out) const {
    const unsigned lineClass = LineClass(line);
    // The class is tested first because it indexes LineFont on the same line. A caller that got
    // true may index the other per-class tables with it.
    if (lineClass >= kRoadClassCount || m_pZoomCtrl->m_ScaleSet.LineFont[lineClass].Size == 0 ||
        line.name == nullptr || line.name[0] == 0) {
        return false;
    }
    if (lineClass == kRoadNumberClass) {
        FindToken_RoadDetailOnly(line.name, out, kPlateNameUnits);
    } else {
        SetRoadName(line.name, out, kPlateNameUnits);
    }
    // The limit applies to the shortened name, so a long raw name still gets a plate when its
    // shown part is short enough.
    const int length = MStrLen(out);
    return length > 0 && length <= m_pZoomCtrl->m_ScaleSet.MaxTextRoadLen;
}

bool CMapPaintAtlas::PlateAnchor(const SLine& line, tagPOINT* anchor) const {
    const int n = line.pointCount;
    // The search compares GIS points with a GIS rectangle; only the chosen point is projected to
    // the screen. On false, anchor is left unset.
    const int i = FindPointInsideRect(&m_pLineIntersection->m_rcMaxGis, line.points, n);
    if (i < 0) {
        return false;
    }
    // A line of two points is named at its middle. The search finds point 0 only on a line of
    // one point, which has no second point to take the middle with: it is named at that point.
    const tagPOINT gis = n == 2 ? Halfway(line.points[0], line.points[1]) : line.points[i];
    *anchor = m_pLineIntersection->ProjectGis(gis.x, gis.y, 0);
    return true;
}

void* CMapPaintAtlas::LabelFont(const MM4_PROFILE_FONT_SET& style) const {
    // Without the font cache (or with it full) the text is drawn in the default font.
    return m_pLabelGDIRes == nullptr
               ? nullptr
               : m_pLabelGDIRes->GetFont(style.Size, style.Bold ? kBoldWeight : kRegularWeight, nullptr);
}

void* CMapPaintAtlas::SelectPlateFont(unsigned lineClass) const {
    // Returns what MSetFont returns, the font selected before, which the single-line forms put
    // back when done.
    return MSetFont(LabelFont(m_pZoomCtrl->m_ScaleSet.LineFont[lineClass]));
}

void CMapPaintAtlas::DrawRoadFrame(const tagRECT* r, uint32_t colour) {
    if (r == nullptr) {
        return;
    }
    // Taken in 64 bits because right - left can overflow an int for edges far apart.
    const int64_t width = int64_t{r->right} - r->left;
    const int64_t height = int64_t{r->bottom} - r->top;
    if (width <= 0 || height <= 0) {
        return;
    }
    // The bitmap is reused only while the plate fits into it both ways.
    if (m_pPlateBitmap != nullptr &&
        (MDibWidth(m_pPlateBitmap) < width || MDibHeight(m_pPlateBitmap) < height)) {
        // The replacement has exactly the new plate's size: after 100 by 20, a plate of 80 by 24
        // makes it 80 by 24, and the next one 100 wide needs a new bitmap again.
        ReleaseDib(m_pPlateBitmap);
    }
    if (m_pPlateBitmap == nullptr && width <= kPlateBitmapMax && height <= kPlateBitmapMax) {
        m_pPlateBitmap = NewPlateBitmap(static_cast<int>(width), static_cast<int>(height));
    }
    // Reached for an oversized plate and for a failed creation. The pointer stays null, so the
    // next plate tries again.
    if (m_pPlateBitmap == nullptr) {
        MDibFillRect(r->left, r->top, ClampToInt(width), ClampToInt(height), colour);
        return;
    }
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // Only the w by h corner is filled and copied. A larger bitmap may still hold an earlier
    // plate's colour outside it.
    MDibFillRect(m_pPlateBitmap, 0, 0, w, h, colour);
    // When the icon state cannot be set up the fill is left out and must not be ended; DrawPlate
    // still adds the border, pointer and name.
    if (MDibBeginIconOpacity(m_pPlateBitmap, kPlateOpacity)) {
        MDibBitBlt(r->left, r->top, 0, 0, w, h);
        MDibEndIcon();
    }
}

void CMapPaintAtlas::DrawPlate(const tagRECT& plate, tagPOINT anchor, const unsigned short* name,
                               unsigned lineClass, bool opaqueFill) {
    const MM6_PROFILE_COLOR_PALETTE& palette = *m_pZoomCtrl->GetColorPalette();
    // Colour and style are put back at the end, but the font is the caller's to select and
    // restore.
    const unsigned previousColour = MSetTextColor(palette.LineRGBFont[lineClass]);
    const TEXT_STYLE previousStyle = MSetTextStyle(TEXT_STYLE_PLAIN);
    const unsigned fill = palette.LineRGBFontFrame[lineClass];
    if (opaqueFill) {
        MDibFillRect(plate.left, plate.top, plate.right - plate.left, plate.bottom - plate.top, fill);
    } else {
        DrawRoadFrame(&plate, fill);
    }
    DrawOutline(plate);
    // Drawn after the outline, so its 10 pixel base covers part of the bottom border. With
    // plate.bottom at anchor.y - 9, the pointer is 9 pixels high.
    MTriangle(anchor.x - kPointerHalfWidth, plate.bottom, anchor.x, anchor.y, anchor.x + kPointerHalfWidth,
              plate.bottom, kPointerColour, kBorderColour);
    MDrawText(plate, name, kTextAlignCentre | kTextAlignMiddleWithCentre);
    MSetTextStyle(previousStyle);
    MSetTextColor(previousColour);
}

void CMapPaintAtlas::GisDrawText_Road(void* /*dib*/) {
    // Both passes ask the same overlap control, so the plates, coming first, have first claim on
    // the room.
    GisDrawText_RoadWithFrame(1);
    GisDrawText_LRotateRoad();
}

// The argument's type picks the overload: an int runs this pass over all lines, while a line id
// must be a uint32_t.
void CMapPaintAtlas::GisDrawText_RoadWithFrame(int skipCurrentRoad) {
    if (!CanDrawPlates() || m_pRectLmtCtrl == nullptr || m_pZoomCtrl->m_ScaleSet.MaxTextRoadObj == 0) {
        return;
    }
    // Stays null when the flag is 0, no line is matched or the matched line is not in the view; no
    // road is then skipped.
    const SLine* current = nullptr;
    if (skipCurrentRoad != 0 && m_pNaviState != nullptr && m_pNaviState->m_nMatchedLineId != -1) {
        current = GetSlineObjectInArray(static_cast<uint32_t>(m_pNaviState->m_nMatchedLineId));
    }
    const SMapViewElements& elements = *ViewElements();
    const unsigned limit = m_pZoomCtrl->m_ScaleSet.MaxTextRoadObj;
    void* const previousFont = MGetCurrentFont();
    // No line that passes PlateName has this class, so the first plate always selects its font.
    // After that the font changes only with the class.
    unsigned fontClass = kRoadClassCount;
    unsigned drawn = 0;
    unsigned short name[kPlateNameUnits];
    // The limit counts plates drawn, not lines looked at: a name refused for lack of room uses up
    // none of it.
    for (uint32_t i = 0; i < elements.lineCount && drawn < limit; ++i) {
        const SLine& line = elements.lines[i];
        const unsigned lineClass = LineClass(line);
        // PlateName must stay first, since it proves that lineClass is in range for LineSet.
        // Classes named along the road are left to GisDrawText_LRotateRoad.
        if (!PlateName(line, name) || m_pZoomCtrl->m_ScaleSet.LineSet[lineClass].ShowText == 0 ||
            NamesAlongRoad(lineClass) || (current != nullptr && IsTheSameRoad(line.name, current->name))) {
            continue;
        }
        if (lineClass != fontClass) {
            SelectPlateFont(lineClass);
            fontClass = lineClass;
        }
        tagPOINT anchor;
        if (!PlateAnchor(line, &anchor)) {
            continue;
        }
        const tagSIZE text = TextSize(name);
        const tagRECT test = PlateTestRect(anchor, text);
        // The control is given the line's full name, not the shortened one on the plate.
        if (m_pRectLmtCtrl->CheckTextItemExists(&test, line.name)) {
            DrawPlate(PlateRect(anchor, text), anchor, name, lineClass, false);
            ++drawn;
        }
    }
    MSetFont(previousFont);
}

int CMapPaintAtlas::GisDrawText_RoadWithFrame(SLine* line) {
    unsigned short name[kPlateNameUnits];
    tagPOINT anchor;
    if (line == nullptr || !CanDrawPlates() || m_pRectLmtCtrl == nullptr || !PlateName(*line, name) ||
        !PlateAnchor(*line, &anchor)) {
        return 0;
    }
    const unsigned lineClass = LineClass(*line);
    // Selected after the last early return, so every path from here reaches the MSetFont that
    // restores the old font.
    void* const previousFont = SelectPlateFont(lineClass);
    const tagSIZE text = TextSize(name);
    const tagRECT test = PlateTestRect(anchor, text);
    const SMapViewElements& elements = *ViewElements();
    int placed = 0;
    for (uint32_t i = 0; i < elements.lineCount && placed == 0; ++i) {
        const SLine& candidate = elements.lines[i];
        // Tries the same rectangle under the name of each line of this class that is the line
        // itself or the same road, until the control accepts one. The && chain makes the result 0
        // or 1.
        placed = LineClass(candidate) == lineClass &&
                 (candidate.uid == line->uid || IsTheSameRoad(candidate.name, line->name)) &&
                 m_pRectLmtCtrl->CheckTextItemExists(&test, candidate.name);
    }
    if (placed != 0) {
        DrawPlate(PlateRect(anchor, text), anchor, name, lineClass, true);
    }
    MSetFont(previousFont);
    return placed;
}

// Neither asks nor informs the overlap control, so the plate is drawn over whatever is there and
// takes no room from later labels.
void CMapPaintAtlas::GisDrawText_RoadWithFrame(uint32_t lineId) {
    if (!CanDrawPlates()) {
        return;
    }
    const SLine* line = GetSlineObjectInArray(lineId);
    unsigned short name[kPlateNameUnits];
    tagPOINT anchor;
    if (line == nullptr || !PlateName(*line, name) || !PlateAnchor(*line, &anchor)) {
        return;
    }
    const unsigned lineClass = LineClass(*line);
    void* const previousFont = SelectPlateFont(lineClass);
    DrawPlate(PlateRect(anchor, TextSize(name)), anchor, name, lineClass, true);
    MSetFont(previousFont);
}

int CMapPaintAtlas::GisDrawText_NearbyRoad() {
    if (m_pNaviState == nullptr || m_pNaviState->m_nMatchedLineId == -1 || m_pMapEngine == nullptr ||
        m_pZoomCtrl == nullptr) {
        return 0;
    }
    SNodeFRT node;
    if (m_pMapEngine->GetSNodeInfo_BySNodeID(static_cast<uint32_t>(m_pNaviState->m_nAheadNodeId), &node) ==
            0 ||
        node.links == nullptr) {
        return 0;
    }
    // May be null when the matched line is not in the view; every linked road is then a candidate.
    const SLine* current = GetSlineObjectInArray(static_cast<uint32_t>(m_pNaviState->m_nMatchedLineId));
    int drawn = 0;
    for (unsigned k = 0; k < node.linkCount; ++k) {
        const uint32_t id = node.links[k].road & kNoLinkedLine;
        SLine* line = id == kNoLinkedLine ? nullptr : GetSlineObjectInArray(id);
        // A line without font size or name gets no plate from the single-line form either.
        if (line == nullptr || (current != nullptr && IsTheSameRoad(line->name, current->name))) {
            continue;
        }
        if (GisDrawText_RoadWithFrame(line) != 0) {
            drawn = 1;
        }
    }
    return drawn;
}
