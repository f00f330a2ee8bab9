#pragma once
// A frame: one renderable model, a list of meshes and a list of materials. Frames may be chained
// behind one another; a frame owns its lists and the frames behind it.
#include <cstdint>

#include "threed/model/materials/gf_material_records.h"
#include "threed/model/meshes/gf_mesh_records.h"

struct _SGFFrame {
    _SGFFrame() = default;
    _SGFFrame(const _SGFFrame&) = delete;
    _SGFFrame& operator=(const _SGFFrame&) = delete;
    // Frees both lists and the frames behind, one after another.
    ~_SGFFrame();

    char m_szName[kGFMeshNameChars + 1] = {};
    _SGFMeshContainer* m_pMeshes = nullptr;
    _SGFMaterialContainer* m_pMaterials = nullptr;
    _SGFFrame* m_pNext = nullptr;
    uint16_t m_wFrameIndex = 0xFFFF;
    // Frame information, carried unchanged through reading and writing.
    int32_t m_nInfoA = 0;
    int32_t m_nInfoB = 0;
    int32_t m_nInfoC = 0;
    int32_t m_nInfoD = 0;
};

// An empty frame.
_SGFFrame* New_SGFFrame();
// Frees the frame with its lists and the frames chained behind it; null accepted; returns null.
_SGFFrame* Delete_SGFFrame(_SGFFrame* frame);
