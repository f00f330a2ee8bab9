#pragma once
// The two icon packages of the map display as UI resource packages: the point-of-interest
// package (point families in five size classes, favourite places, route nodes, road-sign plates
// and the map marks) and the navigation package (compass, turn arrows in three panel sizes and
// the panel marks). Every group the map display opens is present.
#include <string>

namespace mapstyle {

std::string PoiIconPackage();
std::string NaviIconPackage();

}  // namespace mapstyle
