// Reading and writing frames: the frame file chunk, model data and named objects.
#include <memory>

#include "foundation/gf_read_write.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/chunks/gf_chunk_walk.h"
#include "threed/model/frames/gf_frame.h"
#include "threed/model/materials/gf_material_container.h"
#include "threed/model/meshes/gf_mesh.h"
#include "threed/model/meshes/gf_mesh_container.h"
#include "threed/model/chunks/gf_mesh_names.h"
#include "threed/model/chunks/gf_stdio_file.h"

namespace {

// Four 32-bit values and the u16 frame index.
constexpr unsigned int kInfoBytes = 4 * 4 + 2;

int ReadInfo(_SGFFrame* frame, FILE* s, unsigned int end) {
    // Checked before the first read, so a chunk that is too short leaves every field as it was.
    if (!GFHolds(s, end, kInfoBytes)) {
        return 0;
    }
    // Each read advances the stream, so these lines must keep the file order B, C, A, D, which is
    // not the member order, and must match WriteInfo.
    frame->m_nInfoB = static_cast<int32_t>(CGFReadWrite::ReadLong(s));
    frame->m_nInfoC = static_cast<int32_t>(CGFReadWrite::ReadLong(s));
    frame->m_nInfoA = static_cast<int32_t>(CGFReadWrite::ReadLong(s));
    frame->m_nInfoD = static_cast<int32_t>(CGFReadWrite::ReadLong(s));
    frame->m_wFrameIndex = CGFReadWrite::ReadWord(s);
    return 1;
}

int WriteInfo(const _SGFFrame* frame, FILE* s) {
    // The length passed is the payload alone: 4 * 4 + 2 = 18 bytes, which with the 6-byte chunk
    // header makes the 24 of the file format.
    return GFWriteFixedChunkHeader(GF_CHUNK_FRAME_INFO, kInfoBytes, s) &&
                   CGFReadWrite::WriteLong(frame->m_nInfoB, s) &&
                   CGFReadWrite::WriteLong(frame->m_nInfoC, s) &&
                   CGFReadWrite::WriteLong(frame->m_nInfoA, s) &&
                   CGFReadWrite::WriteLong(frame->m_nInfoD, s) &&
                   CGFReadWrite::WriteWord(frame->m_wFrameIndex, s)
               ? 1
               : 0;
}

// A named object holding the container's mesh under the mesh's own name.
int WriteNamedObject(_SGFMeshContainer* container, FILE* s) {
    // A container without a mesh has no name to write; it counts as a failure, which ends the
    // whole model data chunk instead of skipping the entry.
    const _SGFMesh* mesh = container->m_pMesh;
    return mesh != nullptr && GFWriteChunk(GF_CHUNK_NAMED_OBJECT, s,
                                           [&] {
                                               // The name must come first, as ReadNamedObject reads
                                               // it before it walks the mesh chunks. Owner flag 0
                                               // leaves the container with the frame.
                                               return GFWriteMeshName(mesh->m_szName, s) &&
                                                      CGFMeshContainer(container, 0).WriteFile(s);
                                           })
               ? 1
               : 0;
}

}  // namespace

int CGFFrame::ReadFile(FILE* s) {
    _SGFChunk chunk{};
    if (m_pObject == nullptr || !CGFChunk::Read(&chunk, s)) {
        return 0;
    }
    // Model data at the root has no information chunk, so m_wFrameIndex and the four information
    // values keep what they held.
    if (chunk.m_wID == GF_CHUNK_MODEL_DATA) {
        // The header has already been read here, but ReadMData expects to read it itself, so the
        // stream is first reset to the chunk start.
        return CGFChunk::ReadReset(s) && ReadMData(s) ? 1 : 0;
    }
    if (chunk.m_wID != GF_CHUNK_FRAME_FILE) {
        return 0;
    }
    CGFChunk::ReadTell(&chunk, s);
    return GFReadChildren(&chunk, s, [&](unsigned short id, unsigned int end) {
        switch (id) {
            case GF_CHUNK_FRAME_INFO:
                return ReadInfo(m_pObject, s, end);
            case GF_CHUNK_MODEL_DATA:
                return CGFChunk::ReadReset(s) && ReadMData(s) ? 1 : 0;
            // An unknown child is no error: 1 lets the walk go on to the next chunk.
            default:
                return 1;
        }
    });
}

int CGFFrame::ReadMData(FILE* s) {
    if (m_pObject == nullptr) {
        return 0;
    }
    return GFReadChunk(GF_CHUNK_MODEL_DATA, s, [&](unsigned short id, unsigned int) {
        switch (id) {
            case GF_CHUNK_NAMED_OBJECT:
                return CGFChunk::ReadReset(s) && ReadNamedObject(s) ? 1 : 0;
            case GF_CHUNK_MATERIAL_CONTAINER: {
                // Until AddMaterial takes it, the container belongs to this block, so the failure
                // path has to free it. A container that was read only in part therefore never
                // enters the frame's list.
                _SGFMaterialContainer* container = New_SGFMaterialContainer();
                if (!CGFChunk::ReadReset(s) || !CGFMaterialContainer::ReadFile(container, s)) {
                    Delete_N_SGFMaterialContainer(container);
                    return 0;
                }
                AddMaterial(container);
                return 1;
            }
            default:
                return 1;
        }
    });
}

int CGFFrame::ReadNamedObject(FILE* s) {
    _SGFChunk chunk{};
    char name[kGFMeshNameChars + 1];
    if (m_pObject == nullptr || !CGFChunk::ReadStart(&chunk, GF_CHUNK_NAMED_OBJECT, s) ||
        !GFReadMeshName(name, s)) {
        return 0;
    }
    // Comes after the name has been read, so the walk over the children begins at the mesh chunks
    // and not at the name's characters.
    CGFChunk::ReadTell(&chunk, s);
    return GFReadChildren(&chunk, s, [&](unsigned short id, unsigned int) {
        std::unique_ptr<CGFMesh> mesh(GFNewMeshClassByChunk(id, name));
        // Null means that the id names no mesh class; the chunk is passed over.
        if (!mesh) {
            return 1;
        }
        // On failure the unique_ptr frees the mesh class and the mesh is not added; meshes added
        // earlier stay in the frame.
        if (!CGFChunk::ReadReset(s) || !mesh->ReadFile(s)) {
            return 0;
        }
        // Detach takes the record out of the mesh class, which is destroyed at the end of this
        // block; the new container, and through it the frame, owns the mesh from here.
        AddMesh(New_SGFMeshContainer(mesh->Detach()));
        return 1;
    });
}

int CGFFrame::WriteFile(FILE* s) {
    // The information goes before the model data, and the && chain stops at the first part that
    // fails, so no terminator follows an incomplete frame.
    return m_pObject != nullptr &&
                   GFWriteChunk(
                       GF_CHUNK_FRAME_FILE, s,
                       [&] { return WriteInfo(m_pObject, s) && WriteMData(s) && CGFChunk::WriteNull(s); })
               ? 1
               : 0;
}

int CGFFrame::WriteMData(FILE* s) {
    if (m_pObject == nullptr) {
        return 0;
    }
    return GFWriteChunk(GF_CHUNK_MODEL_DATA, s, [&] {
        // Lists are written from the head while reading adds at the head, so one save and load
        // turns materials A, B into B, A, and a second one restores A, B. The same holds for the
        // meshes below.
        for (const _SGFMaterialContainer* material = m_pObject->m_pMaterials; material != nullptr;
             material = material->m_pNext) {
            if (!CGFMaterialContainer::WriteFile(material, s)) {
                return 0;
            }
        }
        for (_SGFMeshContainer* mesh = m_pObject->m_pMeshes; mesh != nullptr; mesh = mesh->m_pNext) {
            if (!WriteNamedObject(mesh, s)) {
                return 0;
            }
        }
        return CGFChunk::WriteNull(s);
    });
}

int CGFFrame::LoadFromFile(const char* path) {
    // Without a frame the file is not opened at all, and the empty handle gives the result 0.
    GFFile file(m_pObject != nullptr ? CGFReadWrite::OpenFile(path, "rb") : nullptr);
    return file && ReadFile(file.get()) ? 1 : 0;
}

int CGFFrame::SaveToFile(const char* path) {
    // The test for a frame comes before opening because "wb" empties an existing file; a handle
    // without a frame leaves that file untouched.
    GFFile file(m_pObject != nullptr ? CGFReadWrite::OpenFile(path, "wb") : nullptr);
    return file && WriteFile(file.get()) ? 1 : 0;
}
