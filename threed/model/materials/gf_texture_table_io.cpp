/*
 * Moves a whole array of texture maps to or from a stream, leaving each map to CGFMaterial.
 * Reading replaces the caller's table and count together, after the count has proved plausible.
 * Both directions stop at the first map that fails.
 */
#include "threed/model/materials/gf_texture_table_io.h"

#include "foundation/gf_read_write.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/materials/gf_material.h"

namespace {

// The smallest texture map chunk: a header.
constexpr unsigned int kChunkHeaderBytes = 6;

}  // namespace

int GFReadTextureTable(FILE* s, unsigned int end, _SGFTextureMap*** maps, int* count) {
    if (!GFHolds(s, end, 2)) {
        return 0;
    }
    const int n = CGFReadWrite::ReadWord(s);
    // Each map needs at least a header, so a count of 100 requires 600 bytes before anything is
    // freed or allocated.
    if (!GFHolds(s, end, static_cast<unsigned long long>(n) * kChunkHeaderBytes)) {
        return 0;
    }
    *maps = Delete_SGFTextureMap_PtrArray(*maps, *count);
    *maps = New_SGFTextureMap_PtrArray(n);
    *count = n;
    for (int i = 0; i < n; ++i) {
        unsigned int mapEnd = 0;
        _SGFTextureMap* map = New_SGFTextureMap();
        (*maps)[i] = map;
        // The map is already in the table here, so a failure leaves it owned by the table.
        if (!GFPeekChunkEnd(s, end, &mapEnd) || !CGFMaterial::ReadTexture(map, s)) {
            return 0;
        }
    }
    return 1;
}

int GFWriteTextureTable(_SGFTextureMap* const* maps, int count, FILE* s) {
    if (count < 0 || count > 0xFFFF || !CGFReadWrite::WriteWord(static_cast<unsigned short>(count), s)) {
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        // Only a null entry gets a temporary map, which is deleted before the result is tested.
        _SGFTextureMap* empty = maps[i] == nullptr ? New_SGFTextureMap() : nullptr;
        const int written = CGFMaterial::WriteTexture(maps[i] != nullptr ? maps[i] : empty, s);
        Delete_SGFTextureMap(empty);
        if (!written) {
            return 0;
        }
    }
    return 1;
}
