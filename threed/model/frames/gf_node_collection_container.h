#pragma once
// CGFNodeCollectionContainer: the wrapper that holds a list of node collection cells, and the
// container chunk 0x6709, the root of collection container files: one child 0x670A per cell that
// holds a collection, in list order, each holding that collection's chunk 0x6705; then a
// terminator.
//
// Insertion puts every collection after the first in front of the list, so a container read from a
// file lists its collections in the reverse of the file's order.
#include <cstdio>

#include "threed/model/frames/gf_node_collection_records.h"
#include "threed/model/chunks/gf_record_holder.h"

// When owning, the whole list goes with the container, every collection in it fully.
class CGFNodeCollectionContainer final : public TGFRecordHolder<_SGFNodeCollectionContainer> {
public:
    // Owns a list of one empty cell.
    CGFNodeCollectionContainer();
    CGFNodeCollectionContainer(_SGFNodeCollectionContainer* cell, int owner) : TGFRecordHolder(cell, owner) {}

    // Into the first cell when it holds no collection, else into a new cell in front of the list
    // (which is then the list when there was none). 0 for a null collection, else 1.
    int InsertCollection(_SGFNodeCollection* collection);

    // The first collection in list order with the id, the name (byte for byte) or the action key;
    // FindByAction does not look at id. Null when none matches.
    _SGFNodeCollection* FindByID(unsigned short id) const;
    _SGFNodeCollection* FindByName(const char* name) const;
    _SGFNodeCollection* FindByAction(unsigned short id, unsigned int action) const;

    // Unlinks and frees the cell that holds collection, which itself stays with the caller; when it
    // was the first cell the list starts at the next one. DeleteCollection: 1, or 0 when no cell
    // holds it; RemoveCollection: collection, or null.
    int DeleteCollection(_SGFNodeCollection* collection);
    _SGFNodeCollection* RemoveCollection(_SGFNodeCollection* collection);

    // One container chunk at the stream: 1, or 0. Reading first empties the list to one empty cell;
    // a collection that fails ends the reading with 0, those read before staying in the list.
    int ReadFile(FILE* s);
    int WriteFile(FILE* s);
    // ReadFile or WriteFile on the file at path ("rb" / "wb"); 0 when it does not open.
    int LoadFromFile(const char* path);
    int SaveToFile(const char* path);

private:
    // The cell holding the first collection for which match is true, or null.
    template <typename Match>
    _SGFNodeCollectionContainer* FindCell(Match match) const;
    // Empties the list to its first cell, without collection (a new cell when there is none).
    void Empty();
};
