// The model store: reading its groups whole or as an index, and the group records.
#include "threed/model/store/gf_model_store.h"

#include <cstring>

#include "foundation/gf_read_write.h"
#include "threed/model/frames/gf_action_frame.h"
#include "threed/model/chunks/gf_chunk.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/store/gf_scene_project.h"

// Loads model groups from a chunked stream and manages their memory. LoadFromFile opens a path and
// hands the stream to ReadFile, which walks the root's children, finds or adds the entry for each
// id and fills its group with whole models or index records. Entries own their models and the
// store owns the entries, so models are freed before entries. The stream stays open after loading,
// so the positions in an index can still be used.
CObjectPtrList<SGFModelGroupOwner> m_obModelGroupPtrList;

namespace {

// Longest name a store file carries.
constexpr int kMaxStoredName = 260;

// Each model's file position and information; every model gets a record, whether its information
// was found or not.
int ReadIndex(FILE* s, unsigned int end, SGFModelGroup* group) {
    int n = 0;
    if (!GFReadModelCount(s, end, &n)) {
        return 0;
    }
    // Cleared only after the count has passed its check, so a bad count leaves the group's old
    // models in place.
    GFClearModelGroup(group);
    group->m_ppModels = New_SGFActionFrameData_PtrArray(n);
    group->m_nModelCount = n;
    for (int i = 0; i < n; ++i) {
        _SGFActionFrameData* record = New_SGFActionFrameData();
        group->m_ppModels[i] = record;
        // Taken before anything of the model is read, so the offset points at the start of its
        // chunk. The next model's offset comes from wherever ReadInfo leaves the stream.
        const long at = CGFReadWrite::Tell(s);
        unsigned int modelEnd = 0;
        record->m_dwFileOffset = at > 0 ? static_cast<unsigned int>(at) : 0;
        if (GFPeekChunkEnd(s, end, &modelEnd) && CGFActionFrame(record, 0).ReadInfo(s)) {
            record->m_wInfo1 = 0;
            record->m_wInfo2 = 0;
        }
    }
    return 1;
}

// The group content chunk 0x2100 at the stream, into the group.
int ReadGroupContent(FILE* s, int indexOnly, SGFModelGroup* group) {
    _SGFChunk content{};
    if (!CGFChunk::ReadStart(&content, GF_CHUNK_MODEL_GROUP_CONTENT, s)) {
        return 0;
    }
    if (indexOnly) {
        // The results of both readers are dropped, so a group whose models cannot be read keeps
        // its entry and does not by itself end the walk in ReadFile.
        ReadIndex(s, content.m_dwEnd, group);
    } else {
        LoadSceneActionFrameData(s, content.m_dwEnd, group);
    }
    CGFChunk::ReadEnd(&content, s);
    return 1;
}

}  // namespace

SGFModelGroup* New_SGFModelGroup() {
    return new SGFModelGroup{0, nullptr};
}

void GFClearModelGroup(SGFModelGroup* group) {
    // The array's delete needs the old count, so the count may be set to 0 only afterwards.
    group->m_ppModels = Delete_SGFActionFrameData_PtrArray(group->m_ppModels, group->m_nModelCount);
    group->m_nModelCount = 0;
}

SGFModelGroup* Delete_SGFModelGroup(SGFModelGroup* group) {
    if (group != nullptr) {
        GFClearModelGroup(group);
        delete group;
    }
    return nullptr;
}

CGFModelStore::~CGFModelStore() {
    DeleteContent(0);
}

SGFModelGroupOwner* CGFModelStore::FindOrAddGroup(unsigned short id) {
    for (auto* node = m_obGroupList.GetHead(); node != nullptr; node = node->next) {
        if (node->object->m_wGroupID == id) {
            return node->object;
        }
    }
    auto* entry = new SGFModelGroupOwner{id, {0, nullptr}};
    // The list takes over the entry only when AddTail succeeds; otherwise it is freed here.
    if (m_obGroupList.AddTail(entry) == nullptr) {
        delete entry;
        return nullptr;
    }
    return entry;
}

int CGFModelStore::ReadFile(FILE* s, int indexOnly, int append) {
    _SGFChunk root{};
    if (!CGFChunk::ReadStart(&root, GF_CHUNK_MODEL_STORE, s)) {
        return 0;
    }
    if (!append) {
        // Passing 1 matters: 0 would also close m_pFile, which is the very stream being read when
        // LoadFromFile calls. Coming after ReadStart, it also spares the old models when the root
        // is wrong.
        DeleteContent(1);
    }
    char name[kMaxStoredName + 1];
    if (!CGFReadWrite::ReadString(name, kMaxStoredName, s)) {
        return 0;
    }
    std::memcpy(m_szName, name, std::strlen(name) + 1);
    CGFChunk::ReadTell(&root, s);
    // An id of 0 ends the walk. A repeated id lands in the same entry, where the later models
    // replace the earlier ones.
    for (unsigned short id = CGFChunk::ReadNext(&root, s); id != 0; id = CGFChunk::ReadNext(&root, s)) {
        SGFModelGroupOwner* entry = FindOrAddGroup(id);
        if (entry == nullptr || !ReadGroupContent(s, indexOnly, &entry->m_Group)) {
            return 0;
        }
    }
    CGFChunk::ReadEnd(&root, s);
    return 1;
}

int CGFModelStore::LoadFromFile(const char* path, int indexOnly) {
    // Leaves room for the terminator: a path of 4095 characters fits, one of 4096 is refused.
    if (path == nullptr || std::strlen(path) >= sizeof(m_szName)) {
        return 0;
    }
    FILE* s = CGFReadWrite::OpenFile(path, "rb");
    if (s == nullptr) {
        return 0;
    }
    // The old stream is closed only once the new one is open, so a path that fails to open changes
    // nothing.
    CloseFile();
    std::memcpy(m_szName, path, std::strlen(path) + 1);
    m_pFile = s;
    return ReadFile(s, indexOnly, 0);
}

FILE* CGFModelStore::SetFile(FILE* s) {
    FILE* before = m_pFile;
    m_pFile = s;
    return before;
}

void CGFModelStore::CloseFile() {
    if (m_pFile != nullptr) {
        CGFReadWrite::CloseFile(m_pFile);
        m_pFile = nullptr;
    }
}

// The pointer leads into the list entry: it survives DeleteContent(1), which empties the group,
// but not DeleteLink.
SGFModelGroup* CGFModelStore::GetModelGroup(unsigned short id) const {
    for (auto* node = m_obGroupList.GetHead(); node != nullptr; node = node->next) {
        if (node->object->m_wGroupID == id) {
            return &node->object->m_Group;
        }
    }
    return nullptr;
}

void CGFModelStore::DeleteContent(int keepGroups) {
    for (auto* node = m_obGroupList.GetHead(); node != nullptr; node = node->next) {
        GFClearModelGroup(&node->object->m_Group);
    }
    if (!keepGroups) {
        DeleteLink();
        CloseFile();
    }
}

void CGFModelStore::DeleteLink() {
    for (auto* node = m_obGroupList.GetHead(); node != nullptr; node = node->next) {
        GFClearModelGroup(&node->object->m_Group);
        // Only the entry is deleted here; the list node stays until RemoveAll, so the loop can
        // still read its next pointer.
        delete node->object;
    }
    m_obGroupList.RemoveAll();
}

void CGFModelStore::InvalidateData(int) {
    for (auto* node = m_obGroupList.GetHead(); node != nullptr; node = node->next) {
        const SGFModelGroup& group = node->object->m_Group;
        for (int i = 0; i < group.m_nModelCount; ++i) {
            CGFActionFrame(group.m_ppModels[i], 0).InvalidateData(1);
        }
    }
}
