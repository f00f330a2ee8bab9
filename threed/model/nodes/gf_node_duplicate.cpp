// Copies of node forests, node by node through CGFNode::Clone.
#include <vector>

#include "threed/model/nodes/gf_cgf_node.h"
#include "threed/model/nodes/gf_node_manager.h"

namespace {

// How the copy walks its source: a forest of nodes, or a linker list naming them.
struct NodeSource {
    static _SGFNode* Node(_SGFNode* entry) { return entry; }
    static _SGFNode* Next(_SGFNode* entry) { return entry->m_pNext; }
    static _SGFNode* Children(_SGFNode* entry) { return entry->m_pFirstChild; }
};

struct LinkerSource {
    static _SGFNode* Node(const _SGFNodeLinker* entry) { return entry->m_pNode; }
    static const _SGFNodeLinker* Next(const _SGFNodeLinker* entry) { return entry->m_pNext; }
    static const _SGFNodeLinker* Children(const _SGFNodeLinker* entry) { return entry->m_pChildren; }
};

// One source sibling list to copy, the clone its copies hang under (null at the top), and the
// copied list's first and last pointers.
template <typename Entry>
struct CopyJob {
    Entry entries;
    _SGFNode* parent;
    _SGFNode** first;
    _SGFNode** last;
};

template <typename Source, typename Entry>
_SGFNode* Duplicate(Entry entries, _SGFNode** last) {
    _SGFNode* first = nullptr;
    std::vector<CopyJob<Entry>> jobs{{entries, nullptr, &first, last}};
    while (!jobs.empty()) {
        const CopyJob<Entry> job = jobs.back();
        jobs.pop_back();
        _SGFNode* tail = nullptr;
        for (Entry entry = job.entries; entry != nullptr; entry = Source::Next(entry)) {
            _SGFNode* clone = CGFNode::Clone(Source::Node(entry));
            if (clone == nullptr) {
                continue;
            }
            clone->m_pParent = job.parent;
            (tail != nullptr ? tail->m_pNext : *job.first) = clone;
            tail = clone;
            if (job.last != nullptr) {
                *job.last = clone;
            }
            jobs.push_back({Source::Children(entry), clone, &clone->m_pFirstChild, &clone->m_pLastChild});
        }
    }
    return first;
}

}  // namespace

_SGFNode* CGFNodeManager::DuplicateNodes(_SGFNode* first, _SGFNode** last) {
    return Duplicate<NodeSource>(first, last);
}

_SGFNode* CGFNodeManager::DuplicateNodes(const _SGFNodeLinker* linkers, _SGFNode** last) {
    return Duplicate<LinkerSource>(linkers, last);
}

_SGFNode* CGFNodeManager::DuplicateCurrentOneNode(_SGFNode* node) {
    return CGFNode::Clone(node);
}
