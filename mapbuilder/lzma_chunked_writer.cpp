#include "mapbuilder/lzma_chunked_writer.h"

#include <lzma.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "mapbuilder/map_file_writer.h"

namespace fixtures {
namespace {

constexpr std::size_t kChunkBytes = 4096;

void PutLittleEndian(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    }
}

void PatchU32(std::string& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
    }
}

// lc 3, lp 0, pb 2 and a 64 KiB dictionary, as the engine's data files use; no end marker, as
// the stored size tells each chunk's length.
struct Encoder {
    Encoder() {
        lzma_lzma_preset(&options, 6);
        options.dict_size = 1u << 16;
        options.ext_flags = 0;
        filters[0] = {LZMA_FILTER_LZMA1EXT, &options};
        filters[1] = {LZMA_VLI_UNKNOWN, nullptr};
    }

    std::string Properties() {
        std::uint8_t props[5];
        if (lzma_properties_encode(filters, props) != LZMA_OK) {
            throw std::runtime_error("lzma_properties_encode failed");
        }
        return std::string(reinterpret_cast<char*>(props), sizeof props);
    }

    std::string Compress(const char* data, std::size_t size) {
        std::vector<std::uint8_t> out(size + size / 2 + 256);
        std::size_t written = 0;
        if (lzma_raw_buffer_encode(filters, nullptr, reinterpret_cast<const std::uint8_t*>(data), size,
                                   out.data(), &written, out.size()) != LZMA_OK) {
            throw std::runtime_error("lzma_raw_buffer_encode failed");
        }
        return std::string(reinterpret_cast<char*>(out.data()), written);
    }

    lzma_options_lzma options;
    lzma_filter filters[2];
};

}  // namespace

std::string BuildLzmaChunked(const std::string& content, const std::string& storedName) {
    if (storedName.size() > 255) {
        throw std::invalid_argument("stored name longer than 255 units");
    }
    Encoder encoder;
    const std::size_t chunkCount = (content.size() + kChunkBytes - 1) / kChunkBytes;
    std::string streams;
    std::string table;
    for (std::size_t i = 0; i < chunkCount; ++i) {
        PutLittleEndian(table, streams.size(), 4);
        const std::size_t start = i * kChunkBytes;
        streams += encoder.Compress(content.data() + start, std::min(kChunkBytes, content.size() - start));
    }

    std::string file;
    PutLittleEndian(file, 0, 4);  // total size, patched below
    PutLittleEndian(file, storedName.size(), 1);
    for (unsigned char c : storedName) {
        PutLittleEndian(file, static_cast<std::uint16_t>(~c), 2);
    }
    PutLittleEndian(file, 0xFFFFFFEA, 4);
    PutLittleEndian(file, 0xFFFFFFFF, 4);
    file += encoder.Properties();
    PutLittleEndian(file, content.size(), 8);
    PutLittleEndian(file, chunkCount, 4);
    file += table;
    file += streams;
    PatchU32(file, 0, static_cast<std::uint32_t>(file.size()));
    return file;
}

void WriteLzmaChunked(const std::string& path, const std::string& content) {
    const std::size_t slash = path.rfind('/');
    const std::string baseName = slash == std::string::npos ? path : path.substr(slash + 1);
    WriteMapFile(path, BuildLzmaChunked(content, baseName));
}

bool WriteLzmaChunkedFile(const std::string& path, const std::string& content) {
    try {
        WriteLzmaChunked(path, content);
        return true;
    } catch (const MapFileError&) {
        return false;
    }
}

}  // namespace fixtures
