// The node frame chunk 0x6707: the frame (0x6704) and the forest (0x670A), each only when its part
// is accessed.
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/chunks/gf_chunk_walk.h"
#include "threed/model/frames/gf_frame.h"
#include "threed/model/frames/gf_node_frame.h"
#include "threed/model/nodes/gf_node_manager.h"

namespace {

// True when a chunk lying wholly inside end starts at the stream (which stays where it is).
bool ChunkFollows(FILE* s, unsigned int end) {
    unsigned int chunkEnd = 0;
    return GFPeekChunkEnd(s, end, &chunkEnd) != 0;
}

// The frame chunk filling the 0x6704 child ending at end, into the record (replacing any frame
// read before); what was read stays even when the frame fails.
int ReadFramePart(_SGFNodeFrameData* data, FILE* s, unsigned int end) {
    if (!ChunkFollows(s, end)) {
        return 0;
    }
    CGFFrame frame;
    const int read = frame.ReadFile(s);
    Delete_SGFFrame(data->m_pFrame);
    data->m_pFrame = frame.Detach();
    return read;
}

// The node list chunk filling the 0x670A child ending at end, into the record (replacing any forest
// read before); the nodes read before a failure stay.
int ReadNodesPart(_SGFNodeFrameData* data, FILE* s, unsigned int end) {
    if (!ChunkFollows(s, end)) {
        return 0;
    }
    CGFNodeManager manager;
    const int read = manager.ReadNodes(s);
    _SGFNodeManager* forest = manager.GetObject();
    delete data->m_pNodes;
    data->m_pNodes = forest->m_pFirst;
    forest->m_pFirst = forest->m_pLast = nullptr;
    return read;
}

}  // namespace

int CGFNodeFrame::WriteFile(FILE* s) {
    _SGFNodeFrameData* data = m_pObject;
    if (data == nullptr) {
        return 0;
    }
    return GFWriteChunk(GF_CHUNK_NODE_FRAME, s, [&] {
        if (m_bAccessFrame && data->m_pFrame != nullptr &&
            !GFWriteChunk(GF_CHUNK_FRAME, s, [&] { return CGFFrame(data->m_pFrame, 0).WriteFile(s); })) {
            return 0;
        }
        if (m_bAccessNodes && data->m_pNodes != nullptr && !GFWriteChunk(GF_CHUNK_NODE_TREE, s, [&] {
                return CGFNodeManager::WriteNodes(data->m_pNodes, s);
            })) {
            return 0;
        }
        return CGFChunk::WriteNull(s);
    });
}

int CGFNodeFrame::ReadFile(FILE* s) {
    _SGFChunk chunk{};
    if (m_pObject == nullptr || !CGFChunk::ReadStart(&chunk, GF_CHUNK_NODE_FRAME, s)) {
        return 0;
    }
    DeleteContent();
    CGFChunk::ReadTell(&chunk, s);
    return GFReadChildren(&chunk, s, [&](unsigned short id, unsigned int end) {
        if (id == GF_CHUNK_FRAME && m_bAccessFrame) {
            return ReadFramePart(m_pObject, s, end);
        }
        if (id == GF_CHUNK_NODE_TREE && m_bAccessNodes) {
            return ReadNodesPart(m_pObject, s, end);
        }
        return 1;
    });
}
