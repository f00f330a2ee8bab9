// The action-frame list wrapper and its chunk 0x7001: one action frame 0x6706 per cell, then a
// terminator.
#include "foundation/gf_read_write.h"
#include "threed/model/frames/gf_action_frame.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/chunks/gf_chunk_walk.h"
#include "threed/model/chunks/gf_file_use.h"

// Wraps a linked list of action-frame records and moves it between memory, a stream and a file.
// The path-taking methods pass an open stream to the member forms, which hand the held list to the
// static forms that handle the chunk. The static reader collects its cells in a local wrapper and
// gives the list out only after the whole walk has succeeded.
CGFActionFrameDataContainer::CGFActionFrameDataContainer(_SGFActionFrameData* record)
    : TGFRecordHolder(New_SGFActionFrameDataContainer(record), 1) {}

// Overwrites the cell's own m_pNext, so pass a single cell; a tail behind it would be lost.
void CGFActionFrameDataContainer::Insert(_SGFActionFrameDataContainer* cell) {
    cell->m_pNext = m_pObject;
    m_pObject = cell;
}

_SGFActionFrameDataContainer* CGFActionFrameDataContainer::Insert(_SGFActionFrameData* record) {
    _SGFActionFrameDataContainer* cell = New_SGFActionFrameDataContainer(record);
    Insert(cell);
    return cell;
}

void CGFActionFrameDataContainer::DeleteContent() {
    if (m_bOwner) {
        Delete_N_SGFActionFrameDataContainer(m_pObject);
    }
    m_pObject = nullptr;
    // Whatever is put in next belongs to this wrapper, even if the list just dropped was borrowed.
    m_bOwner = 1;
}

// The record must not be in the list already held, because an owned list is freed first.
void CGFActionFrameDataContainer::Assign(_SGFActionFrameData* record) {
    DeleteContent();
    m_pObject = New_SGFActionFrameDataContainer(record);
}

int CGFActionFrameDataContainer::WriteFile(const _SGFActionFrameDataContainer* list, FILE* s) {
    return GFWriteChunk(GF_CHUNK_ACTION_FRAME_LIST, s, [&] {
        for (const _SGFActionFrameDataContainer* cell = list; cell != nullptr; cell = cell->m_pNext) {
            if (!CGFActionFrame(cell->m_pData, 0).WriteFile(s)) {
                return 0;
            }
        }
        return CGFChunk::WriteNull(s);
    });
}

int CGFActionFrameDataContainer::ReadFile(_SGFActionFrameDataContainer** list, FILE* s) {
    _SGFChunk chunk{};
    if (!CGFChunk::ReadStart(&chunk, GF_CHUNK_ACTION_FRAME_LIST, s)) {
        return 0;
    }
    CGFChunk::ReadTell(&chunk, s);
    CGFActionFrameDataContainer read;
    const int walked = GFReadChildren(&chunk, s, [&](unsigned short id, unsigned int) {
        // CGFActionFrame::ReadFile looks for the chunk header itself, so the one the walk has just
        // read is given back first.
        if (id != GF_CHUNK_ACTION_FRAME || !CGFChunk::ReadReset(s)) {
            return 0;
        }
        // Cells go in at the front, so a chunk holding A, B, C gives the list C, B, A.
        return CGFActionFrame(read.Insert(New_SGFActionFrameData())->m_pData, 0).ReadFile(s);
    });
    if (!walked) {
        CGFChunk::ReadEnd(&chunk, s);
        return 0;
    }
    *list = read.Detach();
    return 1;
}

int CGFActionFrameDataContainer::WriteFile(FILE* s) {
    return m_pObject != nullptr ? WriteFile(m_pObject, s) : 0;
}

// The old list is gone even when the read fails; the wrapper is then empty.
int CGFActionFrameDataContainer::ReadFile(FILE* s) {
    DeleteContent();
    return ReadFile(&m_pObject, s);
}

int CGFActionFrameDataContainer::SaveToFile(const char* path) {
    return GFUseFile(path, "wb", [this](FILE* s) { return WriteFile(s); });
}

int CGFActionFrameDataContainer::LoadFromFile(const char* path) {
    return GFUseFile(path, "rb", [this](FILE* s) { return ReadFile(s); });
}
