// Feeds arbitrary bytes to the map builder's reader of a given key file as the file's text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "mapbuilder/map_key_file_reader.h"
#include "tests/fuzz/fuzz_seeds.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked([] {
        return fuzz::SeedList{
            "# map key, second key, chain block of the map\n3a915c07e428b64f12d96ea3701bc58d\n"
            "5e02b74499c12d6af31887304bec65d2\nc827731e0da654f9368be04c912f7a05\n",
            " 3A915C07E428B64F12D96EA3701BC58D\r\n\n#\n00\nzz"};
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fixtures::ParseMapKeyText(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
