/*
 * Encodes an image by letting the raster library write its bitmap file into a memory stream and
 * copying the bytes out.
 */
#include "landmarkbuilder/bitmap_bytes.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/gfile.h"
#include "raster/dib_file.h"

namespace landmarkbuilder {

std::vector<unsigned char> EncodeBitmapFile(M_DIB* image) {
    char* bytes = nullptr;
    size_t size = 0;
    FILE* memory = open_memstream(&bytes, &size);
    if (memory == nullptr) {
        return {};
    }
    CGFile file;
    file.Attach(memory);
    const int written = MDibWriteFile4(&file, image);
    file.Detach();
    // bytes and size are final only once the stream is closed, so the copy waits for it.
    const bool flushed = std::fclose(memory) == 0;
    std::vector<unsigned char> encoded;
    if (written && flushed) {
        encoded.assign(bytes, bytes + size);
    }
    std::free(bytes);
    return encoded;
}

}  // namespace landmarkbuilder
