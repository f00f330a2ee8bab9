#pragma once
// How the views of the real extract draw its roads: width, fill and border of each of the ten road
// classes the importer gives OpenStreetMap roads (0 motorway .. 9 service), warm colours for the
// main roads and white for the streets. The painters' goldens and the map frame bench share them.
#include "raster/dib.h"

namespace mapview_test {

struct ExtractRoadStyle {
    unsigned char width;
    unsigned fill;
    unsigned border;
};

constexpr unsigned kExtractRoadClasses = 10;

constexpr ExtractRoadStyle kExtractRoadStyles[kExtractRoadClasses] = {
    {12, MRGB(233, 144, 160), MRGB(180, 90, 110)},  {11, MRGB(249, 178, 156), MRGB(190, 120, 100)},
    {10, MRGB(252, 214, 164), MRGB(190, 150, 100)}, {9, MRGB(247, 250, 190), MRGB(170, 170, 120)},
    {8, MRGB(255, 255, 255), MRGB(160, 160, 160)},  {7, MRGB(255, 255, 255), MRGB(170, 170, 170)},
    {6, MRGB(255, 255, 255), MRGB(180, 180, 180)},  {5, MRGB(250, 250, 250), MRGB(190, 190, 190)},
    {4, MRGB(245, 245, 245), MRGB(190, 190, 190)},  {3, MRGB(240, 240, 240), MRGB(200, 200, 200)},
};

}  // namespace mapview_test
