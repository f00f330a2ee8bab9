#pragma once
// The node-data chunk 0xB050 that every node-data kind reads and writes: a list of children, the
// name 0xB011 among them, closed by a terminator. These helpers hold what the kinds share.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "foundation/gf_read_write.h"
#include "threed/model/chunks/gf_chunk.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/chunks/gf_chunk_walk.h"

// The name child: the name (or "Unknow Name" when empty) with its terminator, then for light,
// ambient and camera data (global not null) the low 16 bits of the global flag.
int GFWriteNodeDataName(const char* name, const int32_t* global, FILE* s);
// The name child's payload up to end: a name of more than 64 characters, or a flag that is not
// there, fails with the record unchanged.
int GFReadNodeDataName(char* name, int32_t* global, FILE* s, unsigned int end);

// A track child: the track's payload written by writer inside a chunk of the track's id.
template <typename Track, typename Writer>
int GFWriteTrackChunk(unsigned short id, const Track* track, Writer writer, FILE* s) {
    return GFWriteChunk(id, s, [&] { return writer(track, s); });
}

// The node-data chunk: writeChildren writes the children, then comes the terminator.
template <typename WriteChildren>
int GFWriteNodeDataChunk(FILE* s, WriteChildren writeChildren) {
    return GFWriteChunk(GF_CHUNK_NODE_DATA, s, [&] { return writeChildren() && CGFChunk::WriteNull(s); });
}

// Reads the node-data chunk at the stream, each child by readChild (see GFReadChildren).
template <typename ReadChild>
int GFReadNodeDataChunk(FILE* s, ReadChild readChild) {
    return GFReadChunk(GF_CHUNK_NODE_DATA, s, readChild);
}

// The global flag of light, ambient light and camera data; null for the kinds without one.
template <typename Data>
auto GFNodeDataGlobal(Data* data) -> decltype(&data->m_bGlobal) {
    return &data->m_bGlobal;
}
inline std::nullptr_t GFNodeDataGlobal(const void*) {
    return nullptr;
}

// The name child of a kind's record, with its global flag when the kind has one.
template <typename Data>
int GFWriteNodeDataNameOf(const Data* data, FILE* s) {
    return GFWriteNodeDataName(data->m_szName, GFNodeDataGlobal(data), s);
}

// Writes the node-data chunk of a kind's record, its children by writeChildren; 0 without a record.
template <typename Data, typename WriteChildren>
int GFWriteNodeData(const Data* data, FILE* s, WriteChildren writeChildren) {
    return data != nullptr && GFWriteNodeDataChunk(s, writeChildren) ? 1 : 0;
}

// Reads the node-data chunk of a kind's record: the name child (with the global flag of the kinds
// that have one) and every other child by readChild(id, end); 0 without a record.
template <typename Data, typename ReadChild>
int GFReadNodeData(Data* data, FILE* s, ReadChild readChild) {
    if (data == nullptr) {
        return 0;
    }
    return GFReadNodeDataChunk(s, [&](unsigned short id, unsigned int end) {
        return id == GF_CHUNK_NODE_DATA_NAME
                   ? GFReadNodeDataName(data->m_szName, GFNodeDataGlobal(data), s, end)
                   : readChild(id, end);
    });
}
