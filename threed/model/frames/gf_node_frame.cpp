// Node frames: construction, access to the frame and the forest, and the whole-file operations.
#include "threed/model/frames/gf_node_frame.h"

#include "threed/model/chunks/gf_file_use.h"
#include "threed/model/frames/gf_frame_records.h"
#include "threed/model/nodes/gf_node.h"

// Starts with a record whose frame and forest are both null, so the file operations have something
// to fill.
CGFNodeFrame::CGFNodeFrame() : TGFRecordHolder(New_SGFNodeFrameData(nullptr, nullptr), 1) {}

void CGFNodeFrame::SetAccessMode(int frame, int nodes) {
    m_bAccessFrame = frame;
    m_bAccessNodes = nodes;
}

_SGFFrame* CGFNodeFrame::GetFrame() const {
    return m_pObject != nullptr ? m_pObject->m_pFrame : nullptr;
}

_SGFNode* CGFNodeFrame::GetNodes() const {
    return m_pObject != nullptr ? m_pObject->m_pNodes : nullptr;
}

// After this the caller must destroy the frame, since the record no longer refers to it. A second
// call returns null.
_SGFFrame* CGFNodeFrame::DetachFrame() {
    _SGFFrame* frame = GetFrame();
    if (m_pObject != nullptr) {
        m_pObject->m_pFrame = nullptr;
    }
    return frame;
}

_SGFNode* CGFNodeFrame::DetachNodes() {
    _SGFNode* nodes = GetNodes();
    if (m_pObject != nullptr) {
        m_pObject->m_pNodes = nullptr;
    }
    return nodes;
}

void CGFNodeFrame::DeleteContent() {
    // Detaching first means the record never points at a destroyed frame or forest, and calling
    // this again, or without a record, does nothing.
    Delete_SGFFrame(DetachFrame());
    delete DetachNodes();
}

int CGFNodeFrame::SaveToFile(const char* path) {
    // Opening with "wb" empties an existing file before WriteFile runs, so a failed write does not
    // keep the old contents.
    return GFUseFile(path, "wb", [this](FILE* s) { return WriteFile(s); });
}

int CGFNodeFrame::LoadFromFile(const char* path) {
    return GFUseFile(path, "rb", [this](FILE* s) { return ReadFile(s); });
}

CGFNodeFrame* New_CGFNodeFrame() {
    return new CGFNodeFrame;
}

CGFNodeFrame* Delete_CGFNodeFrame(CGFNodeFrame* object) {
    delete object;
    return nullptr;
}
