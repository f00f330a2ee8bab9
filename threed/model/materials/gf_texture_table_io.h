#pragma once
// A table of texture maps as action frames and scene projects store it: a u16 count, then that many
// texture map chunks 0xa101. Null entries are written as empty texture maps, so that every index
// into the table still names the same position when it is read back.
#include <cstdio>

#include "threed/model/materials/gf_material_records.h"

// Reads the count and the maps into a new table (*maps, *count), replacing and freeing the table
// held there. The count is checked against the bytes up to end first. 0 when the count does not
// fit or a map fails to read; the maps read before the failure stay in the table.
int GFReadTextureTable(FILE* s, unsigned int end, _SGFTextureMap*** maps, int* count);
int GFWriteTextureTable(_SGFTextureMap* const* maps, int count, FILE* s);
