#pragma once
// Great-circle distance between two GIS points (micro-degrees), the distance used along roads, to
// stops and to the route.
#include "foundation/geometry_types.h"

// Haversine metres on a sphere of radius 6,367,000 m, in single precision; 20,002,522 (half the
// circumference) when the half-chord reaches 1. MMathInit must have run (the root is MSqrt's).
float DistLoLa_WGS84_Haversine(const tagPOINT& a, const tagPOINT& b);
