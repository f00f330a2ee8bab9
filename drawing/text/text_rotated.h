#pragma once
// Text along a path: one cluster at a time, turned about the centre of its cell, so that names
// can follow a road on the map. The caller walks the path and places each cluster; this draws it
// in the current font, colours and style onto the batch-draw target.
//
// The cluster's cached glyph image is sampled bilinearly at every target pixel the turned cell
// covers, so a turned glyph keeps anti-aliased edges at any angle and any sub-pixel position. The
// angle is taken to 1/1024 of a turn and the centre to a quarter of a pixel, and the glyphs turned
// lately are kept, so that a name that stays where it is, or moves by whole pixels, is turned once.
// The bordered style lays a one-pixel border (the glyph's coverage widened by one pixel up, down,
// left and right, as the upright bordered style draws it) in the border colour under the glyph;
// the plate style lays the turned cell in the plate colour under it.

// Draws the first cluster of `text` with the centre of its cell at (cx, cy), target pixels with
// y downwards, and its baseline running along (dirX, dirY): (1, 0) is upright, (0, 1) reads
// downwards. The direction need not be of unit length; a zero one counts as upright. The cell
// is the one MGetTextSizeEx measures for the cluster (in the bordered style without the two
// pixels the border adds). 0 without an active batch draw on a 16- or 24-bit target, else 1
// (also for an empty text, which draws nothing).
int MDrawTextRotated(float cx, float cy, float dirX, float dirY, const unsigned short* text);
