#pragma once
// One landmark model as the action-frame record the model store holds: a frame with the model's
// mesh and one material that draws with texture 0, the texture table whose entry 0 carries the
// texture's bitmap file, and one empty node collection under the model's name (which makes the
// record's information chunk, where the store's index finds the name, be written).
#include "raster/dib.h"
#include "threed/model/frames/gf_action_frame_records.h"
#include "threed/model/meshes/gf_mesh_records.h"

namespace landmarkbuilder {

// A new record named name (at most 63 characters) holding mesh (owned from now on, also when the
// result is null) and the bitmap file of texture; null when mesh is null, the name does not fit
// or the texture cannot be encoded.
_SGFActionFrameData* PackLandmarkModel(const char* name, _SGFMesh* mesh, M_DIB* texture);

}  // namespace landmarkbuilder
