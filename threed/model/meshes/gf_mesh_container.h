#pragma once
// CGFMeshContainer: the handle of a mesh container, and the class-wide searches and edits of a
// frame's mesh list (containers linked by m_pNext). Containers without a mesh match no search.
#include <cstdint>
#include <cstdio>

#include "threed/model/meshes/gf_mesh_records.h"
#include "threed/model/chunks/gf_record_holder.h"

class CGFMeshContainer final : public TGFRecordHolder<_SGFMeshContainer> {
public:
    // Owns a new container without a mesh.
    CGFMeshContainer() : TGFRecordHolder(New_SGFMeshContainer(), 1) {}
    CGFMeshContainer(_SGFMeshContainer* container, int owner) : TGFRecordHolder(container, owner) {}

    // The first mesh with the mesh id / its container; null when none.
    static _SGFMesh* FindMesh(_SGFMeshContainer* list, uint16_t id);
    static _SGFMeshContainer* FindMeshContainer(_SGFMeshContainer* list, uint16_t id);
    // The first mesh with exactly that name.
    static _SGFMesh* FindMesh(_SGFMeshContainer* list, const char* name);
    // The first mesh whose name equals name up to and including the third '_', ignoring case.
    static _SGFMesh* FindShareMesh(_SGFMeshContainer* list, const char* name);
    // Unlinks the first container whose mesh has the id and returns it (not freed), or null.
    static _SGFMeshContainer* RemoveMesh(_SGFMeshContainer** list, uint16_t id);
    // Unlinks and frees every container whose mesh name does not begin with a model type prefix
    // ("GM_Building_" and the others, any case); returns the new head.
    static _SGFMeshContainer* FilterMeshLegalName(_SGFMeshContainer* list);

    // Holds (and owns) a new container holding mesh; the container held before is destroyed when
    // it was owned. Returns the new container.
    _SGFMeshContainer* Assign(_SGFMesh* mesh);
    // The mesh chunk of the held mesh's kind (0x4100 for kind 1, 0x4200 for kind 2), read into
    // the held mesh / written from it; 0 without a mesh or for another kind.
    int ReadFile(FILE* s);
    int WriteFile(FILE* s);
    // The same as a whole file ("rb" / "wb"): the read or write result; 0 when the file does not
    // open.
    int LoadFromFile(const char* path);
    int SaveToFile(const char* path);
};
