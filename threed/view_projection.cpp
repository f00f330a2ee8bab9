/*
 * Builds the world-to-pixel matrix and its inverse, cuts the view volume into planes and
 * intersects pick rays with a plane. The public functions reject null pointers they would use,
 * then leave the work to helpers that take references. Projection multiplies world, view,
 * projection and viewport in that order, and unprojection multiplies their inverses in the reverse
 * order. Picking takes another path: it inverts the view matrix alone and reads the two scale
 * factors of the projection directly.
 */
#include "threed/view_projection.h"

#include <cstdint>
#include <initializer_list>

#include "foundation/math_tables.h"
#include "threed/gf_matrix_math.h"
#include "threed/xgf_vector.h"

namespace {

// How far along the pick ray, at view depth -1 per unit, its far point lies.
constexpr float kPickRayLength = 10000.0f;

// out = a x b (a applied first).
void Product(_D3DMATRIX* out, const _D3DMATRIX& a, const _D3DMATRIX& b) {
    // Mul takes the matrix that is applied second as its first operand, hence the swapped
    // arguments.
    CGFMatrixMath::Mul(out->m, b.m, a.m);
}

// Normalised x, y in [-1, 1] and depth in [0, 1] to pixels and the viewport's depth range. The
// halving is an integer shift, so an odd width centres on the lower whole pixel.
_D3DMATRIX ViewportMatrix(const _D3DVIEWPORT8& vp) {
    _D3DMATRIX m;
    CGFMatrixMath::Identity(m.m);
    m.m[0][0] = static_cast<float>(vp.Width >> 1);
    m.m[1][1] = -static_cast<float>(vp.Height >> 1);
    m.m[2][2] = vp.MaxZ - vp.MinZ;
    // The sum is unsigned, so an X that wrapped round from a negative shift still gives the right
    // centre while the sum itself is not negative: with Width 320 and X standing for -10, it is
    // 160 - 10 = 150.
    m.m[3][0] = static_cast<float>((vp.Width >> 1) + vp.X);
    m.m[3][1] = static_cast<float>((vp.Height >> 1) + vp.Y);
    m.m[3][2] = vp.MinZ;
    return m;
}

_D3DMATRIX ProjectMatrix(const _D3DVIEWPORT8& vp, const _D3DMATRIX& proj, const _D3DMATRIX& view,
                         const _D3DMATRIX& world) {
    _D3DMATRIX worldView;
    _D3DMATRIX clip;
    _D3DMATRIX screen;
    Product(&worldView, world, view);
    Product(&clip, worldView, proj);
    // The viewport can be multiplied in before the divide by w: its offsets are multiplied by w
    // here, and the later divide restores them.
    Product(&screen, clip, ViewportMatrix(vp));
    return screen;
}

// The inverse of m; a failed inversion leaves the partly reduced matrix, used without notice.
_D3DMATRIX Inverse(const _D3DMATRIX& m) {
    _D3DMATRIX inverse;
    D3DXMatrixInverse(&inverse, nullptr, &m);
    return inverse;
}

_D3DMATRIX UnprojectMatrix(const _D3DVIEWPORT8& vp, const _D3DMATRIX& proj, const _D3DMATRIX& view,
                           const _D3DMATRIX& world) {
    _D3DMATRIX viewportProj;
    _D3DMATRIX viewportView;
    _D3DMATRIX all;
    Product(&viewportProj, Inverse(ViewportMatrix(vp)), Inverse(proj));
    Product(&viewportView, viewportProj, Inverse(view));
    Product(&all, viewportView, Inverse(world));
    return all;
}

// The result is gathered in a local array before out is written, so out and in may be the same
// vector.
void TransformByMatrix(_D3DVECTOR* out, const _D3DVECTOR& in, const _D3DMATRIX& m) {
    float point[3];
    CGFMatrixMath::TransformCoord(point, m.m, in.x, in.y, in.z);
    *out = {point[0], point[1], point[2]};
}

// The plane column 3 + sign x column k of c, scaled to a unit normal.
D3DXPLANE FrustumPlane(const _D3DMATRIX& c, int k, float sign) {
    // With row vectors, a point times column k gives its clip coordinate k and times column 3 its
    // w. The plane therefore holds w + sign x coordinate, which is not negative on the inner side;
    // k = 0 with sign -1 means x <= w.
    D3DXPLANE plane = {c.m[0][3] + sign * c.m[0][k], c.m[1][3] + sign * c.m[1][k],
                       c.m[2][3] + sign * c.m[2][k], c.m[3][3] + sign * c.m[3][k]};
    const float scale = 1.0f / MSqrt(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c);
    plane.a *= scale;
    plane.b *= scale;
    plane.c *= scale;
    // d is scaled along with the normal, so that a x + b y + c z + d is the signed distance of a
    // point from the plane.
    plane.d *= scale;
    return plane;
}

bool AnyNull(std::initializer_list<const void*> pointers) {
    for (const void* p : pointers) {
        if (p == nullptr) {
            return true;
        }
    }
    return false;
}

const float* AsArray(const _D3DVECTOR* v) {
    return &v->x;
}

// The pick ray through the pixel (sx, sy) against the plane through p0, p1, p2.
int ScreenPointToPlane(float sx, float sy, int width, int height, const _D3DVECTOR& p0, const _D3DVECTOR& p1,
                       const _D3DVECTOR& p2, _D3DVECTOR* out, const _D3DMATRIX& view,
                       const _D3DMATRIX& proj) {
    // Undoes the viewport and the projection scale at view depth -1. In a 320 pixel wide viewport,
    // sx = 240 gives 0.5, which is then divided by the horizontal scale. The y line is negated
    // because screen y grows downwards.
    const float vx = ((sx + sx) / static_cast<float>(width) - 1.0f) / proj.m[0][0];
    const float vy = -((sy + sy) / static_cast<float>(height) - 1.0f) / proj.m[1][1];
    const _D3DMATRIX eyeToWorld = Inverse(view);
    // The eye is the origin of view space, so its world position is the translation row of the
    // inverse view matrix.
    const float* const eye = eyeToWorld.m[3];
    float farPoint[3];
    for (int j = 0; j < 3; ++j) {
        // The camera looks along negative z in view space, which is why row 2 is subtracted.
        farPoint[j] =
            (vx * eyeToWorld.m[0][j] + vy * eyeToWorld.m[1][j] - eyeToWorld.m[2][j]) * kPickRayLength +
            eyeToWorld.m[3][j];
    }
    float e1[3];
    float e2[3];
    float n[3];
    CXGFVector::Sub(e1, AsArray(&p1), AsArray(&p0));
    CXGFVector::Sub(e2, AsArray(&p2), AsArray(&p0));
    // For the ground points used here, e2 is the x axis and e1 the y axis, so n points up and dA
    // below is the height of the eye.
    CXGFVector::Cross(n, e2, e1);
    float eyeFromP0[3];
    float farFromP0[3];
    CXGFVector::Sub(eyeFromP0, eye, AsArray(&p0));
    CXGFVector::Sub(farFromP0, farPoint, AsArray(&p0));
    const float dA = CXGFVector::Dot(eyeFromP0, n);
    const float dB = CXGFVector::Dot(farFromP0, n);
    // The comparison is exact; a nearly parallel ray passes it and yields a very distant point.
    if (dA == dB) {
        return 0;
    }
    // s is minus the fraction of the way from the eye to the far point. An eye at height 100 and a
    // far point at -300 give s = -0.25, a hit a quarter of the way along. A far point at 500 gives
    // s = 0.25, a hit behind the eye.
    const float s = dA / (dB - dA);
    auto along = [&](const float* edge) {
        const float atEye = CXGFVector::Dot(edge, eyeFromP0);
        return atEye + s * (atEye - CXGFVector::Dot(edge, farFromP0));
    };
    // The results are dot products with the edges, so they equal plane coordinates only for
    // perpendicular edges of unit length; with e2 = (2, 0, 0), a point 3 units along x is reported
    // as 6.
    out->x = along(e2);
    out->y = along(e1);
    out->z = dA + s * (dA - dB);
    return 1;
}

// coordinate x target / source, truncated toward zero.
float Rescale(int32_t coordinate, int target, int source) {
    // The product is formed in 64 bits because 50000 x 50000 already exceeds 32. Rescaling 100
    // from a width of 640 to 480 gives 75.
    return static_cast<float>(static_cast<int64_t>(coordinate) * target / source);
}

}  // namespace

_D3DMATRIX* D3DXMatrixProject(_D3DMATRIX* out, const _D3DVIEWPORT8* vp, const _D3DMATRIX* proj,
                              const _D3DMATRIX* view, const _D3DMATRIX* world) {
    if (AnyNull({out, vp, proj, view, world})) {
        return nullptr;
    }
    *out = ProjectMatrix(*vp, *proj, *view, *world);
    return out;
}

_D3DMATRIX* D3DXMatrixUnproject(_D3DMATRIX* out, const _D3DVIEWPORT8* vp, const _D3DMATRIX* proj,
                                const _D3DMATRIX* view, const _D3DMATRIX* world) {
    if (AnyNull({out, vp, proj, view, world})) {
        return nullptr;
    }
    *out = UnprojectMatrix(*vp, *proj, *view, *world);
    return out;
}

_D3DVECTOR* D3DXVec3Project(_D3DVECTOR* out, const _D3DVECTOR* in, const _D3DVIEWPORT8* vp,
                            const _D3DMATRIX* proj, const _D3DMATRIX* view, const _D3DMATRIX* world) {
    if (AnyNull({out, in, vp, proj, view, world})) {
        return nullptr;
    }
    TransformByMatrix(out, *in, ProjectMatrix(*vp, *proj, *view, *world));
    return out;
}

// in holds a pixel position and a depth within the viewport's depth range; the depth selects the
// point along that pixel's line of sight.
_D3DVECTOR* D3DXVec3Unproject(_D3DVECTOR* out, const _D3DVECTOR* in, const _D3DVIEWPORT8* vp,
                              const _D3DMATRIX* proj, const _D3DMATRIX* view, const _D3DMATRIX* world) {
    if (AnyNull({out, in, vp, proj, view, world})) {
        return nullptr;
    }
    TransformByMatrix(out, *in, UnprojectMatrix(*vp, *proj, *view, *world));
    return out;
}

void FGCExtractFrustum(D3DXPLANE* planes, const _D3DVIEWPORT8* /*vp*/, const _D3DMATRIX* proj,
                       const _D3DMATRIX* view) {
    if (AnyNull({planes, proj, view})) {
        return;
    }
    _D3DMATRIX c;
    Product(&c, *view, *proj);
    // The x pair starts with sign -1 and the y pair with +1, which gives the order right, left,
    // bottom, top that callers index by.
    planes[0] = FrustumPlane(c, 0, -1.0f);
    planes[1] = FrustumPlane(c, 0, 1.0f);
    planes[2] = FrustumPlane(c, 1, 1.0f);
    planes[3] = FrustumPlane(c, 1, -1.0f);
    planes[4] = FrustumPlane(c, 2, -1.0f);
    planes[5] = FrustumPlane(c, 2, 1.0f);
}

int FGCScreenTo3D(int sx, int sy, int width, int height, const _D3DVECTOR* p0, const _D3DVECTOR* p1,
                  const _D3DVECTOR* p2, _D3DVECTOR* out, const _D3DMATRIX* view, const _D3DMATRIX* proj) {
    if (width <= 0 || height <= 0 || AnyNull({p0, p1, p2, out, view, proj})) {
        return 0;
    }
    return ScreenPointToPlane(static_cast<float>(sx), static_cast<float>(sy), width, height, *p0, *p1, *p2,
                              out, *view, *proj);
}

void FGCScreenVector(int width, int height, int srcWidth, int srcHeight, const tagPOINT* a, const tagPOINT* b,
                     _D3DVECTOR* out, const _D3DMATRIX* view, const _D3DMATRIX* proj) {
    if (width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0 || AnyNull({a, b, out, view, proj})) {
        return;
    }
    const _D3DVECTOR origin = {0.0f, 0.0f, 0.0f};
    const _D3DVECTOR alongY = {0.0f, 1.0f, 0.0f};
    const _D3DVECTOR alongX = {1.0f, 0.0f, 0.0f};
    auto ground = [&](const tagPOINT& p, _D3DVECTOR* at) {
        // alongY must come before alongX: swapping them would exchange x and y in the result and
        // turn the normal downwards.
        return ScreenPointToPlane(Rescale(p.x, width, srcWidth), Rescale(p.y, height, srcHeight), width,
                                  height, origin, alongY, alongX, at, *view, *proj);
    };
    _D3DVECTOR from;
    _D3DVECTOR to;
    // Both points are found before out is written, so a failure of the second leaves it unchanged
    // too.
    if (ground(*a, &from) == 0 || ground(*b, &to) == 0) {
        return;
    }
    *out = {to.x - from.x, to.y - from.y, to.z - from.z};
}
