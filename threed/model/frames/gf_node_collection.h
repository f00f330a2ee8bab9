#pragma once
// CGFNodeCollection: the wrapper that holds one node collection, and the collection chunk 0x6705.
//
// The chunk's payload is a fixed sequence with no terminator: u16 m_wID, the name with its
// terminator (at most 64 characters), u32 m_dwAction, float m_fValue, 4 x i32 m_nValue,
// 10 x float m_fData, the forest as one node list chunk 0xB051 (only when there is a forest), a u16
// count C of the non-null Neb collections, then those C collections as chunks 0x6705, in array
// order. Reading gives a dense Neb array of C entries.
#include <cstdio>

#include "threed/model/frames/gf_node_collection_records.h"
#include "threed/model/chunks/gf_record_holder.h"

// When owning, the collection goes with its forest and its Neb collections.
class CGFNodeCollection final : public TGFRecordHolder<_SGFNodeCollection> {
public:
    // Owns a new collection.
    CGFNodeCollection();
    CGFNodeCollection(_SGFNodeCollection* record, int owner) : TGFRecordHolder(record, owner) {}

    // Holds a new collection and owns it; an owned collection held before is destroyed, a borrowed
    // one is left to its owner. Returns the new collection.
    _SGFNodeCollection* Reset();
    // Copies id, name, action key and the five information words of collection into the held one;
    // its ten floats, forest and Neb collections stay. 0 when either is missing.
    int SetHeader(const _SGFNodeCollection* collection);

    // One collection chunk at the stream: 1, or 0. Reading replaces the forest and the Neb
    // collections held; when it fails, what was read before the failure stays in the record.
    int ReadFile(FILE* s);
    int WriteFile(FILE* s);
    // ReadFile or WriteFile on the file at path ("rb" / "wb"); 0 when it does not open.
    int LoadFromFile(const char* path);
    int SaveToFile(const char* path);
};
