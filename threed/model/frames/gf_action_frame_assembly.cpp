// Building action frames out of node frames: packing a first frame with its forest, merging further
// node frames into node collections (meshes shared by name, ids of meshes and materials kept
// unique), and renaming the mesh ids of node forests.
#include <cstdio>

#include "threed/model/frames/gf_action_frame.h"
#include "threed/model/frames/gf_frame_records.h"
#include "threed/model/meshes/gf_mesh_container.h"
#include "threed/model/frames/gf_node_collection_records.h"
#include "threed/model/frames/gf_node_frame_records.h"
#include "threed/model/nodes/gf_node_walk.h"

namespace {

using SChangedId = CGFActionFrame::SChangedIdContainer;

// The first entry of list whose old id is oldId, or null.
const SChangedId* FindChange(const SChangedId* list, int oldId) {
    while (list != nullptr && list->m_nOldID != oldId) {
        list = list->m_pNext;
    }
    return list;
}

// An id translation list built in order: entries are appended, the first match wins.
class CIdTranslation final {
public:
    CIdTranslation() = default;
    CIdTranslation(const CIdTranslation&) = delete;
    CIdTranslation& operator=(const CIdTranslation&) = delete;
    ~CIdTranslation() {
        while (m_pFirst != nullptr) {
            SChangedId* next = m_pFirst->m_pNext;
            delete m_pFirst;
            m_pFirst = next;
        }
    }

    void Add(int oldId, int newId) {
        *m_ppTail = new SChangedId{oldId, newId, nullptr};
        m_ppTail = &(*m_ppTail)->m_pNext;
    }
    // The new id of oldId; missing when there is no entry.
    int Find(int oldId, int missing) const {
        const SChangedId* entry = FindChange(m_pFirst, oldId);
        return entry != nullptr ? entry->m_nNewID : missing;
    }
    unsigned short Translate(unsigned short id) const { return static_cast<unsigned short>(Find(id, id)); }
    const SChangedId* First() const { return m_pFirst; }

private:
    SChangedId* m_pFirst = nullptr;
    SChangedId** m_ppTail = &m_pFirst;
};

// The mesh id an incoming mesh gets when the action frame has no meshes yet: that of the earlier
// incoming mesh sharing its geometry (-1 when that one has none), or *next (then counted up) when
// it is the first of its kind. *shared tells which.
int IdAmongIncoming(_SGFMeshContainer* incoming, const _SGFMeshContainer* container,
                    const CIdTranslation& meshes, int* next, bool* shared) {
    const _SGFMesh* found = CGFMeshContainer::FindShareMesh(incoming, container->m_pMesh->m_szName);
    for (const _SGFMeshContainer* earlier = incoming; earlier != container; earlier = earlier->m_pNext) {
        if (found != nullptr && earlier->m_pMesh == found) {
            *shared = true;
            return meshes.Find(found->m_wMeshID, -1);
        }
    }
    *shared = false;
    return (*next)++;
}

// Translates the incoming meshes' ids: a mesh sharing the geometry of a mesh already there (in the
// action frame, or earlier in the incoming list when the action frame has none) takes that mesh's
// id and is removed; any other gets the next free id.
void TranslateMeshes(_SGFMeshContainer* own, _SGFMeshContainer** incoming, int next, CIdTranslation* meshes) {
    for (_SGFMeshContainer** link = incoming; *link != nullptr;) {
        _SGFMeshContainer* container = *link;
        if (container->m_pMesh == nullptr) {
            link = &container->m_pNext;
            continue;
        }
        bool shared = false;
        int id = 0;
        if (own != nullptr) {
            const _SGFMesh* found = CGFMeshContainer::FindShareMesh(own, container->m_pMesh->m_szName);
            shared = found != nullptr;
            id = shared ? found->m_wMeshID : next++;
        } else {
            id = IdAmongIncoming(*incoming, container, *meshes, &next, &shared);
        }
        meshes->Add(container->m_pMesh->m_wMeshID, id);
        if (shared) {
            *link = container->m_pNext;
            Delete_1_SGFMeshContainer(container);
        } else {
            link = &container->m_pNext;
        }
    }
}

void TranslateMaterials(const _SGFMaterialContainer* materials, int next, CIdTranslation* translation) {
    for (const _SGFMaterialContainer* c = materials; c != nullptr; c = c->m_pNext) {
        translation->Add(c->m_wRefIndex, next++);
    }
}

void Renumber(_SGFFrame* frame, const CIdTranslation& meshes, const CIdTranslation& materials) {
    for (_SGFMeshContainer* c = frame->m_pMeshes; c != nullptr; c = c->m_pNext) {
        if (c->m_pMesh != nullptr) {
            c->m_pMesh->m_wMeshID = meshes.Translate(c->m_pMesh->m_wMeshID);
            c->m_pMesh->m_wMaterialID = materials.Translate(c->m_pMesh->m_wMaterialID);
        }
    }
    for (_SGFMaterialContainer* c = frame->m_pMaterials; c != nullptr; c = c->m_pNext) {
        c->m_wRefIndex = materials.Translate(c->m_wRefIndex);
    }
}

// Puts the pair (mesh id, material id of the mesh) of every mesh first in collection.
void PutMeshPairsFirst(const _SGFMeshContainer* meshes, SGFMaterialReferenceCollection* collection) {
    for (const _SGFMeshContainer* c = meshes; c != nullptr; c = c->m_pNext) {
        if (c->m_pMesh != nullptr) {
            *collection = new SGFMaterialReferenceContainer{c->m_pMesh->m_wMeshID, c->m_pMesh->m_wMaterialID,
                                                            *collection};
        }
    }
}

// The collection made from a frame's forest: the frame's name, m_fValue 0 and the frame's
// information values B, C, A and D; without a frame, no name and zeros.
_SGFNodeCollection* CollectionOfFrame(_SGFNode* nodes, const _SGFFrame* frame) {
    _SGFNodeCollection* collection = New_SGFNodeCollection(nodes);
    collection->m_fValue = 0.0f;
    if (frame != nullptr) {
        std::snprintf(collection->m_szName, sizeof(collection->m_szName), "%s", frame->m_szName);
        collection->m_nValue[0] = frame->m_nInfoB;
        collection->m_nValue[1] = frame->m_nInfoC;
        collection->m_nValue[2] = frame->m_nInfoA;
        collection->m_nValue[3] = frame->m_nInfoD;
    }
    return collection;
}

template <typename Cell>
void AppendList(Cell** list, Cell* more) {
    while (*list != nullptr) {
        list = &(*list)->m_pNext;
    }
    *list = more;
}

// The slot of node collection i, or of its Neb collection j when j is not negative; null when
// there is none.
_SGFNodeCollection** TargetSlot(_SGFActionFrameData* record, int i, int j) {
    _SGFNodeCollection** slot = &record->m_ppNodeCollections[i];
    if (j < 0) {
        return slot;
    }
    _SGFNodeCollection* collection = *slot;
    return collection != nullptr && collection->m_ppNeb != nullptr && j < collection->m_nNebCount
               ? &collection->m_ppNeb[j]
               : nullptr;
}

}  // namespace

_SGFActionFrameData* CGFActionFrame::PackActionFrameData(_SGFFrame* frame, _SGFNode* first) {
    if (frame == nullptr && first == nullptr) {
        return nullptr;
    }
    _SGFActionFrameData* record = New_SGFActionFrameData();
    record->m_pFrame = frame;
    record->AddNodeCollection(CollectionOfFrame(first, frame));
    record->m_nMaterialRefCount = 1;
    record->m_ppMaterialRefs = New_SGFMaterialReferenceCollection_Array(1);
    if (frame != nullptr) {
        record->m_pMaterials = frame->m_pMaterials;
        frame->m_pMaterials = nullptr;
        PutMeshPairsFirst(frame->m_pMeshes, &record->m_ppMaterialRefs[0]);
    }
    return record;
}

int CGFActionFrame::SetNodeFrame(_SGFNodeFrameData* nodeFrame, int i, int j) {
    _SGFActionFrameData* record = m_pObject;
    if (record == nullptr || nodeFrame == nullptr || record->m_ppNodeCollections == nullptr || i < 0 ||
        i >= record->m_nNodeCollectionCount) {
        return 0;
    }
    CIdTranslation meshes;
    CIdTranslation materials;
    if (_SGFFrame* incoming = nodeFrame->m_pFrame; incoming != nullptr) {
        _SGFMeshContainer* own = record->m_pFrame != nullptr ? record->m_pFrame->m_pMeshes : nullptr;
        TranslateMeshes(own, &incoming->m_pMeshes, GetNextMeshId(), &meshes);
        RemoveMaterialNoUsed(incoming);
        TranslateMaterials(incoming->m_pMaterials, GetNextMaterialId(), &materials);
        Renumber(incoming, meshes, materials);
        ChangeNodeMeshId(nodeFrame->m_pNodes, meshes.First());
    }
    _SGFNodeCollection** slot = TargetSlot(record, i, j);
    if (slot != nullptr) {
        *slot = Delete_SGFNodeCollection(*slot);
    }
    _SGFNodeCollection* collection = ConvertNodeCollection(nodeFrame);
    if (slot != nullptr) {
        *slot = collection;
    } else {
        Delete_SGFNodeCollection(collection);
    }
    return 1;
}

_SGFNodeCollection* CGFActionFrame::ConvertNodeCollection(_SGFNodeFrameData* nodeFrame) {
    _SGFActionFrameData* record = m_pObject;
    if (record == nullptr || nodeFrame == nullptr) {
        Delete_SGFNodeFrameData(nodeFrame);
        return nullptr;
    }
    _SGFFrame* incoming = nodeFrame->m_pFrame;
    if (incoming != nullptr) {
        for (int k = 0; record->m_ppMaterialRefs != nullptr && k < record->m_nMaterialRefCount; ++k) {
            PutMeshPairsFirst(incoming->m_pMeshes, &record->m_ppMaterialRefs[k]);
        }
        if (incoming->m_pMeshes != nullptr && record->m_pFrame == nullptr) {
            record->m_pFrame = New_SGFFrame();
        }
        if (incoming->m_pMeshes != nullptr) {
            AppendList(&record->m_pFrame->m_pMeshes, incoming->m_pMeshes);
            incoming->m_pMeshes = nullptr;
        }
        if (incoming->m_pMaterials != nullptr) {
            OptimizeTexture(incoming->m_pMaterials, &record->m_ppTextureMaps, &record->m_nTextureMapCount);
            AppendList(&record->m_pMaterials, incoming->m_pMaterials);
            incoming->m_pMaterials = nullptr;
        }
    }
    _SGFNodeCollection* collection = CollectionOfFrame(nodeFrame->m_pNodes, incoming);
    nodeFrame->m_pNodes = nullptr;
    Delete_SGFNodeFrameData(nodeFrame);
    return collection;
}

void CGFActionFrame::ChangeNodeMeshId(_SGFNode* node, const SChangedIdContainer* list) {
    if (list == nullptr) {
        return;
    }
    GFVisitForest(node, [list](_SGFNode* visited) {
        if (const SChangedIdContainer* entry = FindChange(list, visited->m_wMeshID); entry != nullptr) {
            visited->m_wMeshID = static_cast<unsigned short>(entry->m_nNewID);
        }
    });
}
