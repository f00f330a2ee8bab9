/*
 * Searches and edits linked lists of mesh containers, and reads or writes the mesh that a handle
 * holds. The lookups share one template walk; the edits work on the address of the link to a
 * container, so the head needs no special case. For file work a temporary handle of the mesh's own
 * kind borrows the mesh. The path versions open a stream and pass it to the stream versions.
 */
#include "threed/model/meshes/gf_mesh_container.h"

#include <cstring>
#include <memory>

#include "foundation/gf_read_write.h"
#include "threed/gf_node_names.h"
#include "threed/model/chunks/gf_holder_replace.h"
#include "threed/model/meshes/gf_mesh.h"
#include "threed/model/chunks/gf_stdio_file.h"

namespace {

// The first container whose mesh matches, or null.
template <typename Matches>
_SGFMeshContainer* FindContainer(_SGFMeshContainer* list, Matches matches) {
    // The null test stands first because matches takes the mesh by reference.
    while (list != nullptr && (list->m_pMesh == nullptr || !matches(*list->m_pMesh))) {
        list = list->m_pNext;
    }
    return list;
}

_SGFMesh* MeshOf(const _SGFMeshContainer* container) {
    return container != nullptr ? container->m_pMesh : nullptr;
}

// A handle of the mesh's kind holding the mesh without owning it; null for another kind.
std::unique_ptr<CGFMesh> BorrowingHandle(_SGFMesh* mesh) {
    std::unique_ptr<CGFMesh> handle(
        mesh != nullptr ? GFNewMeshClassByType(static_cast<GF_eMESHTYPE>(mesh->m_byType), nullptr) : nullptr);
    if (handle) {
        // Owner 0 leaves the mesh with its container when the handle goes; the record that Attach
        // gives back is deleted here.
        delete handle->Attach(mesh, 0);
    }
    return handle;
}

}  // namespace

_SGFMesh* CGFMeshContainer::FindMesh(_SGFMeshContainer* list, uint16_t id) {
    return MeshOf(FindMeshContainer(list, id));
}

_SGFMeshContainer* CGFMeshContainer::FindMeshContainer(_SGFMeshContainer* list, uint16_t id) {
    return FindContainer(list, [id](const _SGFMesh& mesh) { return mesh.m_wMeshID == id; });
}

_SGFMesh* CGFMeshContainer::FindMesh(_SGFMeshContainer* list, const char* name) {
    return name == nullptr ? nullptr : MeshOf(FindContainer(list, [name](const _SGFMesh& mesh) {
        return std::strcmp(mesh.m_szName, name) == 0;
    }));
}

_SGFMesh* CGFMeshContainer::FindShareMesh(_SGFMeshContainer* list, const char* name) {
    return name == nullptr ? nullptr : MeshOf(FindContainer(list, [name](const _SGFMesh& mesh) {
        return FGFCompareMesh(mesh.m_szName, name) == 0;
    }));
}

_SGFMeshContainer* CGFMeshContainer::RemoveMesh(_SGFMeshContainer** list, uint16_t id) {
    // link holds the address of the pointer that leads to the current container: first the
    // caller's head, then each m_pNext. Unlinking is one store, also for the first container.
    _SGFMeshContainer** link = list;
    while (*link != nullptr && ((*link)->m_pMesh == nullptr || (*link)->m_pMesh->m_wMeshID != id)) {
        link = &(*link)->m_pNext;
    }
    _SGFMeshContainer* found = *link;
    if (found != nullptr) {
        *link = found->m_pNext;
        // Without this cut, freeing the returned container would destroy the rest of the list too.
        found->m_pNext = nullptr;
    }
    return found;
}

_SGFMeshContainer* CGFMeshContainer::FilterMeshLegalName(_SGFMeshContainer* list) {
    _SGFMeshContainer** link = &list;
    while (*link != nullptr) {
        _SGFMeshContainer* container = *link;
        if (container->m_pMesh == nullptr || FGFGetModelType(container->m_pMesh->m_szName) == 0) {
            *link = container->m_pNext;
            // link stays where it is, because it already leads to the successor, which the next
            // pass tests.
            Delete_1_SGFMeshContainer(container);
        } else {
            link = &container->m_pNext;
        }
    }
    return list;
}

_SGFMeshContainer* CGFMeshContainer::Assign(_SGFMesh* mesh) {
    return GFReplaceHeld<_SGFMeshContainer>(this, New_SGFMeshContainer(mesh));
}

int CGFMeshContainer::ReadFile(FILE* s) {
    std::unique_ptr<CGFMesh> handle = BorrowingHandle(MeshOf(m_pObject));
    return handle && handle->ReadFile(s) ? 1 : 0;
}

int CGFMeshContainer::WriteFile(FILE* s) {
    std::unique_ptr<CGFMesh> handle = BorrowingHandle(MeshOf(m_pObject));
    return handle && handle->WriteFile(s) ? 1 : 0;
}

int CGFMeshContainer::LoadFromFile(const char* path) {
    GFFile file(MeshOf(m_pObject) != nullptr ? CGFReadWrite::OpenFile(path, "rb") : nullptr);
    return file && ReadFile(file.get()) ? 1 : 0;
}

int CGFMeshContainer::SaveToFile(const char* path) {
    // The mesh is checked before opening because "wb" empties an existing file at once.
    GFFile file(MeshOf(m_pObject) != nullptr ? CGFReadWrite::OpenFile(path, "wb") : nullptr);
    return file && WriteFile(file.get()) ? 1 : 0;
}
