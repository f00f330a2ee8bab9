// The model renderer: a textured box on the tilted map (golden picture), back faces and faces
// behind the camera left out, models off the map or at (0, 0) not drawn, the texture state given
// back, and the meshes of a frame drawn far ones first.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "drawing/texture_state.h"
#include "tests/mapview/ground_painter_fixture.h"
#include "tests/drawing/texture_fixture.h"
#include "tests/fixtures/png_writer.h"
#include "threed/model/frames/gf_frame_records.h"
#include "threed/model/meshes/gf_mesh_records.h"

namespace {

using drawing_test::DrawingSurface;
using mapview_test::AtCentre;
using mapview_test::kBackground;
using mapview_test::kHeight;
using mapview_test::kWidth;

using Vec = std::array<float, 3>;

Vec Minus(const Vec& a, const Vec& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
float Dot(const Vec& a, const Vec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// A mesh of the given points, faces and (optionally) one texel set, in one colour.
std::unique_ptr<_SGFMesh> NewMesh(const std::vector<Vec>& points,
                                  const std::vector<std::array<uint16_t, 3>>& faces,
                                  const std::vector<std::array<float, 2>>& texels, _SGFRgb colour) {
    auto mesh = std::make_unique<_SGFMesh>();
    mesh->m_Color = colour;
    mesh->m_dwPoints = static_cast<uint32_t>(points.size());
    mesh->m_pPoints = new GFMeshPoint[points.size()];
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (int k = 0; k < 3; ++k) {
            mesh->m_pPoints[i][k] = points[i][k];
        }
    }
    mesh->m_dwFaces = static_cast<uint32_t>(faces.size());
    mesh->m_pFaces = new _SGFMeshFace[faces.size()]();
    for (std::size_t f = 0; f < faces.size(); ++f) {
        mesh->m_pFaces[f].m_wA = faces[f][0];
        mesh->m_pFaces[f].m_wB = faces[f][1];
        mesh->m_pFaces[f].m_wC = faces[f][2];
    }
    if (!texels.empty()) {
        // Two sets; the renderer must take the last one (the first maps everything to one texel).
        mesh->m_wTexelSets = 2;
        mesh->m_dwTexelsPerSet = static_cast<uint32_t>(texels.size());
        mesh->m_ppTexels = new GFMeshTexel*[2];
        for (int set = 0; set < 2; ++set) {
            mesh->m_ppTexels[set] = new GFMeshTexel[texels.size()];
            for (std::size_t i = 0; i < texels.size(); ++i) {
                mesh->m_ppTexels[set][i][0] = set == 0 ? 0.0f : texels[i][0];
                mesh->m_ppTexels[set][i][1] = set == 0 ? 0.0f : texels[i][1];
            }
        }
    }
    return mesh;
}

// A box of side 1 standing on z = 0 around (cx, cy), every face wound so that its geometric
// normal (b - a) x (c - a) points out of the box: the faces the renderer draws are those whose
// normal points towards the viewer.
// Each side face has its own four corners, so that every face carries the whole texture.
std::unique_ptr<_SGFMesh> NewBox(float cx, float cy, float height, _SGFRgb colour) {
    std::vector<Vec> points;
    std::vector<std::array<float, 2>> texels;
    std::vector<std::array<uint16_t, 3>> faces;
    const Vec centre{cx, cy, height / 2};
    auto quad = [&](Vec a, Vec b, Vec c, Vec d) {
        const uint16_t base = static_cast<uint16_t>(points.size());
        for (const Vec& p : {a, b, c, d}) {
            points.push_back(p);
        }
        texels.insert(texels.end(), {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
        for (std::array<uint16_t, 3> face :
             {std::array<uint16_t, 3>{0, 1, 2}, std::array<uint16_t, 3>{0, 2, 3}}) {
            std::array<uint16_t, 3> f{uint16_t(base + face[0]), uint16_t(base + face[1]),
                                      uint16_t(base + face[2])};
            const Vec normal = Cross(Minus(points[f[1]], points[f[0]]), Minus(points[f[2]], points[f[0]]));
            if (Dot(normal, Minus(centre, points[f[0]])) > 0) {
                std::swap(f[1], f[2]);
            }
            faces.push_back(f);
        }
    };
    const float x0 = cx - 0.5f, x1 = cx + 0.5f, y0 = cy - 0.5f, y1 = cy + 0.5f;
    quad({x0, y0, 0}, {x1, y0, 0}, {x1, y0, height}, {x0, y0, height});            // south
    quad({x1, y0, 0}, {x1, y1, 0}, {x1, y1, height}, {x1, y0, height});            // east
    quad({x1, y1, 0}, {x0, y1, 0}, {x0, y1, height}, {x1, y1, height});            // north
    quad({x0, y1, 0}, {x0, y0, 0}, {x0, y0, height}, {x0, y1, height});            // west
    quad({x0, y0, height}, {x1, y0, height}, {x1, y1, height}, {x0, y1, height});  // roof
    return NewMesh(points, faces, texels, colour);
}

unsigned int Checker(int x, int y) {
    return ((x / 8) + (y / 8)) % 2 == 0 ? MRGB(250, 240, 220) : MRGB(180, 60, 40);
}

class ModelRendererTest : public mapview_test::GroundPainterTest {
protected:
    void SetUp() override {
        GroundPainterTest::SetUp();
        drawing_test::ResetTextureState();
        UseTiltedView(0.9f, 0.3f);
    }
    void TearDown() override {
        drawing_test::ResetTextureState();
        GroundPainterTest::TearDown();
    }
    // Pixels painted by drawing the mesh alone.
    int PaintedBy(_SGFMesh* mesh, tagPOINT pos, float scale) {
        DrawingSurface surface(kWidth, kHeight, 24, kBackground);
        m_painter.DrawModel(pos, mesh, nullptr, scale);
        return kWidth * kHeight - mapview_test::PixelsOf(surface, kBackground);
    }
};

TEST_F(ModelRendererTest, TexturedBoxOnTheTiltedMap) {
    drawing_test::TestTexture texture(64, 64, 24, -1, Checker);
    auto box = NewBox(0, 0, 1.2f, _SGFRgb{0.2f, 0.6f, 0.3f});
    auto plain = NewBox(0, 0, 0.6f, _SGFRgb{0.3f, 0.4f, 0.9f});
    DrawingSurface surface(kWidth, kHeight, 24, kBackground, false);
    m_painter.DrawModel(AtCentre(-120, 60), box.get(), texture.Dib(), 160.0f);
    // Without a texture the same faces are filled in the mesh colour.
    m_painter.DrawModel(AtCentre(170, -80), plain.get(), nullptr, 120.0f);
    EXPECT_EQ(fixtures::CompareWithGolden(surface.Dib(), "mapview", "textured_box_model"), "");
    EXPECT_GT(mapview_test::PixelsOf(surface, MRGB(76, 102, 229)), 500);  // trunc(0.3 * 255) ...
}

TEST_F(ModelRendererTest, BackFacesAreNotDrawn) {
    // One upright triangle facing the camera (south), and the same with its corners reversed.
    const std::vector<Vec> points{{-1, 0, 0}, {1, 0, 0}, {0, 0, 1.5f}};
    // (b - a) x (c - a) of the front face points south, towards the viewer.
    auto front = NewMesh(points, {{0, 1, 2}}, {}, _SGFRgb{1, 0, 0});
    auto back = NewMesh(points, {{0, 2, 1}}, {}, _SGFRgb{1, 0, 0});
    EXPECT_GT(PaintedBy(front.get(), AtCentre(0, 0), 100), 1000);
    EXPECT_EQ(PaintedBy(back.get(), AtCentre(0, 0), 100), 0);
}

TEST_F(ModelRendererTest, FaceWithACornerBehindTheCameraIsNotDrawn) {
    // The eye stands about 780 units south of the centre: a corner 2000 units south lies behind it.
    struct SCase {
        float southY;
        bool drawn;
    };
    for (const SCase& c : {SCase{-300, true}, SCase{-2000, false}}) {
        auto mesh =
            NewMesh({{-100, c.southY, 0}, {-100, 0, 0}, {100, 0, 0}}, {{0, 1, 2}}, {}, _SGFRgb{1, 1, 0});
        auto reversed =
            NewMesh({{-100, c.southY, 0}, {100, 0, 0}, {-100, 0, 0}}, {{0, 1, 2}}, {}, _SGFRgb{1, 1, 0});
        const int painted =
            PaintedBy(mesh.get(), AtCentre(0, 0), 1) + PaintedBy(reversed.get(), AtCentre(0, 0), 1);
        EXPECT_EQ(painted > 0, c.drawn) << c.southY;
    }
}

TEST_F(ModelRendererTest, NothingIsDrawnOffTheMapAtTheNullPointOrForBadMeshes) {
    auto box = NewBox(0, 0, 1, _SGFRgb{1, 0, 0});
    EXPECT_GT(PaintedBy(box.get(), AtCentre(0, 0), 100), 0);
    EXPECT_EQ(PaintedBy(box.get(), tagPOINT{0, 0}, 100), 0);
    EXPECT_EQ(PaintedBy(box.get(), AtCentre(0, 50000), 100), 0);
    EXPECT_EQ(PaintedBy(nullptr, AtCentre(0, 0), 100), 0);
    // Faces that name points the mesh does not have are skipped.
    auto broken = NewMesh({{-1, 0, 0}, {1, 0, 0}}, {{0, 2, 1}, {0, 7, 1}}, {}, _SGFRgb{1, 0, 0});
    EXPECT_EQ(PaintedBy(broken.get(), AtCentre(0, 0), 100), 0);
}

TEST_F(ModelRendererTest, TextureStateIsGivenBack) {
    auto box = NewBox(0, 0, 1, _SGFRgb{1, 0, 0});
    MDibTextureOn(1);
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.DrawModel(AtCentre(0, 0), box.get(), nullptr, 100);
    EXPECT_EQ(g_texture_on, 1);
    EXPECT_EQ(g_texture_valid, 0);
}

// A frame of two blocks: a low near (south) red one listed first and a tall far (north) blue one
// behind it, whose lower part the near one hides.
TEST_F(ModelRendererTest, FrameDrawsFarMeshesFirst) {
    UseTiltedView(0.9f, 0.0f);
    auto* frame = new _SGFFrame;
    std::unique_ptr<_SGFFrame> owner(frame);
    auto near = NewBox(0, -0.5f, 0.5f, _SGFRgb{1, 0, 0});
    auto far = NewBox(0, 0.5f, 1.5f, _SGFRgb{0, 0, 1});
    near->m_vCenter[1] = -50;
    far->m_vCenter[1] = 50;
    frame->m_pMeshes = New_SGFMeshContainer(near.release());
    frame->m_pMeshes->m_pNext = New_SGFMeshContainer(far.release());
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.DrawModel(AtCentre(0, 0), frame, nullptr, 100);
    // The far block shows above the near one; the middle of the near roof lies in front of the far
    // block's wall, and the near block, drawn last, covers it there.
    EXPECT_GT(mapview_test::PixelsOf(surface, MRGB(0, 0, 255)), 500);
    const tagPOINT nearRoof = m_view.ProjectGis(mapview_test::kCentre.x, mapview_test::kCentre.y - 50, 50);
    EXPECT_EQ(surface.Pixel(nearRoof.x, nearRoof.y), MRGB(255, 0, 0));
}

}  // namespace
