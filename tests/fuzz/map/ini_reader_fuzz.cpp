// Reads arbitrary bytes as an INI file, then looks up every section it holds and keys in it, as text
// and as numbers, and removes the sections one by one.
#include <cstddef>
#include <cstdint>

#include "foundation/block_cache.h"
#include "foundation/ini_reader.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"
#include "tests/fuzz/map/profile_seeds.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MFileSystemInit(0xA00000);  // the file reader reads through the block cache
    fuzz::WriteSeedsWhenAsked([] {
        return fuzz::SeedList{fuzz::SampleProfileText(), "; remark\n[A]\nkey=1\n\n[B]\r\nx = 2.5\r\n=\n[\n"};
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    CMmIniFile ini;
    if (ini.Open(fuzz::InputFilePathUtf16().data()) != 1) {
        return 0;
    }
    for (int i = 0; i < ini.GetSectionCount(); ++i) {
        const CSectionCollection* section = ini.GetSection(i);
        ini.GetSectionIndex(section->GetName());
        ini.GetValue(section->GetName(), "");
        int number = 0;
        double real = 0.0;
        ini.GetValue(section->GetName(), "FormatVersion", number);
        ini.GetValue(section->GetName(), "Scale", real);
    }
    while (ini.RemoveRecord(0)) {
    }
    return 0;
}
