#pragma once
// The icons the tool draws: point-of-interest family signs, favourite-place marks, route node
// flags, generic map marks, turn arrows and the compass, each on a canvas of the given side.
#include "tools/mapstyle/picture_canvas.h"

namespace mapstyle {

// Point-of-interest families, in the order of the map's point layers and then the common extra
// families a driver looks for.
enum class PoiFamily { kAmenity, kShop, kTourism, kFuel, kParking, kHospital, kCount };

// Turn arrows by the shape of the manoeuvre.
enum class TurnShape {
    kStraight,
    kLeft,
    kRight,
    kKeepLeft,
    kKeepRight,
    kUTurnLeft,
    kUTurnRight,
    kRoundabout,
    kTarget,
    kUnknown
};

CPictureCanvas PoiIcon(PoiFamily family, int side);
// Favourite places: a pin in one of eight colours by index.
CPictureCanvas FavouriteIcon(int index, int side);
// Route nodes: start green, via places orange, destination red.
CPictureCanvas RouteNodeIcon(int index, int side);
// A plain round mark in one of eight colours by index.
CPictureCanvas MarkIcon(int index, int side);
// A white arrow on a dark rounded plate; roundabout arrows leave at exitDegrees (0 straight on,
// clockwise).
CPictureCanvas TurnIcon(TurnShape shape, int side, double exitDegrees = 0);
// A compass rose with its red north needle.
CPictureCanvas CompassIcon(int side);

}  // namespace mapstyle
