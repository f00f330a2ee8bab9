#pragma once
// Writes a landmark database as a model store file:
//   root chunk 0x1000: the name (zero-terminated), one group chunk per group, a terminator;
//   group chunk (id = group id): one chunk 0x2100 of a u16 model count and that many action
//   frames 0x6706.
// Textures are embedded: the writer switches the material writer's content embedding on for the
// duration of the write and restores it afterwards.
#include <cstdio>
#include <string>

#include "landmarkbuilder/landmark_database.h"

namespace landmarkbuilder {

// The store at the stream's position; 0 when a group id is 0, the name is longer than 260
// characters, a group holds more than 65535 models or a null one, or a write fails.
int WriteModelStore(const LandmarkDatabase& database, FILE* s);

// The store as the file path: written to path + ".tmp", then renamed to path, so that path holds
// either the complete new file or what it held before. On failure the ".tmp" file is removed and
// *error (when not null) says why in one line.
bool WriteLandmarkDatabase(const LandmarkDatabase& database, const std::string& path, std::string* error);

}  // namespace landmarkbuilder
