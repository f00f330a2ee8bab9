// Reads through the block cache: CMMFile and CMZFile, sequential and random, with a cache that
// holds the whole file (hits) and one of 16 records (misses).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "foundation/block_cache.h"
#include "foundation/mm_file.h"
#include "foundation/mz_file.h"
#include "mapbuilder/lzma_chunked_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

constexpr unsigned int kFileBytes = 4 << 20;
constexpr unsigned int kReadBytes = 512;
constexpr unsigned int kWholeCache = 0xA00000;
// 66,060 bytes, under a sixtieth of the file, so a pass over the file cannot stay cached.
constexpr unsigned int kSmallCache = 16 * 4128 + 12;

enum Pattern { kSequential, kRandom };

// Map-like content: repetitive records with varying fields.
std::string MapLikeBytes() {
    std::mt19937 random(17);
    std::string bytes(kFileBytes, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // In each 24-byte record the first 8 bytes are random values 0 to 15 and the rest equal
        // their offset: byte 34 is 34 % 24 = 10.
        bytes[i] = static_cast<char>(i % 24 < 8 ? random() % 16 : i % 24);
    }
    return bytes;
}

struct BenchFiles {
    BenchFiles() {
        const std::string content = MapLikeBytes();
        plain = dir.Write("map.bin", content);
        packed = dir.File("table.mz");
        fixtures::WriteLzmaChunkedFile(packed, content);
    }
    // Declared first, so it exists before the constructor writes into it and is destroyed after
    // the paths.
    fixtures::ScratchDir dir;
    std::string plain;
    std::string packed;
};

const BenchFiles& Files() {
    // Built on the first call and shared by later runs; callers fetch the path before the timed
    // loop, so building is not timed.
    static const BenchFiles files;
    return files;
}

template <class File>
void ReadThroughCache(benchmark::State& state, const std::string& path) {
    const auto pattern = static_cast<Pattern>(state.range(0));
    const bool hits = state.range(1) != 0;
    // Dropping the previous cache first lets each run start with the size chosen here.
    MFileSystemExit();
    MFileSystemInit(hits ? kWholeCache : kSmallCache);
    File file;
    if (!file.Open(fixtures::WideText(path.c_str()))) {
        state.SkipWithError("cannot open the benchmark file");
        return;
    }
    std::string buf(kReadBytes, '\0');
    // One untimed pass of 8,192 reads fills the cache, so the timed reads find their data there.
    if (hits) {
        for (unsigned int pos = 0; pos < kFileBytes; pos += kReadBytes) {
            file.ReadFrom(pos, &buf[0], kReadBytes);
        }
    }
    std::mt19937 random(3);
    unsigned int pos = 0;
    for (auto _ : state) {
        // Random positions stay below 4,193,792, so a read never passes the end, though it may
        // start at any byte. Sequential ones advance before reading, so the first is 512, and
        // after 4,193,792 they wrap to 0.
        pos = pattern == kRandom ? random() % (kFileBytes - kReadBytes) : (pos + kReadBytes) % kFileBytes;
        benchmark::DoNotOptimize(file.ReadFrom(pos, &buf[0], kReadBytes));
    }
    state.SetBytesProcessed(state.iterations() * kReadBytes);
    file.Close();
    MFileSystemExit();
}

void BM_MMFileRead(benchmark::State& state) {
    ReadThroughCache<CMMFile>(state, Files().plain);
}
void BM_MZFileRead(benchmark::State& state) {
    ReadThroughCache<CMZFile>(state, Files().packed);
}

// Arguments: pattern (0 sequential, 1 random), cache (1 holds the file, 0 sixteen records).
BENCHMARK(BM_MMFileRead)->ArgsProduct({{kSequential, kRandom}, {1, 0}});
BENCHMARK(BM_MZFileRead)->ArgsProduct({{kSequential, kRandom}, {1, 0}});

}  // namespace
