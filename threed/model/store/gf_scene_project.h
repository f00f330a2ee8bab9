#pragma once
// Scene project streams: a chunked file that bundles an action-frame list and the node references
// of draw frames; and the stream records that carry action frames, groups of models and node
// references.
//
// Project chunk 0x7000, children in the order written: 0x7010 holding an action-frame list 0x7001
// (when there is a list), 0x7030 holding the draw-frame chunk 0x7003 (when there are draw frames),
// terminator. Draw frames 0x7003: u16 reference count R, then per reference its u16 entry count E
// and the reference: u16 id, name (at most 63 characters and the terminator), u16 value, u16 E
// again, then E entries of a 4 x 4 float matrix and three u16 values. Scene material textures
// 0x7002: u16 count, then the texture maps 0xa101.
//
// Results are 1 on success and 0 on failure; a failed read keeps what it had read.
#include <cstdio>

#include "threed/model/frames/gf_action_frame_records.h"
#include "threed/model/store/gf_model_store.h"

// A project: its draw-frame node references (owned, entries may be null) and its action-frame
// list (owned).
struct SGFProjectStream {
    _SGFNodeReference** m_ppDrawFrames;
    int m_nDrawFrameCount;
    _SGFActionFrameDataContainer* m_pActionFrames;
};

// A list of action-frame cells (owned), appended at m_pLast.
struct SGFModelStream {
    _SGFActionFrameDataContainer* m_pLast;
    _SGFActionFrameDataContainer* m_pFirst;
};

// Owned node references.
struct SGFReferenceStream {
    _SGFNodeReference** m_ppReferences;
    int m_nCount;
};

// Frees what the project holds; its fields are then null and 0.
void Clear_SGFProjectStream(SGFProjectStream* project);

// The project chunk through a whole file ("wb" / "rb"): the writer's or reader's result, 0 when
// the file does not open.
int SaveSceneProject(const char* path, const SGFProjectStream* project);
int LoadSceneProject(const char* path, SGFProjectStream* project);
int SaveProjectStream(FILE* s, const SGFProjectStream* project);
// Clears the project first; a child other than 0x7010 and 0x7030 fails the read.
int LoadProjectStream(FILE* s, SGFProjectStream* project);

// The draw-frame chunk 0x7003 of count references (null entries are not written). Reading
// replaces and frees the array held in *references.
int SaveSceneDrawFrameData(FILE* s, _SGFNodeReference* const* references, int count);
int LoadSceneDrawFrameData(FILE* s, _SGFNodeReference*** references, int* count);
// One node reference without its leading entry count. Reading fills a reference sized for its
// entries: the stored count must equal reference->m_nCount and the entries lie before end.
int WriteNodeRef(FILE* s, const _SGFNodeReference* reference);
int ReadNodeRef(FILE* s, unsigned int end, _SGFNodeReference* reference);

// An action-frame list as its chunk 0x7001.
int SaveSceneActionFrameData(FILE* s, const _SGFActionFrameDataContainer* list);
int LoadSceneActionFrameData(FILE* s, _SGFActionFrameDataContainer** list);
// A group's models as the model store keeps them: u16 count, then that many action frames 0x6706.
// Reading checks the count against the bytes up to end and replaces the group's models only when
// every model was read; otherwise the group keeps what it had.
int SaveSceneActionFrameData(FILE* s, const SGFModelGroup* group);
int LoadSceneActionFrameData(FILE* s, unsigned int end, SGFModelGroup* group);
// The u16 model count of that form, checked against the bytes up to end (each model takes at
// least a chunk header).
int GFReadModelCount(FILE* s, unsigned int end, int* count);

// The scene material textures 0x7002. Reading replaces and frees the table held; on a texture map
// that fails to read the stream is left at the chunk's end.
int SaveSceneMaterialTexture(FILE* s, _SGFTextureMap* const* maps, int count);
int LoadSceneMaterialTexture(FILE* s, _SGFTextureMap*** maps, int* count);

// Object events are not stored: nothing is written or read; 1.
int SaveSceneObjectEventData(FILE* s);
int LoadSceneObjectEventData(FILE* s);

SGFModelStream* New_SGFModelStream();
// Frees the stream's list and the record; null accepted; returns null.
SGFModelStream* Delete_SGFModelStream(SGFModelStream* stream);
SGFReferenceStream* New_SGFReferenceStream();
// Frees the node references and the record; null accepted; returns null.
SGFReferenceStream* Delete_SGFReferenceStream(SGFReferenceStream* stream);
// Wraps the record in a new cell at the end of the stream's list; returns the cell.
_SGFActionFrameDataContainer* SGFModelStream_InsertAFD(SGFModelStream* stream, _SGFActionFrameData* record);
