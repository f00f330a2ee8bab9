#pragma once
// The node frame record: one frame (meshes and materials) together with one node forest, the form
// in which a model's frame and nodes are saved, loaded and cleaned up before they become part of an
// action frame. The record owns both; destroying it destroys the frame and the whole forest.
struct _SGFFrame;
struct _SGFNode;

struct _SGFNodeFrameData {
    _SGFNodeFrameData() = default;
    _SGFNodeFrameData(const _SGFNodeFrameData&) = delete;
    _SGFNodeFrameData& operator=(const _SGFNodeFrameData&) = delete;
    // Destroys the frame and the node forest.
    ~_SGFNodeFrameData();

    // Owned, or null.
    _SGFFrame* m_pFrame = nullptr;
    // The first top-level node of the forest, owned, or null.
    _SGFNode* m_pNodes = nullptr;
};

// A new record holding frame and nodes (owned from now on; either may be null).
_SGFNodeFrameData* New_SGFNodeFrameData(_SGFFrame* frame, _SGFNode* nodes);
// Destroys the record with its frame and forest; null accepted; returns null.
_SGFNodeFrameData* Delete_SGFNodeFrameData(_SGFNodeFrameData* data);
