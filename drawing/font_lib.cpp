/*
 * Caches the images and sizes of text clusters per font, so that the font back end is asked only
 * for a cluster that has no entry of its own. MGraphFontInit builds both sides from the size
 * limits and the budget, and MSetFont then selects the same font on both. A lookup finds or
 * recycles an entry under the current font and has the back end fill it when it is fresh. All of
 * this state lives in the one g_text_caches object.
 */
#include "drawing/font_lib.h"

#include <algorithm>

#include "drawing/font_backend.h"
#include "drawing/glyph_image.h"
#include "drawing/text_cache.h"
#include "drawing/text_state.h"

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
            // A recycled slot may still be indexed under its former font. It is unlinked before
            // its key changes, or that font would go on finding a slot that now holds another
            // font's clusters.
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

    // The entry of the key in the current font's index, or a recycled one (taken out of whichever
    // index held it) linked under the key; `fresh` tells which. Null without a current font.
    CacheItem<Value>* Entry(uint32_t key, const TextCluster& cluster, bool* fresh) {
        // Needs a current font, which both lookups check first. A hit with the wrong text keeps
        // its key and place but counts as fresh: if clusters A and B share a key, looking up A, B,
        // A fills the same entry three times.
        CacheItem<Value>* entry = current->entries.Find(key);
        if (entry != nullptr) {
            entries.Use(entry);
            *fresh = !HoldsCluster(*entry, cluster);
        } else {
            entry = entries.Recycle();
            if (entry->owner != nullptr) {
                entry->owner->Unlink(entry);
            }
            entry->key = key;
            current->Insert(entry);
            *fresh = true;
        }
        // Only the text is recorded here. The caller must fill the value whenever fresh is set, or
        // the entry would pass the next check with another cluster's value.
        if (*fresh) {
            std::copy(cluster.units, cluster.units + cluster.length, entry->text);
            entry->textLength = cluster.length;
        }
        return entry;
    }

    // Keys stop telling clusters apart after a few marks, so a hit is checked against the text.
    static bool HoldsCluster(const CacheItem<Value>& entry, const TextCluster& cluster) {
        return entry.textLength == cluster.length &&
               std::equal(cluster.units, cluster.units + cluster.length, entry.text);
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

    // Keeps the limits, the budget and the default font, so settings made before MGraphFontInit
    // outlast the tear-down it starts with.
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
        // Image i stays with entry i until the tear-down: an entry recycled for another cluster is
        // redrawn into the same image.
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

// Takes effect at the next MGraphFontInit; until then maxSize still describes the built images.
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
    // While the caches are not built the font is not remembered, so one set before MGraphFontInit
    // has no effect later.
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

// The pointer value is the cache key, so a font must be forgotten before another font can take
// over its address and find the old clusters.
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

// The image stays the cache's own and shows this cluster only until its entry is refilled for
// another. The cell counts only for a fresh entry; a hit returns the image as it was drawn before.
M_DIB* MTextImageLookup(uint32_t key, const TextCluster& cluster, const tagSIZE& cell) {
    CacheSide<M_DIB*>& side = g_text_caches.imageSide;
    if (side.current == nullptr) {
        return nullptr;
    }
    bool fresh = false;
    CacheItem<M_DIB*>* entry = side.Entry(key, cluster, &fresh);
    if (fresh) {
        MMakeTextImage(entry->value, cluster.units, cell, cluster.length);
    }
    return entry->value;
}

tagSIZE MTextSizeLookup(uint32_t key, const TextCluster& cluster) {
    CacheSide<tagSIZE>& side = g_text_caches.sizeSide;
    if (side.current == nullptr) {
        return tagSIZE{0, 0};
    }
    bool fresh = false;
    CacheItem<tagSIZE>* entry = side.Entry(key, cluster, &fresh);
    if (fresh) {
        // Cleared first, so that a recycled entry cannot report its former cluster's size when the
        // back end writes none.
        entry->value = tagSIZE{0, 0};
        MFontBackendInUse().textSize(cluster.units, cluster.length, &entry->value, g_text_caches.current);
    }
    return entry->value;
}

// A count below 1 is passed on as 1. When the back end reports 0 the cell is cleared, since a
// recycled image would otherwise still show its former cluster.
void MMakeTextImage(M_DIB* image, const unsigned short* cluster, const tagSIZE& cell, int count) {
    const TextCaches& caches = g_text_caches;
    const int units = std::max(count, 1);
    if (MFontBackendInUse().makeTextBitmap(image, cluster, &cell, units, &caches.maxSize, caches.current) ==
        0) {
        MGlyphImageClearCell(image, MGlyphCellOf(cell, caches.maxSize));
    }
}
