#pragma once
// The process-wide cache of 4096-byte file blocks that every CMMFile and CMZFile reads through.
// Records are allocated once and recycled least recently used first; each file keeps the blocks
// it holds in 64 trees of its own (block index & 63), ordered by block index. One lock guards
// the cache, so files may be read from any thread; it is re-entrant because filling an LZMA
// chunk reads the compressed file through the same cache.

constexpr unsigned int kCacheBlockBytes = 4096;
constexpr unsigned int kCacheBlockShift = 12;

// Blocks a file of `size` bytes spans, the last one possibly short.
constexpr unsigned int MCacheBlockCount(unsigned int size) {
    return (size >> kCacheBlockShift) + (size % kCacheBlockBytes != 0 ? 1 : 0);
}

// Sets the cache up with (bytes - 12) / 4128 records, at least one; 10 MiB gives 2,540. 1 when
// the cache is (or already was) set up, 0 when the records cannot be allocated.
int MFileSystemInit(unsigned int bytes);
// Frees the records; files still open then read nothing until the cache is set up again.
void MFileSystemExit();

// The per-file table of block trees.
struct SCacheBuckets;
SCacheBuckets* MCacheNewBuckets();
void MCacheDeleteBuckets(SCacheBuckets* buckets);

// Where the bytes of a block that is not cached come from.
class CBlockSource {
public:
    // Fills dst with the len bytes of block `index`; false when they cannot all be produced.
    virtual bool FillBlock(unsigned int index, unsigned char* dst, unsigned int len) = 0;

protected:
    ~CBlockSource() = default;
};

// Copies up to n bytes from byte pos of a file of `size` bytes whose blocks are cached under
// `buckets`, fetching missing blocks from source. Returns the count copied and sets position to
// pos + that count; a start in no block returns 0 and leaves position alone. A block the source
// cannot fill is not cached and ends the read early.
unsigned int MCacheRead(SCacheBuckets* buckets, CBlockSource& source, unsigned int size, unsigned int pos,
                        void* buf, unsigned int n, unsigned int& position);

// Forgets every block of the file: its records become free but keep their place in the recency
// list, and its trees are emptied.
void MCacheDropFile(SCacheBuckets* buckets);
