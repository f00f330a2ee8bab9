// Reads arbitrary bytes as the text form of a KU key/value file (the kufile tool's source); a
// text that is taken is written as a KU file and opened with the system's reader, which must find
// every key with its value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/settings/ku_reader_file.h"
#include "databuilder/ku_file_writer.h"
#include "databuilder/ku_source_reader.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

fuzz::SeedList KuSourceSeeds() {
    return fuzz::SeedList{
        "# the map's parameters\n[Lang_Support_Type]\nCount=2\nType1 = en-day,44,English day\r\n"
        "Type2=000,86,Chinese day\n\n; voices\n[Voice_Support_Type]\nCount=1\nType1=0,4,VoiceCH\n",
        "[A]\nx=1\n[B]\ny=\n[A]\nz=2\n",
        "[A]\nx=1\nX=2\n",
        "[A]\n[a]\n",
        "key=before\n",
        "[A]\n" + std::string(1030, 'v') + "\n",
    };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(KuSourceSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<databuilder::KuEntry> entries;
    try {
        entries = databuilder::ReadKuSource(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    } catch (const std::runtime_error&) {
        return 0;
    }
    const std::string file = databuilder::BuildKuFile(entries);
    if (!fuzz::WriteInputFile(reinterpret_cast<const uint8_t*>(file.data()), file.size())) {
        return 0;
    }
    CKuWReaderFile reader;
    reader.Read(fuzz::InputFilePathUtf16().data());
    for (const databuilder::KuEntry& entry : entries) {
        char value[CKuWReaderFile::kValueBytes];
        if (reader.ReadKeyData(entry.section.c_str(), entry.key.c_str(), value) != 1 || entry.value != value) {
            std::abort();
        }
    }
    return 0;
}
