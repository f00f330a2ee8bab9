// The names-along-roads pass: each road's shown name written along the road on the screen,
// cluster after cluster, bordered in the road's own fill colour so that the letters stand out
// on the road, and repeated along long roads. Lines of one road that meet end to start carry
// the name as one path.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "drawing/text/text_rotated.h"
#include "foundation/geometry.h"
#include "foundation/mstring.h"
#include "foundation/pool_heap.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapengine/view/map_view_elements.h"
#include "mapview/painters/map_paint_atlas.h"
#include "mapview/painters/map_point_rect.h"
#include "mapview/painters/road_name_joins.h"
#include "mapview/painters/scoped_text_look.h"
#include "mapview/painters/trimmed_pieces.h"
#include "mapview/stores/rect_lmt_ctrl.h"
#include "threed/line_intersection.h"

namespace {

// Class 8 roads are named by their road number.
constexpr unsigned kRoadNumberClass = 8;
// Where a copy of a name may stand instead of its own place, in name widths along the road.
constexpr float kNameSlides[] = {0.0f, -0.5f, 0.5f, -1.0f, 1.0f};

tagRECT BoxOfPoints(const tagPOINT* points, uint32_t count) {
    tagRECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (uint32_t i = 0; i < count; ++i) {
        box.left = std::min(box.left, points[i].x);
        box.top = std::min(box.top, points[i].y);
        box.right = std::max(box.right, points[i].x);
        box.bottom = std::max(box.bottom, points[i].y);
    }
    return box;
}

tagRECT Union(const std::vector<SPlacedGlyph>& placed) {
    tagRECT box = placed.front().box;
    for (const SPlacedGlyph& glyph : placed) {
        box.left = std::min(box.left, glyph.box.left);
        box.top = std::min(box.top, glyph.box.top);
        box.right = std::max(box.right, glyph.box.right);
        box.bottom = std::max(box.bottom, glyph.box.bottom);
    }
    return box;
}

}  // namespace

int CMapPaintAtlas::SortSLineP_ByName(const void* a, const void* b) {
    const int order = MStrICmp(static_cast<const SRoadNameRecord*>(b)->name,
                               static_cast<const SRoadNameRecord*>(a)->name);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

uint32_t CMapPaintAtlas::GetRoadSrnLength(const tagPOINT* points, uint32_t count) const {
    if (points == nullptr || count == 0 || m_pLineIntersection == nullptr) {
        return 0;
    }
    uint64_t length = 0;
    tagPOINT previous = m_pLineIntersection->ProjectGis(points[0].x, points[0].y, 0);
    for (uint32_t i = 1; i < count; ++i) {
        const tagPOINT p = m_pLineIntersection->ProjectGis(points[i].x, points[i].y, 0);
        length += Get2PointDist(previous, p);
        previous = p;
    }
    return static_cast<uint32_t>(std::min<uint64_t>(length, UINT32_MAX));
}

bool CMapPaintAtlas::NamesAlongRoad(unsigned lineClass) const {
    if (m_pZoomCtrl == nullptr || lineClass >= kRoadClassCount) {
        return false;
    }
    const MM4_PROFILE_FONT_SET& font = m_pZoomCtrl->m_ScaleSet.LineFont[lineClass];
    return m_pZoomCtrl->m_ScaleSet.LineSet[lineClass].ShowText != 0 && font.Size != 0 && font.Text3D != 0;
}

void CMapPaintAtlas::GisDrawText_LRotateRoad() {
    const SMapViewElements* elements = ViewElements();
    if (elements == nullptr || elements->lines == nullptr || m_pLineIntersection == nullptr) {
        return;
    }
    for (uint32_t first = 0; first < elements->lineCount;) {
        uint32_t end = first + 1;
        while (end < elements->lineCount && LineClass(elements->lines[end]) == LineClass(elements->lines[first])) {
            ++end;
        }
        DrawLRotateRoad(&elements->lines[first], static_cast<int>(end - first));
        first = end;
    }
}

void CMapPaintAtlas::DrawLRotateRoad(SLine* first, int count) {
    if (first == nullptr || count <= 0 || m_pLineIntersection == nullptr || !NamesAlongRoad(LineClass(*first)) ||
        m_pZoomCtrl->GetColorPalette() == nullptr) {
        return;
    }
    const unsigned lineClass = LineClass(*first);
    const MM6_PROFILE_COLOR_PALETTE& palette = *m_pZoomCtrl->GetColorPalette();
    const CScopedTextLook look(LabelFont(m_pZoomCtrl->m_ScaleSet.LineFont[lineClass]), TEXT_STYLE_BORDERED,
                               palette.LineRGBFont[lineClass], palette.LineRGBInner[lineClass]);

    auto* records = static_cast<SRoadNameRecord*>(Mmalloc(sizeof(SRoadNameRecord) * static_cast<size_t>(count)));
    size_t named = 0;
    CLineIntersection& view = *m_pLineIntersection;
    for (int i = 0; records != nullptr && i < count; ++i) {
        SLine& line = first[i];
        // A line off the visible ground takes no part: it would be trimmed away.
        const tagRECT box{line.box.left, line.box.top, line.box.right, line.box.bottom};
        if (line.name == nullptr || line.name[0] == 0 || TrimModeOfBox(view, box, true) < 0) {
            continue;
        }
        SRoadNameRecord& record = records[named++];
        record.line = &line;
        if (lineClass == kRoadNumberClass) {
            FindToken_RoadDetailOnly(line.name, record.name, kRoadNameUnits);
        } else {
            SetRoadName(line.name, record.name, kRoadNameUnits);
        }
    }
    if (named > 0) {
        std::qsort(records, named, sizeof(SRoadNameRecord), SortSLineP_ByName);
    }
    std::vector<SLine*>& group = m_roadNames.group;
    for (size_t i = 0; i < named;) {
        size_t end = i + 1;
        while (end < named && MStrICmp(records[end].name, records[i].name) == 0) {
            ++end;
        }
        if (records[i].name[0] != 0 && end - i == 1) {
            DrawoutCurveSLine(records[i].name, records[i].line);
        } else if (records[i].name[0] != 0) {
            group.clear();
            for (size_t k = i; k < end; ++k) {
                group.push_back(records[k].line);
            }
            DrawoutCurveMLine(records[i].name, group.data(), static_cast<uint32_t>(group.size()));
        }
        i = end;
    }
    Mfree(records);
}

void CMapPaintAtlas::DrawoutCurveSLine(const unsigned short* name, SLine* line) {
    if (line == nullptr || line->points == nullptr || line->pointCount < 2 || m_pLineIntersection == nullptr) {
        return;
    }
    MeasureNameGlyphs(name, &m_roadNames.glyphs);
    WriteNameAlong(m_roadNames.glyphs, line->points, line->pointCount, ENameSpacing::kOneLine);
}

void CMapPaintAtlas::DrawoutCurveMLine(const unsigned short* name, SLine** lines, uint32_t count) {
    if (lines == nullptr || count == 0 || m_pLineIntersection == nullptr) {
        return;
    }
    MeasureNameGlyphs(name, &m_roadNames.glyphs);
    CLineIntersection& view = *m_pLineIntersection;
    CRoadJoiner& joiner = m_roadNames.joiner;
    joiner.Join(lines, count, [&view](const tagPOINT& p) { return view.ProjectGis(p.x, p.y, 0).x; });
    std::vector<tagPOINT>& points = m_roadNames.points;
    for (size_t i = 0; i < joiner.PathCount(); ++i) {
        joiner.PathPoints(i, &points);
        WriteNameAlong(m_roadNames.glyphs, points.data(), static_cast<uint32_t>(points.size()),
                       ENameSpacing::kJoinedLines);
    }
}

void CMapPaintAtlas::WriteNameAlong(const std::vector<SNameGlyph>& glyphs, const tagPOINT* points, uint32_t count,
                                    ENameSpacing spacing) {
    if (glyphs.empty() || count < 2) {
        return;
    }
    CLineIntersection& view = *m_pLineIntersection;
    const int trim = TrimModeOfBox(view, BoxOfPoints(points, count), true);
    if (trim < 0) {
        return;
    }
    // The trimmer keeps one visible run a call and stops after a bounded number of points: runs
    // that continue one another make one piece.
    CScreenPath& piece = m_roadNames.piece;
    piece.Clear();
    uint32_t pieceLength = 0;
    // The trimmer only reads the points.
    tagPOINT* input = const_cast<tagPOINT*>(points);
    ForEachTrimmedPiece(
        view, count, count,
        [&](unsigned start, unsigned remaining) { return view.MakeTrimLineGis(input + start, remaining, 0, trim, 1); },
        [&](const tagPOINT* screen, const float* /*depth*/, int n) {
            const bool continues = piece.PointCount() > 0 && piece.Back().x == static_cast<float>(screen[0].x) &&
                                   piece.Back().y == static_cast<float>(screen[0].y);
            if (!continues) {
                WriteNameOnPiece(glyphs, pieceLength, spacing);
                piece.Clear();
                pieceLength = 0;
            }
            // The run's screen length as GetRoadSrnLength measures its GIS points: their
            // projections, which the trimmer has made, the truncated distances summed.
            for (int i = 0; i < n; ++i) {
                piece.Append(static_cast<float>(screen[i].x), static_cast<float>(screen[i].y));
                pieceLength += i > 0 ? Get2PointDist(screen[i - 1], screen[i]) : 0;
            }
        });
    WriteNameOnPiece(glyphs, pieceLength, spacing);
}

void CMapPaintAtlas::WriteNameOnPiece(const std::vector<SNameGlyph>& glyphs, uint32_t roadLength,
                                      ENameSpacing spacing) {
    CScreenPath& piece = m_roadNames.piece;
    if (piece.PointCount() < 2) {
        return;
    }
    // The name reads from left to right: the piece is walked from its left end.
    if (piece.Back().x < piece.Front().x) {
        piece.Reverse();
    }
    const int length = static_cast<int>(std::min<uint32_t>(roadLength, INT_MAX));
    const int width = NameWidth(glyphs);
    std::vector<SPlacedGlyph>& placed = m_roadNames.placed;
    NameStarts(length, width, spacing, &m_roadNames.starts);
    for (const float start : m_roadNames.starts) {
        // A copy whose place is taken by a label, or where the road bends too sharply, slides
        // along the road to the first of these places that is free, held on the road.
        const float last = static_cast<float>(length - width);
        for (const float slide : kNameSlides) {
            const float at = std::clamp(start + slide * static_cast<float>(width), 0.0f, last);
            if ((slide == 0 || at != start) && EndsInLabelArea(piece, at, static_cast<float>(width)) &&
                LayNameAlong(piece, at, glyphs, &placed) && PlaceNameCopy(placed)) {
                break;
            }
        }
    }
}

bool CMapPaintAtlas::EndsInLabelArea(const CScreenPath& piece, float start, float width) const {
    if (m_pRectLmtCtrl == nullptr) {
        return true;
    }
    // The first and the last cluster's boxes reach the copy's ends; a box is whole pixels around
    // the cell, so an end within the last pixel of the area may still belong to a placeable copy.
    const tagRECT& area = m_pRectLmtCtrl->GetBoundary();
    const float left = static_cast<float>(std::min(area.left, area.right)) - 1;
    const float right = static_cast<float>(std::max(area.left, area.right)) + 1;
    const float top = static_cast<float>(std::min(area.top, area.bottom)) - 1;
    const float bottom = static_cast<float>(std::max(area.top, area.bottom)) + 1;
    for (const SScreenPoint& end : {piece.PointAt(start), piece.PointAt(start + width)}) {
        if (end.x < left || end.x > right || end.y < top || end.y > bottom) {
            return false;
        }
    }
    return true;
}

bool CMapPaintAtlas::PlaceNameCopy(const std::vector<SPlacedGlyph>& placed) {
    if (placed.empty()) {
        return false;
    }
    if (m_pRectLmtCtrl != nullptr) {
        CRectLmtCtrl& labels = *m_pRectLmtCtrl;
        const tagRECT whole = Union(placed);
        if (!IsRectWithin(whole, labels.GetBoundary())) {
            return false;
        }
        // The clusters' cells overlap each other on a bend, so each is tested against the placed
        // labels before any of them is placed; the whole copy's box answers for all when it is free.
        if (!labels.IsItemRectEmpty(&whole)) {
            for (const SPlacedGlyph& glyph : placed) {
                if (!labels.IsItemRectEmpty(&glyph.box)) {
                    return false;
                }
            }
        }
        for (const SPlacedGlyph& glyph : placed) {
            labels.InsertOtherObject(nullptr, &glyph.box, CRectLmtCtrl::kNoValue);
        }
    }
    for (const SPlacedGlyph& glyph : placed) {
        MDrawTextRotated(glyph.x, glyph.y, glyph.dirX, glyph.dirY, glyph.text);
    }
    return true;
}
