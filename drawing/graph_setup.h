#pragma once
// The drawing library's share of the graphics library's start and end: MGraphInit
// (raster/graph_lib.h) builds the shape tables, then the font tables; MGraphExit frees them in the
// same order. Declarations only, so that the raster surfaces start the library without the rest
// of the drawing library.

// Builds every shape table for a screen of that size (drawing/shape_tables.h); it does exactly
// what MGraphBuildShapeTables does.
void MGraphShapeInit(int width, int height);
// Frees the run, coverage and row arrays and sets g_diagonal to 0; the blend table and the
// slope-match pairs stay.
void MGraphShapeExit();

// Builds both text caches (drawing/font_lib.h), freeing what an earlier run left, records and
// selects the back end's default font and re-applies the text style. When the settings leave no
// entry or memory runs out the caches stay empty.
void MGraphFontInit();
// Tears both caches down and clears the current font; fonts themselves are not deleted.
void MGraphFontExit();
