#pragma once
// CMapPaintGround: the base painter that every map painter shares (as a virtual base, so that one
// scene that is several painters holds one). Through its links it reaches the projection and
// clipper, the zoom controller and the car's road match, and it draws into the current batch-draw
// target:
// - road lines on the ground, raised to the height of their levels, or as one-colour overlays,
//   each trimmed to the visible ground piece by piece and widened with perspective in the tilted
//   view;
// - the elevated-road batch of a frame: raised roads collected while the map is painted and drawn
//   together in order of height, lower ones first, so that higher roads cover them;
// - solid objects: 3-D models (meshes and frames of the model engine), extruded buildings and
//   arrow heads lying on the ground.
//
// Elevated-road records come from the pool heap; the batch owns the records it holds from
// InitBatchElevator to FreeBatchElevator.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "mapview/painters/map_line.h"
#include "raster/dib.h"
#include "threed/view_records.h"
#include "ui/screenkit/paint_links.h"

struct _SGFFrame;
struct _SGFMesh;

// Drawing modes of the elevated-road batch.
enum EElevatorType {
    kElevatorGroundAndRaised = 0,  // a dark line on the ground, then the raised road
    kElevatorShadow = 1,           // the line on the ground in black (the soft shadow's mask)
    kElevatorRaised = 2,           // the raised road only
    kElevatorFlat = 3,             // the line on the ground in the road's own colours
};

// The direction the light travels, for the building walls; the building pass sets it once per pass.
extern _D3DVECTOR g_vLight;

class CMapPaintGround : public CMapPaintLink {
public:
    // One road line lifted into 3-D.
    struct SLineD3Attr {
        _POINTXYZ* m_pPoints;  // GIS x, y and height, one per point of the line
        uint32_t m_nPoints;
        float* m_pSegmentLengths;  // m_nPoints - 1 planar GIS lengths
        float m_fLength;           // their sum
        float m_fTopHeight;        // the larger end height
        float m_fBottomHeight;     // the smaller end height
        tagRECT m_rcBox;           // min x, min y, max x, max y, from the line
        int32_t m_nWidth;          // pixels at depth factor 1
        uint32_t m_nFill;          // 0x00BBGGRR
        uint32_t m_nBorder;
        SLine* m_pLine;  // the source line, not owned
    };

    static constexpr int kBatchCapacity = 1000;
    // Height units per road level.
    static constexpr int kLevelHeight = 60;

    CMapPaintGround() = default;
    // Frees a batch still held.
    ~CMapPaintGround() override;

    void UpdateBitmap() override {}

    // The elevated-road batch of one frame.
    void InitBatchElevator();
    // -1 when nothing is kept (no batch, batch full, no road, no record); else the new count.
    int InsertBatchElevator(SLine* line, int width, uint32_t fill, uint32_t border, int baseHeight);
    // Sorts the batch and draws every record in the mode; trackCar non-zero also sets the car
    // height from the first record of the road the car is matched to.
    void RenderBatchElevator(EElevatorType type, int trackCar);
    // The pixels the batch's shadow mode can write (right and bottom exclusive); empty (left at
    // or past right) when the batch draws none.
    tagRECT BatchShadowBox();
    void FreeBatchElevator();
    int BatchElevatorCount() const { return m_nBatchElevator; }
    SLineD3Attr* BatchElevatorRecord(int index) const;

    // Raised records.
    SLineD3Attr* CreateLineD3Attr(SLine* line, int width, uint32_t fill, uint32_t border, int baseHeight);
    static SLineD3Attr* NewLineD3Attr();
    static void DeleteLineD3Attr(SLineD3Attr* record);
    // The batch order for qsort over record pointers: by top height, then by bottom height.
    static int compare_d3_high(const void* a, const void* b);

    // Road lines.
    void DrawD3Line(SLineD3Attr* record);
    void DrawD3LineOverlay(SLineD3Attr* record);
    void RenderElevator(SLine* line, int width, uint32_t fill, uint32_t border);
    void RenderElevatorOverlay(SLine* line, int width, uint32_t fill, uint32_t border);
    void GisDrawFlatLine(SLine* line, int width, uint32_t fill, uint32_t border);
    // Widens box (right and bottom exclusive) to hold every pixel GisDrawFlatLine(line, width, ...)
    // can write in the current view.
    void ExtendByFlatLine(SLine* line, int width, tagRECT* box);

    // The visible ground widened for raised lines: save, widen for one record, restore.
    int InitVisPolyForElevator();
    void ExtendVisPolyForElevator(SLineD3Attr* record);
    void EndVisPolyForElevator();

    // Solid objects. A model stands at the GIS point pos (not (0, 0), inside the visible GIS
    // rectangle); model units times scale are GIS units, model z is height. Faces are textured
    // from the mesh's last texel set, or filled in the mesh colour without a texture; faces seen
    // from behind or with a corner behind the camera are left out.
    void DrawModel(tagPOINT pos, _SGFMesh* mesh, M_DIB* texture, float scale);
    // The same with every face's edges (not the diagonals between two triangles of one flat
    // side) drawn after it as anti-aliased lines in outline: a small model reads with crisp,
    // smooth edges.
    void DrawOutlinedModel(tagPOINT pos, _SGFMesh* mesh, M_DIB* texture, float scale, uint32_t outline);
    // Every mesh of the frame (the first 100), in ascending screen y of its centre on the ground
    // (the bounding-sphere centre's x and y added to pos), so that far meshes are drawn first.
    void DrawModel(tagPOINT pos, _SGFFrame* frame, M_DIB* texture, float scale);
    // A building: the GIS polygon extruded from the ground (baseHeight, always 0) to height.
    void RenderBox(tagPOINT* points, int count, tagPOINT* boxMin, tagPOINT* boxMax, int baseHeight,
                   int height, uint32_t roofFill, uint32_t litColour, uint32_t darkColour);
    // The polygon's walls from baseHeight to topHeight and its roof at topHeight. Footprints run
    // clockwise on the map (y up), so the walls that face the viewer run right to left on the
    // screen. The last colour is not used.
    void RenderBoxFrame(tagPOINT* points, int count, tagPOINT* boxMin, tagPOINT* boxMax, int baseHeight,
                        int topHeight, uint32_t roofFill, uint32_t litColour, uint32_t darkColour,
                        uint32_t /*spareColour*/);
    // An arrow head on the ground at pt, its tip towards angle + 90 degrees (angle 0: north),
    // length and half width in pixels at the current scale, lifted 12 above height; nothing when a
    // corner lies off the visible GIS rectangle or off the viewport. No tail is drawn.
    void GisDrawRoadArrow_2D(tagPOINT pt, uint16_t angle, uint32_t borderColour, uint32_t fillColour,
                             int length, int halfWidth, uint8_t tail, int height);

    SLineD3Attr** m_ppBatchElevator = nullptr;  // kBatchCapacity entries, or null between frames
    int32_t m_nBatchElevator = 0;
    tagPOINT m_ptVisPoly[5] = {};
    tagPOINT m_ptVisPolySaved[5] = {};
    float m_fVisPolyDepth = 0;

private:
    void DeleteBatchRecords();
    // Hands every trimmed piece of a drawable road in view to piece(points, depths, count).
    template <typename Piece>
    void ForEachGroundPiece(SLine* line, Piece piece);
    // The faces of the mesh, each followed by its edges in *outline when outline is not null.
    void DrawModelFaces(tagPOINT pos, _SGFMesh* mesh, M_DIB* texture, float scale, const uint32_t* outline);
    // Writes the car height when the record is the matched road and its segment is valid.
    bool TrackCarOn(const SLineD3Attr& record);
};
