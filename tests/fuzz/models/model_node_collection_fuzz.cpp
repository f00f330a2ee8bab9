// Feeds arbitrary bytes to the node collection readers: read as one collection (as action frames
// read theirs, from a stream) and as a collection container file (through its load). What was
// read is written back and the written bytes read again, so the writers see every state a file can
// leave and the readers every state the writers make.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"
#include "tests/fuzz/models/fuzz_streams.h"
#include "threed/model/nodes/gf_cgf_node.h"
#include "threed/model/frames/gf_node_collection.h"
#include "threed/model/frames/gf_node_collection_container.h"

namespace {

using fuzz::File;
using fuzz::Written;

// Writes what holder holds to a temporary stream and, when that worked, reads it into a fresh one.
template <typename Holder>
void WriteAndReadAgain(Holder& holder) {
    File out(std::tmpfile());
    if (!out || !holder.WriteFile(out.get())) {
        return;
    }
    std::rewind(out.get());
    Holder again;
    again.ReadFile(out.get());
}

void ReadCollection(FILE* in) {
    CGFNodeCollection collection;
    collection.ReadFile(in);
    WriteAndReadAgain(collection);
}

void LoadContainer() {
    CGFNodeCollectionContainer container;
    container.LoadFromFile(fuzz::InputFilePath());
    container.FindByName("A");
    WriteAndReadAgain(container);
}

_SGFNodeCollection* Collection(const char* name, _SGFNode* forest) {
    _SGFNodeCollection* collection = New_SGFNodeCollection(forest);
    std::snprintf(collection->m_szName, sizeof(collection->m_szName), "%s", name);
    return collection;
}

// An object with a light below it.
_SGFNode* Forest() {
    _SGFNode* object = CGFNode::NewObject();
    object->m_nID = 1;
    _SGFNode* light = CGFNode::NewLocalLight();
    light->m_nID = 2;
    light->m_wParentID = 1;
    light->m_pParent = object;
    object->m_pFirstChild = object->m_pLastChild = light;
    return object;
}

// A collection with a forest and the Neb collections [A (with a forest), null, B (holding C)].
_SGFNodeCollection* SeedCollection() {
    _SGFNodeCollection* b = Collection("B", nullptr);
    b->m_nNebCount = 1;
    b->m_ppNeb = New_SGFNodeCollection_PtrArray(1);
    b->m_ppNeb[0] = Collection("C", nullptr);
    _SGFNodeCollection* top = Collection("top", Forest());
    top->m_nNebCount = 3;
    top->m_ppNeb = New_SGFNodeCollection_PtrArray(3);
    top->m_ppNeb[0] = Collection("A", Forest());
    top->m_ppNeb[2] = b;
    return top;
}

fuzz::SeedList Seeds() {
    CGFNodeCollection collection(SeedCollection(), 1);
    CGFNodeCollectionContainer container;
    container.InsertCollection(SeedCollection());
    container.InsertCollection(Collection("second", nullptr));
    return {Written([&](FILE* s) { return collection.WriteFile(s); }),
            Written([&](FILE* s) { return container.WriteFile(s); })};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(Seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    File in = fuzz::OpenInput(data, size);
    if (!in) {
        return 0;
    }
    ReadCollection(in.get());
    LoadContainer();
    return 0;
}
