#include "drawing/text/font_lib.h"

#include <algorithm>

#include "drawing/text/font_backend.h"
#include "drawing/text/glyph_image.h"
#include "drawing/text/text_cache.h"
#include "drawing/text/text_state.h"

namespace {

// One side of the caches (images or sizes): the font index, the font slots and the entries.
template <typename Value>
struct CacheSide {
    CacheIndex<Cache<Value>> fonts;
    MList<Cache<Value>> slots;
    MList<CacheItem<Value>> entries;
    Cache<Value>* current = nullptr;

    CacheSide() = default;
    CacheSide(const CacheSide&) = delete;
    CacheSide& operator=(const CacheSide&) = delete;
    ~CacheSide() { TearDown(); }

    bool Build(size_t entryCount) {
        TearDown();
        if (slots.Allocate(kTextCacheFonts) && entries.Allocate(entryCount)) {
            return true;
        }
        TearDown();
        return false;
    }

    // Unlinks everything while the items still exist, then frees them.
    void TearDown() {
        for (size_t i = 0; i < slots.Count(); ++i) {
            slots.At(i)->entries.Clear();
        }
        fonts.Clear();
        slots.Free();
        entries.Free();
        current = nullptr;
    }

    bool IsBuilt() const { return entries.Count() > 0; }

    // The slot of the font, taking the least recently moved one (and dropping its clusters)
    // when the font has none.
    void Select(uintptr_t font) {
        Cache<Value>* slot = fonts.Find(font);
        if (slot != nullptr) {
            slots.Use(slot);
        } else {
            slot = slots.Recycle();
            if (slot->owner != nullptr) {
                slot->owner->Unlink(slot);
            }
            slot->entries.Clear();
            slot->key = font;
            fonts.Insert(slot);
        }
        current = slot;
    }

    void Forget(uintptr_t font) {
        Cache<Value>* slot = fonts.Remove(font);
        if (slot == nullptr) {
            return;
        }
        slot->entries.Clear();
        slots.MoveToTail(slot);
        if (current == slot) {
            current = nullptr;
        }
    }

    // The entry that holds the cluster under the key in the current font's index, counted as
    // used; null when the index has no entry of the key or it holds another cluster.
    CacheItem<Value>* Hit(uint32_t key, const TextCluster& cluster) {
        return Counted(current->entries.Find(key), cluster);
    }
    // After a miss: the entry of the key that holds another cluster, counted as used, or else a
    // recycled one (taken out of whichever index held it) linked under the key; either now
    // holds the cluster's text and waits for its value.
    CacheItem<Value>* Refill(uint32_t key, const TextCluster& cluster) {
        CacheItem<Value>* entry = current->entries.Find(key);
        if (entry != nullptr) {
            entries.Use(entry);
        } else {
            entry = entries.Recycle();
            if (entry->owner != nullptr) {
                entry->owner->Unlink(entry);
            }
            entry->key = key;
            current->Insert(entry);
        }
        std::copy(cluster.units, cluster.units + cluster.length, entry->text);
        entry->textLength = cluster.length;
        return entry;
    }

    CacheItem<Value>* Counted(CacheItem<Value>* entry, const TextCluster& cluster) {
        if (entry == nullptr || !HoldsCluster(*entry, cluster)) {
            return nullptr;
        }
        entries.Use(entry);
        return entry;
    }

    // Keys stop telling clusters apart after a few marks, so a hit is checked against the text;
    // the key of a base without marks belongs to no other cluster (MLoneBaseSizeKey).
    static bool HoldsCluster(const CacheItem<Value>& entry, const TextCluster& cluster) {
        if (cluster.markCount == 0) {
            return true;
        }
        if (entry.textLength != cluster.length) {
            return false;
        }
        for (int i = 0; i < cluster.length; ++i) {
            if (entry.text[i] != cluster.units[i]) {
                return false;
            }
        }
        return true;
    }
};

struct TextCaches {
    unsigned maxWidth = kDefaultMaxFontSize;
    unsigned maxHeight = kDefaultMaxFontSize;
    tagSIZE maxSize = {0, 0};  // the cell of the built images
    unsigned budget = kDefaultFontCacheBytes;
    void* current = nullptr;
    void* defaultFont = nullptr;
    GlyphImageBlock images;
    CacheSide<M_DIB*> imageSide;
    CacheSide<tagSIZE> sizeSide;

    bool IsBuilt() const { return imageSide.IsBuilt() && sizeSide.IsBuilt(); }

    void TearDown() {
        imageSide.TearDown();
        sizeSide.TearDown();
        images.Free();
        maxSize = tagSIZE{0, 0};
        current = nullptr;
    }

    bool Build() {
        const uint64_t count = MGlyphCacheEntryCount(maxWidth, maxHeight, budget);
        if (count == 0 || maxWidth > kGlyphMaxCellEdge || maxHeight > kGlyphMaxCellEdge) {
            return false;
        }
        maxSize = tagSIZE{static_cast<int32_t>(maxWidth), static_cast<int32_t>(maxHeight)};
        if (!images.Build(count, maxSize.cx, maxSize.cy) || !imageSide.Build(count) ||
            !sizeSide.Build(count)) {
            TearDown();
            return false;
        }
        for (size_t i = 0; i < count; ++i) {
            CacheItem<M_DIB*>* entry = imageSide.entries.At(i);
            entry->key = 0xFFFFFFFFu;
            entry->value = images.Image(i);
        }
        return true;
    }
};

TextCaches g_text_caches;

}  // namespace

void MGraphSetMaxFontSize(unsigned width, unsigned height) {
    g_text_caches.maxWidth = width;
    g_text_caches.maxHeight = height;
}

void MGraphSetFontCacheSize(unsigned bytes) {
    g_text_caches.budget = bytes;
}

tagSIZE MGraphGetMaxFontSize() {
    return tagSIZE{static_cast<int>(g_text_caches.maxWidth), static_cast<int>(g_text_caches.maxHeight)};
}

unsigned MGraphGetFontCacheSize() {
    return g_text_caches.budget;
}

void MGraphFontInit() {
    TextCaches& caches = g_text_caches;
    caches.TearDown();
    if (!caches.Build()) {
        return;
    }
    caches.defaultFont = MFontBackendInUse().defaultFont();
    MSetFont(caches.defaultFont);
    MSetTextStyle(MGetTextStyle());
}

void MGraphFontExit() {
    g_text_caches.TearDown();
}

void* MSetFont(void* font) {
    TextCaches& caches = g_text_caches;
    void* const previous = caches.current;
    void* const wanted = font != nullptr ? font : caches.defaultFont;
    if (wanted == previous || !caches.IsBuilt()) {
        return previous;
    }
    caches.current = wanted;
    if (wanted == nullptr) {
        caches.imageSide.current = nullptr;
        caches.sizeSide.current = nullptr;
        return previous;
    }
    caches.imageSide.Select(reinterpret_cast<uintptr_t>(wanted));
    caches.sizeSide.Select(reinterpret_cast<uintptr_t>(wanted));
    return previous;
}

void* MGetCurrentFont() {
    return g_text_caches.current;
}

void MForgetFont(void* font) {
    TextCaches& caches = g_text_caches;
    if (font == nullptr || !caches.IsBuilt()) {
        return;
    }
    caches.imageSide.Forget(reinterpret_cast<uintptr_t>(font));
    caches.sizeSide.Forget(reinterpret_cast<uintptr_t>(font));
    if (caches.current == font) {
        caches.current = nullptr;
        MSetFont(caches.defaultFont != font ? caches.defaultFont : nullptr);
    }
}

namespace {

// The misses are kept out of line, so that the hit paths stay short.

// The miss of a size lookup: a refilled entry, measured by the back end.
[[gnu::noinline]] CacheItem<tagSIZE>* MeasureSizeEntry(uint32_t key, const TextCluster& cluster) {
    CacheItem<tagSIZE>* entry = g_text_caches.sizeSide.Refill(key, cluster);
    entry->value = tagSIZE{0, 0};
    MFontBackendInUse().textSize(cluster.units, cluster.length, &entry->value, g_text_caches.current);
    return entry;
}

// The size entry of the cluster, measured on a miss; null without caches.
CacheItem<tagSIZE>* SizeEntry(uint32_t key, const TextCluster& cluster) {
    CacheSide<tagSIZE>& side = g_text_caches.sizeSide;
    if (side.current == nullptr) {
        return nullptr;
    }
    CacheItem<tagSIZE>* entry = side.Hit(key, cluster);
    return entry != nullptr ? entry : MeasureSizeEntry(key, cluster);
}

// The image entry of the cluster, rendered into the cell on a miss; the caches must be built.
[[gnu::noinline]] CacheItem<M_DIB*>* ImageEntry(uint32_t key, const TextCluster& cluster,
                                                const tagSIZE& cell) {
    CacheSide<M_DIB*>& side = g_text_caches.imageSide;
    CacheItem<M_DIB*>* entry = side.Hit(key, cluster);
    if (entry == nullptr) {
        entry = side.Refill(key, cluster);
        MMakeTextImage(entry->value, cluster.units, cell, cluster.length);
    }
    return entry;
}

// MTextLookupBaseToDraw past its hits: the size entry when the size cache held the cluster
// (null when it missed), its image looked up in the tree and remembered.
[[gnu::noinline]] M_DIB* LookUpClusterToDraw(const TextCluster& cluster, CacheItem<tagSIZE>* measured,
                                             tagSIZE* cell) {
    if (measured == nullptr) {
        measured = MeasureSizeEntry(MClusterSizeKey(cluster), cluster);
        *cell = MTextCellOf(measured->value);
    }
    CacheSide<M_DIB*>& images = g_text_caches.imageSide;
    if (images.current == nullptr) {
        return nullptr;
    }
    const CacheItem<M_DIB*>* entry = ImageEntry(MClusterImageKey(cluster, MGetTextStyle()), cluster, *cell);
    measured->drawnAt = static_cast<uint32_t>(entry - images.entries.At(0));
    return entry->value;
}

}  // namespace

M_DIB* MTextImageLookup(uint32_t key, const TextCluster& cluster, const tagSIZE& cell) {
    return g_text_caches.imageSide.current != nullptr ? ImageEntry(key, cluster, cell)->value : nullptr;
}

tagSIZE MTextSizeLookup(uint32_t key, const TextCluster& cluster) {
    const CacheItem<tagSIZE>* entry = SizeEntry(key, cluster);
    return entry != nullptr ? entry->value : tagSIZE{0, 0};
}

M_DIB* MTextLookupBaseToDraw(unsigned short base, tagSIZE* cell) {
    TextCaches& caches = g_text_caches;
    CacheSide<tagSIZE>& sizes = caches.sizeSide;
    CacheSide<M_DIB*>& images = caches.imageSide;
    if (sizes.current == nullptr) {
        *cell = MTextCellOf(tagSIZE{0, 0});
        return nullptr;
    }
    // The key of a lone base belongs to no other cluster, so a hit needs no look at the text.
    CacheItem<tagSIZE>* measured = sizes.current->entries.Find(MLoneBaseSizeKey(base));
    if (measured != nullptr) {
        sizes.entries.Use(measured);
        *cell = MTextCellOf(measured->value);
        CacheItem<M_DIB*>* drawn = images.entries.At(measured->drawnAt);
        if (images.current != nullptr && drawn->owner == &images.current->entries &&
            drawn->key == MLoneBaseImageKey(base, MGetTextStyle())) {
            images.entries.Use(drawn);
            return drawn->value;
        }
    }
    return LookUpClusterToDraw(MLoneBaseCluster(base), measured, cell);
}

void MMakeTextImage(M_DIB* image, const unsigned short* cluster, const tagSIZE& cell, int count) {
    const TextCaches& caches = g_text_caches;
    const int units = std::max(count, 1);
    if (MFontBackendInUse().makeTextBitmap(image, cluster, &cell, units, &caches.maxSize, caches.current) ==
        0) {
        MGlyphImageClearCell(image, MGlyphCellOf(cell, caches.maxSize));
    }
}
