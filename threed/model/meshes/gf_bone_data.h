#pragma once
// CGFBoneData: the handle of one bone of a skinned mesh, with the bone chunk's payload (0x4180):
// name (at most kGFMeshNameChars characters and a terminator), u16 bone id, offset matrix (16
// floats), u32 index count n, n u32 vertex indexes, n float weights, then, when the bone's node
// tree is not empty, a chunk 0x4181 holding its node list. CGFBoneDataContainer holds one element
// of a bone list. Results: 1 on success, 0 on failure (also when no record is held).
#include <cstdint>
#include <cstdio>

#include "threed/model/meshes/gf_mesh_records.h"
#include "threed/model/nodes/gf_node.h"
#include "threed/model/chunks/gf_record_holder.h"

class CGFBoneData final : public TGFRecordHolder<_SGFBoneData> {
public:
    // Owns a new bone.
    CGFBoneData() : TGFRecordHolder(New_SGFBoneData(), 1) {}
    CGFBoneData(_SGFBoneData* bone, int owner) : TGFRecordHolder(bone, owner) {}

    // The payload from the stream's position: the stream's end bounds it, or end (the end of the
    // bone chunk). Fails on a name of more than kGFMeshNameChars characters, an index count beyond
    // the bytes there, or a node chunk that does not read.
    int ReadData(FILE* s);
    int ReadData(FILE* s, unsigned int end);
    int WriteData(FILE* s);

    // Cut after kGFMeshNameChars characters; empty for null.
    int SetName(const char* name);
    // Copies the 16 floats.
    int SetMatrixOffset(const float (*matrix)[4]);
    // New index and weight arrays of n entries replace the old ones, keeping the first min(old, n)
    // entries (the others 0); n = 0 leaves both null. 0 (the old arrays kept) when memory runs out.
    int SetIndices(uint32_t n);
    // New zeroed arrays of the index count replace the index / weight array.
    int NewIndexList();
    int NewWeightList();
    uint32_t GetIndices() const;
    uint32_t* GetIndexArray() const;
    float* GetWeightArray() const;

    // Replaces the bone's node tree by a new one holding node (now owned by the tree).
    int SetNode(_SGFNode* node);
    // Makes node a bone node (type 7) and inserts it into the node tree.
    int InsertNode(_SGFNode* node);
    // Takes node out of the node tree's top level (not freed).
    int RemoveTopNode(_SGFNode* node);
};

class CGFBoneDataContainer final : public TGFRecordHolder<_SGFBoneDataContainer> {
public:
    // Owns a new container without a bone.
    CGFBoneDataContainer() : TGFRecordHolder(New_SGFBoneDataContainer(), 1) {}
    CGFBoneDataContainer(_SGFBoneDataContainer* container, int owner) : TGFRecordHolder(container, owner) {}

    // Holds (and owns) a new container holding bone; the container held before is destroyed when
    // it was owned. Returns the new container.
    _SGFBoneDataContainer* Assign(_SGFBoneData* bone);
};
