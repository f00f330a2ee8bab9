// Keyword search on a trie of 100,000 generated names: the work of one keystroke (walk the
// keyword typed so far, count the next characters and check each against an area filter) for
// keywords of 1 to 6 characters, and collecting the first 100 records below a one-character
// prefix, with and without the area filter.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "mapbuilder/keyword_trie_writer.h"
#include "mapbuilder/lzma_chunked_writer.h"
#include "mapengine/search/keyword_trie.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

constexpr uint32_t kNames = 100000;
constexpr size_t kResults = 100;
// The name typed key by key.
constexpr const char* kTyped = "SHANGHAI";

// Passes the records of one city: the generated names spread over 16.
int InCityThree(void*, const STriePayload& record) {
    return record.city == 3;
}

struct Counter {
    size_t taken = 0;
    static int Take(void* context, const STriePayload&) {
        Counter& self = *static_cast<Counter*>(context);
        return ++self.taken < kResults ? 1 : 0;
    }
};

// The trie is built once for every benchmark of the run.
struct LargeTrie {
    fixtures::ScratchDir dir;
    CSearch search;

    LargeTrie() {
        MFileSystemInit(0xA00000);
        const std::string path = dir.File("SSC.fpt");
        fixtures::WriteLzmaChunkedFile(path,
                                       fixtures::BuildKeywordTrie(fixtures::GenerateTrieEntries(kNames, 1)));
        search.Open(fixtures::WideText(path.c_str()));
    }
};

LargeTrie& Trie() {
    static LargeTrie trie;
    return trie;
}

void BM_Keystroke(benchmark::State& state) {
    CSearch& search = Trie().search;
    search.SetFilter(InCityThree, nullptr);
    const std::string typed(kTyped, static_cast<size_t>(state.range(0)));
    fixtures::WideText keyword(typed.c_str());
    int64_t leading = 0;
    for (auto _ : state) {
        search.Find(keyword);
        const unsigned int candidates = search.GetCandidateNum();
        for (unsigned int i = 0; i < candidates; ++i) {
            leading += search.CheckCandidate(i);
        }
    }
    state.counters["candidates leading to results"] = static_cast<double>(leading) / state.iterations();
}
BENCHMARK(BM_Keystroke)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

void BM_Collect100(benchmark::State& state) {
    CSearch& search = Trie().search;
    search.SetFilter(state.range(0) ? InCityThree : nullptr, nullptr);
    fixtures::WideText keyword("B");
    Counter counter;
    search.SetResultCallback(Counter::Take, &counter);
    for (auto _ : state) {
        counter.taken = 0;
        search.Find(keyword);
        search.ReportAll();
    }
    state.counters["records"] = static_cast<double>(counter.taken);
}
BENCHMARK(BM_Collect100)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
