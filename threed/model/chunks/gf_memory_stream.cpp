/*
 * Passes one buffer from writer to reader, closing the write stream before the bytes are reopened
 * and freeing them last.
 */
#include "threed/model/chunks/gf_memory_stream.h"

#include <cstdlib>

int GFRoundTripInMemory(const std::function<int(FILE*)>& write, const std::function<int(FILE*)>& read) {
    char* bytes = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&bytes, &size);
    if (out == nullptr) {
        return 0;
    }
    const bool written = write(out) != 0 && std::fflush(out) == 0 && std::ferror(out) == 0;
    // The writer leaves the stream at the end of what it wrote; nothing lies beyond.
    const long end = std::ftell(out);
    // open_memstream settles bytes and size on a flush or close, and the buffer outlives the
    // stream, so it is freed below on success and failure alike.
    std::fclose(out);
    int result = 0;
    if (written && end > 0 && static_cast<size_t>(end) <= size) {
        FILE* in = fmemopen(bytes, static_cast<size_t>(end), "rb");
        if (in != nullptr) {
            result = read(in) != 0 ? 1 : 0;
            std::fclose(in);
        }
    }
    std::free(bytes);
    return result;
}
