#pragma once
// Reading and writing material containers (chunk 0xaaaa): the main material with its reference
// index (0xabbb) and the sub-materials (0xaccc). Results are 1 on success and 0 on failure.
#include <cstdio>

#include "threed/model/materials/gf_material_records.h"

class CGFMaterialContainer final {
public:
    explicit CGFMaterialContainer(_SGFMaterialContainer* container = nullptr) : m_pContainer(container) {}

    // The container the object works on (borrowed).
    void Assign(_SGFMaterialContainer* container) { m_pContainer = container; }
    // Read or write the container as a whole file ("rb" / "wb"); the read or write result, 0 when
    // the file does not open or no container is assigned.
    int LoadFromFile(const char* path);
    int SaveToFile(const char* path);

    static int ReadFile(_SGFMaterialContainer* container, FILE* s);
    static int WriteFile(const _SGFMaterialContainer* container, FILE* s);
    // A sub-material chunk 0xaccc at the stream: every material in it goes into the chain.
    static int ReadSub(_SGFMaterialContainer* container, FILE* s);
    // Wraps material (now owned by the chain) in a new unreferenced container and links it after
    // every sub-material whose id is not above its own.
    static int InsertSub(_SGFMaterialContainer* container, _SGFMaterial* material);

    _SGFMaterialContainer* m_pContainer;
};
