#pragma once
// The description of a landmark database: its stored name and its groups of models, in file
// order. The map's database has the car symbol in group 0x2110 (model 0 the car) and the
// landmarks in group 0x2170 by index; any number of groups and models can be described.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "threed/model/frames/gf_action_frame_records.h"

namespace landmarkbuilder {

// The file name under which the map looks for the database in its resource folder.
constexpr const char* kLandmarkDatabaseFileName = "WENDAX.DBP";

struct ModelRecordDeleter {
    void operator()(_SGFActionFrameData* record) const { Delete_SGFActionFrameData(record); }
};
// An owned model record (null entries make the database unwritable).
using ModelRecord = std::unique_ptr<_SGFActionFrameData, ModelRecordDeleter>;

struct ModelGroup {
    uint16_t id = 0;
    std::vector<ModelRecord> models;
};

struct LandmarkDatabase {
    // Stored in the file's root; at most 260 characters.
    std::string name;
    std::vector<ModelGroup> groups;
};

// The default database: the car "GM_Model_Car" in group 0x2110; the box building
// "GM_Building_Box", the tower "GM_Building_Tower" and the low hall "GM_Building_Hall" in group
// 0x2170, in that order. A model that cannot be made stays a null entry, which fails the write.
LandmarkDatabase DefaultLandmarkDatabase();

}  // namespace landmarkbuilder
