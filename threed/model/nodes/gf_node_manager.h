#pragma once
// The node manager: builds, searches, edits, copies, reads and writes node trees, forests of
// nodes linked by parent, next-sibling, first-child and last-child pointers. Most operations are
// class-wide, on a list head (the first node of a sibling list) or on a manager record, which
// keeps the first and last top-level nodes.
//
// In files a forest is one node list chunk 0xB051 holding its node chunks in pre-order, then a
// terminator; readers rebuild the shape from each node's m_nID and m_wParentID. A node whose
// parent id is its own id is taken as a top-level node, and no node ever adopts the tree it hangs
// in, so no file can make a cycle. Every walk is iterative: neither deep nor long trees can
// exhaust the stack.
//
// Searches go depth first in pre-order (a node, its children, then its next sibling); the first
// match wins. Collecting searches return node linker lists, which the caller deletes with
// Delete_SGFNodeLinker.
#include <cstdio>

#include "threed/model/nodes/gf_node.h"
#include "threed/model/nodes/gf_node_linker.h"
#include "threed/model/chunks/gf_record_holder.h"

// The most nodes one node list chunk may hold; a list with more is refused at the node past it.
constexpr int kGFMaxNodesInList = 4096;

// The result "not found" of the removals that return a list head: all bits set.
_SGFNode* GFNodeNotFound();

struct _SGFNodeManager {
    _SGFNodeManager() = default;
    _SGFNodeManager(const _SGFNodeManager&) = delete;
    _SGFNodeManager& operator=(const _SGFNodeManager&) = delete;
    // Destroys the whole forest.
    virtual ~_SGFNodeManager();

    _SGFNode* m_pFirst = nullptr;
    _SGFNode* m_pLast = nullptr;
};

class CGFNodeManager final : public TGFRecordHolder<_SGFNodeManager> {
public:
    // Owns a new, empty manager record.
    CGFNodeManager();
    CGFNodeManager(_SGFNodeManager* record, int owner) : TGFRecordHolder(record, owner) {}

    // The class-wide forms on the held record. InsertNode: 1 when the forest is not empty after.
    int InsertNode(_SGFNode* node);
    int RemoveTopNode(_SGFNode* node);
    int ReadNodes(FILE* s);
    int WriteNodes(FILE* s);

    // Links node (alone, without siblings) under the node its parent id names, or at the end of
    // the top level when there is none, then moves every top-level node waiting for node's id
    // below it. Returns m_pFirst.
    static _SGFNode* InsertNode(_SGFNodeManager* manager, _SGFNode* node);
    // The same on the forest that starts at first, inserting into each child list (and the top
    // list) in name order: after the last node whose name compares byte-wise less than or equal.
    // Returns the new first node.
    static _SGFNode* InsertNode(_SGFNode* first, _SGFNode* node);

    // Searches of the forest that starts at first; null (or 0) when nothing matches.
    static _SGFNode* NodeById(_SGFNode* first, unsigned short id);
    static _SGFNode* FindNodeById(_SGFNode* first, unsigned short id);
    // The search below node (from its first child).
    static _SGFNode* ChildNodeById(_SGFNode* node, unsigned short id);
    static _SGFNode* FindMeshNodeById(_SGFNode* first, unsigned short meshId);
    static _SGFNode* FindNodeEntryByType(_SGFNode* first, unsigned int type);
    // 1 when an object node (type 2) has the value B and mesh id and a value A that is set.
    static int IsBonesInside(_SGFNode* first, unsigned short valueB, unsigned short meshId);

    // The global cameras, lights or ambient lights of the sibling list from first, latest first,
    // each linker holding the same search below its node. Non-matching nodes are not searched
    // below.
    static _SGFNodeLinker* FindGlobalCameraNode(_SGFNode* first);
    static _SGFNodeLinker* FindGlobalLightNode(_SGFNode* first);
    static _SGFNodeLinker* FindGlobalAmbientNode(_SGFNode* first);
    // The first light, ambient light or camera on the first-child chain from node (itself
    // first), its linker holding the same search from that node's first child.
    static _SGFNodeLinker* FindLightNode(_SGFNode* node);
    static _SGFNodeLinker* FindAmbientNode(_SGFNode* node);
    static _SGFNodeLinker* FindCameraNode(_SGFNode* node);

    // Removals: the removed node's parent and next links are cleared.
    // Out of the sibling list from first only: the new first node, or GFNodeNotFound().
    static _SGFNode* RemoveTopNode(_SGFNode* first, _SGFNode* node);
    // Out of the manager's top level: 1, or 0 when it is not there.
    static int RemoveTopNode(_SGFNodeManager* manager, _SGFNode* node);
    // Found anywhere below parent / in the forest, taken out with its children spliced into its
    // place (each getting its parent and parent id). Results: the parent's new first child, the
    // manager's or the list's new first node; GFNodeNotFound() when not found.
    static _SGFNode* RemoveChildNode(_SGFNode* parent, _SGFNode* node);
    static _SGFNode* RemoveNode(_SGFNodeManager* manager, _SGFNode* node);
    static _SGFNode* RemoveNode(_SGFNode* first, _SGFNode* node);
    // The same, but the node goes with its subtree.
    static _SGFNode* RemoveChildNodeInherit(_SGFNode* parent, _SGFNode* node);
    static _SGFNode* RemoveNodeInherit(_SGFNodeManager* manager, _SGFNode* node);
    static _SGFNode* RemoveNodeInherit(_SGFNode* first, _SGFNode* node);
    // Destroy every node of type below parent / in the forest from first, each replaced by its
    // children. Results: the parent's new first child / the new first node. last, when not null,
    // is the caller's last-node pointer of the top list, kept on the true last node.
    static _SGFNode* DeleteChildNodeByType(_SGFNode* parent, unsigned int type);
    static _SGFNode* DeleteNodeByType(_SGFNode* first, unsigned int type, _SGFNode** last);

    // Gives meshId to every node of the sibling list that has a mesh id, and likewise below those
    // nodes only.
    static void ChangeMeshID(_SGFNode* first, unsigned short meshId);
    // start plus the number of nodes in the forest.
    static int GetFreeID(_SGFNode* first, int start);
    // 0 for different types, 1 for a common type without object data; otherwise 1 only when the
    // matrix, position, rotation and scale tracks are equal (IsTheSameValue: and the matrices,
    // pivot, position, rotation and scale too).
    static int IsTheSameKeyValue(const _SGFNode* a, const _SGFNode* b);
    static int IsTheSameValue(const _SGFNode* a, const _SGFNode* b);

    // Copies of the forest from first / of the nodes a linker list names (children from
    // m_pChildren), every clone linked to its parent; a node that cannot be cloned is passed over
    // with its subtree. *last, when given, receives the last top-level clone. Returns the first.
    static _SGFNode* DuplicateNodes(_SGFNode* first, _SGFNode** last);
    static _SGFNode* DuplicateNodes(const _SGFNodeLinker* linkers, _SGFNode** last);
    static _SGFNode* DuplicateCurrentOneNode(_SGFNode* node);

    // Reads a node list chunk into the manager: 1, or 0 at the first node that fails (the nodes
    // inserted before stay).
    static int ReadNodes(_SGFNodeManager* manager, FILE* s);
    // Reads a node list chunk as a new list: the first node read becomes the head as it is, every
    // later one goes in with the name-ordered insertion. first must be null (a list given is not
    // read into: null). Returns the head, or null when the chunk is missing or a node fails (the
    // nodes read are then destroyed).
    static _SGFNode* ReadNodes(_SGFNode* first, FILE* s);
    // Writes the forest from first as a node list chunk; 0 at the first node that cannot be
    // written (the chunk stays open).
    static int WriteNodes(_SGFNode* first, FILE* s);
    static int WriteNodes(_SGFNodeManager* manager, FILE* s);
    // Writes the subtree below node in pre-order; 0 at the first node that cannot be written.
    static int WriteChildNodes(_SGFNode* node, FILE* s);
};
