#pragma once
// CMapPaintAtlas: the painter of the map proper. It draws the elements that the map engine gathered
// for the current view: area polygons in their colours and textures, road lines (flat, or raised
// and batched by height in the tilted view), one-way arrows, buildings and landmarks, points of
// interest and favourite places, and names. The map frame calls the passes in its fixed order;
// every pass is a plain member function over the gathered elements, which it never changes.
//
// Each pass lives in a file of its own (map_paint_atlas_<pass>.cpp); this header holds the
// operations and state of every pass, grouped by pass: a new pass adds a group of its own.
#include <cstdint>
#include <vector>

#include "app/stores/mypoi_ctrl.h"
#include "mapview/painters/map_paint_atlas_buildings.h"
#include "mapview/painters/map_paint_atlas_poi.h"
#include "mapview/painters/map_paint_ground.h"
#include "mapview/painters/road_name_joins.h"
#include "mapview/painters/road_name_layout.h"
#include "mapview/painters/screen_path.h"
#include "raster/dib.h"
#include "ui/screenkit/paint_links.h"

struct MM4_PROFILE_FONT_SET;
struct MM6_PROFILE_COLOR_PALETTE;
struct SMapViewElements;

class CMapPaintAtlas : public virtual CMapPaintGround, public virtual CStatusLink {
public:
    // Line classes that never get one-way arrows.
    static constexpr int kOneWayExcludedCount = 3;

    CMapPaintAtlas();
    // Frees the elevated-road batch and the plate bitmap.
    ~CMapPaintAtlas() override;
    CMapPaintAtlas(const CMapPaintAtlas&) = delete;
    CMapPaintAtlas& operator=(const CMapPaintAtlas&) = delete;

    // Areas, roads and one-way arrows (map_paint_atlas_areas.cpp, map_paint_atlas_roads.cpp,
    // map_paint_atlas_one_way.cpp).
    // Every flat area polygon of the view, last to first, in its colour or texture.
    void GisDrawAAPolygon_2D();
    // Every road line of the view, last to first: flat in the flat view; in the tilted view a
    // road below the ground at once, a raised road into the elevated-road batch.
    void GisDrawAALine_2D();
    // An arrow at the middle of every segment of every one-way road, pointing the way traffic
    // runs. The label overlap control is emptied before and after.
    void GisDrawLine_OneWay_2D();

    // Buildings and landmarks in the tilted view (map_paint_atlas_buildings.cpp): pass 0 the
    // buildings after the flat areas, pass 1 the landmarks after everything else.
    void GisDrawPolygon_3DBuilding(void* dib, int pass) {
        m_BuildingPass.GisDrawPolygon_3DBuilding(ViewElements(), dib, pass);
    }
    void BufDraw3DBuildingObject(void* dib, SLine* polygon, uint32_t roofFill, uint32_t litColour,
                                 uint32_t darkColour) {
        m_BuildingPass.BufDraw3DBuildingObject(dib, polygon, roofFill, litColour, darkColour);
    }
    void BufDraw3DLandMarkObject(void* dib, SLine* polygon) {
        m_BuildingPass.BufDraw3DLandMarkObject(dib, polygon);
    }
    void BufDraw3DLandMarkObject(int modelIndex, int groupId, tagPOINT pos) {
        m_BuildingPass.BufDraw3DLandMarkObject(modelIndex, groupId, pos);
    }

    // Point-of-interest and favourite-place icons (map_paint_atlas_poi.cpp).
    void GisDrawPOI_2D() { m_IconPass.GisDrawPOI_2D(ViewElements()); }
    void GisDrawMyPOI_2D() { m_IconPass.GisDrawMyPOI_2D(m_pMyPOICtrl); }

    // Road-name plates (map_paint_atlas_plates.cpp): a half-transparent plate with a border and a
    // pointer whose tip touches the road, the road's name centred in it. The overlap control keeps
    // plates apart and shows each name once per frame.
    // The frame's entry: plates for the view's roads, the car's own road left out, then the names
    // along the roads of the classes that have them.
    void GisDrawText_Road(void* dib);
    // Plates for the view's lines in list order, up to the scale's plate limit, but for the
    // classes named along their roads; skipCurrentRoad non-zero leaves out the lines of the road
    // the car is matched to.
    void GisDrawText_RoadWithFrame(int skipCurrentRoad);
    // One opaque plate for the line, placed for the first view line of its class that is the same
    // line or the same road and that the overlap control accepts; 1 when drawn.
    int GisDrawText_RoadWithFrame(SLine* line);
    // One opaque plate for the view line with the id, without the overlap test.
    void GisDrawText_RoadWithFrame(uint32_t lineId);
    // Plates for the roads that meet at the node ahead of the car; 1 when any was drawn.
    int GisDrawText_NearbyRoad();
    // Fills r on the target in the colour at half opacity (through the plate bitmap), or opaque
    // when the plate is too large for the bitmap or the bitmap cannot be made.
    void DrawRoadFrame(const tagRECT* r, uint32_t colour);
    // The first line of the view whose id is id; null when there is none.
    SLine* GetSlineObjectInArray(uint32_t id) const;
    // The first '|' field of name, at most size - 1 units, cut at its first ';' and first '('.
    static void SetRoadName(const unsigned short* name, unsigned short* out, uint32_t size);
    // The road number of the first '|' field (its first 31 units): from the first digit not followed
    // by U+AC71 to the field's end; the whole field when it holds none. At most size - 1 units.
    static void FindToken_RoadDetailOnly(const unsigned short* name, unsigned short* out, uint32_t size);
    // The index of the first of points n / 2, n / 2 - 1, ..., 1, then n / 2, ..., n - 1 that lies
    // inside r; -1 when none does.
    static int FindPointInsideRect(const tagRECT* r, const tagPOINT* points, int n);

    // Names along roads (map_paint_atlas_road_names.cpp): the road's shown name written along its
    // screen path in bordered text, the road's own fill colour as the border, repeated along long
    // roads (road_name_layout.h). The lines of a road that meet end to start carry the name as one
    // path. Copies are kept apart from each other and from the labels placed before them through
    // the overlap control, and lie wholly inside its boundary. A class gets names along its roads
    // where its label font is of the 3-D (bordered) kind; its other labelled classes get plates.
    static constexpr uint32_t kRoadNameUnits = 32;
    // A line of the view and its shown name.
    struct SRoadNameRecord {
        SLine* line;
        unsigned short name[kRoadNameUnits];
    };
    // The frame's entry writes these after the plates. The view's lines in list order, cut into
    // runs of one class, each run through DrawLRotateRoad: the names of the main roads, which the
    // gathering lists first, take their room before those of the streets.
    void GisDrawText_LRotateRoad();
    // The names of the count lines from first on (one class, that of first): the lines are
    // grouped by shown name, a group of one written with DrawoutCurveSLine, a larger one with
    // DrawoutCurveMLine. Style, font and colours are restored after.
    void DrawLRotateRoad(SLine* first, int count);
    // One name along one line, in the current font, colours and style.
    void DrawoutCurveSLine(const unsigned short* name, SLine* line);
    // One name along the lines joined end to start (road_name_joins.h).
    void DrawoutCurveMLine(const unsigned short* name, SLine** lines, uint32_t count);
    // The screen length of the GIS polyline: its points projected at height 0, the truncated
    // distances of consecutive screen points summed; 0 without points.
    uint32_t GetRoadSrnLength(const tagPOINT* points, uint32_t count) const;
    // The order of name records for qsort: names in descending order, case ignored.
    static int SortSLineP_ByName(const void* a, const void* b);
    // Whether the lines of the class get names along them at this scale: a label flag, a font
    // size and a label font of the 3-D kind.
    bool NamesAlongRoad(unsigned lineClass) const;

    // Labels of points of interest and areas (map_paint_atlas_labels.cpp), each placed through
    // the overlap control and drawn in its font, colours and style, restored after.
    // The names of the view's points of interest above their icons, up to the scale's limit.
    void GisDrawText_Point();
    // The names of the view's areas of the 3-D kind (0: flat areas) at their middle, up to the
    // scale's limit.
    void GisDrawText_Polygon(int kind);

    // The elements of the current view: m_pViewElements when set, else the map engine's; null
    // when the map is not open.
    const SMapViewElements* ViewElements() const;

    uint8_t m_nOneWayExcluded[kOneWayExcludedCount];

    // The building pass with its sort list, and the icon pass.
    CAtlasBuildingPass m_BuildingPass{*this};
    CAtlasIconPass m_IconPass{*this};

    // The names pass: the plate bitmap behind road numbers, created on demand, owned.
    M_DIB* m_pPlateBitmap = nullptr;

    // A gathering to draw instead of the engine's current one (null: the engine's).
    const SMapViewElements* m_pViewElements = nullptr;

private:
    // Areas.
    void DrawAreaPolygon(const SLine& polygon, const MM6_PROFILE_COLOR_PALETTE& palette);
    // The texture of the area class from the polygon texture set; null when it cannot be had.
    M_DIB* AreaTexture(unsigned areaClass, const MM6_PROFILE_COLOR_PALETTE& palette) const;

    // One-way arrows.
    bool IsOneWayExcluded(unsigned lineClass) const;
    void DrawOneWayArrows(const SLine& line, const MM6_PROFILE_COLOR_PALETTE& palette);

    // Road-name plates.
    // Whether plates can be drawn at all: a view with lines, a style with a palette, a projection.
    bool CanDrawPlates() const;
    // The name a plate shows for the line into out (kPlateNameUnits units); false when the line
    // gets no plate: a class without style or font size, no name, or a name beyond the limit.
    bool PlateName(const SLine& line, unsigned short* out) const;
    // The screen point the plate's pointer touches; false when no point of the line is in view.
    bool PlateAnchor(const SLine& line, tagPOINT* anchor) const;
    // Makes the label font of the line class current; returns the font current before.
    void* SelectPlateFont(unsigned lineClass) const;
    // The font of a label font record from the first shared font cache; null (the default font)
    // without the cache or with it full.
    void* LabelFont(const MM4_PROFILE_FONT_SET& style) const;
    // The plate, its border and pointer and the name in the colours of the class, with the
    // half-transparent fill or an opaque one; the text colour and style are restored after.
    void DrawPlate(const tagRECT& plate, tagPOINT anchor, const unsigned short* name, unsigned lineClass,
                   bool opaqueFill);

    // Names along roads.
    // Writes the name along the GIS polyline: along each visible piece of it, the copies the
    // spacing gives that lie on the piece, keep clear of the placed labels and stay upright.
    void WriteNameAlong(const std::vector<SNameGlyph>& glyphs, const tagPOINT* points, uint32_t count,
                        ENameSpacing spacing);
    void WriteNameOnPiece(const std::vector<SNameGlyph>& glyphs, uint32_t roadLength, ENameSpacing spacing);
    // Whether both ends of the copy over [start, start + width] of the piece lie in the label
    // area, without which it cannot lie there whole: the cheap test before the copy is laid.
    bool EndsInLabelArea(const CScreenPath& piece, float start, float width) const;
    // Places and draws one laid copy; false when the overlap control refuses it.
    bool PlaceNameCopy(const std::vector<SPlacedGlyph>& placed);

    // The working buffers of the names along roads, kept from frame to frame so that the pass
    // stops allocating once they have grown.
    struct SRoadNameBuffers {
        std::vector<SNameGlyph> glyphs;
        std::vector<SLine*> group;
        std::vector<tagPOINT> points;
        CScreenPath piece;
        std::vector<float> starts;
        std::vector<SPlacedGlyph> placed;
        CRoadJoiner joiner;
    };
    SRoadNameBuffers m_roadNames;

    // Labels.
    // The view's elements when labels can be placed at all (a style with a palette, a projection
    // and the overlap control); else null.
    const SMapViewElements* LabelView() const;
    // The screen point of a label's GIS point and the perspective factor there; false when the
    // point lies off the visible ground.
    bool LabelAnchor(tagPOINT gis, tagPOINT* screen, float* scale) const;
    // Places the label centred on the point through the overlap control, wholly inside its
    // boundary, and draws it; false when it is refused.
    bool PlaceLabel(tagPOINT centre, const unsigned short* text);

    // Units of the name buffers of the plates (a name is cut at 511 units; the limit is below 256).
    static constexpr uint32_t kPlateNameUnits = 512;
};
