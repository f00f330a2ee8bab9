// Node collection containers: list editing and searches, and the container chunk 0x6709.
#include "threed/model/frames/gf_node_collection_container.h"

#include <cstring>

#include "threed/model/chunks/gf_chunk.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/chunks/gf_chunk_walk.h"
#include "threed/model/chunks/gf_file_use.h"
#include "threed/model/frames/gf_node_collection.h"

namespace {

// Reads the collection chunk that must fill the rest of a 0x670A child ending at end into a new
// collection; null when it fails.
_SGFNodeCollection* ReadCollectionChild(FILE* s, unsigned int end) {
    // GFPeekChunkEnd requires an end to be passed, but only its result matters here: a collection
    // chunk that would run past the child is refused before anything is allocated.
    unsigned int collectionEnd = 0;
    if (!GFPeekChunkEnd(s, end, &collectionEnd)) {
        return nullptr;
    }
    CGFNodeCollection collection;
    // On success Detach passes ownership to the caller. On failure the local wrapper still owns
    // the half-read collection and destroys it on return.
    return collection.ReadFile(s) ? collection.Detach() : nullptr;
}

}  // namespace

CGFNodeCollectionContainer::CGFNodeCollectionContainer()
    : TGFRecordHolder(New_SGFNodeCollectionContainer(), 1) {}

// Takes the pointer as it is, with no check for a collection already in the list. Starting from
// one empty cell, inserting A, B and C fills that cell with A, then puts B and C in front, so the
// list reads C, B, A.
int CGFNodeCollectionContainer::InsertCollection(_SGFNodeCollection* collection) {
    if (collection == nullptr) {
        return 0;
    }
    if (m_pObject != nullptr && m_pObject->m_pCollection == nullptr) {
        m_pObject->m_pCollection = collection;
        return 1;
    }
    _SGFNodeCollectionContainer* cell = New_SGFNodeCollectionContainer();
    cell->m_pCollection = collection;
    // With no list yet, m_pObject is null, so the new cell ends the list as well as starting it.
    cell->m_pNext = m_pObject;
    m_pObject = cell;
    return 1;
}

// Cells without a collection are skipped here, so the match functions of the three searches can
// dereference their argument unchecked.
template <typename Match>
_SGFNodeCollectionContainer* CGFNodeCollectionContainer::FindCell(Match match) const {
    for (_SGFNodeCollectionContainer* cell = m_pObject; cell != nullptr; cell = cell->m_pNext) {
        if (cell->m_pCollection != nullptr && match(cell->m_pCollection)) {
            return cell;
        }
    }
    return nullptr;
}

_SGFNodeCollection* CGFNodeCollectionContainer::FindByID(unsigned short id) const {
    const _SGFNodeCollectionContainer* cell =
        FindCell([id](const _SGFNodeCollection* c) { return c->m_wID == id; });
    return cell != nullptr ? cell->m_pCollection : nullptr;
}

_SGFNodeCollection* CGFNodeCollectionContainer::FindByName(const char* name) const {
    if (name == nullptr) {
        return nullptr;
    }
    const _SGFNodeCollectionContainer* cell = FindCell([name](const _SGFNodeCollection* c) {
        // The bound is the whole 65-byte field, terminator included, so a stored "arm" does not
        // match "arm2", and a 64-character name is compared in full.
        return std::strncmp(c->m_szName, name, sizeof(c->m_szName)) == 0;
    });
    return cell != nullptr ? cell->m_pCollection : nullptr;
}

_SGFNodeCollection* CGFNodeCollectionContainer::FindByAction(unsigned short, unsigned int action) const {
    const _SGFNodeCollectionContainer* cell =
        FindCell([action](const _SGFNodeCollection* c) { return c->m_dwAction == action; });
    return cell != nullptr ? cell->m_pCollection : nullptr;
}

_SGFNodeCollection* CGFNodeCollectionContainer::RemoveCollection(_SGFNodeCollection* collection) {
    if (collection == nullptr) {
        return nullptr;
    }
    // link addresses the pointer that leads to the current cell, either m_pObject or the previous
    // cell's m_pNext, so unlinking the first cell needs no special case. Removing the last
    // remaining cell leaves m_pObject null, which the other methods accept.
    for (_SGFNodeCollectionContainer** link = &m_pObject; *link != nullptr; link = &(*link)->m_pNext) {
        _SGFNodeCollectionContainer* cell = *link;
        if (cell->m_pCollection == collection) {
            *link = cell->m_pNext;
            // The cell's destructor deletes whatever collection it still holds, so the pointer
            // must be cleared first or the caller would get back a destroyed collection.
            cell->m_pCollection = nullptr;
            Delete_1_SGFNodeCollectionContainer(cell);
            return collection;
        }
    }
    return nullptr;
}

int CGFNodeCollectionContainer::DeleteCollection(_SGFNodeCollection* collection) {
    return RemoveCollection(collection) != nullptr ? 1 : 0;
}

void CGFNodeCollectionContainer::Empty() {
    if (m_pObject == nullptr) {
        m_pObject = New_SGFNodeCollectionContainer();
        return;
    }
    // Both Delete_ helpers return null, so these assignments destroy the contents and clear the
    // pointers in one step. The first cell itself survives, ready for the next InsertCollection to
    // fill.
    m_pObject->m_pCollection = Delete_SGFNodeCollection(m_pObject->m_pCollection);
    m_pObject->m_pNext = Delete_N_SGFNodeCollectionContainer(m_pObject->m_pNext);
}

int CGFNodeCollectionContainer::ReadFile(FILE* s) {
    _SGFChunk chunk{};
    if (!CGFChunk::ReadStart(&chunk, GF_CHUNK_NODE_COLLECTION_CONTAINER, s)) {
        return 0;
    }
    // Done only after the chunk start has been accepted, so a stream that does not begin with a
    // container chunk leaves the current list untouched.
    Empty();
    CGFChunk::ReadTell(&chunk, s);
    while (CGFChunk::ReadNext(&chunk, s) == GF_CHUNK_NODE_TREE) {
        // The cursor serves as the end of the current child, the limit the collection chunk inside
        // it must keep to.
        _SGFNodeCollection* collection = ReadCollectionChild(s, chunk.m_dwCursor);
        if (collection == nullptr) {
            return 0;
        }
        InsertCollection(collection);
    }
    return CGFChunk::ReadEnd(&chunk, s);
}

int CGFNodeCollectionContainer::WriteFile(FILE* s) {
    return GFWriteChunk(GF_CHUNK_NODE_COLLECTION_CONTAINER, s, [&] {
        // Without any cell the loop does nothing and the chunk holds just its terminator, which
        // still counts as success.
        for (_SGFNodeCollectionContainer* cell = m_pObject; cell != nullptr; cell = cell->m_pNext) {
            if (cell->m_pCollection != nullptr && !GFWriteChunk(GF_CHUNK_NODE_TREE, s, [&] {
                    // Owner 0 makes the temporary wrapper a borrower, so its destruction leaves
                    // the collection in the list.
                    return CGFNodeCollection(cell->m_pCollection, 0).WriteFile(s);
                })) {
                return 0;
            }
        }
        return CGFChunk::WriteNull(s);
    });
}

int CGFNodeCollectionContainer::LoadFromFile(const char* path) {
    return GFUseFile(path, "rb", [this](FILE* s) { return ReadFile(s); });
}

int CGFNodeCollectionContainer::SaveToFile(const char* path) {
    return GFUseFile(path, "wb", [this](FILE* s) { return WriteFile(s); });
}
