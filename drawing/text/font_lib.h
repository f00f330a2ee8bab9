#pragma once
// The per-font text caches: an image cache of rendered cluster images and a size cache of
// measured cluster sizes, each keeping up to 32 fonts at a time and sharing one fixed pool of
// entries among them. Built by MGraphFontInit (drawing/graph_setup.h) from the two start-up
// settings, switched by MSetFont, torn down by MGraphFontExit; nothing is allocated while text is
// measured or drawn.
// Without built caches or a current font every lookup misses and text measures (0, 0).
#include <cstdint>

#include "drawing/graph_setup.h"
#include "foundation/geometry_types.h"
#include "raster/dib.h"

struct TextCluster;  // drawing/text_cluster.h

constexpr int kTextCacheFonts = 32;
constexpr unsigned kDefaultMaxFontSize = 48;
constexpr unsigned kDefaultFontCacheBytes = 1048576;

// Start-up settings, read only by MGraphFontInit: the largest cell (48 × 48) and the budget in
// bytes (1 MiB) from which the number of entries of each cache follows.
void MGraphSetMaxFontSize(unsigned width, unsigned height);
void MGraphSetFontCacheSize(unsigned bytes);
// The settings as they stand.
tagSIZE MGraphGetMaxFontSize();
unsigned MGraphGetFontCacheSize();

// Makes `font` current (null: the default font) and returns the previous one.
void* MSetFont(void* font);
void* MGetCurrentFont();
// Drops everything cached for a font that is being deleted; when it was current the default
// font becomes current.
void MForgetFont(void* font);

// The cluster's glyph image from the current font's image cache, rendered on a miss into the
// cell (at most the maximum font size); null without caches.
M_DIB* MTextImageLookup(uint32_t key, const TextCluster& cluster, const tagSIZE& cell);
// The cluster's size from the current font's size cache, measured on a miss; (0, 0) without
// caches.
tagSIZE MTextSizeLookup(uint32_t key, const TextCluster& cluster);
// For drawing a base without marks: the cell it is drawn in, its size from the size cache (in
// the bordered style 2 more each way, MTextCellOf), and its glyph image from the image cache,
// rendered into that cell on a miss; the size lookup of MTextSizeLookup and then the image
// lookup of MTextImageLookup. The size entry remembers the image entry drawn after it, which the
// image lookup tries before its tree. Null without caches.
M_DIB* MTextLookupBaseToDraw(unsigned short base, tagSIZE* cell);
// Renders `count` units of the cluster into the image with the current font (0 counts as 1);
// a cluster that renders nothing leaves an empty cell, never the image's previous glyph.
void MMakeTextImage(M_DIB* image, const unsigned short* cluster, const tagSIZE& cell, int count);
