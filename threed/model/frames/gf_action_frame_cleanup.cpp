// Tidying an action frame: dropping the meshes no node draws, the materials and references no mesh
// uses and the textures no material names, and inserting or deleting material reference
// collections.
#include <vector>

#include "threed/model/frames/gf_action_frame.h"
#include "threed/model/frames/gf_frame_records.h"
#include "threed/model/meshes/gf_mesh_container.h"
#include "threed/model/frames/gf_node_collection_records.h"
#include "threed/model/nodes/gf_node_manager.h"

namespace {

// Unlinks every cell of the list for which drop(cell) holds and frees it with destroy.
template <typename Cell, typename Drop, typename Destroy>
Cell* RemoveCells(Cell* list, Drop drop, Destroy destroy) {
    // link is the address of the pointer that leads to the current cell, so the first cell needs
    // no special case. Dropping A and B from A, B, C rewrites list itself twice and leaves it at
    // C.
    for (Cell** link = &list; *link != nullptr;) {
        Cell* cell = *link;
        // A dropped cell is unlinked before it is destroyed, as its m_pNext is needed for that.
        // link then stays where it is, because it already leads to the next cell.
        if (drop(cell)) {
            *link = cell->m_pNext;
            destroy(cell);
        } else {
            link = &cell->m_pNext;
        }
    }
    // The head may have changed, so callers must store the result in place of the list they
    // passed.
    return list;
}

bool AnyMeshUsesMaterial(const _SGFMeshContainer* meshes, unsigned short refIndex) {
    for (; meshes != nullptr; meshes = meshes->m_pNext) {
        if (meshes->m_pMesh != nullptr && meshes->m_pMesh->m_wMaterialID == refIndex) {
            return true;
        }
    }
    return false;
}

// True when a node of the n collections, or of their Neb collections at any depth, names the mesh.
bool AnyNodeNamesMesh(_SGFNodeCollection* const* collections, int n, unsigned short meshId) {
    // An explicit stack replaces recursion, so deep nesting of Neb collections does not use up the
    // call stack. Null slots are pushed too and skipped when popped.
    std::vector<const _SGFNodeCollection*> pending;
    for (int i = 0; collections != nullptr && i < n; ++i) {
        pending.push_back(collections[i]);
    }
    while (!pending.empty()) {
        const _SGFNodeCollection* collection = pending.back();
        pending.pop_back();
        if (collection == nullptr) {
            continue;
        }
        if (CGFNodeManager::FindMeshNodeById(collection->m_pNodes, meshId) != nullptr) {
            return true;
        }
        for (int j = 0; collection->m_ppNeb != nullptr && j < collection->m_nNebCount; ++j) {
            pending.push_back(collection->m_ppNeb[j]);
        }
    }
    return false;
}

// One pair in one reference collection is enough to keep a material, whichever collection it is
// in.
bool AnyPairUsesMaterial(const _SGFActionFrameData& record, unsigned short refIndex) {
    for (int k = 0; record.m_ppMaterialRefs != nullptr && k < record.m_nMaterialRefCount; ++k) {
        for (const SGFMaterialReferenceContainer* pair = record.m_ppMaterialRefs[k]; pair != nullptr;
             pair = pair->m_pNext) {
            if (pair->m_wMaterialID == refIndex) {
                return true;
            }
        }
    }
    return false;
}

void DeleteMaterial(_SGFMaterialContainer* container) {
    Delete_1_SGFMaterialContainer(container);
}

void DeletePair(SGFMaterialReferenceContainer* pair) {
    Delete_1_SGFMaterialReferenceContainer(pair);
}

// Calls visit(texture map) for every texture map of the materials and their sub-materials.
template <typename Visit>
void VisitTextureMaps(_SGFMaterialContainer* materials, Visit visit) {
    for (_SGFMaterialContainer* container = materials; container != nullptr; container = container->m_pNext) {
        // Starts at the container itself, so its own material is visited along with those of its
        // sub-materials.
        for (_SGFMaterialContainer* sub = container; sub != nullptr; sub = sub->m_pNextSub) {
            _SGFMaterial* material = sub->m_pMaterial;
            for (int k = 0; material != nullptr && material->m_ppTextureMaps != nullptr &&
                            k < material->m_wTextureMapCount;
                 ++k) {
                if (material->m_ppTextureMaps[k] != nullptr) {
                    visit(material->m_ppTextureMaps[k]);
                }
            }
        }
    }
}

// Frees the table entries no texture map of the materials names, closes the gaps and lowers the
// texture ids above each freed position by one.
void RemoveTexturesNoUsed(_SGFActionFrameData* record) {
    // A missing table counts as empty whatever the stored count says.
    const int count = record->m_ppTextureMaps != nullptr ? record->m_nTextureMapCount : 0;
    std::vector<bool> used(static_cast<size_t>(count > 0 ? count : 0), false);
    VisitTextureMaps(record->m_pMaterials, [&](const _SGFTextureMap* map) {
        // Ids past the end of the table mark nothing, which keeps the index in bounds.
        if (map->m_TextureFile.m_wID < count) {
            used[map->m_TextureFile.m_wID] = true;
        }
    });
    // freedBelow[p]: the freed positions below p; the last entry counts them all.
    std::vector<int> freedBelow(used.size() + 1, 0);
    int kept = 0;
    for (int p = 0; p < count; ++p) {
        freedBelow[p + 1] = freedBelow[p] + (used[p] ? 0 : 1);
        if (used[p]) {
            record->m_ppTextureMaps[kept++] = record->m_ppTextureMaps[p];
        } else {
            Delete_SGFTextureMap(record->m_ppTextureMaps[p]);
        }
        // True once a gap has opened at or before p: the entry was then freed or moved down, and
        // clearing the slot keeps the resize below from freeing it again. Before the first gap
        // kept is p + 1 and the entry stays in place.
        if (kept <= p) {
            record->m_ppTextureMaps[p] = nullptr;
        }
    }
    // Nothing was freed, so positions and ids still agree.
    if (freedBelow[used.size()] == 0) {
        return;
    }
    record->m_ppTextureMaps = Resize_SGFTextureMap_PtrArray(record->m_ppTextureMaps, count, kept);
    record->m_nTextureMapCount = kept;
    VisitTextureMaps(record->m_pMaterials, [&](_SGFTextureMap* map) {
        const unsigned short id = map->m_TextureFile.m_wID;
        // The marker for no texture is not a position; lowering it would turn it into an ordinary
        // id.
        if (id != kGFNoTextureID) {
            // In the example above id 3 becomes 3 - 2 = 1, its new position. An id past the table
            // is lowered by the full number freed.
            map->m_TextureFile.m_wID = static_cast<unsigned short>(id - freedBelow[id < count ? id : count]);
        }
    });
}

}  // namespace

// Mesh material ids and reference indexes must be in the same numbering when this runs.
// SetNodeFrame calls it after shared meshes are gone and before new ids are given out, so dropped
// materials take up no ids.
void CGFActionFrame::RemoveMaterialNoUsed(_SGFFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    frame->m_pMaterials = RemoveCells(
        frame->m_pMaterials,
        [frame](const _SGFMaterialContainer* c) {
            return !AnyMeshUsesMaterial(frame->m_pMeshes, c->m_wRefIndex);
        },
        DeleteMaterial);
}

// Containers without a mesh are dropped as well, and with no collections at all every mesh goes.
_SGFMeshContainer* CGFActionFrame::RemoveMeshNoUsed(_SGFMeshContainer* meshes,
                                                    _SGFNodeCollection* const* collections, int n) {
    return RemoveCells(
        meshes,
        [collections, n](const _SGFMeshContainer* c) {
            return c->m_pMesh == nullptr || !AnyNodeNamesMesh(collections, n, c->m_pMesh->m_wMeshID);
        },
        Delete_1_SGFMeshContainer);
}

// The order follows who refers to whom: nodes keep meshes, meshes keep pairs, pairs keep
// materials, materials keep textures. Each step tests against what the one before left, so a
// single pass is enough; in another order, data used only by something removed later would stay.
void CGFActionFrame::RemoveDataNoUsed() {
    _SGFActionFrameData* record = m_pObject;
    if (record == nullptr) {
        return;
    }
    _SGFMeshContainer* meshes = nullptr;
    if (record->m_pFrame != nullptr) {
        // The new head goes both into the frame and into meshes, which the pair test below
        // searches.
        meshes = record->m_pFrame->m_pMeshes = RemoveMeshNoUsed(
            record->m_pFrame->m_pMeshes, record->m_ppNodeCollections, record->m_nNodeCollectionCount);
    }
    for (int k = 0; record->m_ppMaterialRefs != nullptr && k < record->m_nMaterialRefCount; ++k) {
        record->m_ppMaterialRefs[k] = RemoveCells(
            record->m_ppMaterialRefs[k],
            [meshes](const SGFMaterialReferenceContainer* pair) {
                return CGFMeshContainer::FindMesh(meshes, pair->m_wMeshID) == nullptr;
            },
            DeletePair);
    }
    record->m_pMaterials = RemoveCells(
        record->m_pMaterials,
        [record](const _SGFMaterialContainer* c) { return !AnyPairUsesMaterial(*record, c->m_wRefIndex); },
        DeleteMaterial);
    RemoveTexturesNoUsed(record);
}

// Accepts i equal to the count, which appends. The new collection starts as a copy of its
// neighbour's pairs: inserting at 1 into [A, B] gives [A, copy of A, B], and inserting at 0 gives
// [copy of A, A, B]. Returns the new count, or -1 when i is out of range.
int CGFActionFrame::InsertMaterialReference(int i) {
    _SGFActionFrameData* record = m_pObject;
    if (record == nullptr || i < 0 || i > record->m_nMaterialRefCount) {
        return -1;
    }
    const int count = record->m_nMaterialRefCount + 1;
    SGFMaterialReferenceCollection* grown = New_SGFMaterialReferenceCollection_Array(count);
    for (int k = 0; record->m_ppMaterialRefs != nullptr && k < record->m_nMaterialRefCount; ++k) {
        grown[k < i ? k : k + 1] = record->m_ppMaterialRefs[k];
        // Each list now belongs to grown; the cleared slot keeps it from being freed with the old
        // array.
        record->m_ppMaterialRefs[k] = nullptr;
    }
    Delete_SGFMaterialReferenceCollection_Array(record->m_ppMaterialRefs, record->m_nMaterialRefCount);
    record->m_ppMaterialRefs = grown;
    record->m_nMaterialRefCount = count;
    // The very first collection has no neighbour to copy and gets no pairs.
    if (count > 1) {
        for (const SGFMaterialReferenceContainer* pair = grown[i == 0 ? 1 : i - 1]; pair != nullptr;
             pair = pair->m_pNext) {
            // Each pair is put in front, so the copy runs backwards: (1, 5), (2, 6) becomes (2,
            // 6), (1, 5). The cells are new, so the two collections can be changed and freed
            // separately.
            grown[i] = new SGFMaterialReferenceContainer{pair->m_wMeshID, pair->m_wMaterialID, grown[i]};
        }
    }
    return count;
}

// Returns the count that remains, which may be 0, or -1 when there is nothing at i. Materials
// named only by the deleted collection stay until RemoveDataNoUsed runs.
int CGFActionFrame::DeleteMaterialReference(int i) {
    _SGFActionFrameData* record = m_pObject;
    if (record == nullptr || record->m_ppMaterialRefs == nullptr || i < 0 ||
        i >= record->m_nMaterialRefCount) {
        return -1;
    }
    const int count = record->m_nMaterialRefCount - 1;
    SGFMaterialReferenceCollection* shrunk = New_SGFMaterialReferenceCollection_Array(count);
    for (int k = 0; k < record->m_nMaterialRefCount; ++k) {
        // List i is left behind in the old array on purpose, so that freeing that array below
        // frees it too.
        if (k != i) {
            shrunk[k < i ? k : k - 1] = record->m_ppMaterialRefs[k];
            record->m_ppMaterialRefs[k] = nullptr;
        }
    }
    Delete_SGFMaterialReferenceCollection_Array(record->m_ppMaterialRefs, record->m_nMaterialRefCount);
    record->m_ppMaterialRefs = shrunk;
    record->m_nMaterialRefCount = count;
    return count;
}
