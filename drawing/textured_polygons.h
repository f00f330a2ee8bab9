#pragma once
// The polygon rasterisers behind MPolygonTexture and MPolygonTextureBorder: the map's ground
// areas, filled with their texture tiled over the screen (texturing on) or in the texture colour
// (texturing off). They share the scan conversion of MPolygonDraw and write through g_pixel_begin
// and g_pixel_next, so the batch opacity applies. Nothing is drawn without a target or while
// texture drawing is off.
//
// Tiling is mirrored: along a period p (texture width − 1 for columns, height − 1 for rows) the
// texels run 0, 1, .., p, p − 1, .., 1, 0, 1, .. . Columns are counted from the polygon's left
// edge, rows from the top of the surface, so the pattern moves with the polygon sideways but stays
// fixed to the screen vertically. A texture one texel wide (or high) has period 0 and repeats
// texel column (or row) 0.
#include <cstdint>

#include "foundation/geometry_types.h"

// With withBorder set the outline follows in the border colour as anti-aliased lines, exactly as
// MPolygonDraw draws it. Without a border the textured fill draws no edges, and the colour fill
// redraws its outline as solid lines in the fill colour (covering the right and bottom boundary
// pixels the fill leaves out).
void PolygonTextureFill(tagPOINT* points, int count, unsigned int border, int withBorder);
void PolygonColorFill(tagPOINT* points, int count, unsigned int border, int withBorder);

// The four forms the exported pointers hold.
void PolygonTexture(tagPOINT* points, int count);
void PolygonTextureBorder(tagPOINT* points, int count, unsigned int border);
void PolygonColor(tagPOINT* points, int count);
void PolygonColorBorder(tagPOINT* points, int count, unsigned int border);

// Position a (≥ 0) folded into 0 .. period by the mirrored tiling.
int64_t MirrorTexel(int64_t a, int64_t period);
