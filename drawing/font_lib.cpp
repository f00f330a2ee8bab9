#include "drawing/font_lib.h"

// The font table and the text caches arrive with text drawing; until then there is nothing to
// allocate or free.
void MGraphFontInit() {}

void MGraphFontExit() {}
