#pragma once
// CGFNodeFrame: the wrapper of a node frame record (a frame with its node forest), its file chunk
// and the clean-ups that prepare it for an action frame. When owning, the record goes with its
// frame and its forest.
//
// Node frame chunk 0x6707: 0x6704 holding the frame's own chunk (when the frame is accessed and
// held), 0x670A holding the forest as a node list chunk 0xB051 (when the nodes are accessed and
// held), then a terminator. Results are 1 on success and 0 on failure; nothing throws.
#include <cstdio>

#include "threed/model/frames/gf_node_frame_records.h"
#include "threed/model/chunks/gf_record_holder.h"

struct _SGFMeshContainer;

class CGFNodeFrame final : public TGFRecordHolder<_SGFNodeFrameData> {
public:
    // Owns a new empty record.
    CGFNodeFrame();
    CGFNodeFrame(_SGFNodeFrameData* data, int owner) : TGFRecordHolder(data, owner) {}

    // Which parts the file operations write and read.
    void SetAccessMode(int frame, int nodes);

    // The record's frame and forest (null without a record); the Detach forms hand them over and
    // clear them in the record.
    _SGFFrame* GetFrame() const;
    _SGFNode* GetNodes() const;
    _SGFFrame* DetachFrame();
    _SGFNode* DetachNodes();
    // Destroys the frame and the forest; the record stays.
    void DeleteContent();

    // Destroys the ambient lights, lights, cameras and nodes of type 0 of the forest from first, each
    // replaced by its children; returns the new first node. FilterActionNodeOnly does this on the
    // record's forest.
    static _SGFNode* FilterToActionOnly(_SGFNode* first);
    void FilterActionNodeOnly();
    // The sibling list from first without the object nodes (with their subtrees) that name a mesh
    // missing from meshes; the lists below the nodes kept are filtered alike. Returns the new first
    // node.
    static _SGFNode* RemoveMeshNodeNoUsed(_SGFMeshContainer* meshes, _SGFNode* first);
    // Keeps only the meshes with a model-type name, the materials they use and the nodes of the
    // meshes kept. Does nothing for a record without a frame.
    void FilterLegalMesh();
    // The forest becomes its lights alone: top-level siblings without children, in pre-order.
    void FilterLightNodeAsSilder();
    // Below the first object entry, removes every child (with its subtree) whose name has neither a
    // model-type nor an attach prefix.
    void FilterLegalObjectNode();

    // One node frame chunk. Reading destroys the frame and forest held first, whatever the access
    // flags say; when a part fails to read, what was read of it stays.
    int WriteFile(FILE* s);
    int ReadFile(FILE* s);
    // The same as a whole file ("wb" / "rb"); 0 when the file does not open.
    int SaveToFile(const char* path);
    int LoadFromFile(const char* path);

    // 1 after construction: the file operations handle the frame / the nodes.
    int m_bAccessFrame = 1;
    int m_bAccessNodes = 1;
};

// An owning node frame; Delete_CGFNodeFrame destroys one (null ignored) and returns null.
CGFNodeFrame* New_CGFNodeFrame();
CGFNodeFrame* Delete_CGFNodeFrame(CGFNodeFrame* object);
