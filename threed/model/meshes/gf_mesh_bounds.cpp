/*
 * Computes a mesh's box, sphere centre and sphere radius from its points. The radius needs the
 * centre as input, so the centre is computed first. Both sphere functions skip points exactly at
 * the origin, whereas the box counts them.
 */
#include "threed/model/meshes/gf_mesh_bounds.h"

#include <cmath>

#include "threed/gf_vector.h"

namespace {

bool AtOrigin(const float* point) {
    return point[0] == 0.0f && point[1] == 0.0f && point[2] == 0.0f;
}

}  // namespace

void FGFCalculateMeshBoundingBox(const GFMeshPoint* points, uint32_t n, float* min, float* max) {
    for (int axis = 0; axis < 3; ++axis) {
        // The extremes start the wrong way round so that the first point replaces both.
        min[axis] = kGFBoundingBoxStart;
        max[axis] = -kGFBoundingBoxStart;
    }
    for (uint32_t i = 0; i < n; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            min[axis] = std::fmin(min[axis], points[i][axis]);
            max[axis] = std::fmax(max[axis], points[i][axis]);
        }
    }
}

void FGFCalculateSphereCenter(const GFMeshPoint* points, uint32_t n, float* center) {
    double sum[3] = {0, 0, 0};
    uint32_t counted = 0;
    for (uint32_t i = 0; i < n; ++i) {
        // For x values 0, 2 and 4 on the axis, the centre is 3, not 2.
        if (AtOrigin(points[i])) {
            continue;
        }
        for (int axis = 0; axis < 3; ++axis) {
            sum[axis] += points[i][axis];
        }
        ++counted;
    }
    for (int axis = 0; axis < 3; ++axis) {
        center[axis] = counted > 0 ? static_cast<float>(sum[axis] / counted) : 0.0f;
    }
}

float FGFCalculateSphereRadius(const GFMeshPoint* points, uint32_t n, const float* center) {
    float largest = 0;
    for (uint32_t i = 0; i < n; ++i) {
        if (AtOrigin(points[i])) {
            continue;
        }
        float offset[3];
        CGFVector::Sub(offset, points[i], center);
        // Squared lengths are compared, so one square root at the end is enough.
        largest = std::fmax(largest, FGFVecLengthSq(offset));
    }
    return std::sqrt(largest);
}
