/*
 * Extends the reading and writing of a mesh with its bones. WriteData writes the common children
 * and then one chunk per bone; ReadData takes the bone chunks and leaves every other id to
 * CGFMesh. Bones pass through a CGFBoneData handle, which gives the record up after reading and
 * only borrows it for writing.
 */
#include "threed/model/meshes/gf_skin_mesh.h"

#include "threed/model/meshes/gf_bone_data.h"
#include "threed/model/chunks/gf_chunk_walk.h"
#include "threed/model/chunks/gf_mesh_names.h"

namespace {

_SGFSkinMesh* NewNamedSkinMesh(const char* name) {
    _SGFSkinMesh* mesh = New_SGFSkinMesh();
    GFSetMeshName(mesh->m_szName, name);
    return mesh;
}

}  // namespace

// The 1 makes the handle the owner of the new mesh.
CGFSkinMesh::CGFSkinMesh(const char* name) : CGFSkinMesh(NewNamedSkinMesh(name), 1) {}

int CGFSkinMesh::WriteData(_SGFMesh* mesh, FILE* s) {
    const _SGFSkinMesh* skin = dynamic_cast<const _SGFSkinMesh*>(mesh);
    // For a mesh of another kind the cast gives null, and it is written without bones.
    return CGFMesh::WriteData(mesh, s) && (skin == nullptr || WriteBone(skin, s)) ? 1 : 0;
}

int CGFSkinMesh::ReadData(unsigned short id, _SGFChunk* chunk, _SGFMesh* mesh, FILE* s) {
    if (id != GF_CHUNK_SKIN_BONE) {
        return CGFMesh::ReadData(id, chunk, mesh, s);
    }
    _SGFSkinMesh* skin = dynamic_cast<_SGFSkinMesh*>(mesh);
    // A bone chunk in a mesh that is not skinned is passed over and counts as read.
    return skin == nullptr || ReadBone(skin, s, chunk->m_dwCursor) ? 1 : 0;
}

int CGFSkinMesh::ReadBone(_SGFSkinMesh* mesh, FILE* s, unsigned int end) {
    CGFBoneData bone;
    if (!bone.ReadData(s, end)) {
        return 0;
    }
    // Detach takes the record from the local handle, so the mesh's list owns it from here on.
    AddBone(mesh, bone.Detach());
    return 1;
}

int CGFSkinMesh::WriteBone(const _SGFSkinMesh* mesh, FILE* s) {
    for (const _SGFBoneDataContainer* container = mesh->m_pBones; container != nullptr;
         container = container->m_pNext) {
        CGFBoneData bone(container->m_pBone, 0);
        if (!GFWriteChunk(GF_CHUNK_SKIN_BONE, s, [&] { return bone.WriteData(s); })) {
            return 0;
        }
    }
    return 1;
}

void CGFSkinMesh::AddBone(_SGFSkinMesh* mesh, _SGFBoneData* bone) {
    _SGFBoneDataContainer* container = New_SGFBoneDataContainer(bone);
    // Each bone goes to the head, so bones read as A, B, C are listed, and written, as C, B, A.
    container->m_pNext = mesh->m_pBones;
    mesh->m_pBones = container;
}

CGFSkinMesh* New_CGFSkinMesh() {
    return new CGFSkinMesh;
}

CGFSkinMesh* Delete_CGFSkinMesh(CGFSkinMesh* handle) {
    delete handle;
    return nullptr;
}
