// Scene project streams: the project chunk, its draw frames and node references, action frames in
// both stored forms, scene material textures, and the stream records.
#include "threed/model/store/gf_scene_project.h"

#include <cstring>

#include "foundation/gf_read_write.h"
#include "threed/model/frames/gf_action_frame.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/chunks/gf_chunk_walk.h"
#include "threed/model/chunks/gf_file_use.h"
#include "threed/model/materials/gf_texture_table_io.h"

namespace {

// Saves and loads scene projects as nested chunks whose counts are 16-bit words. The project
// functions frame two optional parts, action frames and draw frames, and leave their content to
// the functions further down. Savers refuse counts that do not fit a word, and loaders compare a
// count with the bytes left in the chunk before they allocate for it. The model store shares the
// group functions, which work inside a chunk their caller has opened.
constexpr unsigned int kChunkHeaderBytes = 6;
// One entry of a node reference: a 4 x 4 float matrix and three u16 values.
constexpr unsigned int kEntryBytes = 16 * 4 + 3 * 2;
// The least a stored reference takes: entry count, id, empty name, value, entry count.
constexpr unsigned int kLeastReferenceBytes = 2 + 2 + 1 + 2 + 2;

// Guards the casts to unsigned short: 65535 passes, while 65536 would be stored as 0 and is
// refused.
bool FitsWord(int n) {
    return n >= 0 && n <= 0xFFFF;
}

// A null array counts as empty. The result has to match the number of references the save loop
// writes, since the loader trusts it.
int CountNonNull(_SGFNodeReference* const* references, int count) {
    int n = 0;
    for (int i = 0; references != nullptr && i < count; ++i) {
        n += references[i] != nullptr ? 1 : 0;
    }
    return n;
}

// Writes 16 floats row by row and then three words, 64 + 6 = 70 bytes, which is kEntryBytes.
// ReadEntry has to keep the same order.
int WriteEntry(FILE* s, const _SGFNodeReference* reference, int i) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (!CGFReadWrite::WriteFloat(reference->m_pMatrices[i][row][column], s)) {
                return 0;
            }
        }
    }
    return CGFReadWrite::WriteWord(reference->m_pValues1[i], s) &&
           CGFReadWrite::WriteWord(reference->m_pValues2[i], s) &&
           CGFReadWrite::WriteWord(reference->m_pValues3[i], s);
}

// Has no length check, because ReadNodeRef confirms the space for all entries at once.
void ReadEntry(FILE* s, _SGFNodeReference* reference, int i) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            reference->m_pMatrices[i][row][column] = CGFReadWrite::ReadFloat(s);
        }
    }
    reference->m_pValues1[i] = CGFReadWrite::ReadWord(s);
    reference->m_pValues2[i] = CGFReadWrite::ReadWord(s);
    reference->m_pValues3[i] = CGFReadWrite::ReadWord(s);
}

// The draw-frame chunk's references into the array, one sized reference after another.
int ReadReferences(FILE* s, unsigned int end, _SGFNodeReference** references, int count) {
    for (int i = 0; i < count; ++i) {
        if (!GFHolds(s, end, 2)) {
            return 0;
        }
        const int entries = CGFReadWrite::ReadWord(s);
        // Done before the allocation, so a stored count cannot ask for more entries than the chunk
        // can hold: 3 entries need 3 x 70 = 210 bytes.
        if (!GFHolds(s, end, static_cast<unsigned long long>(entries) * kEntryBytes)) {
            return 0;
        }
        // Placed in the array before it is filled, so the array's owner also frees a reference
        // whose read fails.
        references[i] = New_SGFNodeReference(entries);
        if (!ReadNodeRef(s, end, references[i])) {
            return 0;
        }
    }
    return 1;
}

}  // namespace

// Empties the project but does not free the project record itself. The draw frame count goes to 0
// only after the array's delete has used it.
void Clear_SGFProjectStream(SGFProjectStream* project) {
    project->m_ppDrawFrames =
        Delete_SGFNodeReference_PtrArray(project->m_ppDrawFrames, project->m_nDrawFrameCount);
    project->m_nDrawFrameCount = 0;
    project->m_pActionFrames = Delete_N_SGFActionFrameDataContainer(project->m_pActionFrames);
}

int SaveSceneProject(const char* path, const SGFProjectStream* project) {
    return GFUseFile(path, "wb", [&](FILE* s) { return SaveProjectStream(s, project); });
}

int LoadSceneProject(const char* path, SGFProjectStream* project) {
    return GFUseFile(path, "rb", [&](FILE* s) { return LoadProjectStream(s, project); });
}

int SaveProjectStream(FILE* s, const SGFProjectStream* project) {
    return GFWriteChunk(GF_CHUNK_SCENE_PROJECT, s, [&] {
        // A part that is absent gets no chunk at all, so after loading it is simply still empty.
        if (project->m_pActionFrames != nullptr && !GFWriteChunk(GF_CHUNK_SCENE_ACTION_FRAMES, s, [&] {
                return SaveSceneActionFrameData(s, project->m_pActionFrames);
            })) {
            return 0;
        }
        if (project->m_ppDrawFrames != nullptr && project->m_nDrawFrameCount > 0 &&
            !GFWriteChunk(GF_CHUNK_SCENE_DRAW_FRAMES, s, [&] {
                return SaveSceneDrawFrameData(s, project->m_ppDrawFrames, project->m_nDrawFrameCount);
            })) {
            return 0;
        }
        return CGFChunk::WriteNull(s);
    });
}

int LoadProjectStream(FILE* s, SGFProjectStream* project) {
    // Runs before the chunk is even checked, so a failed load leaves the project empty or partly
    // filled, not with its old content.
    Clear_SGFProjectStream(project);
    return GFReadChunk(GF_CHUNK_SCENE_PROJECT, s, [&](unsigned short id, unsigned int) {
        switch (id) {
            case GF_CHUNK_SCENE_ACTION_FRAMES:
                // If a second action frame chunk turns up, the list from the first is freed here
                // before its pointer is overwritten.
                project->m_pActionFrames = Delete_N_SGFActionFrameDataContainer(project->m_pActionFrames);
                return LoadSceneActionFrameData(s, &project->m_pActionFrames);
            case GF_CHUNK_SCENE_DRAW_FRAMES:
                return LoadSceneDrawFrameData(s, &project->m_ppDrawFrames, &project->m_nDrawFrameCount);
            default:
                // Unlike the node data readers, an unknown child is reported as a failure.
                return 0;
        }
    });
}

int SaveSceneDrawFrameData(FILE* s, _SGFNodeReference* const* references, int count) {
    // Null slots are left out, so positions can shift: the array A, null, B is stored with count 2
    // and loads with B at index 1 instead of 2.
    const int written = CountNonNull(references, count);
    if (!FitsWord(written)) {
        return 0;
    }
    return GFWriteChunk(GF_CHUNK_SCENE_DRAW_FRAME_DATA, s, [&] {
        if (!CGFReadWrite::WriteWord(static_cast<unsigned short>(written), s)) {
            return 0;
        }
        for (int i = 0; i < count; ++i) {
            const _SGFNodeReference* reference = references[i];
            if (reference != nullptr &&
                (!FitsWord(reference->m_nCount) ||
                 !CGFReadWrite::WriteWord(static_cast<unsigned short>(reference->m_nCount), s) ||
                 !WriteNodeRef(s, reference))) {
                return 0;
            }
        }
        return 1;
    });
}

int LoadSceneDrawFrameData(FILE* s, _SGFNodeReference*** references, int* count) {
    _SGFChunk chunk{};
    if (!CGFChunk::ReadStart(&chunk, GF_CHUNK_SCENE_DRAW_FRAME_DATA, s) || !GFHolds(s, chunk.m_dwEnd, 2)) {
        return 0;
    }
    const int n = CGFReadWrite::ReadWord(s);
    // Even the smallest reference takes 9 bytes, so 100 of them need at least 900. Until this
    // check passes, the caller's array and count stay as they were.
    if (!GFHolds(s, chunk.m_dwEnd, static_cast<unsigned long long>(n) * kLeastReferenceBytes)) {
        return 0;
    }
    *references = Delete_SGFNodeReference_PtrArray(*references, *count);
    *references = New_SGFNodeReference_PtrArray(n);
    *count = n;
    // The result is held back so that the chunk is ended even after a failure. The caller then
    // owns an array of n slots that may be only partly filled.
    const int read = ReadReferences(s, chunk.m_dwEnd, *references, n);
    return CGFChunk::ReadEnd(&chunk, s) && read ? 1 : 0;
}

int WriteNodeRef(FILE* s, const _SGFNodeReference* reference) {
    if (!FitsWord(reference->m_nCount) || !CGFReadWrite::WriteWord(reference->m_wID, s) ||
        !CGFReadWrite::WriteString(reference->m_szName, s) ||
        !CGFReadWrite::WriteWord(reference->m_wValue, s) ||
        !CGFReadWrite::WriteWord(static_cast<unsigned short>(reference->m_nCount), s)) {
        return 0;
    }
    for (int i = 0; i < reference->m_nCount; ++i) {
        if (!WriteEntry(s, reference, i)) {
            return 0;
        }
    }
    return 1;
}

int ReadNodeRef(FILE* s, unsigned int end, _SGFNodeReference* reference) {
    // The name, id and value wait in locals until the checks have passed, so a rejected reference
    // leaves the record's fields unchanged.
    char name[kGFActionFrameNameBytes];
    if (!GFHolds(s, end, 2)) {
        return 0;
    }
    const unsigned short id = CGFReadWrite::ReadWord(s);
    // The 4 bytes are the two words that follow the name: the value and the entry count.
    if (!CGFReadWrite::ReadString(name, kGFActionFrameNameBytes - 1, s) || !GFHolds(s, end, 4)) {
        return 0;
    }
    const unsigned short value = CGFReadWrite::ReadWord(s);
    const int entries = CGFReadWrite::ReadWord(s);
    // The record was sized by the count stored before the reference; another count here cannot
    // be read into it.
    if (entries != reference->m_nCount ||
        !GFHolds(s, end, static_cast<unsigned long long>(entries) * kEntryBytes)) {
        return 0;
    }
    reference->m_wID = id;
    // Copies the full size of m_szName, so kGFActionFrameNameBytes must not be smaller than that
    // field.
    std::memcpy(reference->m_szName, name, sizeof(reference->m_szName));
    reference->m_wValue = value;
    for (int i = 0; i < entries; ++i) {
        ReadEntry(s, reference, i);
    }
    return 1;
}

int SaveSceneActionFrameData(FILE* s, const _SGFActionFrameDataContainer* list) {
    return CGFActionFrameDataContainer::WriteFile(list, s);
}

int LoadSceneActionFrameData(FILE* s, _SGFActionFrameDataContainer** list) {
    return CGFActionFrameDataContainer::ReadFile(list, s);
}

// Writes the count and the models without a chunk of their own. A null model is a failure here,
// whereas null draw frames are skipped.
int SaveSceneActionFrameData(FILE* s, const SGFModelGroup* group) {
    if (!FitsWord(group->m_nModelCount) ||
        !CGFReadWrite::WriteWord(static_cast<unsigned short>(group->m_nModelCount), s)) {
        return 0;
    }
    for (int i = 0; i < group->m_nModelCount; ++i) {
        if (group->m_ppModels[i] == nullptr || !CGFActionFrame(group->m_ppModels[i], 0).WriteFile(s)) {
            return 0;
        }
    }
    return 1;
}

int GFReadModelCount(FILE* s, unsigned int end, int* count) {
    if (!GFHolds(s, end, 2)) {
        return 0;
    }
    const int n = CGFReadWrite::ReadWord(s);
    // Each model needs at least a 6-byte chunk header, so a count of 10 requires 60 bytes. The
    // caller's count is set only on success.
    if (!GFHolds(s, end, static_cast<unsigned long long>(n) * kChunkHeaderBytes)) {
        return 0;
    }
    *count = n;
    return 1;
}

int LoadSceneActionFrameData(FILE* s, unsigned int end, SGFModelGroup* group) {
    int n = 0;
    if (!GFReadModelCount(s, end, &n)) {
        return 0;
    }
    // The models are collected in a local group, and the caller's group is replaced only when
    // every one has been read; on failure it keeps its old models.
    SGFModelGroup read{n, New_SGFActionFrameData_PtrArray(n)};
    for (int i = 0; i < n; ++i) {
        unsigned int modelEnd = 0;
        // Stored in its slot before reading, so that clearing the local group also frees a model
        // whose read fails.
        read.m_ppModels[i] = New_SGFActionFrameData();
        if (!GFPeekChunkEnd(s, end, &modelEnd) || !CGFActionFrame(read.m_ppModels[i], 0).ReadFile(s)) {
            GFClearModelGroup(&read);
            return 0;
        }
    }
    // The old models have to go before the assignment overwrites their pointer. The assignment
    // then hands the new array over, so the local group must not be cleared after it.
    GFClearModelGroup(group);
    *group = read;
    return 1;
}

int SaveSceneMaterialTexture(FILE* s, _SGFTextureMap* const* maps, int count) {
    return GFWriteChunk(GF_CHUNK_SCENE_MATERIAL_TEXTURES, s,
                        [&] { return GFWriteTextureTable(maps, count, s); });
}

int LoadSceneMaterialTexture(FILE* s, _SGFTextureMap*** maps, int* count) {
    _SGFChunk chunk{};
    if (!CGFChunk::ReadStart(&chunk, GF_CHUNK_SCENE_MATERIAL_TEXTURES, s)) {
        return 0;
    }
    // As with draw frames, the result is kept until the chunk has been ended, so a failed table
    // does not skip ReadEnd.
    const int read = GFReadTextureTable(s, chunk.m_dwEnd, maps, count);
    return CGFChunk::ReadEnd(&chunk, s) && read ? 1 : 0;
}

// Writes nothing and reports success; its load counterpart likewise leaves the stream where it is.
int SaveSceneObjectEventData(FILE*) {
    return 1;
}

int LoadSceneObjectEventData(FILE*) {
    return 1;
}

SGFModelStream* New_SGFModelStream() {
    return new SGFModelStream{nullptr, nullptr};
}

SGFModelStream* Delete_SGFModelStream(SGFModelStream* stream) {
    if (stream != nullptr) {
        // Freeing from the first cell covers the whole chain. m_pLast only points into that chain
        // and must not be freed separately.
        Delete_N_SGFActionFrameDataContainer(stream->m_pFirst);
        delete stream;
    }
    return nullptr;
}

SGFReferenceStream* New_SGFReferenceStream() {
    return new SGFReferenceStream{nullptr, 0};
}

SGFReferenceStream* Delete_SGFReferenceStream(SGFReferenceStream* stream) {
    if (stream != nullptr) {
        Delete_SGFNodeReference_PtrArray(stream->m_ppReferences, stream->m_nCount);
        delete stream;
    }
    return nullptr;
}

// Appends through m_pLast without walking the list. In an empty stream the new cell becomes both
// first and last, so the two pointers have to be null together or set together.
_SGFActionFrameDataContainer* SGFModelStream_InsertAFD(SGFModelStream* stream, _SGFActionFrameData* record) {
    _SGFActionFrameDataContainer* cell = New_SGFActionFrameDataContainer(record);
    if (stream->m_pLast != nullptr) {
        stream->m_pLast->m_pNext = cell;
    } else {
        stream->m_pFirst = cell;
    }
    stream->m_pLast = cell;
    return cell;
}
