/*
 * Builds the landmark models from boxes and prisms. Each maker collects faces in a MeshBuilder
 * with texture coordinates from the bands of its paint or facade, draws the matching texture, then
 * hands both to PackLandmarkModel. The same paint or facade has to serve the bands and the
 * drawing, or the coordinates would point at the wrong parts of the image. A size, drawing or
 * packing failure comes back as null.
 */
#include "landmarkbuilder/landmark_models.h"

#include "landmarkbuilder/landmark_model_record.h"
#include "landmarkbuilder/mesh_builder.h"
#include "landmarkbuilder/prism_geometry.h"
#include "landmarkbuilder/procedural_textures.h"

namespace landmarkbuilder {

namespace {

// The flat colours the map fills a model with when it draws it without its texture.
constexpr _SGFRgb kBuildingColour = {0.80f, 0.75f, 0.65f};
constexpr _SGFRgb kTowerColour = {0.69f, 0.72f, 0.77f};
constexpr _SGFRgb kCarColour = {0.78f, 0.11f, 0.13f};

// The car's parts: half widths, lengths and heights in model units.
constexpr float kBodyHalfWidth = 0.9f;
constexpr float kBodyHalfLength = 2.2f;
constexpr float kBodyBottom = 0.3f;
constexpr float kBodyTop = 1.0f;
constexpr float kCabinHalfWidth = 0.75f;
constexpr float kCabinRear = -1.2f;
constexpr float kCabinFront = 0.8f;
constexpr float kCabinTop = 1.5f;
constexpr float kWheelWidth = 0.25f;
constexpr float kWheelHalfLength = 0.35f;
constexpr float kWheelTop = 0.65f;
// Wheels reach 1.4 + 0.35 = 1.75 along y, inside the body's half length of 2.2.
constexpr float kAxleOffset = 1.4f;

// Releases the image on each way out of a maker. PackLandmarkModel copies the encoded bytes into
// the record, so the image need not outlive the call.
struct ImageHolder {
    ImageHolder() { MDibInit(&image); }
    ~ImageHolder() { MDibRelease(&image); }
    ImageHolder(const ImageHolder&) = delete;
    ImageHolder& operator=(const ImageHolder&) = delete;
    M_DIB image;
};

// A mesh that cannot be built arrives as null, which PackLandmarkModel answers with null;
// otherwise it takes over the mesh.
_SGFActionFrameData* Pack(const char* name, const MeshBuilder& mesh, const _SGFRgb& colour, M_DIB* texture) {
    return PackLandmarkModel(name, mesh.Build(name, colour), texture);
}

_SGFActionFrameData* PackFacadeModel(const char* name, const MeshBuilder& mesh, const _SGFRgb& colour,
                                     const FacadeTexture& facade) {
    ImageHolder texture;
    if (!DrawFacadeTexture(facade, &texture.image)) {
        return nullptr;
    }
    return Pack(name, mesh, colour, &texture.image);
}

// Wheels first, then the body and the cabin on it: the renderer draws a mesh's faces in order, so
// the body is drawn over the inner sides of the wheels.
void AddCarParts(MeshBuilder* mesh) {
    const TexelRect tyre = TyreBand(kCarPaint);
    for (const float axle : {-kAxleOffset, kAxleOffset}) {
        for (const float side : {-1.0f, 1.0f}) {
            const float inner = side * kBodyHalfWidth;
            const float outer = side * (kBodyHalfWidth + kWheelWidth);
            // AddBox gets the smaller x first: on side -1 inner is -0.9 and outer -1.15, so they
            // swap places.
            AddBox(mesh, side < 0 ? outer : inner, axle - kWheelHalfLength, side < 0 ? inner : outer,
                   axle + kWheelHalfLength, 0.0f, kWheelTop, tyre, tyre);
        }
    }
    const TexelRect paint = PaintBand(kCarPaint);
    AddBox(mesh, -kBodyHalfWidth, -kBodyHalfLength, kBodyHalfWidth, kBodyHalfLength, kBodyBottom, kBodyTop,
           paint, paint);
    AddBox(mesh, -kCabinHalfWidth, kCabinRear, kCabinHalfWidth, kCabinFront, kBodyTop, kCabinTop,
           GlassBand(kCarPaint), paint);
}

}  // namespace

_SGFActionFrameData* MakeBoxBuilding(const char* name, float width, float depth, float height) {
    // Written as a negated test so that a NaN size fails too.
    if (!(width > 0.0f && depth > 0.0f && height > 0.0f)) {
        return nullptr;
    }
    MeshBuilder mesh;
    AddBox(&mesh, -width / 2, -depth / 2, width / 2, depth / 2, 0.0f, height, FacadeBand(kOfficeFacade),
           RoofBand(kOfficeFacade));
    return PackFacadeModel(name, mesh, kBuildingColour, kOfficeFacade);
}

_SGFActionFrameData* MakeTower(const char* name, int sides, float radius, float height) {
    // Each side takes four wall corners and one roof corner, as MeshBuilder shares none: 13107
    // sides make 65535 points, the limit of Build.
    if (sides < 3 || sides > kMostTowerSides || !(radius > 0.0f && height > 0.0f)) {
        return nullptr;
    }
    MeshBuilder mesh;
    AddPrism(&mesh, RegularPolygon(sides, radius), 0.0f, height, FacadeBand(kTowerFacade),
             RoofBand(kTowerFacade), WallTexturing::kAround);
    return PackFacadeModel(name, mesh, kTowerColour, kTowerFacade);
}

_SGFActionFrameData* MakeCar(const char* name) {
    MeshBuilder mesh;
    AddCarParts(&mesh);
    ImageHolder texture;
    if (!DrawCarTexture(kCarPaint, &texture.image)) {
        return nullptr;
    }
    return Pack(name, mesh, kCarColour, &texture.image);
}

}  // namespace landmarkbuilder
