#pragma once
// CGFActionFrame: the wrapper of an action-frame record: access to its node collections, the
// release and re-reading of its heavy parts, its chunk 0x6706, and the operations that build an
// action frame out of node frames and tidy it. CGFActionFrameDataContainer wraps an action-frame
// list (chunk 0x7001). Results are 1 on success and 0 on failure unless stated; nothing throws.
//
// Action-frame chunk 0x6706, in the order written, each sub-chunk only when there is something to
// write: 0x6704 the frame, 0x6708 the information (m_wInfo1, m_wInfo2, the name, the node
// collections), 0x670B the material references (count, chunk 0xA400), 0x670C once per material
// container, 0x670D the texture maps (count, the maps); then a terminator.
#include <cstdio>

#include "threed/model/frames/gf_action_frame_records.h"
#include "threed/model/chunks/gf_record_holder.h"

struct _SGFMeshContainer;
struct _SGFNode;
struct _SGFNodeFrameData;

class CGFActionFrame final : public TGFRecordHolder<_SGFActionFrameData> {
public:
    // One entry of an id translation list: the first entry whose old id matches gives the new id.
    struct SChangedIdContainer {
        int m_nOldID;
        int m_nNewID;
        SChangedIdContainer* m_pNext;
    };

    // Owns a new empty record.
    CGFActionFrame();
    CGFActionFrame(_SGFActionFrameData* record, int owner) : TGFRecordHolder(record, owner) {}

    // When set, ReadFile copies the chunk into a memory file and reads from that. 0 at start.
    static int g_bVirDiskEnable;

    // Node collections; out-of-range indexes give 0 (the counts -1).
    int GetNodeCollectionCount() const;
    _SGFNodeCollection* GetNodeCollection(int i) const;
    int SetNodeCollection(_SGFNodeCollection* collection, int i);
    int GetNebNodeCollectionCount(int i) const;
    _SGFNodeCollection* GetNebNodeCollection(int i, int j) const;
    int SetNebNodeCollection(_SGFNodeCollection* collection, int i, int j);
    // The new count, or -1 when n < 1 (or i is out of range).
    int ResizeNodeCollection(int n);
    int ResizeNebNodeCollection(int i, int n);
    // Moves the non-null collections to the front and shrinks the array to them.
    void CompactArray();
    // One more than the highest mesh id of the frame's meshes / reference index of the materials;
    // 0 when there are none.
    int GetNextMeshId() const;
    int GetNextMaterialId() const;

    // Empties the record (information words 0, everything it holds freed).
    void DeleteContent();
    // Frees the frame, the materials and the texture maps, with flag non-zero the node collections
    // too; name, information words, file offset and material references stay.
    void InvalidateData(int flag);

    int ReadFile(FILE* s);
    int WriteFile(FILE* s);
    // Only the information chunk's name and words; the stream is left at the chunk's end.
    int ReadInfo(FILE* s);
    // Only the frame, materials and texture maps, after InvalidateData(0).
    int ReadRestoreData(FILE* s);
    int ReadMaterialReference(FILE* s);
    int WriteMaterialReference(FILE* s);
    int LoadFromFile(const char* path);
    int SaveToFile(const char* path);

    // Building and tidying.
    static _SGFActionFrameData* PackActionFrameData(_SGFFrame* frame, _SGFNode* first);
    int SetNodeFrame(_SGFNodeFrameData* nodeFrame, int i, int j);
    _SGFNodeCollection* ConvertNodeCollection(_SGFNodeFrameData* nodeFrame);
    static void ChangeNodeMeshId(_SGFNode* node, const SChangedIdContainer* list);
    static int OptimizeTexture(_SGFMaterialContainer* materials, _SGFTextureMap*** table, int* count);
    static unsigned short FindTextureByName(_SGFTextureMap* const* table, int count,
                                            const _SGFTextureMap* texture);
    static unsigned short FindTextureByName(const SGFTextureMapLinker* list, const _SGFTextureMap* texture);
    static SGFTextureMapLinker* ChangeToTextureMapLinker(_SGFTextureMap*** table, int* count);
    static void RemoveMaterialNoUsed(_SGFFrame* frame);
    static _SGFMeshContainer* RemoveMeshNoUsed(_SGFMeshContainer* meshes,
                                               _SGFNodeCollection* const* collections, int n);
    void RemoveDataNoUsed();
    int InsertMaterialReference(int i);
    int DeleteMaterialReference(int i);
};

// An owned new action frame; Delete_CGFActionFrame destroys one (null ignored) and returns null.
CGFActionFrame* New_CGFActionFrame();
CGFActionFrame* Delete_CGFActionFrame(CGFActionFrame* frame);

class CGFActionFrameDataContainer final : public TGFRecordHolder<_SGFActionFrameDataContainer> {
public:
    // An empty list, owned.
    CGFActionFrameDataContainer() : TGFRecordHolder(nullptr, 1) {}
    CGFActionFrameDataContainer(_SGFActionFrameDataContainer* list, int owner)
        : TGFRecordHolder(list, owner) {}
    // An owned list of one cell holding record.
    explicit CGFActionFrameDataContainer(_SGFActionFrameData* record);

    // Puts a cell first; the second form makes the cell and returns it.
    void Insert(_SGFActionFrameDataContainer* cell);
    _SGFActionFrameDataContainer* Insert(_SGFActionFrameData* record);
    // Frees the list when owned, forgets it in any case; the wrapper then owns an empty list.
    void DeleteContent();
    void Assign(_SGFActionFrameData* record);

    // The list chunk 0x7001. The member WriteFile writes nothing and returns 0 for an empty list.
    static int WriteFile(const _SGFActionFrameDataContainer* list, FILE* s);
    static int ReadFile(_SGFActionFrameDataContainer** list, FILE* s);
    int WriteFile(FILE* s);
    int ReadFile(FILE* s);
    int SaveToFile(const char* path);
    int LoadFromFile(const char* path);
};
