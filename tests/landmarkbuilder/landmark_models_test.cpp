// The model makers: faces that the map's renderer draws exactly when they face the viewer, the
// tower's side count up to the most a mesh can index, and the sizes and names they refuse.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "landmarkbuilder/landmark_database.h"
#include "landmarkbuilder/landmark_models.h"
#include "threed/model/frames/gf_frame_records.h"

namespace {

using landmarkbuilder::ModelRecord;
using Vec = std::array<double, 3>;

Vec Sub(const Vec& a, const Vec& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot(const Vec& a, const Vec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Vec Normalized(const Vec& a) {
    const double length = std::sqrt(Dot(a, a));
    return {a[0] / length, a[1] / length, a[2] / length};
}

const _SGFMesh& OnlyMesh(const ModelRecord& model) {
    EXPECT_NE(model->m_pFrame->m_pMeshes, nullptr);
    EXPECT_EQ(model->m_pFrame->m_pMeshes->m_pNext, nullptr);
    return *model->m_pFrame->m_pMeshes->m_pMesh;
}

Vec Point(const _SGFMesh& mesh, unsigned index) {
    return {mesh.m_pPoints[index][0], mesh.m_pPoints[index][1], mesh.m_pPoints[index][2]};
}

// The solid each point belongs to: points at the same position are joined, so every closed part
// of a model (a box of the car, the whole tower) is one solid.
std::vector<int> SolidOfPoints(const _SGFMesh& mesh) {
    std::vector<int> parent(mesh.m_dwPoints);
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&parent](int i) {
        while (parent[i] != i) {
            i = parent[i] = parent[parent[i]];
        }
        return i;
    };
    std::map<Vec, int> firstAt;
    for (unsigned i = 0; i < mesh.m_dwPoints; ++i) {
        const auto [at, inserted] = firstAt.emplace(Point(mesh, i), static_cast<int>(i));
        if (!inserted) {
            parent[root(static_cast<int>(i))] = root(at->second);
        }
    }
    for (unsigned i = 0; i < mesh.m_dwFaces; ++i) {
        const _SGFMeshFace& face = mesh.m_pFaces[i];
        parent[root(face.m_wB)] = root(face.m_wA);
        parent[root(face.m_wC)] = root(face.m_wA);
    }
    std::vector<int> solid(mesh.m_dwPoints);
    for (unsigned i = 0; i < mesh.m_dwPoints; ++i) {
        solid[i] = root(static_cast<int>(i));
    }
    return solid;
}

// The unit normal of each face pointing away from the centre of its solid, found from the face's
// plane and the solid's points alone (not from the winding).
std::vector<Vec> OutwardNormals(const _SGFMesh& mesh) {
    const std::vector<int> solid = SolidOfPoints(mesh);
    std::map<int, std::pair<Vec, int>> sums;
    for (unsigned i = 0; i < mesh.m_dwPoints; ++i) {
        auto& [sum, count] = sums[solid[i]];
        const Vec p = Point(mesh, i);
        sum = {sum[0] + p[0], sum[1] + p[1], sum[2] + p[2]};
        ++count;
    }
    std::vector<Vec> normals;
    for (unsigned i = 0; i < mesh.m_dwFaces; ++i) {
        const _SGFMeshFace& face = mesh.m_pFaces[i];
        const Vec a = Point(mesh, face.m_wA), b = Point(mesh, face.m_wB), c = Point(mesh, face.m_wC);
        const auto& [sum, count] = sums[solid[face.m_wA]];
        const Vec centre = {sum[0] / count, sum[1] / count, sum[2] / count};
        const Vec middle = {(a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3, (a[2] + b[2] + c[2]) / 3};
        const Vec plane = Normalized(Cross(Sub(b, a), Sub(c, a)));
        const double side = Dot(plane, Sub(middle, centre));
        normals.push_back(side > 0 ? plane : Vec{-plane[0], -plane[1], -plane[2]});
    }
    return normals;
}

// An orthographic view of the map from direction toViewer, north-up style: screen x along right,
// screen y downwards along -up, up = toViewer x right.
struct View {
    const char* name;
    Vec toViewer;
    Vec right;
};

View FromAbove() {
    return {"from above", {0, 0, 1}, {1, 0, 0}};
}

// A view from the given compass direction (degrees from north, clockwise) and height above the
// horizon; right is horizontal, to the right of a viewer looking back at the model.
View Tilted(const char* name, double azimuth, double elevation) {
    const double a = azimuth * M_PI / 180, e = elevation * M_PI / 180;
    const Vec toViewer = {std::sin(a) * std::cos(e), std::cos(a) * std::cos(e), std::sin(e)};
    const Vec forward = {-toViewer[0], -toViewer[1], -toViewer[2]};
    return {name, toViewer, Normalized(Cross(forward, {0, 0, 1}))};
}

// The map renderer's culling rule: over the corners, the cross products of consecutive screen
// edges counted -1 when negative and +1 when positive; a face is drawn when the count is negative.
bool DrawnByRenderer(const std::array<Vec, 3>& corners, const View& view) {
    const Vec up = Cross(view.toViewer, view.right);
    double x[3], y[3];
    for (int i = 0; i < 3; ++i) {
        x[i] = Dot(corners[i], view.right);
        y[i] = -Dot(corners[i], up);
    }
    int count = 0;
    for (int i = 1; i <= 3; ++i) {
        const int previous = i - 1, at = i % 3, next = (i + 1) % 3;
        const double cross =
            (x[at] - x[previous]) * (y[next] - y[at]) - (y[at] - y[previous]) * (x[next] - x[at]);
        count += cross < 0 ? -1 : (cross > 0 ? 1 : 0);
    }
    return count < 0;
}

TEST(LandmarkModelsTest, RendererDrawsExactlyTheFacesTurnedToTheViewer) {
    const View views[] = {FromAbove(), Tilted("from the south", 180, 40),
                          Tilted("from the north-east", 45, 30), Tilted("from the west", 270, 15),
                          Tilted("from the south-east", 135, 60)};
    landmarkbuilder::LandmarkDatabase database = landmarkbuilder::DefaultLandmarkDatabase();
    database.groups[1].models.emplace_back(
        landmarkbuilder::MakeTower("GM_Building_Heptagon", 7, 5.0f, 20.0f));
    for (const landmarkbuilder::ModelGroup& group : database.groups) {
        for (const ModelRecord& model : group.models) {
            ASSERT_NE(model, nullptr);
            const _SGFMesh& mesh = OnlyMesh(model);
            const std::vector<Vec> outward = OutwardNormals(mesh);
            int drawn = 0, culled = 0;
            for (const View& view : views) {
                for (unsigned i = 0; i < mesh.m_dwFaces; ++i) {
                    const double facing = Dot(outward[i], view.toViewer);
                    if (std::fabs(facing) < 1e-6) {
                        continue;  // edge-on
                    }
                    const _SGFMeshFace& face = mesh.m_pFaces[i];
                    const bool isDrawn = DrawnByRenderer(
                        {Point(mesh, face.m_wA), Point(mesh, face.m_wB), Point(mesh, face.m_wC)}, view);
                    EXPECT_EQ(isDrawn, facing > 0) << model->m_szName << " face " << i << " " << view.name;
                    ++(isDrawn ? drawn : culled);
                }
            }
            EXPECT_GT(drawn, 0) << model->m_szName;
            EXPECT_GT(culled, 0) << model->m_szName;
        }
    }
}

TEST(LandmarkModelsTest, TowerHasTheSidesAskedForUpToWhatAMeshCanIndex) {
    struct Case {
        int sides;
        uint32_t faces;
        uint32_t points;
    };
    // Walls are two triangles of four corners each; the roof is a fan over the footprint.
    const Case cases[] = {
        {3, 7, 15}, {8, 22, 40}, {667, 1999, 3335}, {landmarkbuilder::kMostTowerSides, 39319, 65535}};
    for (const Case& c : cases) {
        const ModelRecord tower(landmarkbuilder::MakeTower("GM_Building_Tower", c.sides, 10.0f, 50.0f));
        ASSERT_NE(tower, nullptr) << c.sides;
        const _SGFMesh& mesh = OnlyMesh(tower);
        EXPECT_EQ(mesh.m_dwFaces, c.faces) << c.sides;
        EXPECT_EQ(mesh.m_dwPoints, c.points) << c.sides;
        EXPECT_EQ(mesh.m_dwTexelsPerSet, c.points) << c.sides;
    }
}

TEST(LandmarkModelsTest, MakersRefuseWhatCannotBeBuiltOrStored) {
    const std::string longName(64, 'G');
    struct Case {
        const char* what;
        _SGFActionFrameData* model;
    };
    const Case cases[] = {
        {"tower of 2 sides", landmarkbuilder::MakeTower("GM_Building_T", 2, 10.0f, 50.0f)},
        {"tower of too many sides",
         landmarkbuilder::MakeTower("GM_Building_T", landmarkbuilder::kMostTowerSides + 1, 10.0f, 50.0f)},
        {"tower of radius 0", landmarkbuilder::MakeTower("GM_Building_T", 8, 0.0f, 50.0f)},
        {"box of width 0", landmarkbuilder::MakeBoxBuilding("GM_Building_B", 0.0f, 10.0f, 10.0f)},
        {"box of negative height", landmarkbuilder::MakeBoxBuilding("GM_Building_B", 10.0f, 10.0f, -1.0f)},
        {"box of NaN depth", landmarkbuilder::MakeBoxBuilding("GM_Building_B", 10.0f, std::nanf(""), 10.0f)},
        {"name of 64 characters", landmarkbuilder::MakeBoxBuilding(longName.c_str(), 10.0f, 10.0f, 10.0f)},
        {"car without a name", landmarkbuilder::MakeCar(nullptr)},
    };
    for (const Case& c : cases) {
        const ModelRecord model(c.model);
        EXPECT_EQ(model, nullptr) << c.what;
    }
}

TEST(LandmarkModelsTest, CarIsOneMeshOfAFewDozenFacesAlongTheNorthAxis) {
    const ModelRecord car(landmarkbuilder::MakeCar("GM_Model_Car"));
    ASSERT_NE(car, nullptr);
    const _SGFMesh& mesh = OnlyMesh(car);
    EXPECT_EQ(mesh.m_dwFaces, 60u);
    // Half as long again north-south as it is wide (wheels included), standing on the ground.
    EXPECT_GT(mesh.m_vBoxMax[1] - mesh.m_vBoxMin[1], 1.5f * (mesh.m_vBoxMax[0] - mesh.m_vBoxMin[0]));
    EXPECT_FLOAT_EQ(mesh.m_vBoxMin[2], 0.0f);
    EXPECT_STREQ(car->m_szName, "GM_Model_Car");
}

}  // namespace
