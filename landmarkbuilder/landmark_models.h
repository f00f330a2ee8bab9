#pragma once
// The models of the landmark database, each a new action-frame record with one textured mesh
// (see landmark_model_record.h), in model units: x east, y north, z up, standing on z = 0 around
// (0, 0). Every maker returns null for sizes that are not positive or a name that does not fit.
#include "threed/model/frames/gf_action_frame_records.h"

namespace landmarkbuilder {

// The most sides a tower can have: its points must stay indexable by 16 bits.
constexpr int kMostTowerSides = 13107;

// A box building of width (east-west) by depth (north-south) and height: four walls with the
// window facade and a roof; 10 faces.
_SGFActionFrameData* MakeBoxBuilding(const char* name, float width, float depth, float height);

// A tower: a regular prism of sides walls (3 to kMostTowerSides) at radius from its axis, with a
// glass facade wrapped once around it and a flat roof; 3 * sides - 2 faces.
_SGFActionFrameData* MakeTower(const char* name, int sides, float radius, float height);

// The car symbol, its front to the north: a body, a cabin and four wheels, all boxes, in one mesh
// (the car painter draws only the first mesh) with a paint texture; 60 faces, 4.4 units long.
_SGFActionFrameData* MakeCar(const char* name);

}  // namespace landmarkbuilder
