// One keystroke of the pinyin keyboard: the typed initials (2 to 6 letters) to their candidates,
// as CIQPinIme::GetResult(-1) runs it on every key. Over the data root's tables (the folder
// NAVCORE_DATA_ROOT names, written by scripts/make-data-root; its map's roads typed as "landst")
// and over generated tables of 1 and 32 cities (8,000 words each); with the decoded chunks in the
// block cache (warm) and with the tables opened afresh before each keystroke (cold: every chunk
// decoded again). The reference is a plain linear scan of the same words held in memory, checking
// each word's initials and collecting the beginnings in a sorted set.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "databuilder/qpin_table_writer.h"
#include "foundation/block_cache.h"
#include "foundation/byte_order.h"
#include "foundation/mz_file.h"
#include "screens/input/qpin_bucket.h"
#include "screens/input/qpin_ime.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

constexpr int kGeneratedWords = 8000;
constexpr const char* kDataRootTyped = "landst";
constexpr const char* kGeneratedTyped = "bjxzgc";

std::vector<unsigned short> Units(const std::string& text) {
    std::vector<unsigned short> units(text.begin(), text.end());
    units.push_back(0);
    return units;
}

// One word of a table as the scan holds it: a two-character word is stored without its initials,
// so it keeps its bucket (as the engine, the scan lists every two-character word of the bucket).
struct ScanWord {
    int bucket;
    std::string initials;
    std::u16string characters;
};

// Every word of a table file, read once through the engine's own bucket reader.
void ReadAllWords(const std::string& path, std::vector<ScanWord>& out) {
    CMZFile table;
    if (!table.Open(Units(path).data())) {
        return;
    }
    for (unsigned int entry = 0; entry < qpin::kIndexEntries; ++entry) {
        unsigned char index[qpin::kIndexEntryBytes];
        table.ReadFrom(entry * qpin::kIndexEntryBytes, index, sizeof index);
        const uint32_t offset = LoadLeU32(index);
        const uint32_t size = LoadLeU32(index + 4);
        if (offset == 0) {
            continue;
        }
        std::vector<unsigned char> block(size);
        table.ReadFrom(offset, block.data(), size);
        for (const qpin::SBucketGroup& group : qpin::ReadBucketGroups(block.data(), size)) {
            for (int n = qpin::kShortestWord; n <= qpin::kLongestWord; ++n) {
                const qpin::SWordList& list = group.Words(n);
                for (unsigned int i = 0; i < list.count; ++i) {
                    const unsigned char* at = list.entries + i * qpin::EntryBytes(n);
                    ScanWord word{static_cast<int>(entry), {}, {}};
                    char letters[qpin::kLongestWord + 1] = {};
                    if (n > qpin::kShortestWord) {
                        qpin::DecodeInitials(LoadLeU32(at), letters);
                        at += 4;
                    }
                    word.initials = letters;
                    for (int k = 0; k < n; ++k) {
                        word.characters += static_cast<char16_t>(LoadLeU16(at + 2 * k));
                    }
                    out.push_back(word);
                }
            }
        }
    }
}

// A folder of generated tables: words of random initials and characters, the first word of
// every city the typed one.
struct GeneratedTables {
    fixtures::ScratchDir dir;
    std::vector<ScanWord> words[2];  // of 1 and of 32 cities

    GeneratedTables() {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> length(2, 6), letter(0, 25), character(0x4E00, 0x9FA5), town(0, 9);
        for (short city = 0; city < 32; ++city) {
            fixtures::QPinTownWords towns;
            towns[0].push_back({u"北京西站广场", kGeneratedTyped});
            towns[0].push_back({u"北京", "bj"});
            for (int i = 0; i < kGeneratedWords; ++i) {
                fixtures::QPinWord word;
                for (int k = length(random); k > 0; --k) {
                    word.initials += static_cast<char>('a' + letter(random));
                    word.characters += static_cast<char16_t>(character(random));
                }
                towns[static_cast<unsigned int>(town(random))].push_back(word);
            }
            const std::string path = Folder() + "/" + fixtures::QPinTableFileName(fixtures::QPinKind::kRoads, city);
            std::filesystem::create_directories(Folder());
            fixtures::WriteQPinTable(path, towns);
            ReadAllWords(path, words[1]);
            if (city == 0) {
                words[0] = words[1];
            }
        }
    }
    std::string Folder() const { return dir.File("QPin"); }
};

GeneratedTables& Generated() {
    static GeneratedTables tables;
    return tables;
}

// The data root's tables, or "" without one.
std::string DataRootFolder() {
    const char* root = std::getenv("NAVCORE_DATA_ROOT");
    return root && *root ? std::string(root) + "/QPin" : std::string();
}

void OpenCities(CIQPinIme& ime, int cities) {
    WendaxStl::CnVector<CQPinTable::City> list;
    for (short city = 0; city < cities; ++city) {
        list.push_back(CQPinTable::City(city, 1));
    }
    ime.OpenTable(list, QPIN_MODE_ROAD);
}

void Keystrokes(benchmark::State& state, const std::string& folder, const char* typed, int cities, bool cold) {
    MFileSystemInit(0xA00000);
    if (folder.empty()) {
        state.SkipWithError("NAVCORE_DATA_ROOT names no data root");
        return;
    }
    CIQPinIme ime(Units(folder).data());
    OpenCities(ime, cities);
    ime.SetInput(std::string(typed, static_cast<size_t>(state.range(0))).c_str());
    size_t candidates = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            ime.CloseTable();
            OpenCities(ime, cities);
            state.ResumeTiming();
        }
        candidates = ime.GetResult(-1).size();
    }
    state.counters["candidates"] = static_cast<double>(candidates);
}

void LinearScan(benchmark::State& state, const std::vector<ScanWord>& words, const char* typed) {
    const std::string letters(typed, static_cast<size_t>(state.range(0)));
    const int bucket = qpin::BucketEntry(letters[0], letters[1]);
    size_t candidates = 0;
    for (auto _ : state) {
        std::set<std::u16string> found;
        for (const ScanWord& word : words) {
            const bool pair = letters.size() == 2 && word.characters.size() == 2 && word.bucket == bucket;
            if (word.characters.size() >= letters.size() &&
                (pair || word.initials.compare(0, letters.size(), letters) == 0)) {
                found.insert(word.characters.substr(0, letters.size()));
            }
        }
        candidates = found.size();
        benchmark::DoNotOptimize(candidates);
    }
    state.counters["candidates"] = static_cast<double>(candidates);
}

void BM_DataRootWarm(benchmark::State& state) {
    Keystrokes(state, DataRootFolder(), kDataRootTyped, 1, false);
}
void BM_DataRootCold(benchmark::State& state) {
    Keystrokes(state, DataRootFolder(), kDataRootTyped, 1, true);
}
void BM_DataRootLinearScan(benchmark::State& state) {
    static std::vector<ScanWord> words;
    if (words.empty() && !DataRootFolder().empty()) {
        MFileSystemInit(0xA00000);
        ReadAllWords(DataRootFolder() + "/Road_Table0.qpt", words);
    }
    if (words.empty()) {
        state.SkipWithError("NAVCORE_DATA_ROOT names no data root");
        return;
    }
    state.counters["words"] = static_cast<double>(words.size());
    LinearScan(state, words, kDataRootTyped);
}
BENCHMARK(BM_DataRootWarm)->DenseRange(2, 6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataRootCold)->DenseRange(2, 6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataRootLinearScan)->DenseRange(2, 6)->Unit(benchmark::kMicrosecond);

void BM_GeneratedWarm(benchmark::State& state) {
    Keystrokes(state, Generated().Folder(), kGeneratedTyped, static_cast<int>(state.range(1)), false);
}
void BM_GeneratedCold(benchmark::State& state) {
    Keystrokes(state, Generated().Folder(), kGeneratedTyped, static_cast<int>(state.range(1)), true);
}
void BM_GeneratedLinearScan(benchmark::State& state) {
    const std::vector<ScanWord>& words = Generated().words[state.range(1) == 1 ? 0 : 1];
    state.counters["words"] = static_cast<double>(words.size());
    LinearScan(state, words, kGeneratedTyped);
}
BENCHMARK(BM_GeneratedWarm)->ArgsProduct({{2, 4, 6}, {1, 32}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GeneratedCold)->ArgsProduct({{2, 4, 6}, {1, 32}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GeneratedLinearScan)->ArgsProduct({{2, 4, 6}, {1, 32}})->Unit(benchmark::kMicrosecond);

}  // namespace
