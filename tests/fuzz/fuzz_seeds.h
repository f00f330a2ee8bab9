#pragma once
// Seed corpora written by the targets themselves from the fixture writers: run a target with
// NAVCORE_FUZZ_SEEDS=<folder> and it writes its seeds there as seed-000, seed-001, ... and exits,
// so no input file is ever kept in the tree.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace fuzz {

using SeedList = std::vector<std::string>;

// When NAVCORE_FUZZ_SEEDS is set, writes the seeds into that folder (which must exist) and ends
// the process: 0 when every seed was written whole, else 1.
inline void WriteSeedsWhenAsked(const std::function<SeedList()>& seeds) {
    const char* folder = std::getenv("NAVCORE_FUZZ_SEEDS");
    if (!folder || !*folder) {
        return;
    }
    int failures = 0;
    const SeedList list = seeds();
    for (size_t i = 0; i < list.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "/seed-%03zu", i);
        FILE* out = std::fopen((folder + std::string(name)).c_str(), "wb");
        const bool written = out && std::fwrite(list[i].data(), 1, list[i].size(), out) == list[i].size();
        failures += !(out && std::fclose(out) == 0 && written);
    }
    std::exit(failures == 0 && !list.empty() ? 0 : 1);
}

}  // namespace fuzz
