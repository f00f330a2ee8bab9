#pragma once
// The Begin calls of icon drawing. Each records the icon in the icon state (raster/icon_state.h)
// and chooses, once for that icon, the routine MDibBitBlt calls: by mode (plain, opacity, colour
// key, colour key with opacity), mask plane present, brightness non-zero and the depth of the
// batch-draw target. Calling order: MBeginBatchDraw, a Begin call, MDibBitBlt as often as needed,
// MDibEndIcon; the target must not change in between, since the routine assumes its depth.
//
// The global icon opacity g_icon_opacity rules first: at 0 every Begin ends icon drawing and
// returns 1 (nothing is drawn); from 1 to 254 it replaces the opacity of every Begin and turns the
// plain and colour-key Begins into their opacity forms; at 255 the calls' own opacity holds, and an
// opacity of 255 turns an opacity Begin into its plain form.
//
// Results: 1 on success; 0 and nothing changed without an active batch draw or for an icon
// MDibIsExist rejects; 0 with icon drawing ended for a target depth other than 16 or 24, a
// degenerate icon size or, for the pixel-key forms, an icon depth other than 1, 4, 8, 16 and 24 or
// a point outside the icon. Icons of 2 or 32 bits otherwise begin, and every blit of them draws
// nothing and returns 1.
#include "raster/dib.h"

int MDibBeginIcon(M_DIB* icon);
int MDibBeginIconOpacity(M_DIB* icon, unsigned char opacity);
// Pixels of colour key (0x00BBGGRR) are not drawn. Palette and 24-bit colours match the whole
// key (a key with a non-zero top byte matches none of them); 16-bit pixels match its RGB565 form.
int MDibBeginIconColorKey(M_DIB* icon, unsigned int key);
// The key is the colour of the icon's pixel in column x of stored row y (row 0 is the bottom row
// of the picture).
int MDibBeginIconColorKey(M_DIB* icon, int x, int y);
int MDibBeginIconColorKeyOpacity(M_DIB* icon, unsigned int key, unsigned char opacity);
int MDibBeginIconColorKeyOpacity(M_DIB* icon, int x, int y, unsigned char opacity);
