// Opens arbitrary bytes as a map's key/value parameter file and runs every loader of the system
// parameter shell over it, then reads back the value of each key the bytes could name: values
// that come back must be terminated within the reader's buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/settings/system_param_shell.h"
#include "tests/fixtures/ku_file_writer.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

using fixtures::BuildKuFile;
using fixtures::KuEntry;
using fixtures::KuFileOptions;

// The value lists mix well-formed entries with awkward ones: an empty field in "12,,40", a
// negative profer_id, and a 1500-byte value under the key that the target later reads back by
// name.
fuzz::SeedList KuParamSeeds() {
    const std::vector<KuEntry> params = {
        {"Route_Prefer", "Count", "2"},
        {"Route_Prefer_1", "profer_id", "3"},
        {"Route_Prefer_1", "takeoffland_1", "30,4"},
        {"Route_Prefer_1", "routeid_matrix_5", "x3/4"},
        {"Route_Prefer_2", "profer_id", "-1"},
        {"Route_Prefer", "tollway_layer", "12,,40"},
        {"Route_Prefer", "ferry_matrix", "0.75"},
        {"Find_LayerDefine_Type", "layer_sp_poi", "1,2,,4"},
        {"Lang_Support_Type", "Count", "2"},
        {"Lang_Support_Type", "Type1", "zh,86,Chinese"},
        {"Voice_Support_Type", "Count", "30"},
        {"RouteOption_Support_Type", "Count", "3"},
        {"RouteOption_Support_Type", "Type1", "1,2"},
        {"A", "long", std::string(1500, 'v')},
    };
    return fuzz::SeedList{
        BuildKuFile(params),
        BuildKuFile(params, KuFileOptions{0x15555556u, {}}),
        BuildKuFile({{"A", "x", "1"}}, KuFileOptions{std::nullopt, {{{0, 0xFFFFFFFFu, 1}}, {{7, 1, 2}}}}),
    };
}

// Filling the buffer with 0x55 first means a zero found afterwards was put there by ReadKeyData,
// not left over from the stack. A result other than 1 is accepted as it is, and the buffer is then
// not looked at.
void ReadBack(CSystemParamShell& shell, const char* section, const char* key) {
    char out[CKuWReaderFile::kValueBytes];
    std::memset(out, 0x55, sizeof(out));
    if (shell.ReadKeyData(section, key, out) == 1 && !std::memchr(out, 0, sizeof(out))) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(KuParamSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        // An input that could not be written to disk is skipped, not reported as a failure.
        return 0;
    }
    CSystemParamShell shell;
    // The result of Read is not consulted, so the loaders below also run on a shell whose file was
    // refused and have to cope with that state.
    shell.Read(fuzz::InputFilePathUtf16().data());
    SRoutePreferMatrixArray presets;
    shell.LoadRoutePrefer(&presets, SRoutePreferMatrixArray::kEntries);
    SRoutePreferAvoidParam avoid;
    shell.LoadRouteAvoidPrefer(&avoid);
    // Zeroed so that a count LoadMapParam leaves alone reads as 0 and passes the bound below.
    SSystemParam_Map map{};
    shell.LoadMapParam(&map);
    // A count equal to kSupportEntries is still allowed; one more aborts.
    if (map.languageCount > SSystemParam_Map::kSupportEntries ||
        map.voiceCount > SSystemParam_Map::kSupportEntries ||
        map.routeOptionCount > SSystemParam_Map::kSupportEntries) {
        std::abort();
    }
    // These names are fixed, so an input reaches the check in ReadBack only while it still holds
    // such a key, as the seeds do.
    ReadBack(shell, "A", "long");
    ReadBack(shell, "A", "x");
    return 0;
}
