#pragma once
// CGFMesh: the handle that reads and writes a rigid mesh chunk (0x4100), manages a mesh's point,
// face, texture-coordinate and vertex colour lists, and computes its bounds. CGFSkinMesh
// (gf_skin_mesh.h) reads and writes skinned meshes (0x4200) through the same code, adding bones.
//
// Mesh chunk payload: name (at most kGFMeshNameChars characters and a terminator), u16 kind, u16
// second id, u16 mesh id, bounding box minimum and maximum, sphere centre (3 floats each), radius;
// then the children (points 0x4110, faces 0x4120, texture coordinates 0x4140, vertex colours
// 0x4130, colour and material 0x4165, and for skinned meshes the bones 0x4180) and a terminator.
// The stored bounds are read as they are, not recomputed; face normals are computed from the
// points after reading.
//
// Reading checks every count against the bytes its chunk holds before anything is allocated. A
// child that is malformed (a count beyond its chunk, vertex colours not one per point, a face
// naming a point the mesh does not have, a bone that does not read) fails the mesh read; a list
// that cannot be allocated stays empty and the read goes on. Results: 1 on success, 0 on failure.
#include <cstdint>
#include <cstdio>

#include "threed/model/chunks/gf_chunk.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/meshes/gf_mesh_records.h"
#include "threed/model/chunks/gf_record_holder.h"

class CGFMesh : public TGFRecordHolder<_SGFMesh> {
public:
    // Owns a new rigid mesh named name (empty for null).
    explicit CGFMesh(const char* name = nullptr);
    // Holds mesh; owner 1 makes the handle destroy it.
    CGFMesh(_SGFMesh* mesh, int owner) : CGFMesh(mesh, owner, GF_CHUNK_RIGID_MESH) {}
    ~CGFMesh() override = default;

    // ReadFile / WriteFile on the held mesh.
    virtual int ReadFile(FILE* s);
    virtual int WriteFile(FILE* s);
    // The children of the mesh chunk, in the order readers expect them.
    virtual int WriteData(_SGFMesh* mesh, FILE* s);
    // One child of the mesh chunk being walked: the stream is after the child's header, which
    // ends at chunk->m_dwCursor. Children it does not know are skipped (1).
    virtual int ReadData(unsigned short id, _SGFChunk* chunk, _SGFMesh* mesh, FILE* s);

    // The mesh chunk of the handle's kind at the stream, into mesh / from mesh.
    int ReadFile(_SGFMesh* mesh, FILE* s);
    int WriteFile(_SGFMesh* mesh, FILE* s);
    // The held mesh as a whole file ("rb" / "wb"): the read or write result; 0 when the file
    // does not open or no mesh is held.
    int LoadFromFile(const char* path);
    int SaveToFile(const char* path);

    // The face chunk 0x4120 at the stream (at its header): the faces replace those held.
    static int FaceArrayRead(_SGFMesh* mesh, FILE* s);
    // The children, each as a whole chunk.
    static int WritePoint(const _SGFMesh* mesh, FILE* s);
    static int WriteFace(const _SGFMesh* mesh, FILE* s);
    static int WriteTexture(const _SGFMesh* mesh, FILE* s);
    static int WriteVertexColor(const _SGFMesh* mesh, FILE* s);
    static int WriteColorMaterial(const _SGFMesh* mesh, FILE* s);

    // A new rigid mesh named name (empty for null; cut after kGFMeshNameChars characters).
    static _SGFMesh* New(const char* name);
    // Destroys mesh through its virtual destructor; returns null.
    static _SGFMesh* Free(_SGFMesh* mesh);

    // Lists: each frees the list held first, then allocates n zeroed entries; 1, or 0 (the list
    // then empty) when the allocation fails. The vertex colours hold one value per point, so
    // replacing or freeing the points frees them too, and NewVertexColorList takes only n equal
    // to the point count (it sets the vertex colour flag to 1).
    static int NewPointList(_SGFMesh* mesh, uint32_t n);
    static int NewFaceList(_SGFMesh* mesh, uint32_t n);
    // sets arrays of count (u, v) pairs; nothing is allocated (and 1) when either is 0.
    static int NewTexelList(_SGFMesh* mesh, uint32_t count, uint16_t sets);
    static int NewVertexColorList(_SGFMesh* mesh, uint32_t n);
    static void FreePointList(_SGFMesh* mesh);
    static void FreeFaceList(_SGFMesh* mesh);
    static void FreeTexelList(_SGFMesh* mesh);
    // Also clears the vertex colour flag.
    static void FreeVertexColorList(_SGFMesh* mesh);

    // Orders the faces by ascending mean z of their three points, keeping the order of equal
    // keys; the records move whole. 0 (nothing moved) when a face names a point the mesh lacks.
    static int SortMeshFace(_SGFMesh* mesh);

    // Accessors of the held mesh; counts are 0 and buffers null when no mesh is held.
    uint32_t GetPoints() const;
    uint32_t GetFaces() const;
    // Coordinates per set.
    uint32_t GetTexels() const;
    GFMeshPoint* GetPointBuffer() const;
    _SGFMeshFace* GetFaceBuffer() const;
    uint32_t* GetVertexColorBuffer() const;
    // Set i; null when there is no such set.
    GFMeshTexel* GetTexelBuffer(unsigned int i) const;
    void GetBoundingBox(float* min, float* max) const;
    void SetBoundingBox(const float* min, const float* max);
    void GetCenter(float* center) const;
    void SetCenter(const float* center);
    float GetRadius() const;
    void SetRadius(float radius);
    void SetMaterial(uint16_t id);
    void SetColor(const _SGFRgb* rgb);
    // Recompute the box / the sphere from the points.
    void CalculateBoungingBox();
    void CalculateBoundingSphere();

    // The chunk id the handle reads and writes.
    unsigned short m_wChunkID;

protected:
    CGFMesh(_SGFMesh* mesh, int owner, unsigned short chunkId)
        : TGFRecordHolder(mesh, owner), m_wChunkID(chunkId) {}
};

// A new handle owning a new mesh named name: CGFMesh for chunk 0x4100 / kind 1, CGFSkinMesh for
// chunk 0x4200 / kind 2; null for anything else.
CGFMesh* GFNewMeshClassByChunk(unsigned short chunkId, const char* name);
CGFMesh* GFNewMeshClassByType(GF_eMESHTYPE kind, const char* name);
