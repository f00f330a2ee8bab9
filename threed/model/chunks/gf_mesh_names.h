#pragma once
// The names of meshes, bones and named objects: fields of kGFMeshNameChars characters and a
// terminator, stored in chunks as zero-terminated strings.
#include <cstdio>

#include "threed/model/meshes/gf_mesh_records.h"

// Copies name (an empty name for null) into field, cut after kGFMeshNameChars characters.
void GFSetMeshName(char* field, const char* name);
// A stored name into field; 0 (field unchanged) when it has more than kGFMeshNameChars characters
// or the stream ends first.
int GFReadMeshName(char* field, FILE* s);
// The name in field with its terminator; 0 when field holds no terminated name that could be read
// back, or the write failed.
int GFWriteMeshName(const char* field, FILE* s);
