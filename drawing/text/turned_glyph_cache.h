#pragma once
// The glyphs turned lately, so that a name along a road that stays where it is on the screen, or
// moves by whole pixels, is turned once rather than in every frame. An entry is found by the font,
// the cluster's image key and cell size, the quantised angle and the quantised position within a
// pixel, and is taken only when the cell's coverage is still the one it was turned from (a font
// deleted and another made at its address draws other glyphs under the same key). The least
// recently used entry is remade when the cache is full. Frame thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "drawing/text/turned_glyph.h"

struct STurnedGlyphKey {
    uintptr_t font;
    uint32_t image;  // the image cache's key of the cluster, which holds its style
    uint16_t width;
    uint16_t height;
    uint16_t angle;  // in steps of a full turn
    uint8_t phaseX;  // the quantised position within the pixel
    uint8_t phaseY;

    bool operator==(const STurnedGlyphKey& o) const {
        return font == o.font && image == o.image && width == o.width && height == o.height && angle == o.angle &&
               phaseX == o.phaseX && phaseY == o.phaseY;
    }
};

class CTurnedGlyphCache {
public:
    static constexpr size_t kCapacity = 256;

    // The glyph of the key turned from the coverage (the cell's mask rows, `bytes` long); on a
    // miss, or when the entry was turned from other coverage, `make` turns it into the entry.
    const STurnedGlyph& Get(const STurnedGlyphKey& key, const unsigned char* coverage, size_t bytes,
                            const std::function<void(STurnedGlyph*)>& make);
    size_t Size() const { return m_entries.size(); }

private:
    struct KeyHash {
        size_t operator()(const STurnedGlyphKey& k) const {
            uint64_t h = k.font * 0x9E3779B97F4A7C15ull;
            h ^= (uint64_t{k.image} << 32) ^ (uint64_t{k.width} << 16) ^ k.height;
            h ^= (uint64_t{k.angle} << 40) ^ (uint64_t{k.phaseX} << 8) ^ (uint64_t{k.phaseY} << 24);
            return static_cast<size_t>(h ^ (h >> 31));
        }
    };
    struct Entry {
        STurnedGlyphKey key;
        std::vector<unsigned char> coverage;  // what the glyph was turned from
        STurnedGlyph glyph;
        uint64_t lastUse;
    };

    // The entry a miss fills: a new one while there is room, else the least recently used.
    size_t EntryForMiss();

    std::vector<Entry> m_entries;
    std::unordered_map<STurnedGlyphKey, size_t, KeyHash> m_index;
    uint64_t m_uses = 0;
};
