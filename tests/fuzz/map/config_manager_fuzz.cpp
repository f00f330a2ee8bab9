// Feeds arbitrary bytes to the map configuration reader as the content of its file, then asks
// for values under names that the bytes may or may not hold.
#include <cstddef>
#include <cstdint>

#include "foundation/block_cache.h"
#include "mapengine/database/config_manager.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MFileSystemInit(0xA00000);  // the file reader reads through the block cache
    fuzz::WriteSeedsWhenAsked([] {
        return fuzz::SeedList{"[Display]\r\nScale=1.5\r\na=2\r\n", "; remark\n[Scale]\n=\n[\na=b=c\n"};
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    const CConfigManager config(fuzz::InputFilePathUtf16().data());
    const char* const names[] = {"", "Display", "Scale", "[", "=", "a"};
    for (const char* section : names) {
        for (const char* key : names) {
            config.GetConfigInt(section, key, 0.0f);
        }
    }
    return 0;
}
