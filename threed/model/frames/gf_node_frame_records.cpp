/*
 * Builds and destroys node frame records; the destructor frees both parts, so code that wants to
 * keep one must clear its pointer in the record first.
 */
#include "threed/model/frames/gf_node_frame_records.h"

#include "threed/model/frames/gf_frame_records.h"
#include "threed/model/nodes/gf_node.h"

_SGFNodeFrameData::~_SGFNodeFrameData() {
    Delete_SGFFrame(m_pFrame);
    delete m_pNodes;
}

_SGFNodeFrameData* New_SGFNodeFrameData(_SGFFrame* frame, _SGFNode* nodes) {
    auto* data = new _SGFNodeFrameData;
    data->m_pFrame = frame;
    data->m_pNodes = nodes;
    return data;
}

_SGFNodeFrameData* Delete_SGFNodeFrameData(_SGFNodeFrameData* data) {
    delete data;
    return nullptr;
}
