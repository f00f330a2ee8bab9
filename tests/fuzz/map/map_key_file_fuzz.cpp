// Feeds arbitrary bytes to the map key setting's reader as the text of the key file.
#include <cstddef>
#include <cstdint>

#include "mapengine/database/map_key_file.h"
#include "mapengine/database/rijndael.h"
#include "tests/fuzz/fuzz_seeds.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked([] {
        return fuzz::SeedList{"# keys\n3a915c07e428b64f12d96ea3701bc58d\n5e02b74499c12d6af31887304bec65d2\n"
                              "c827731e0da654f9368be04c912f7a05\n",
                              "00\n\n#\r\nzz"};
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LoadMapKeyText(reinterpret_cast<const char*>(data), size);
    CRijndael::ClearKeys();
    return 0;
}
