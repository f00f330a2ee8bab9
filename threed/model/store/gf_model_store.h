#pragma once
// CGFModelStore: a chunked file of model groups, each a numbered set of models (action frames),
// read whole or as an index (each model's file position and information only, its geometry and
// textures read later from that position).
//
// Store file: root chunk 0x1000 holding the store's name (at most 260 characters), then one chunk
// per group whose id is the group id. A group chunk starts with a chunk 0x2100: u16 model count N,
// then N action frame chunks 0x6706; whatever follows 0x2100 in the group chunk is skipped.
#include <cstdio>

#include "foundation/object_ptr_list.h"
#include "threed/model/frames/gf_action_frame_records.h"

// One group's models: m_nModelCount owned records.
struct SGFModelGroup {
    int m_nModelCount;
    _SGFActionFrameData** m_ppModels;
};

// A group of the store under its id.
struct SGFModelGroupOwner {
    unsigned short m_wGroupID;
    SGFModelGroup m_Group;
};

// Group entries listed nowhere else; empty from start-up to exit.
extern CObjectPtrList<SGFModelGroupOwner> m_obModelGroupPtrList;

// Bytes of the store's name buffer, terminator included.
constexpr int kGFModelStoreNameBytes = 4096;

class CGFModelStore final {
public:
    CGFModelStore() = default;
    CGFModelStore(const CGFModelStore&) = delete;
    CGFModelStore& operator=(const CGFModelStore&) = delete;
    virtual ~CGFModelStore();

    // Reads the root chunk at the stream. Without append every model held before is freed first
    // (the group entries stay). In index mode the models get their file position and information
    // only. 0 when the root, its name or a group's 0x2100 chunk is not sound; the groups read up to
    // there keep their models.
    int ReadFile(FILE* s, int indexOnly, int append);
    // Opens the path for binary reading and reads the store from it, keeping the stream (the
    // previous one is closed) and the path as the name. 0 when the path does not fit the name
    // buffer or the file does not open.
    int LoadFromFile(const char* path, int indexOnly);
    // Replaces the stream and returns the previous one, which is not closed.
    FILE* SetFile(FILE* s);
    FILE* GetFile() const { return m_pFile; }
    void CloseFile();

    // The group of the first entry with the id, or null.
    SGFModelGroup* GetModelGroup(unsigned short id) const;
    // Frees every group's models; without keepGroups also the group entries and the stream.
    void DeleteContent(int keepGroups);
    // Frees the group entries and the list nodes.
    void DeleteLink();
    // Drops the loaded data of every model (frame, materials, texture maps, node collections); the
    // records with their file positions and names stay.
    void InvalidateData(int flag);

    const char* GetName() const { return m_szName; }

private:
    SGFModelGroupOwner* FindOrAddGroup(unsigned short id);

    CObjectPtrList<SGFModelGroupOwner> m_obGroupList;
    char m_szName[kGFModelStoreNameBytes] = {};
    FILE* m_pFile = nullptr;
};

// A group record with no models; Delete_SGFModelGroup frees the models and the record, returns null.
SGFModelGroup* New_SGFModelGroup();
SGFModelGroup* Delete_SGFModelGroup(SGFModelGroup* group);
// Frees the group's models; the group then has none.
void GFClearModelGroup(SGFModelGroup* group);
