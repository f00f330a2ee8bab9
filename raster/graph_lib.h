#pragma once
// Start and end of the graphics library as a whole.

// Once per start: the shape tables, the device-bitmap hook and the font tables, in that order.
// A second call before MGraphExit does nothing.
void MGraphInit(int width, int height);
// When started: frees the shape tables, the hook and the font tables, in that order.
void MGraphExit();
// Device-bitmap hooks of start and end; they do nothing.
void MGraphDdbInit();
void MGraphDdbExit();
