// Materials (chunk 0xafff): id, colours and power, mode word, texture maps and pixel shader data.
#include "threed/model/materials/gf_material.h"

#include "foundation/gf_read_write.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/chunks/gf_chunk_walk.h"
#include "threed/model/chunks/gf_model_rw.h"
#include "threed/model/nodes/gf_node_data_kinds.h"
#include "threed/model/chunks/gf_stdio_file.h"

// These settings are static, so a change applies to every CGFMaterial and not to one object.
int CGFMaterial::m_bReadAsDib = 0;
int CGFMaterial::m_bWriteAsContent = 0;
std::string CGFMaterial::m_sTextureFolder;

namespace {

// Four colours of four bytes each and the power as a float, 20 bytes in all.
constexpr unsigned int kColorsBytes = 4 * 4 + 4;
constexpr unsigned int kChunkHeaderBytes = 6;

int ReadColors(_SGFMaterial* material, FILE* s, unsigned int end) {
    // Covers the colours and the power together, so a chunk that is too short changes neither.
    if (!GFHolds(s, end, kColorsBytes)) {
        return 0;
    }
    for (_SGFRgba& color : material->m_Colors) {
        if (!CGFModelRW::ReadColorA(&color, s)) {
            return 0;
        }
    }
    material->m_fPower = CGFReadWrite::ReadFloat(s);
    return 1;
}

int WriteColors(const _SGFMaterial* material, FILE* s) {
    return GFWriteChunk(GF_CHUNK_MATERIAL_COLORS, s, [&] {
        int written = 1;
        for (const _SGFRgba& color : material->m_Colors) {
            written &= CGFModelRW::WriteColorA(&color, s);
        }
        // The power is written only if all colours were.
        return written && CGFReadWrite::WriteFloat(material->m_fPower, s);
    });
}

// The texture maps chunk: a u16 count, then the maps; they replace the maps held.
int ReadTextureMaps(_SGFMaterial* material, FILE* s, unsigned int end) {
    // The old maps go before anything is checked, so a failed read leaves the material without
    // maps. Pointer and count are reset together, so that no later loop or delete runs over freed
    // entries.
    material->m_ppTextureMaps =
        Delete_SGFTextureMap_PtrArray(material->m_ppTextureMaps, material->m_wTextureMapCount);
    material->m_wTextureMapCount = 0;
    if (!GFHolds(s, end, 2)) {
        return 0;
    }
    const unsigned short count = CGFReadWrite::ReadWord(s);
    // Each map takes at least a chunk header: ten maps need 60 bytes. This stops a large count
    // before the array is allocated.
    if (!GFHolds(s, end, static_cast<unsigned long long>(count) * kChunkHeaderBytes)) {
        return 0;
    }
    _SGFTextureMap** maps = New_SGFTextureMap_PtrArray(count);
    for (unsigned short i = 0; i < count; ++i) {
        // Stored in the array before reading, so that the cleanup below also frees the map that
        // failed.
        maps[i] = New_SGFTextureMap();
        unsigned int mapEnd = 0;
        if (!GFPeekChunkEnd(s, end, &mapEnd) || !CGFMaterial::ReadTexture(maps[i], s)) {
            Delete_SGFTextureMap_PtrArray(maps, count);
            return 0;
        }
    }
    // The material receives the array only when all maps were read, together with the count that
    // its deletion needs.
    material->m_ppTextureMaps = maps;
    material->m_wTextureMapCount = count;
    return 1;
}

int WriteTextureMaps(const _SGFMaterial* material, FILE* s) {
    return GFWriteChunk(GF_CHUNK_MATERIAL_TEXTURE_MAPS, s, [&] {
        // The count goes first because ReadTextureMaps sizes its array by it.
        if (!CGFReadWrite::WriteWord(material->m_wTextureMapCount, s)) {
            return 0;
        }
        for (unsigned short i = 0; i < material->m_wTextureMapCount; ++i) {
            if (!CGFMaterial::WriteTexture(material->m_ppTextureMaps[i], s)) {
                return 0;
            }
        }
        return 1;
    });
}

// The pixel shader data chunk holds one node-data chunk; what it reads replaces the data held.
int ReadPixelShaderData(_SGFMaterial* material, FILE* s, unsigned int end) {
    Delete_SGFPixelShaderData(material->m_pPixelShaderData);
    // Cleared at once, since the returns below would otherwise leave a pointer to freed data.
    material->m_pPixelShaderData = nullptr;
    unsigned int dataEnd = 0;
    if (!GFPeekChunkEnd(s, end, &dataEnd)) {
        return 0;
    }
    _SGFPixelShaderData* data = New_SGFPixelShaderData();
    // The temporary node data object reads straight into data. The record remains this function's
    // to free on failure or to hand to the material on success.
    if (!CGFPixelShaderNodeData(data, 0).ReadData(s)) {
        Delete_SGFPixelShaderData(data);
        return 0;
    }
    material->m_pPixelShaderData = data;
    return 1;
}

// Each child is checked against its own end before its value is read, and an unknown id is passed
// over as success.
int ReadMaterialChild(_SGFMaterial* material, unsigned short id, FILE* s, unsigned int end) {
    switch (id) {
        case GF_CHUNK_MATERIAL_ID:
            if (!GFHolds(s, end, 2)) {
                return 0;
            }
            material->m_wID = CGFReadWrite::ReadWord(s);
            return 1;
        case GF_CHUNK_MATERIAL_COLORS:
            return ReadColors(material, s, end);
        case GF_CHUNK_MATERIAL_MODE:
            if (!GFHolds(s, end, 4)) {
                return 0;
            }
            material->m_dwMode = CGFReadWrite::ReadDword(s);
            return 1;
        case GF_CHUNK_MATERIAL_TEXTURE_MAPS:
            return ReadTextureMaps(material, s, end);
        case GF_CHUNK_PIXEL_SHADER:
            return ReadPixelShaderData(material, s, end);
        default:
            return 1;
    }
}

}  // namespace

// The caller receives the new material and has to release it.
_SGFMaterial* CGFMaterial::New(unsigned short id) {
    _SGFMaterial* material = New_SGFMaterial();
    material->m_wID = id;
    return material;
}

int CGFMaterial::SetID(unsigned short id) {
    if (m_pMaterial == nullptr) {
        return 0;
    }
    m_pMaterial->m_wID = id;
    return 1;
}

int CGFMaterial::LoadFromFile(const char* path) {
    // Without a material the file is not opened, and the empty GFFile then makes the call return
    // 0.
    GFFile file(m_pMaterial != nullptr ? CGFReadWrite::OpenFile(path, "rb") : nullptr);
    return file && ReadFile(m_pMaterial, file.get()) ? 1 : 0;
}

int CGFMaterial::SaveToFile(const char* path) {
    // Opening with "wb" empties an existing file, so the material is tested first and a call
    // without one leaves the file alone.
    GFFile file(m_pMaterial != nullptr ? CGFReadWrite::OpenFile(path, "wb") : nullptr);
    return file && WriteFile(m_pMaterial, file.get()) ? 1 : 0;
}

int CGFMaterial::ReadFile(_SGFMaterial* material, FILE* s) {
    // Reads into the material as it stands: a field whose chunk does not occur keeps its value,
    // and children read before a failure keep their effect.
    return GFReadChunk(GF_CHUNK_MATERIAL, s, [&](unsigned short id, unsigned int end) {
        return ReadMaterialChild(material, id, s, end);
    });
}

int CGFMaterial::WriteFile(const _SGFMaterial* material, FILE* s) {
    return GFWriteChunk(GF_CHUNK_MATERIAL, s, [&] {
        // The chain stops at the first failed write. Missing pixel shader data counts as success
        // and leaves its chunk out, and the null chunk comes last, after all children.
        return GFWriteFixedChunkHeader(GF_CHUNK_MATERIAL_ID, 2, s) &&
               CGFReadWrite::WriteWord(material->m_wID, s) && WriteColors(material, s) &&
               GFWriteFixedChunkHeader(GF_CHUNK_MATERIAL_MODE, 4, s) &&
               CGFReadWrite::WriteDword(material->m_dwMode, s) && WriteTextureMaps(material, s) &&
               (material->m_pPixelShaderData == nullptr ||
                GFWriteChunk(
                    GF_CHUNK_PIXEL_SHADER, s,
                    [&] { return CGFPixelShaderNodeData(material->m_pPixelShaderData, 0).WriteData(s); })) &&
               CGFChunk::WriteNull(s);
    });
}
