#pragma once
// Bounding box and bounding sphere of a mesh's points.
#include <cstdint>

#include "threed/model/meshes/gf_mesh_records.h"

// The box's start values, which a mesh without points keeps: min at +100000, max at -100000.
constexpr float kGFBoundingBoxStart = 100000.0f;

// Per axis the least and greatest coordinate of the n points, starting from the start values.
void FGFCalculateMeshBoundingBox(const GFMeshPoint* points, uint32_t n, float* min, float* max);
// The mean of the points that are not exactly at the origin (those are left out of sum and
// count); the origin when no point counts.
void FGFCalculateSphereCenter(const GFMeshPoint* points, uint32_t n, float* center);
// The greatest distance from center to a point not exactly at the origin; 0 when no point counts.
float FGFCalculateSphereRadius(const GFMeshPoint* points, uint32_t n, const float* center);
