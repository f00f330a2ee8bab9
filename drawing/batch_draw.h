#pragma once
// The batch-draw target: the one surface that all drawing calls of a frame write into, made
// current by MBeginBatchDraw and released by MEndBatchDraw. The globals that describe it
// (drawing/batch_target.h) are written only by the functions declared here.
#include "drawing/batch_target.h"
#include "foundation/geometry_types.h"
#include "raster/dib.h"

// Makes a 16- or 24-bit surface the target; 1 on success. Any other depth ends the batch and
// gives 0; a surface that does not exist gives 0 and changes nothing.
int MBeginBatchDraw(M_DIB* dib);
// The same with a batch opacity for the blending pixel writers; opacity 0 sets the target but
// leaves drawing disabled.
int MBeginBatchDraw(M_DIB* dib, unsigned char opacity);
void MEndBatchDraw();
// Changes the batch opacity of the current target: 0 disables drawing, 255 writes opaquely.
// 0 without a target.
int MSetBatchDrawOpacity(unsigned char opacity);
// Sets (newRect) and/or returns (oldRect) the clip rectangle of lines and shapes; the same
// pointer for both exchanges them. The rectangle is stored as given.
void MSetBatchDrawValidRect(tagRECT* newRect, tagRECT* oldRect);
// Clears the surface's mask plane (nothing when it has none).
void MResetMask(M_DIB* dib);
