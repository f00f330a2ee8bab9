// Meshes, skinned meshes and bones: mesh chunks built by hand from the format, read, refused when
// malformed, written and read back; bounds, face order and the mesh list edits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/fixtures/chunk_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "threed/model/meshes/gf_bone_data.h"
#include "threed/model/nodes/gf_cgf_node.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/meshes/gf_mesh.h"
#include "threed/model/meshes/gf_mesh_bounds.h"
#include "threed/model/meshes/gf_mesh_container.h"
#include "threed/model/nodes/gf_node_manager.h"
#include "threed/model/meshes/gf_skin_mesh.h"

namespace {

using fixtures::BuildChunk;
using fixtures::ByteStream;
using fixtures::Child;
using fixtures::ChunkNode;
using fixtures::CString;
using fixtures::LeFloats;
using fixtures::LeU16;
using fixtures::LeU32;

// The bounds test copies an array of these straight into the mesh's point buffer, so the struct
// must stay three consecutive floats with no extra field.
struct Point {
    float x, y, z;
};

// Fields stand in stored order, value first and then the corners. In memory _SGFMeshFace has the
// corners first, then the normal, then the value, so initialisers for the two types are not
// interchangeable.
struct Face {
    uint32_t value;
    uint16_t a, b, c;
};

// The mesh chunk: name, kind, second id 7, mesh id 9, box (-1, -2, -3) to (4, 5, 6), centre
// (1, 1, 1), radius 2.5, the children and a terminator.
ChunkNode MeshChunk(uint16_t id, const std::string& name, uint16_t kind, std::vector<ChunkNode> children) {
    // Behind the name come three 16-bit values and ten floats, 6 + 40 = 46 bytes. Tests that
    // compare written bytes must give their mesh these same ids and bounds.
    const std::string fixed =
        CString(name) + LeU16(kind) + LeU16(7) + LeU16(9) + LeFloats({-1, -2, -3, 4, 5, 6, 1, 1, 1, 2.5f});
    return Child(id, fixed, std::move(children), true);
}

ChunkNode Points(const std::vector<Point>& points) {
    // The point count is 32 bits wide while the face count below is 16 bits; each point then takes
    // 12 bytes.
    std::string fixed = LeU32(static_cast<uint32_t>(points.size()));
    for (const Point& p : points) {
        fixed += LeFloats({p.x, p.y, p.z});
    }
    return Child(GF_CHUNK_MESH_POINTS, fixed);
}

ChunkNode Faces(const std::vector<Face>& faces) {
    // The cast keeps the low 16 bits, so a list passed here must stay within 65535 faces. A face
    // record is 4 + 3 * 2 = 10 bytes and carries no normal.
    std::string fixed = LeU16(static_cast<uint16_t>(faces.size()));
    for (const Face& f : faces) {
        fixed += LeU32(f.value) + LeU16(f.a) + LeU16(f.b) + LeU16(f.c);
    }
    return Child(GF_CHUNK_MESH_FACES, fixed, {}, true);
}

// The count is texels per set. Coordinates arrive as raw bytes and are not checked against count *
// sets * 8, which lets a test declare more than it stores.
ChunkNode Texels(uint16_t count, uint16_t sets, const std::string& coordinates) {
    return Child(GF_CHUNK_MESH_TEXTURE_COORDS, LeU16(count) + LeU16(sets) + coordinates);
}

// The declared count and flag are independent of the colours passed, so a test can build a chunk
// whose header disagrees with its contents.
ChunkNode VertexColors(uint32_t n, uint16_t flag, const std::vector<uint32_t>& colors) {
    std::string fixed = LeU32(n) + LeU16(flag);
    for (uint32_t color : colors) {
        fixed += LeU32(color);
    }
    return Child(GF_CHUNK_MESH_VERTEX_COLORS, fixed);
}

// The colour is three raw bytes. A caller with a zero byte in it must build the string with an
// explicit length, since a plain literal would end at that zero.
ChunkNode ColorMaterial(const std::string& rgb, uint16_t material) {
    return Child(GF_CHUNK_MESH_COLOR_MATERIAL, rgb + LeU16(material));
}

// A bone payload: name, id, a matrix of 0..15, the indexes with weights index / 10.
std::string BonePayload(const std::string& name, uint16_t id, const std::vector<uint32_t>& indexes) {
    std::string payload = CString(name) + LeU16(id);
    // The floats are stored row by row, so element [3][2] is number 3 * 4 + 2 = 14 and has the
    // value 14.
    for (int i = 0; i < 16; ++i) {
        payload += LeFloats({static_cast<float>(i)});
    }
    payload += LeU32(static_cast<uint32_t>(indexes.size()));
    for (uint32_t index : indexes) {
        payload += LeU32(index);
    }
    // Weights follow as a second block after the complete index block, not in pairs. Index 2 gets
    // weight 0.2, and the last 4 bytes of a payload with indexes are the last weight.
    for (uint32_t index : indexes) {
        payload += LeFloats({index / 10.0f});
    }
    return payload;
}

// The fourth point lies off the z = 0 plane, so faces that use it get a different normal from the
// flat face 0, 1, 2. Several tests rely on there being exactly four points.
const std::vector<Point> kSquare = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 2}};

// The stream lives only for this call, so whatever the tests look at afterwards must be held by
// the mesh itself.
int Read(CGFMesh* handle, const std::string& bytes) {
    ByteStream stream(bytes);
    return handle->ReadFile(stream.get());
}

// A failed write is recorded by EXPECT but does not stop the test; the caller still gets the bytes
// that reached the stream.
std::string Written(CGFMesh* handle) {
    ByteStream stream;
    EXPECT_EQ(handle->WriteFile(stream.get()), 1);
    return stream.Bytes();
}

// normalize((c - b) x (a - b)) in double.
std::vector<double> ReferenceNormal(const Point& a, const Point& b, const Point& c) {
    // Widening before the subtraction keeps float rounding out of the reference. For points 0, 1,
    // 2 of kSquare, u = (-1, 1, 0) and v = (-1, 0, 0), which gives (0, 0, 1).
    const double u[3] = {double(c.x) - b.x, double(c.y) - b.y, double(c.z) - b.z};
    const double v[3] = {double(a.x) - b.x, double(a.y) - b.y, double(a.z) - b.z};
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    // Points on one line make this length 0 and the division meaningless, so the test for
    // degenerate faces passes its expected normal as a literal.
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    return {n[0] / length, n[1] / length, n[2] / length};
}

void ExpectNormal(const _SGFMeshFace& face, const std::vector<double>& expected) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(face.m_vNormal[axis], expected[axis], 1e-6) << "axis " << axis;
    }
}

TEST(GFMeshTest, ARigidMeshChunkReadsEveryPartAndKeepsItsStoredBounds) {
    const std::string texels = LeFloats({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f});
    // The child with id 0x4999 sits before the colour and material chunk, so the material checks
    // at the end also prove that the reader skips an unknown child by its length and goes on with
    // the next.
    const ChunkNode chunk =
        MeshChunk(GF_CHUNK_RIGID_MESH, "GM_Building_Roof", 1,
                  {Points(kSquare), Faces({{0xDEADBEEF, 0, 1, 2}, {5, 1, 3, 2}}), Texels(2, 2, texels),
                   VertexColors(4, 1, {10, 20, 30, 40}), Child(0x4999, "skipped"),
                   ColorMaterial(std::string("\xFF\x00\x33", 3), 11)});
    CGFMesh mesh;
    ASSERT_EQ(Read(&mesh, BuildChunk(chunk)), 1);
    const _SGFMesh* m = mesh.GetObject();
    EXPECT_STREQ(m->m_szName, "GM_Building_Roof");
    EXPECT_EQ(m->m_byType, 1);
    EXPECT_EQ(m->m_wSecondID, 7);
    EXPECT_EQ(m->m_wMeshID, 9);
    float min[3], max[3], center[3];
    mesh.GetBoundingBox(min, max);
    mesh.GetCenter(center);
    // The points themselves span only (0, 0, 0) to (1, 1, 2), so these values can come from the
    // stored header alone; reading must not recalculate the box, centre or radius.
    EXPECT_EQ(std::vector<float>(min, min + 3), std::vector<float>({-1, -2, -3}));
    EXPECT_EQ(std::vector<float>(max, max + 3), std::vector<float>({4, 5, 6}));
    EXPECT_EQ(std::vector<float>(center, center + 3), std::vector<float>({1, 1, 1}));
    EXPECT_EQ(mesh.GetRadius(), 2.5f);

    ASSERT_EQ(mesh.GetPoints(), 4u);
    EXPECT_EQ(mesh.GetPointBuffer()[3][2], 2.0f);
    ASSERT_EQ(mesh.GetFaces(), 2u);
    const _SGFMeshFace* faces = mesh.GetFaceBuffer();
    EXPECT_EQ(faces[0].m_dwValue, 0xDEADBEEFu);
    EXPECT_EQ(faces[1].m_wA, 1);
    EXPECT_EQ(faces[1].m_wB, 3);
    EXPECT_EQ(faces[1].m_wC, 2);
    // Normals are absent from the chunk and are derived while reading. Corner order matters: face
    // 1, 3, 2 gives (-2, -2, -1) / 3, and swapping two corners would flip the sign.
    ExpectNormal(faces[0], ReferenceNormal(kSquare[0], kSquare[1], kSquare[2]));
    ExpectNormal(faces[1], ReferenceNormal(kSquare[1], kSquare[3], kSquare[2]));

    ASSERT_EQ(mesh.GetTexels(), 2u);
    ASSERT_NE(mesh.GetTexelBuffer(1), nullptr);
    // Coordinates are stored set by set: set 1 starts at float 1 * 2 * 2 = 4, its texel 1 at float
    // 6, and the second coordinate is float 7, which is 0.8.
    EXPECT_EQ(mesh.GetTexelBuffer(1)[1][1], 0.8f);
    // Sets are numbered from 0, so with two sets index 2 is the first one out of range and gives
    // null.
    EXPECT_EQ(mesh.GetTexelBuffer(2), nullptr);
    EXPECT_EQ(m->m_dwVertexColorFlag, 1u);
    EXPECT_EQ(mesh.GetVertexColorBuffer()[3], 40u);
    // Colour bytes become floats by dividing by 255: 0xFF gives 1.0 and 0x33 gives 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(m->m_Color.r, 1.0f);
    EXPECT_FLOAT_EQ(m->m_Color.b, 0x33 / 255.0f);
    EXPECT_EQ(m->m_wMaterialID, 11);
}

// A flag-0 colour chunk keeps no colours, a count-0 texture chunk no sets, a face on a line gets
// (1, 0, 0); written again, the mesh holds exactly what the format gives for that.
TEST(GFMeshTest, EmptyColourAndTextureChunksAndDegenerateFacesReadAndWriteAsTheFormatSays) {
    // Both edges of this face are parallel, so their cross product is zero and has no direction to
    // normalise; the reader must put in a fixed unit vector.
    const std::vector<Point> line = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
    const ChunkNode read = MeshChunk(GF_CHUNK_RIGID_MESH, "m", 1,
                                     {Points(line), Faces({{3, 0, 1, 2}}), Texels(0, 3, ""),
                                      VertexColors(3, 0, {}), ColorMaterial(std::string(3, '\0'), 0)});
    CGFMesh mesh;
    ASSERT_EQ(Read(&mesh, BuildChunk(read)), 1);
    EXPECT_EQ(mesh.GetObject()->m_dwVertexColorFlag, 0u);
    EXPECT_EQ(mesh.GetVertexColorBuffer(), nullptr);
    EXPECT_EQ(mesh.GetTexels(), 0u);
    EXPECT_EQ(mesh.GetTexelBuffer(0), nullptr);
    ExpectNormal(mesh.GetFaceBuffer()[0], {1, 0, 0});

    // The texture chunk is gone because the mesh holds no sets, although the source declared
    // three. The vertex colour chunk stays, with the point count 3 and flag 0.
    const ChunkNode expected = MeshChunk(GF_CHUNK_RIGID_MESH, "m", 1,
                                         {Points(line), Faces({{3, 0, 1, 2}}), VertexColors(3, 0, {}),
                                          ColorMaterial(std::string(3, '\0'), 0)});
    EXPECT_EQ(Written(&mesh), BuildChunk(expected));
}

TEST(GFMeshTest, MeshesBuiltInMemoryWriteTheirChildrenInReadingOrder) {
    CGFMesh mesh("GM_Model_A");
    _SGFMesh* m = mesh.GetObject();
    // These ids and the bounds below repeat what MeshChunk writes, since the result is compared
    // byte for byte.
    m->m_wSecondID = 7;
    m->m_wMeshID = 9;
    const float min[3] = {-1, -2, -3}, max[3] = {4, 5, 6}, center[3] = {1, 1, 1};
    mesh.SetBoundingBox(min, max);
    mesh.SetCenter(center);
    mesh.SetRadius(2.5f);
    ASSERT_EQ(CGFMesh::NewPointList(m, 4), 1);
    for (uint32_t i = 0; i < 4; ++i) {
        m->m_pPoints[i][0] = kSquare[i].x;
        m->m_pPoints[i][1] = kSquare[i].y;
        m->m_pPoints[i][2] = kSquare[i].z;
    }
    ASSERT_EQ(CGFMesh::NewFaceList(m, 1), 1);
    // The empty normal has no effect on the output, because the face chunk stores just the value
    // and the three corners.
    m->m_pFaces[0] = {1, 2, 3, {}, 77};
    // One texel in each of two sets, indexed as set, texel, coordinate. The two coordinates not
    // assigned below are expected as 0 in the output, so a new list must start zeroed.
    ASSERT_EQ(CGFMesh::NewTexelList(m, 1, 2), 1);
    m->m_ppTexels[0][0][0] = 0.25f;
    m->m_ppTexels[1][0][1] = 0.75f;
    // This has to come after NewPointList: the colour count is checked against the points, and a
    // later NewPointList drops the colours.
    ASSERT_EQ(CGFMesh::NewVertexColorList(m, 4), 1);
    m->m_pVertexColors[2] = 0xABCDEF01;
    // The middle value shows the rounding: 0.5 * 255 = 127.5 is written as 0x80, which is 128,
    // where plain truncation would give 127.
    const _SGFRgb color = {1.0f, 0.0f, 0.5f};
    mesh.SetColor(&color);
    mesh.SetMaterial(11);

    const ChunkNode expected = MeshChunk(
        GF_CHUNK_RIGID_MESH, "GM_Model_A", 1,
        {Points(kSquare), Faces({{77, 1, 2, 3}}), Texels(1, 2, LeFloats({0.25f, 0, 0, 0.75f})),
         VertexColors(4, 1, {0, 0, 0xABCDEF01, 0}), ColorMaterial(std::string("\xFF\x00\x80", 3), 11)});
    EXPECT_EQ(Written(&mesh), BuildChunk(expected));
}

// The id that picks the handle is kept apart from the chunk, so that a case can offer a skinned
// chunk to a rigid handle.
struct MalformedCase {
    const char* what;
    uint16_t handleChunk;
    ChunkNode chunk;
};

// Every count is checked against its chunk, colours are one per point, faces name points of the
// mesh, and a stored name has at most 63 characters: otherwise the read fails, and no face kept
// names a missing point.
TEST(GFMeshTest, MalformedMeshChunksFailTheirRead) {
    ChunkNode pastMesh = Points(kSquare);
    // The points take 4 + 4 * 12 = 52 bytes, so a declared 500 runs beyond the end of the parent
    // chunk.
    pastMesh.length = 500;
    const std::string bone = BonePayload("b", 1, {1, 2});
    // Some cases depend on order or size. Faces placed before their points can be judged only once
    // the single point is known. The count 0x10000000 would mean 3 GiB of points, and 0xFFFF sets
    // of 0xFFFF texels do not fit a 32-bit byte size. The shortened bone lacks its last weight,
    // but a sibling follows it, so reading past the bone would still find bytes.
    const std::vector<MalformedCase> cases = {
        {"face index at the point count", GF_CHUNK_RIGID_MESH,
         MeshChunk(GF_CHUNK_RIGID_MESH, "m", 1, {Points(kSquare), Faces({{0, 0, 1, 2}, {0, 1, 2, 4}})})},
        {"faces before too few points", GF_CHUNK_RIGID_MESH,
         MeshChunk(GF_CHUNK_RIGID_MESH, "m", 1, {Faces({{0, 0, 1, 3}}), Points({{0, 0, 0}})})},
        {"colours other than one per point", GF_CHUNK_RIGID_MESH,
         MeshChunk(GF_CHUNK_RIGID_MESH, "m", 1, {Points(kSquare), VertexColors(3, 1, {1, 2, 3})})},
        {"point count beyond the chunk", GF_CHUNK_RIGID_MESH,
         MeshChunk(GF_CHUNK_RIGID_MESH, "m", 1,
                   {Child(GF_CHUNK_MESH_POINTS, LeU32(0x10000000) + LeFloats({1, 2, 3}))})},
        {"face count beyond the chunk", GF_CHUNK_RIGID_MESH,
         MeshChunk(GF_CHUNK_RIGID_MESH, "m", 1,
                   {Points(kSquare), Child(GF_CHUNK_MESH_FACES, LeU16(0xFFFF) + LeU32(0), {}, true)})},
        {"texture sets beyond the chunk", GF_CHUNK_RIGID_MESH,
         MeshChunk(GF_CHUNK_RIGID_MESH, "m", 1, {Texels(0xFFFF, 0xFFFF, LeFloats({1, 2}))})},
        {"colours beyond the chunk", GF_CHUNK_RIGID_MESH,
         MeshChunk(GF_CHUNK_RIGID_MESH, "m", 1, {Points(kSquare), VertexColors(4, 1, {1, 2})})},
        {"colour and material cut short", GF_CHUNK_RIGID_MESH,
         MeshChunk(GF_CHUNK_RIGID_MESH, "m", 1, {Child(GF_CHUNK_MESH_COLOR_MATERIAL, "\x01\x02")})},
        {"child past the mesh chunk", GF_CHUNK_RIGID_MESH,
         MeshChunk(GF_CHUNK_RIGID_MESH, "m", 1, {pastMesh})},
        {"name of 64 characters", GF_CHUNK_RIGID_MESH,
         MeshChunk(GF_CHUNK_RIGID_MESH, std::string(64, 'n'), 1, {})},
        {"header cut short", GF_CHUNK_RIGID_MESH, Child(GF_CHUNK_RIGID_MESH, CString("m") + LeU16(1))},
        {"skinned chunk for a rigid handle", GF_CHUNK_RIGID_MESH,
         MeshChunk(GF_CHUNK_SKINNED_MESH, "m", 2, {})},
        {"bone indexes beyond the bone", GF_CHUNK_SKINNED_MESH,
         MeshChunk(GF_CHUNK_SKINNED_MESH, "m", 2,
                   {Child(GF_CHUNK_SKIN_BONE, bone.substr(0, bone.size() - 4)), ColorMaterial("abc", 1)})},
        {"bone name of 64 characters", GF_CHUNK_SKINNED_MESH,
         MeshChunk(GF_CHUNK_SKINNED_MESH, "m", 2,
                   {Child(GF_CHUNK_SKIN_BONE, BonePayload(std::string(64, 'b'), 1, {}))})},
        {"bone nodes that do not read", GF_CHUNK_SKINNED_MESH,
         MeshChunk(
             GF_CHUNK_SKINNED_MESH, "m", 2,
             {Child(GF_CHUNK_SKIN_BONE, bone, {Child(GF_CHUNK_SKIN_BONE_NODES, "", {Child(0x1234, "")})})})},
    };
    for (const MalformedCase& c : cases) {
        // A fresh handle for each case keeps points or faces of an earlier read from affecting the
        // checks below.
        std::unique_ptr<CGFMesh> mesh(GFNewMeshClassByChunk(c.handleChunk, nullptr));
        EXPECT_EQ(Read(mesh.get(), BuildChunk(c.chunk)), 0) << c.what;
        const _SGFMesh* m = mesh->GetObject();
        // A failed read may leave a partly filled mesh behind. Whatever faces it still reports
        // must be usable as indexes into its points; a mesh with no faces passes trivially.
        for (uint32_t i = 0; i < m->m_dwFaces; ++i) {
            EXPECT_LT(m->m_pFaces[i].m_wA, m->m_dwPoints) << c.what;
            EXPECT_LT(m->m_pFaces[i].m_wB, m->m_dwPoints) << c.what;
            EXPECT_LT(m->m_pFaces[i].m_wC, m->m_dwPoints) << c.what;
        }
    }
}

// The bone's node tree as the node writer stores it: one bone node.
std::string BoneNodeList() {
    CGFNodeManager manager;
    _SGFNode* node = CGFNode::NewBone();
    std::strcpy(node->m_szName, "GM_Bone_Arm");
    node->m_nID = 4;
    manager.InsertNode(node);
    ByteStream stream;
    EXPECT_EQ(manager.WriteNodes(stream.get()), 1);
    return stream.Bytes();
}

std::vector<std::string> BoneNames(const _SGFMesh* mesh) {
    std::vector<std::string> names;
    // The static_cast is unchecked, so the caller must pass a mesh that really is a _SGFSkinMesh.
    for (const _SGFBoneDataContainer* c = static_cast<const _SGFSkinMesh*>(mesh)->m_pBones; c != nullptr;
         c = c->m_pNext) {
        names.push_back(c->m_pBone->m_szName);
    }
    return names;
}

TEST(GFMeshTest, SkinnedMeshesReadBonesAtTheHeadOfTheListAndWriteThemInListOrder) {
    const ChunkNode nodes = Child(GF_CHUNK_SKIN_BONE_NODES, BoneNodeList());
    // The bones are stored as first, then second, and only the second has a node chunk, so the two
    // can be told apart by order and by tree.
    const ChunkNode chunk = MeshChunk(
        GF_CHUNK_SKINNED_MESH, "skin", 2,
        {Points(kSquare), Child(GF_CHUNK_SKIN_BONE, BonePayload("first", 3, {0, 2})),
         Child(GF_CHUNK_SKIN_BONE, BonePayload("second", 5, {1}), {nodes}), ColorMaterial("abc", 12)});
    CGFSkinMesh mesh;
    ASSERT_EQ(Read(&mesh, BuildChunk(chunk)), 1);
    // A bone without a node chunk leaves its tree empty and the next sibling reads normally.
    EXPECT_EQ(mesh.GetObject()->m_wMaterialID, 12);
    // Each bone read goes in front of those already read, which reverses the stored order.
    ASSERT_EQ(BoneNames(mesh.GetObject()), std::vector<std::string>({"second", "first"}));
    const _SGFSkinMesh* skin = static_cast<const _SGFSkinMesh*>(mesh.GetObject());
    const _SGFBoneData* second = skin->m_pBones->m_pBone;
    const _SGFBoneData* first = skin->m_pBones->m_pNext->m_pBone;
    EXPECT_EQ(first->m_wBoneID, 3);
    EXPECT_EQ(first->m_mOffset[3][2], 14.0f);
    ASSERT_EQ(first->m_dwIndices, 2u);
    EXPECT_EQ(first->m_pIndices[1], 2u);
    EXPECT_FLOAT_EQ(first->m_pWeights[1], 0.2f);
    // The node manager exists even for a bone without nodes; what is empty is its list.
    EXPECT_EQ(first->m_pNodeManager->m_pFirst, nullptr);
    ASSERT_NE(second->m_pNodeManager->m_pFirst, nullptr);
    EXPECT_STREQ(second->m_pNodeManager->m_pFirst->m_szName, "GM_Bone_Arm");

    // Writing follows the list, so second is stored first, and reading reverses it again. One
    // round trip therefore swaps the bones, and their stored order is not preserved.
    CGFSkinMesh again;
    ASSERT_EQ(Read(&again, Written(&mesh)), 1);
    EXPECT_EQ(BoneNames(again.GetObject()), std::vector<std::string>({"first", "second"}));
    // After the swap, second is the next entry in the list; its node tree must have survived the
    // write and the read.
    EXPECT_NE(static_cast<const _SGFSkinMesh*>(again.GetObject())
                  ->m_pBones->m_pNext->m_pBone->m_pNodeManager->m_pFirst,
              nullptr);
}

struct BoundsCase {
    const char* what;
    std::vector<Point> points;
};

// For points 0, 2 and 4 on x, the box runs from 0 to 4, but the sphere averages just 2 and 4:
// centre 3, radius 1, with the origin outside it.
TEST(GFMeshTest, BoundsLeaveOutPointsAtTheOriginFromTheSphereOnly) {
    const std::vector<BoundsCase> cases = {
        {"origin and two points on x", {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}},
        {"no points", {}},
        {"only the origin", {{0, 0, 0}, {0, 0, 0}}},
        {"spread points", {{1, 2, 3}, {-4, 5, 0.5f}, {2, -1, 7}, {0, 0, 0}, {0.25f, -3, -2}}},
    };
    for (const BoundsCase& c : cases) {
        CGFMesh mesh;
        const uint32_t n = static_cast<uint32_t>(c.points.size());
        ASSERT_EQ(CGFMesh::NewPointList(mesh.GetObject(), n), 1);
        // An empty vector may return a null data pointer, and memcpy must not be given one even
        // for zero bytes.
        if (n > 0) {
            std::memcpy(mesh.GetPointBuffer(), c.points.data(), n * sizeof(Point));
        }
        mesh.CalculateBoungingBox();
        mesh.CalculateBoundingSphere();

        // These start values are part of the expected result: with no points the box stays
        // inverted, with minimum 100000 and maximum -100000 on every axis.
        double min[3] = {100000, 100000, 100000}, max[3] = {-100000, -100000, -100000}, sum[3] = {};
        int counted = 0;
        for (const Point& p : c.points) {
            const double v[3] = {p.x, p.y, p.z};
            for (int axis = 0; axis < 3; ++axis) {
                min[axis] = std::min(min[axis], v[axis]);
                max[axis] = std::max(max[axis], v[axis]);
                // The conditional is the whole right-hand side, so a point at the origin adds 0. A
                // point with just one or two zero coordinates still counts.
                sum[axis] += p.x == 0 && p.y == 0 && p.z == 0 ? 0 : v[axis];
            }
            counted += p.x == 0 && p.y == 0 && p.z == 0 ? 0 : 1;
        }
        double center[3], radius = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // With no points, or with the origin alone, there is nothing to average, and centre
            // and radius are expected to be 0.
            center[axis] = counted > 0 ? sum[axis] / counted : 0;
        }
        for (const Point& p : c.points) {
            if (!(p.x == 0 && p.y == 0 && p.z == 0)) {
                // The radius is the largest distance from the mean of the points, which is not in
                // general the smallest sphere around them.
                radius = std::max(radius, std::hypot(p.x - center[0], p.y - center[1], p.z - center[2]));
            }
        }
        const _SGFMesh* m = mesh.GetObject();
        for (int axis = 0; axis < 3; ++axis) {
            // The box can be compared exactly because its values are copied, never computed, and
            // float converts to double without loss. The centre and radius involve arithmetic and
            // need a tolerance.
            EXPECT_EQ(m->m_vBoxMin[axis], min[axis]) << c.what;
            EXPECT_EQ(m->m_vBoxMax[axis], max[axis]) << c.what;
            EXPECT_NEAR(m->m_vCenter[axis], center[axis], 1e-5) << c.what;
        }
        EXPECT_NEAR(m->m_fRadius, radius, 1e-5) << c.what;
    }
    const GFMeshPoint line[3] = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    float center[3];
    // The free functions follow the same rule about the origin as the mesh methods: (2 + 4) / 2 =
    // 3, and the radius is 1.
    FGFCalculateSphereCenter(line, 3, center);
    EXPECT_EQ(std::vector<float>(center, center + 3), std::vector<float>({3, 0, 0}));
    EXPECT_EQ(FGFCalculateSphereRadius(line, 3, center), 1.0f);
}

TEST(GFMeshTest, FacesSortByMeanDepthKeepingTheOrderOfEqualKeys) {
    CGFMesh mesh;
    _SGFMesh* m = mesh.GetObject();
    // Point i has z = i; the faces' mean depths are 3, 1, 2, 1.
    ASSERT_EQ(CGFMesh::NewPointList(m, 7), 1);
    for (uint32_t i = 0; i < 7; ++i) {
        m->m_pPoints[i][2] = static_cast<float>(i);
    }
    ASSERT_EQ(CGFMesh::NewFaceList(m, 4), 1);
    // The value marks where a face started, and the normals of the first two faces differ, so the
    // checks can tell whether whole faces move and not just their corners.
    m->m_pFaces[0] = {2, 3, 4, {0.5f, 0, 0}, 100};
    m->m_pFaces[1] = {0, 1, 2, {0, 0.5f, 0}, 101};
    m->m_pFaces[2] = {1, 2, 3, {}, 102};
    m->m_pFaces[3] = {2, 0, 1, {}, 103};
    ASSERT_EQ(CGFMesh::SortMeshFace(m), 1);
    std::vector<uint32_t> order;
    for (uint32_t i = 0; i < 4; ++i) {
        order.push_back(m->m_pFaces[i].m_dwValue);
    }
    // Depth rises from front to back of the list. Faces 101 and 103 both have mean 1 and stay in
    // their original order, which needs a stable sort.
    EXPECT_EQ(order, std::vector<uint32_t>({101, 103, 102, 100}));
    EXPECT_EQ(m->m_pFaces[0].m_vNormal[1], 0.5f);
    EXPECT_EQ(m->m_pFaces[3].m_wC, 4);

    // Seven points allow indexes 0 to 6, so 7 is the first invalid one. The sort must refuse it,
    // and the first face must still be 101 afterwards.
    m->m_pFaces[3].m_wC = 7;
    EXPECT_EQ(CGFMesh::SortMeshFace(m), 0);
    EXPECT_EQ(m->m_pFaces[0].m_dwValue, 101u);
}

_SGFMeshContainer* MeshList(const std::vector<std::pair<const char*, uint16_t>>& meshes) {
    _SGFMeshContainer* head = nullptr;
    // Each container is put in front of the list, so walking the input backwards leaves the list
    // in the order given. The caller has to delete the result.
    for (auto it = meshes.rbegin(); it != meshes.rend(); ++it) {
        _SGFMeshContainer* container = New_SGFMeshContainer(CGFMesh::New(it->first));
        container->m_pMesh->m_wMeshID = it->second;
        container->m_pNext = head;
        head = container;
    }
    return head;
}

std::vector<std::string> MeshNames(const _SGFMeshContainer* list) {
    std::vector<std::string> names;
    for (; list != nullptr; list = list->m_pNext) {
        names.push_back(list->m_pMesh->m_szName);
    }
    return names;
}

TEST(GFMeshTest, MeshListsAreSearchedAndFilteredByName) {
    _SGFMeshContainer* list = MeshList(
        {{"Roof", 1}, {"gm_building_Wall_2", 2}, {"GM_Building_Roof_Bone01_3", 3}, {"GM_Buildingx", 4}});
    EXPECT_STREQ(CGFMeshContainer::FindMesh(list, static_cast<uint16_t>(3))->m_szName,
                 "GM_Building_Roof_Bone01_3");
    EXPECT_EQ(CGFMeshContainer::FindMesh(list, static_cast<uint16_t>(9)), nullptr);
    EXPECT_EQ(CGFMeshContainer::FindMeshContainer(list, 2), list->m_pNext);
    EXPECT_EQ(CGFMeshContainer::FindMesh(list, "Roof")->m_wMeshID, 1);
    // Lookup by name is case-sensitive, unlike the shared-name lookup that follows.
    EXPECT_EQ(CGFMeshContainer::FindMesh(list, "roof"), nullptr);
    // The match ignores case and the last part of the name, but needs more than the GM_Building_
    // beginning: mesh 2 has that beginning too and is passed over, and the Door name finds
    // nothing.
    EXPECT_EQ(CGFMeshContainer::FindShareMesh(list, "GM_BUILDING_ROOF_other")->m_wMeshID, 3);
    EXPECT_EQ(CGFMeshContainer::FindShareMesh(list, "GM_Building_Door_x"), nullptr);

    // The old head, Roof, is filtered out, so the returned pointer must replace the list.
    // GM_Buildingx goes too, as it lacks the underscore after the prefix, while the lower-case
    // prefix is accepted.
    list = CGFMeshContainer::FilterMeshLegalName(list);
    EXPECT_EQ(MeshNames(list), std::vector<std::string>({"gm_building_Wall_2", "GM_Building_Roof_Bone01_3"}));
    // The address of the head is passed because mesh 2 is now the first entry. The container comes
    // back unlinked but not deleted, so it is released on its own below, apart from the rest of
    // the list.
    _SGFMeshContainer* removed = CGFMeshContainer::RemoveMesh(&list, 2);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->m_pNext, nullptr);
    EXPECT_EQ(MeshNames(list), std::vector<std::string>({"GM_Building_Roof_Bone01_3"}));
    EXPECT_EQ(CGFMeshContainer::RemoveMesh(&list, 2), nullptr);
    Delete_1_SGFMeshContainer(removed);
    Delete_SGFMeshContainer(list);
}

TEST(GFMeshTest, ContainersReadAndWriteTheMeshOfItsOwnKind) {
    CGFSkinMesh skin("GM_Model_Skin");
    CGFSkinMesh::AddBone(static_cast<_SGFSkinMesh*>(skin.GetObject()), New_SGFBoneData());
    CGFMeshContainer container;
    container.Assign(skin.Detach());
    ByteStream stream;
    ASSERT_EQ(container.WriteFile(stream.get()), 1);

    CGFMeshContainer read;
    // The container needs a mesh of the matching kind before it reads, since that mesh decides
    // which handle does the reading.
    read.Assign(New_SGFSkinMesh());
    // Writing left the stream at its end; without the rewind there would be nothing to read.
    std::rewind(stream.get());
    ASSERT_EQ(read.ReadFile(stream.get()), 1);
    EXPECT_STREQ(read.GetObject()->m_pMesh->m_szName, "GM_Model_Skin");
    EXPECT_EQ(BoneNames(read.GetObject()->m_pMesh).size(), 1u);

    // A rigid mesh does not read a skinned chunk; a mesh of another kind has no handle.
    CGFMeshContainer rigid;
    rigid.Assign(CGFMesh::New("r"));
    std::rewind(stream.get());
    EXPECT_EQ(rigid.ReadFile(stream.get()), 0);
    rigid.GetObject()->m_pMesh->m_byType = 3;
    EXPECT_EQ(rigid.WriteFile(stream.get()), 0);
    // A container with no mesh assigned reports failure instead of writing an empty chunk.
    EXPECT_EQ(CGFMeshContainer().WriteFile(stream.get()), 0);
}

TEST(GFMeshTest, HandlesAreMadeByChunkIdAndKind) {
    struct Case {
        uint16_t chunk;
        uint8_t kind;
    };
    for (const Case& c : {Case{GF_CHUNK_RIGID_MESH, 1}, Case{GF_CHUNK_SKINNED_MESH, 2}}) {
        std::unique_ptr<CGFMesh> byChunk(GFNewMeshClassByChunk(c.chunk, "n"));
        std::unique_ptr<CGFMesh> byType(GFNewMeshClassByType(static_cast<GF_eMESHTYPE>(c.kind), "n"));
        for (CGFMesh* handle : {byChunk.get(), byType.get()}) {
            ASSERT_NE(handle, nullptr);
            EXPECT_EQ(handle->m_wChunkID, c.chunk);
            EXPECT_EQ(handle->GetObject()->m_byType, c.kind);
            // The object itself must be a _SGFSkinMesh for kind 2, not merely carry that number,
            // because other code casts to it without a check.
            EXPECT_EQ(dynamic_cast<_SGFSkinMesh*>(handle->GetObject()) != nullptr, c.kind == 2);
            EXPECT_STREQ(handle->GetObject()->m_szName, "n");
        }
    }
    // The id of a child chunk names no mesh class, and neither do kinds 0 and 3; these calls
    // return null, which callers must test for.
    EXPECT_EQ(GFNewMeshClassByChunk(GF_CHUNK_MESH_POINTS, "n"), nullptr);
    EXPECT_EQ(GFNewMeshClassByType(static_cast<GF_eMESHTYPE>(3), "n"), nullptr);
    EXPECT_EQ(GFNewMeshClassByType(static_cast<GF_eMESHTYPE>(0), "n"), nullptr);
    EXPECT_EQ(Delete_CGFSkinMesh(New_CGFSkinMesh()), nullptr);
}

TEST(GFMeshTest, LongNamesAreCutAtSixtyThreeCharacters) {
    const std::string longName(80, 'x');
    // The reader refuses names of 64 characters, so the cut at 63 is what keeps a mesh with a long
    // name readable after it is written.
    const std::string cut(63, 'x');
    CGFMesh mesh(longName.c_str());
    CGFSkinMesh skin(longName.c_str());
    std::unique_ptr<_SGFMesh> bare(CGFMesh::New(longName.c_str()));
    CGFBoneData bone;
    bone.SetName(longName.c_str());
    EXPECT_EQ(mesh.GetObject()->m_szName, cut);
    EXPECT_EQ(skin.GetObject()->m_szName, cut);
    EXPECT_EQ(bare->m_szName, cut);
    EXPECT_EQ(bone.GetObject()->m_szName, cut);
    // A null name is accepted and becomes an empty string.
    EXPECT_STREQ(CGFMesh(nullptr).GetObject()->m_szName, "");
    // What is cut reads back.
    CGFMesh again;
    EXPECT_EQ(Read(&again, Written(&mesh)), 1);
    EXPECT_EQ(again.GetObject()->m_szName, cut);
}

TEST(GFMeshTest, BoneIndexListsKeepTheirFirstEntriesWhenResized) {
    CGFBoneData bone;
    ASSERT_EQ(bone.SetIndices(3), 1);
    for (uint32_t i = 0; i < 3; ++i) {
        bone.GetIndexArray()[i] = 10 + i;
        bone.GetWeightArray()[i] = 0.5f + i;
    }
    // Growing from 3 to 5 keeps the old indexes and weights and fills the new entries with 0.
    ASSERT_EQ(bone.SetIndices(5), 1);
    EXPECT_EQ(std::vector<uint32_t>(bone.GetIndexArray(), bone.GetIndexArray() + 5),
              std::vector<uint32_t>({10, 11, 12, 0, 0}));
    EXPECT_EQ(bone.GetWeightArray()[2], 2.5f);
    EXPECT_EQ(bone.GetWeightArray()[4], 0.0f);
    ASSERT_EQ(bone.SetIndices(2), 1);
    EXPECT_EQ(bone.GetIndices(), 2u);
    EXPECT_EQ(bone.GetIndexArray()[1], 11u);
    // Size 0 succeeds and leaves both arrays null, so the getters must not be dereferenced
    // afterwards.
    ASSERT_EQ(bone.SetIndices(0), 1);
    EXPECT_EQ(bone.GetIndexArray(), nullptr);
    EXPECT_EQ(bone.GetWeightArray(), nullptr);

    _SGFNode* node = CGFNode::NewObject();
    // The node is made as a general one; inserting it into a bone changes its type to
    // GF_NODE_BONE.
    ASSERT_EQ(bone.InsertNode(node), 1);
    EXPECT_EQ(node->m_byType, GF_NODE_BONE);
    // Removal unlinks the node without deleting it, which is why the same pointer can be given to
    // SetNode below.
    EXPECT_EQ(bone.RemoveTopNode(node), 1);
    EXPECT_EQ(bone.GetObject()->m_pNodeManager->m_pFirst, nullptr);
    ASSERT_EQ(bone.SetNode(node), 1);
    EXPECT_EQ(bone.GetObject()->m_pNodeManager->m_pFirst, node);
}

TEST(GFMeshTest, VertexColoursFollowThePoints) {
    CGFMesh mesh;
    _SGFMesh* m = mesh.GetObject();
    ASSERT_EQ(CGFMesh::NewPointList(m, 2), 1);
    // Three colours for two points are refused, and the flag stays 0 as if the call had not been
    // made.
    EXPECT_EQ(CGFMesh::NewVertexColorList(m, 3), 0);
    EXPECT_EQ(m->m_dwVertexColorFlag, 0u);
    ASSERT_EQ(CGFMesh::NewVertexColorList(m, 2), 1);
    EXPECT_EQ(m->m_dwVertexColorFlag, 1u);
    // A new point list discards the colours and clears the flag, so the colours cannot outlast the
    // point count they were made for.
    ASSERT_EQ(CGFMesh::NewPointList(m, 5), 1);
    EXPECT_EQ(m->m_pVertexColors, nullptr);
    EXPECT_EQ(m->m_dwVertexColorFlag, 0u);
}

TEST(GFMeshTest, LoadAndSaveReportTheReadAndWriteResults) {
    fixtures::ScratchDir folder;
    CGFMesh mesh("GM_Model_A");
    ASSERT_EQ(CGFMesh::NewPointList(mesh.GetObject(), 3), 1);
    const std::string path = folder.File("mesh.bin");
    ASSERT_EQ(mesh.SaveToFile(path.c_str()), 1);
    CGFMesh loaded;
    EXPECT_EQ(loaded.LoadFromFile(path.c_str()), 1);
    EXPECT_EQ(loaded.GetPoints(), 3u);

    // The file holds a rigid mesh, so a skinned handle must report failure even though the file
    // opens and is well formed.
    EXPECT_EQ(CGFSkinMesh().LoadFromFile(path.c_str()), 0);
    EXPECT_EQ(loaded.LoadFromFile(folder.File("missing").c_str()), 0);
    EXPECT_EQ(mesh.SaveToFile(folder.File("no/such/folder").c_str()), 0);
    // More faces than the file's 16-bit count can hold: nothing readable is written.
    ASSERT_EQ(CGFMesh::NewFaceList(mesh.GetObject(), 70000), 1);
    EXPECT_EQ(mesh.SaveToFile(path.c_str()), 0);
}

}  // namespace
