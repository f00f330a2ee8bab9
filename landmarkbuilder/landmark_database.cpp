#include "landmarkbuilder/landmark_database.h"

#include "landmarkbuilder/landmark_models.h"
#include "threed/model/chunks/gf_chunk_ids.h"

namespace landmarkbuilder {

namespace {

// Sides of the default tower: round enough at the map's scales.
constexpr int kDefaultTowerSides = 24;
// The map draws landmarks at scale 1: model units are the map's micro-degrees, about nine to the
// metre north-south (a micro-degree of latitude is 0.11 m).
constexpr float kUnitsPerMetre = 9.0f;

float Metres(float metres) {
    return metres * kUnitsPerMetre;
}

std::vector<ModelRecord> Records(std::initializer_list<_SGFActionFrameData*> records) {
    std::vector<ModelRecord> models;
    for (_SGFActionFrameData* record : records) {
        models.emplace_back(record);
    }
    return models;
}

}  // namespace

LandmarkDatabase DefaultLandmarkDatabase() {
    LandmarkDatabase database;
    database.name = "WENDAX";
    database.groups.resize(2);
    database.groups[0].id = GF_CHUNK_GROUP_CAR_SYMBOL;
    database.groups[0].models = Records({MakeCar("GM_Model_Car")});
    database.groups[1].id = GF_CHUNK_GROUP_LANDMARKS;
    database.groups[1].models =
        Records({MakeBoxBuilding("GM_Building_Box", Metres(20), Metres(16), Metres(30)),
                 MakeTower("GM_Building_Tower", kDefaultTowerSides, Metres(8), Metres(80)),
                 MakeBoxBuilding("GM_Building_Hall", Metres(40), Metres(24), Metres(12))});
    return database;
}

}  // namespace landmarkbuilder
