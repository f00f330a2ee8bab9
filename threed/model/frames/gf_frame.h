#pragma once
// CGFFrame: the handle that reads and writes a frame as a frame file chunk.
//
// Frame file 0x6770: the information chunk 0x0002 (length 24: signed 32-bit B, C, A, D, then the
// u16 frame index), model data 0x3d3d, terminator. A file may also hold model data alone at its
// root. Model data 0x3d3d: one material container 0xaaaa per material, one named object 0x4000 per
// mesh, terminator. Named object 0x4000: the object name (at most kGFMeshNameChars characters),
// then mesh chunks (0x4100 rigid, 0x4200 skinned); each mesh read is created under the object
// name, which the mesh chunk's own name then replaces. Writers put one mesh per named object.
//
// Every mesh and material read goes to the head of its list, so a frame read from a file lists
// them in the reverse of the file order. Results: 1 on success, 0 on failure (also when no frame
// is held); a read that fails keeps what it had read before.
#include <cstdio>

#include "threed/model/frames/gf_frame_records.h"
#include "threed/model/chunks/gf_record_holder.h"

class CGFFrame final : public TGFRecordHolder<_SGFFrame> {
public:
    // Owns a new empty frame.
    CGFFrame() : TGFRecordHolder(New_SGFFrame(), 1) {}
    CGFFrame(_SGFFrame* frame, int owner) : TGFRecordHolder(frame, owner) {}

    // Put the container (with any containers chained behind it) at the head of the list; the
    // frame owns them from now on.
    void AddMesh(_SGFMeshContainer* container);
    void AddMaterial(_SGFMaterialContainer* container);
    // Free the whole mesh / material list.
    void CleanMesh();
    void CleanMaterial();
    // Frees the frame record (whether owned or not) and forgets it.
    void Clear();

    // A frame file chunk 0x6770, or model data 0x3d3d, at the stream; a root of any other id fails.
    int ReadFile(FILE* s);
    int WriteFile(FILE* s);
    int ReadMData(FILE* s);
    int WriteMData(FILE* s);
    int ReadNamedObject(FILE* s);
    // The frame as a whole file ("rb" / "wb"): the read or write result; 0 when the file does not
    // open.
    int LoadFromFile(const char* path);
    int SaveToFile(const char* path);
};
