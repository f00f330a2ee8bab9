/*
 * Looks a turned glyph up by key, compares its stored coverage bytes and calls `make` only when
 * either fails to match.
 */
#include "drawing/text/turned_glyph_cache.h"

#include <cstring>

// The returned reference holds only until the next call, which may grow the vector or remake the
// entry.
const STurnedGlyph& CTurnedGlyphCache::Get(const STurnedGlyphKey& key, const unsigned char* coverage, size_t bytes,
                                           const std::function<void(STurnedGlyph*)>& make) {
    ++m_uses;
    const auto found = m_index.find(key);
    size_t index = 0;
    if (found != m_index.end()) {
        index = found->second;
        Entry& entry = m_entries[index];
        entry.lastUse = m_uses;
        // On different bytes the same slot is remade below, its index entry already being right.
        if (entry.coverage.size() == bytes && std::memcmp(entry.coverage.data(), coverage, bytes) == 0) {
            return entry.glyph;
        }
    } else {
        index = EntryForMiss();
        m_index.emplace(key, index);
    }
    Entry& entry = m_entries[index];
    entry.key = key;
    entry.lastUse = m_uses;
    entry.coverage.assign(coverage, coverage + bytes);
    make(&entry.glyph);
    return entry.glyph;
}

size_t CTurnedGlyphCache::EntryForMiss() {
    if (m_entries.size() < kCapacity) {
        m_entries.push_back(Entry{});
        return m_entries.size() - 1;
    }
    size_t oldest = 0;
    for (size_t i = 1; i < m_entries.size(); ++i) {
        if (m_entries[i].lastUse < m_entries[oldest].lastUse) {
            oldest = i;
        }
    }
    // The old key is still needed here, before Get overwrites it; left in the index, it would lead
    // to another key's glyph.
    m_index.erase(m_entries[oldest].key);
    return oldest;
}
