// Feeds arbitrary bytes to the readers of frames and meshes: the bytes are read as a frame file
// (or model data), as a rigid mesh chunk and as a skinned mesh chunk. Each frame or mesh read is
// used as the renderer and the model tools use it (bounds, face order, mesh list searches), then
// written to a temporary stream and read back from there.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"
#include "tests/fuzz/models/fuzz_streams.h"
#include "threed/model/meshes/gf_bone_data.h"
#include "threed/model/nodes/gf_cgf_node.h"
#include "threed/model/frames/gf_frame.h"
#include "threed/model/meshes/gf_mesh.h"
#include "threed/model/meshes/gf_mesh_container.h"
#include "threed/model/meshes/gf_skin_mesh.h"

namespace {

using fuzz::File;
using fuzz::WriteAndReadBack;
using fuzz::Written;

void UseMesh(CGFMesh* handle) {
    CGFMesh::SortMeshFace(handle->GetObject());
    handle->CalculateBoungingBox();
    handle->CalculateBoundingSphere();
    std::unique_ptr<CGFMesh> again(GFNewMeshClassByChunk(handle->m_wChunkID, nullptr));
    WriteAndReadBack([&](FILE* s) { return handle->WriteFile(s); },
                     [&](FILE* s) { return again->ReadFile(s); });
}

void ReadMesh(unsigned short chunkId, FILE* in) {
    std::rewind(in);
    std::unique_ptr<CGFMesh> mesh(GFNewMeshClassByChunk(chunkId, nullptr));
    mesh->ReadFile(in);
    UseMesh(mesh.get());
}

void ReadFrame(FILE* in) {
    std::rewind(in);
    CGFFrame frame;
    frame.ReadFile(in);
    _SGFMeshContainer* meshes = frame.GetObject()->m_pMeshes;
    for (_SGFMeshContainer* c = meshes; c != nullptr; c = c->m_pNext) {
        CGFMesh::SortMeshFace(c->m_pMesh);
        CGFMeshContainer::FindShareMesh(meshes, c->m_pMesh->m_szName);
    }
    CGFFrame again;
    WriteAndReadBack([&](FILE* s) { return frame.WriteFile(s); }, [&](FILE* s) { return again.ReadFile(s); });
    frame.GetObject()->m_pMeshes = CGFMeshContainer::FilterMeshLegalName(meshes);
}

// A mesh with every list, two texture-coordinate sets and vertex colours.
void FillMesh(_SGFMesh* mesh) {
    CGFMesh::NewPointList(mesh, 3);
    for (uint32_t i = 0; i < 3; ++i) {
        mesh->m_pPoints[i][i] = 1.0f + i;
    }
    CGFMesh::NewFaceList(mesh, 1);
    mesh->m_pFaces[0] = {0, 1, 2, {}, 9};
    CGFMesh::NewTexelList(mesh, 3, 2);
    CGFMesh::NewVertexColorList(mesh, 3);
    mesh->m_wMeshID = 4;
}

_SGFSkinMesh* SkinMesh() {
    _SGFSkinMesh* skin = New_SGFSkinMesh();
    std::strcpy(skin->m_szName, "GM_Hero_Body_Bone01");
    FillMesh(skin);
    CGFBoneData bone;
    bone.SetName("GM_Bone_Arm");
    bone.SetIndices(2);
    bone.InsertNode(CGFNode::NewBone());
    CGFSkinMesh::AddBone(skin, bone.Detach());
    CGFSkinMesh::AddBone(skin, New_SGFBoneData());
    return skin;
}

fuzz::SeedList Seeds() {
    CGFMesh rigid("GM_Building_Roof");
    FillMesh(rigid.GetObject());
    CGFSkinMesh skin(static_cast<_SGFMesh*>(SkinMesh()), 1);
    CGFFrame frame;
    frame.AddMaterial(New_SGFMaterialContainer());
    frame.AddMesh(New_SGFMeshContainer(CGFMesh::New("GM_Model_Empty")));
    frame.AddMesh(New_SGFMeshContainer(rigid.Detach()));
    frame.AddMesh(New_SGFMeshContainer(skin.Detach()));
    fuzz::SeedList seeds = {Written([&](FILE* s) { return frame.WriteFile(s); }),
                            Written([&](FILE* s) { return frame.WriteMData(s); })};
    seeds.push_back(Written(
        [&](FILE* s) { return CGFMesh(frame.GetObject()->m_pMeshes->m_pNext->m_pMesh, 0).WriteFile(s); }));
    seeds.push_back(
        Written([&](FILE* s) { return CGFSkinMesh(frame.GetObject()->m_pMeshes->m_pMesh, 0).WriteFile(s); }));
    return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(Seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    File in = fuzz::OpenInput(data, size);
    if (!in) {
        return 0;
    }
    ReadFrame(in.get());
    ReadMesh(GF_CHUNK_RIGID_MESH, in.get());
    ReadMesh(GF_CHUNK_SKINNED_MESH, in.get());
    return 0;
}
