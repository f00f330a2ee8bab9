// Runs a fuzz target without libFuzzer: each file named on the command line is read and passed to
// the target once; with no file the target gets one empty input. A target's LLVMFuzzerInitialize,
// when it has one, runs first, as under libFuzzer. The targets keep building with any compiler
// this way, and CI runs them over their inputs.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

// Where an empty input points: libFuzzer, too, never hands over a null pointer.
const uint8_t kNoBytes[1] = {};

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) {
        LLVMFuzzerInitialize(&argc, &argv);
    }
    if (argc < 2) {
        LLVMFuzzerTestOneInput(kNoBytes, 0);
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(bytes.empty() ? kNoBytes : bytes.data(), bytes.size());
    }
    return 0;
}
