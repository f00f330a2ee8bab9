#pragma once
// The building blocks of the glyph and size caches. An index spreads its items over 64
// red-black trees by the key's low six bits; a list keeps a fixed array of items in use order,
// head first, and recycles from the tail. Items are the per-font slots (Cache) and the cached
// entries (CacheItem); neither allocates while text is measured or drawn.
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

#include "drawing/text/text_cluster.h"
#include "foundation/rb_tree.h"

constexpr int kCacheBuckets = 64;
// A hit raises an item's use counter; at this value the next hit moves it to the head instead
// and resets the counter, so an item moves forward at most once every 33 uses.
constexpr unsigned kCachePromoteAt = 32;

// An index of items keyed by Item::Key. Items link through their first member `node`.
template <typename Item>
class CacheIndex {
public:
    using Key = typename Item::Key;

    CacheIndex() = default;
    CacheIndex(const CacheIndex&) = delete;
    CacheIndex& operator=(const CacheIndex&) = delete;
    // Leaves its items alone: the owner of the items clears the index while they still exist.
    ~CacheIndex() = default;

    Item* Find(Key key) const {
        const rb_node* node = Bucket(key).node;
        while (node != nullptr) {
            const Item* item = ItemOf(node);
            if (key == item->key) {
                return const_cast<Item*>(item);
            }
            node = key < item->key ? node->rb_left : node->rb_right;
        }
        return nullptr;
    }

    // Links the item under its key and makes this index its owner; null when the key is taken.
    Item* Insert(Item* item) {
        rb_root& root = Bucket(item->key);
        rb_node** link = &root.node;
        rb_node* parent = nullptr;
        while (*link != nullptr) {
            parent = *link;
            const Item* other = ItemOf(parent);
            if (item->key == other->key) {
                return nullptr;
            }
            link = item->key < other->key ? &parent->rb_left : &parent->rb_right;
        }
        rb_link_node(&item->node, parent, link);
        rb_insert_color(&item->node, &root);
        item->owner = this;
        return item;
    }

    // Unlinks the item of that key; null when there is none.
    Item* Remove(Key key) {
        Item* item = Find(key);
        if (item != nullptr) {
            Unlink(item);
        }
        return item;
    }

    void Unlink(Item* item) {
        rb_erase(&item->node, &Bucket(item->key));
        item->owner = nullptr;
    }

    // Unlinks every item.
    void Clear() {
        for (rb_root& root : m_buckets) {
            while (root.node != nullptr) {
                Item* item = ItemOf(root.node);
                rb_erase(root.node, &root);
                item->owner = nullptr;
            }
        }
    }

private:
    static Item* ItemOf(rb_node* node) { return reinterpret_cast<Item*>(node); }
    static const Item* ItemOf(const rb_node* node) { return reinterpret_cast<const Item*>(node); }
    rb_root& Bucket(Key key) { return m_buckets[key & (kCacheBuckets - 1)]; }
    const rb_root& Bucket(Key key) const { return m_buckets[key & (kCacheBuckets - 1)]; }

    rb_root m_buckets[kCacheBuckets] = {};
};

// One cached cluster: its key, its value (a glyph image or a size) and the cluster text it was
// made from, so that two clusters whose keys coincide are told apart on a hit.
template <typename Value>
struct CacheItem {
    using Key = uint32_t;

    rb_node node;
    Key key;
    Value value;
    CacheIndex<CacheItem>* owner;  // the per-font index it is linked into, or null
    uint32_t uses;
    // A size entry's cluster is measured and then drawn: the place in the image entries of the
    // entry drawn after it was measured last, which the image lookup tries before its tree
    // (either entry may have been recycled since). Unused on the image side.
    uint32_t drawnAt;
    CacheItem* prev;
    CacheItem* next;
    unsigned short text[kClusterUnits];
    int textLength;
};

// The slot of one font: keyed by the font handle, holding that font's index of cached clusters.
template <typename Value>
struct Cache {
    using Key = uintptr_t;

    rb_node node;
    Key key;
    CacheIndex<CacheItem<Value>> entries;
    CacheIndex<Cache>* owner;  // the font index it is linked into, or null
    uint8_t uses;
    Cache* prev;
    Cache* next;

    CacheItem<Value>* Insert(CacheItem<Value>* entry) { return entries.Insert(entry); }
};

// A fixed array of items chained in use order.
template <typename Item>
class MList {
public:
    MList() = default;
    MList(const MList&) = delete;
    MList& operator=(const MList&) = delete;
    ~MList() { Free(); }

    // Replaces the array by `count` value-initialised items chained in array order (the first
    // at the head); false, with no array, when it cannot be allocated.
    bool Allocate(size_t count) {
        static_assert(std::is_standard_layout<Item>::value, "items link through their first member");
        Free();
        if (count == 0) {
            return true;
        }
        m_items = new (std::nothrow) Item[count]();
        if (m_items == nullptr) {
            return false;
        }
        m_count = count;
        for (size_t i = 0; i < count; ++i) {
            m_items[i].prev = i > 0 ? &m_items[i - 1] : nullptr;
            m_items[i].next = i + 1 < count ? &m_items[i + 1] : nullptr;
        }
        m_head = &m_items[0];
        m_tail = &m_items[count - 1];
        return true;
    }

    void Free() {
        delete[] m_items;
        m_items = nullptr;
        m_count = 0;
        m_head = nullptr;
        m_tail = nullptr;
    }

    size_t Count() const { return m_count; }
    Item* At(size_t i) { return &m_items[i]; }

    // The use step of a hit.
    void Use(Item* item) {
        if (item->uses >= kCachePromoteAt) {
            item->uses = 0;
            MoveToHead(item);
        } else {
            ++item->uses;
        }
    }

    // Takes the tail for new contents: moved to the head and counted as used once.
    Item* Recycle() {
        Item* item = m_tail;
        item->uses = 0;
        MoveToHead(item);
        Use(item);
        return item;
    }

    // Puts an item where it is recycled next.
    void MoveToTail(Item* item) {
        if (item == m_tail) {
            return;
        }
        Unchain(item);
        item->prev = m_tail;
        item->next = nullptr;
        m_tail->next = item;
        m_tail = item;
    }

private:
    void Unchain(Item* item) {
        (item->prev != nullptr ? item->prev->next : m_head) = item->next;
        (item->next != nullptr ? item->next->prev : m_tail) = item->prev;
    }

    void MoveToHead(Item* item) {
        if (item == m_head) {
            return;
        }
        Unchain(item);
        item->prev = nullptr;
        item->next = m_head;
        m_head->prev = item;
        m_head = item;
    }

    Item* m_items = nullptr;
    size_t m_count = 0;
    Item* m_head = nullptr;
    Item* m_tail = nullptr;
};
