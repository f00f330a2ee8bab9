/*
 * Serves file reads from one fixed pool of block records shared by all files. MCacheRead cuts a
 * byte range into blocks and gets each from Fetch, which searches the file's own trees and, on a
 * miss, recycles a record through ClaimRecord and has the source fill it. Once the pool is set up,
 * each record stays on the recency chain between head and tail, while its place in a tree comes
 * and goes with owner. The functions that touch the pool hold g_cacheMutex throughout, including
 * while a source fills a block.
 */
#include "foundation/block_cache.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>

#include "foundation/rb_tree.h"

namespace {

constexpr unsigned int kBucketCount = 64;
// The cache budget is counted in records of this size (the block and its bookkeeping).
constexpr unsigned int kRecordBudget = 4128;
constexpr unsigned int kBudgetOverhead = 12;

struct FileCache {
    // Must stay the first member, because RecordOf casts a node pointer straight to its record.
    rb_node node;
    unsigned int key;
    // For a short last block only the leading bytes are filled; the rest may be left over from an
    // earlier block.
    unsigned char data[kCacheBlockBytes];
    SCacheBuckets* owner;  // null while the record holds no block
    FileCache* prev;       // towards the most recently used
    FileCache* next;       // towards the least recently used
    bool filling;          // claimed for a block that is still being produced
};

struct CacheState {
    FileCache* records = nullptr;
    unsigned int count = 0;
    FileCache* head = nullptr;
    FileCache* tail = nullptr;
};

CacheState g_cache;
std::recursive_mutex g_cacheMutex;

FileCache* RecordOf(rb_node* node) {
    return reinterpret_cast<FileCache*>(node);
}

}  // namespace

struct SCacheBuckets {
    rb_root roots[kBucketCount];
};

namespace {

rb_root& TreeOf(SCacheBuckets* buckets, unsigned int index) {
    return buckets->roots[index % kBucketCount];
}

FileCache* Lookup(SCacheBuckets* buckets, unsigned int index) {
    rb_node* node = TreeOf(buckets, index).node;
    while (node) {
        FileCache* record = RecordOf(node);
        if (record->key == index) {
            return record;
        }
        node = index < record->key ? node->rb_left : node->rb_right;
    }
    return nullptr;
}

// The caller must have seen Lookup miss first: an equal key is not detected here and would simply
// be added to the right.
void AddToTree(SCacheBuckets* buckets, FileCache* record, unsigned int index) {
    rb_root& root = TreeOf(buckets, index);
    rb_node** link = &root.node;
    rb_node* parent = nullptr;
    while (*link) {
        parent = *link;
        link = index < RecordOf(parent)->key ? &parent->rb_left : &parent->rb_right;
    }
    record->owner = buckets;
    record->key = index;
    rb_link_node(&record->node, parent, link);
    rb_insert_color(&record->node, &root);
}

void RemoveFromTree(FileCache* record) {
    if (record->owner) {
        // Owner and key together find the tree, so the erase has to come before owner is cleared.
        rb_erase(&record->node, &TreeOf(record->owner, record->key));
        record->owner = nullptr;
    }
}

// Leaves the record's own prev and next stale, so the caller must set both.
void Unchain(FileCache* record) {
    (record->prev ? record->prev->next : g_cache.head) = record->next;
    (record->next ? record->next->prev : g_cache.tail) = record->prev;
}

void MoveToHead(FileCache* record) {
    // Besides saving work, this guards the single-record chain: Unchain would leave head null, and
    // the write through it below would fail.
    if (record == g_cache.head) {
        return;
    }
    Unchain(record);
    record->prev = nullptr;
    record->next = g_cache.head;
    g_cache.head->prev = record;
    g_cache.head = record;
}

void MoveToTail(FileCache* record) {
    if (record == g_cache.tail) {
        return;
    }
    Unchain(record);
    record->next = nullptr;
    record->prev = g_cache.tail;
    g_cache.tail->next = record;
    g_cache.tail = record;
}

// The least recently used record that is not being filled, made free and moved to the head.
FileCache* ClaimRecord() {
    FileCache* record = g_cache.tail;
    // A source may read through this cache while filling, and that nested read must not take the
    // record being written. With a pool of one record the nested claim finds nothing and its Fetch
    // returns null.
    while (record && record->filling) {
        record = record->prev;
    }
    if (record) {
        RemoveFromTree(record);
        MoveToHead(record);
        record->filling = true;
    }
    return record;
}

// The record holding block `index` of the file, fetched from source on a miss; null when the
// block cannot be had. A record joins the file's tree only once it holds the whole block.
FileCache* Fetch(SCacheBuckets* buckets, CBlockSource& source, unsigned int index, unsigned int len) {
    if (FileCache* hit = Lookup(buckets, index)) {
        MoveToHead(hit);
        return hit;
    }
    FileCache* record = ClaimRecord();
    if (!record) {
        return nullptr;
    }
    const bool filled = source.FillBlock(index, record->data, len);
    record->filling = false;
    if (!filled) {
        // The record holds no usable block, so at the tail it is the first to be claimed again.
        MoveToTail(record);
        return nullptr;
    }
    AddToTree(buckets, record, index);
    return record;
}

void ChainInAddressOrder() {
    for (unsigned int i = 0; i < g_cache.count; ++i) {
        g_cache.records[i].prev = i > 0 ? &g_cache.records[i - 1] : nullptr;
        g_cache.records[i].next = i + 1 < g_cache.count ? &g_cache.records[i + 1] : nullptr;
    }
    g_cache.head = &g_cache.records[0];
    g_cache.tail = &g_cache.records[g_cache.count - 1];
}

}  // namespace

int MFileSystemInit(unsigned int bytes) {
    std::lock_guard<std::recursive_mutex> lock(g_cacheMutex);
    if (g_cache.records) {
        return 1;
    }
    // Testing the size before subtracting avoids unsigned wrap-around; anything below 4140 bytes
    // gives one record, which ChainInAddressOrder needs.
    const unsigned int count =
        bytes < kBudgetOverhead + kRecordBudget ? 1 : (bytes - kBudgetOverhead) / kRecordBudget;
    g_cache.records = new (std::nothrow) FileCache[count]();
    if (!g_cache.records) {
        return 0;
    }
    g_cache.count = count;
    ChainInAddressOrder();
    return 1;
}

void MFileSystemExit() {
    std::lock_guard<std::recursive_mutex> lock(g_cacheMutex);
    // Files may outlive the cache: empty their trees so they never reach a freed record.
    for (unsigned int i = 0; i < g_cache.count; ++i) {
        const FileCache& record = g_cache.records[i];
        if (record.owner) {
            TreeOf(record.owner, record.key).node = nullptr;
        }
    }
    delete[] g_cache.records;
    // Null records make later reads return 0 and let MFileSystemInit build a new pool.
    g_cache = CacheState{};
}

SCacheBuckets* MCacheNewBuckets() {
    return new SCacheBuckets();
}

// Call MCacheDropFile first if records may still belong to this table, since their owner pointers
// would otherwise refer to freed memory.
void MCacheDeleteBuckets(SCacheBuckets* buckets) {
    delete buckets;
}

// With size 10000, pos 4000 and n 5000 there are 3 blocks, the last of 1808 bytes. The loop copies
// 96 bytes from block 0, 4096 from block 1 and 808 from block 2, and position becomes 9000.
unsigned int MCacheRead(SCacheBuckets* buckets, CBlockSource& source, unsigned int size, unsigned int pos,
                        void* buf, unsigned int n, unsigned int& position) {
    std::lock_guard<std::recursive_mutex> lock(g_cacheMutex);
    const unsigned int blockCount = MCacheBlockCount(size);
    unsigned int index = pos >> kCacheBlockShift;
    if (!g_cache.records || index >= blockCount) {
        return 0;
    }
    const unsigned int lastBlockBytes =
        size % kCacheBlockBytes != 0 ? size % kCacheBlockBytes : kCacheBlockBytes;
    auto* out = static_cast<unsigned char*>(buf);
    unsigned int copied = 0;
    for (unsigned int offset = pos % kCacheBlockBytes; index < blockCount && copied < n;
         ++index, offset = 0) {
        const unsigned int blockBytes = index + 1 == blockCount ? lastBlockBytes : kCacheBlockBytes;
        // Happens when pos lies in the last block's range but past the end of the file; position
        // is then still set, to pos itself.
        if (offset >= blockBytes) {
            break;
        }
        const FileCache* record = Fetch(buckets, source, index, blockBytes);
        if (!record) {
            break;
        }
        const unsigned int part = std::min(blockBytes - offset, n - copied);
        // Copied at once, because the next Fetch may recycle this very record.
        std::memcpy(out + copied, record->data + offset, part);
        copied += part;
    }
    position = pos + copied;
    return copied;
}

void MCacheDropFile(SCacheBuckets* buckets) {
    std::lock_guard<std::recursive_mutex> lock(g_cacheMutex);
    for (rb_root& root : buckets->roots) {
        for (rb_node* node = rb_first(&root); node; node = rb_next(node)) {
            // Only owner changes during the walk, as rb_next still needs the links. The null owner
            // also keeps a later claim from erasing the node from a tree that has been emptied.
            RecordOf(node)->owner = nullptr;
        }
        root.node = nullptr;
    }
}
