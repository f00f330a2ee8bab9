// Walks keywords down a keyword trie whose logical content is arbitrary bytes (stored as the
// LZMA-chunked file the reader opens). The input is a keyword of up to 40 units (its unit count
// in the first byte, then the units), then the trie content. The walk is checked candidate by
// candidate and everything below it reported, once under a filter that refuses every other record.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/byte_order.h"
#include "mapbuilder/keyword_trie_writer.h"
#include "mapbuilder/lzma_chunked_writer.h"
#include "mapengine/search/keyword_trie.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

constexpr const char* kTrieName = "SSC.fpt";
constexpr size_t kMaxKeywordUnits = 40;  // beyond the walk's own limit
constexpr unsigned int kMaxCandidatesChecked = 64;
constexpr unsigned int kMaxReported = 512;

std::string KeywordPrefix(const std::u16string& keyword) {
    std::string bytes(1, static_cast<char>(keyword.size()));
    for (char16_t unit : keyword) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

fuzz::SeedList TrieSeeds() {
    const std::vector<fixtures::TrieEntry> named = {
        {u"CAFE", 1, 0, 0, 0}, {u"CAFE START", 2, 1, 3, 2}, {u"CAR", 3, 2, 1023, 63}, {u"BANK", 4, 0, 0, 0}};
    const std::string small = fixtures::BuildKeywordTrie(named);
    const std::string generated = fixtures::BuildKeywordTrie(fixtures::GenerateTrieEntries(200, 7));
    return {KeywordPrefix(u"CA") + small,    KeywordPrefix(u"CAFE") + small,
            KeywordPrefix(u"") + small,      KeywordPrefix(u"Z") + small,
            KeywordPrefix(u"B") + generated, KeywordPrefix(u"ZHANG") + generated};
}

// Takes records until it has had enough, as a result list of the screens does.
int Accept(void* context, const STriePayload&) {
    return ++*static_cast<unsigned*>(context) < kMaxReported ? 1 : 0;
}

int EveryOther(void* context, const STriePayload&) {
    return ++*static_cast<unsigned*>(context) % 2;
}

void WalkAndReport(CSearch& trie, const std::vector<unsigned short>& keyword) {
    trie.ResetWalk();
    trie.Find(keyword.data());
    const unsigned int candidates = std::min(trie.GetCandidateNum(), kMaxCandidatesChecked);
    for (unsigned int i = 0; i < candidates; ++i) {
        const CSearch::SWalkState before = trie.SaveState();
        trie.CheckCandidate(i);
        if (trie.NextKey(trie.GetCandidate(i))) {
            trie.get_payload();
        }
        trie.RestoreState(before);
    }
    trie.ReportAll();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(TrieSeeds);
    MFileSystemInit(0xA00000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const size_t units = std::min<size_t>(data[0] % (kMaxKeywordUnits + 1), (size - 1) / 2);
    std::vector<unsigned short> keyword;
    for (size_t i = 0; i < units; ++i) {
        keyword.push_back(LoadLeU16(data + 1 + 2 * i));
    }
    keyword.push_back(0);
    const size_t contentStart = 1 + 2 * units;
    const std::string content(reinterpret_cast<const char*>(data) + contentStart, size - contentStart);
    const std::string path = fuzz::Folder().Write(kTrieName, fixtures::BuildLzmaChunked(content, kTrieName));

    CSearch trie;
    if (trie.Open(fuzz::Utf16Path(path).data()) != 1) {
        return 0;
    }
    unsigned taken = 0;
    unsigned filtered = 0;
    trie.SetResultCallback(&Accept, &taken);
    WalkAndReport(trie, keyword);
    taken = 0;
    trie.SetFilter(&EveryOther, &filtered);
    WalkAndReport(trie, keyword);
    return 0;
}
