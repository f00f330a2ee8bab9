#pragma once
// CGFSkinMesh: the handle of skinned meshes (chunk 0x4200). It reads and writes the rigid mesh's
// children and the bones (0x4180, one per bone). Bones read are put at the head of the bone list,
// so a skinned mesh read and written again stores its bones in reverse order. A skinned handle
// holding a rigid mesh reads and writes it without bones.
#include <cstdio>

#include "threed/model/meshes/gf_mesh.h"

class CGFSkinMesh final : public CGFMesh {
public:
    // Owns a new skinned mesh named name (empty for null).
    explicit CGFSkinMesh(const char* name = nullptr);
    CGFSkinMesh(_SGFMesh* mesh, int owner) : CGFMesh(mesh, owner, GF_CHUNK_SKINNED_MESH) {}

    // The rigid mesh's children, then the bones; a bone that cannot be written fails the write.
    int WriteData(_SGFMesh* mesh, FILE* s) override;
    // Bones with ReadBone; every other child as the rigid mesh reads it.
    int ReadData(unsigned short id, _SGFChunk* chunk, _SGFMesh* mesh, FILE* s) override;

    // One bone payload ending at end, put at the head of the bone list when it reads whole.
    static int ReadBone(_SGFSkinMesh* mesh, FILE* s, unsigned int end);
    // Every bone in list order, each as a chunk 0x4180.
    static int WriteBone(const _SGFSkinMesh* mesh, FILE* s);
    // Puts bone (now owned by the mesh) at the head of the bone list.
    static void AddBone(_SGFSkinMesh* mesh, _SGFBoneData* bone);
};

// A skinned handle owning a new skinned mesh without a name.
CGFSkinMesh* New_CGFSkinMesh();
// Deletes the handle (and its mesh when owned); null accepted; returns null.
CGFSkinMesh* Delete_CGFSkinMesh(CGFSkinMesh* handle);
