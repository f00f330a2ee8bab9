#pragma once
// The faces of a mesh against its points.
#include "threed/model/meshes/gf_mesh_records.h"

// True when every face's three indexes are below the point count (also without faces).
bool GFMeshFacesIndexPoints(const _SGFMesh* mesh);
// Each face's normal from its points: normalize((c - b) x (a - b)), (1, 0, 0) for a degenerate
// face. The faces must index points (GFMeshFacesIndexPoints).
void GFComputeFaceNormals(_SGFMesh* mesh);
