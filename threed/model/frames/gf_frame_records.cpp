/*
 * Creates and frees frames, where deleting one also releases its lists and, in a loop rather than
 * by recursion, the frames chained behind it.
 */
#include "threed/model/frames/gf_frame_records.h"

_SGFFrame::~_SGFFrame() {
    Delete_SGFMeshContainer(m_pMeshes);
    Delete_N_SGFMaterialContainer(m_pMaterials);
    for (_SGFFrame* next = m_pNext; next != nullptr;) {
        _SGFFrame* after = next->m_pNext;
        // Cut off first, or next's destructor would free the rest of the chain that this loop
        // still walks.
        next->m_pNext = nullptr;
        delete next;
        next = after;
    }
}

_SGFFrame* New_SGFFrame() {
    return new _SGFFrame;
}

_SGFFrame* Delete_SGFFrame(_SGFFrame* frame) {
    delete frame;
    return nullptr;
}
