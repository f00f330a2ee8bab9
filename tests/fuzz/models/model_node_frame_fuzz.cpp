// Feeds arbitrary bytes to the node frame reader: the bytes are loaded as a node frame file, each
// clean-up is run on what was read, and the result is written back and read again. Two node frames
// read from the bytes are then built into an action frame (packed, merged, tidied), as the model
// tools build action frames out of node frame files.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"
#include "tests/fuzz/models/fuzz_streams.h"
#include "threed/model/frames/gf_action_frame.h"
#include "threed/model/nodes/gf_cgf_node.h"
#include "threed/model/frames/gf_frame_records.h"
#include "threed/model/meshes/gf_mesh.h"
#include "threed/model/frames/gf_node_frame.h"

namespace {

using fuzz::File;
using fuzz::Written;

using Filter = void (CGFNodeFrame::*)();

constexpr Filter kFilters[] = {
    nullptr,
    &CGFNodeFrame::FilterActionNodeOnly,
    &CGFNodeFrame::FilterLegalMesh,
    &CGFNodeFrame::FilterLightNodeAsSilder,
    &CGFNodeFrame::FilterLegalObjectNode,
};

void FilterWriteAndReadAgain(Filter filter) {
    CGFNodeFrame nodeFrame;
    nodeFrame.LoadFromFile(fuzz::InputFilePath());
    if (filter != nullptr) {
        (nodeFrame.*filter)();
    }
    File stream(std::tmpfile());
    if (!stream || !nodeFrame.WriteFile(stream.get())) {
        return;
    }
    std::rewind(stream.get());
    CGFNodeFrame again;
    again.ReadFile(stream.get());
}

_SGFNodeFrameData* Load() {
    CGFNodeFrame nodeFrame;
    nodeFrame.LoadFromFile(fuzz::InputFilePath());
    return nodeFrame.Detach();
}

void BuildActionFrame() {
    _SGFNodeFrameData* first = Load();
    CGFActionFrame action(CGFActionFrame::PackActionFrameData(first->m_pFrame, first->m_pNodes), 1);
    first->m_pFrame = nullptr;
    first->m_pNodes = nullptr;
    Delete_SGFNodeFrameData(first);
    if (action.GetObject() == nullptr) {
        return;
    }
    action.InsertMaterialReference(0);
    _SGFNodeFrameData* second = Load();
    if (!action.SetNodeFrame(second, 0, -1)) {
        Delete_SGFNodeFrameData(second);
    }
    action.RemoveDataNoUsed();
    action.DeleteMaterialReference(0);
}

_SGFNode* Node(_SGFNode* node, const char* name, uint16_t id, _SGFNode* parent) {
    std::snprintf(node->m_szName, sizeof(node->m_szName), "%s", name);
    node->m_nID = id;
    if (parent != nullptr) {
        node->m_wParentID = parent->m_nID;
        node->m_pParent = parent;
        (parent->m_pLastChild != nullptr ? parent->m_pLastChild->m_pNext : parent->m_pFirstChild) = node;
        parent->m_pLastChild = node;
    }
    return node;
}

// An object entry holding a building (drawing mesh 1, with a light below), an attachment and an
// unrecognised child drawing a missing mesh; a camera beside it.
_SGFNode* Forest() {
    _SGFNode* entry = Node(CGFNode::NewObjectEntry(), "entry", 1, nullptr);
    _SGFNode* building = Node(CGFNode::NewObject(), "GM_Building_Tower_1", 2, entry);
    building->m_wMeshID = 1;
    Node(CGFNode::NewLocalLight(), "light", 3, building);
    Node(CGFNode::NewObject(), "GM_Attach_Head", 4, entry);
    Node(CGFNode::NewObject(), "other", 5, entry)->m_wMeshID = 9;
    entry->m_pNext = Node(CGFNode::NewCamera(), "camera", 6, nullptr);
    return entry;
}

// Two meshes sharing geometry and one with an illegal name, each drawing its own material.
_SGFFrame* Frame() {
    _SGFFrame* frame = New_SGFFrame();
    const char* names[] = {"GM_Building_Tower_1", "GM_Building_Tower_2", "Junk"};
    for (uint16_t i = 0; i < 3; ++i) {
        _SGFMesh* mesh = CGFMesh::New(names[i]);
        mesh->m_wMeshID = static_cast<uint16_t>(i + 1);
        mesh->m_wMaterialID = i;
        _SGFMeshContainer* container = New_SGFMeshContainer(mesh);
        container->m_pNext = frame->m_pMeshes;
        frame->m_pMeshes = container;
        _SGFMaterialContainer* material = New_SGFMaterialContainer();
        material->m_wRefIndex = i;
        material->m_pNext = frame->m_pMaterials;
        frame->m_pMaterials = material;
    }
    return frame;
}

fuzz::SeedList Seeds() {
    CGFNodeFrame whole(New_SGFNodeFrameData(Frame(), Forest()), 1);
    CGFNodeFrame frameOnly(New_SGFNodeFrameData(Frame(), Forest()), 1);
    frameOnly.SetAccessMode(1, 0);
    return {Written([&](FILE* s) { return whole.WriteFile(s); }),
            Written([&](FILE* s) { return frameOnly.WriteFile(s); })};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(Seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    for (const Filter filter : kFilters) {
        FilterWriteAndReadAgain(filter);
    }
    BuildActionFrame();
    return 0;
}
