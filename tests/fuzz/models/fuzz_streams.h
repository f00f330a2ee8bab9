#pragma once
// Temporary streams of the model-file targets: the bytes a writer produces (for seeds), a write
// read back through another reader, and the input file opened for reading.
#include <cstdio>
#include <memory>
#include <string>

#include "tests/fuzz/fuzz_input_file.h"

namespace fuzz {

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// The bytes write puts into a temporary stream (empty when they cannot be read back).
template <typename Write>
std::string Written(Write write) {
    File stream(std::tmpfile());
    if (!stream) {
        return {};
    }
    write(stream.get());
    std::string bytes(static_cast<size_t>(std::ftell(stream.get())), '\0');
    std::rewind(stream.get());
    if (!bytes.empty() && std::fread(&bytes[0], 1, bytes.size(), stream.get()) != bytes.size()) {
        bytes.clear();
    }
    return bytes;
}

// Writes with write into a temporary stream and, when that worked, reads the stream back with read.
template <typename Write, typename Read>
void WriteAndReadBack(Write write, Read read) {
    File stream(std::tmpfile());
    if (stream && write(stream.get())) {
        std::rewind(stream.get());
        read(stream.get());
    }
}

// The fuzz input written to the input file and opened for reading; null when either fails.
inline File OpenInput(const uint8_t* data, size_t size) {
    if (!WriteInputFile(data, size)) {
        return nullptr;
    }
    return File(std::fopen(InputFilePath(), "rb"));
}

}  // namespace fuzz
