/*
 * Reads and writes the chunks that carry a texture's image bytes behind a 32-bit size. The writer
 * picks its source from the global switches in CGFMaterial: nothing, the bytes in memory, or a
 * file from the texture folder copied through a buffer. The reader checks the claimed size against
 * the chunk's end before it allocates.
 */
#include "threed/model/materials/gf_texture_content.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/gf_read_write.h"
#include "threed/model/chunks/gf_chunk.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/chunks/gf_chunk_walk.h"
#include "threed/model/materials/gf_material.h"
#include "threed/model/chunks/gf_stdio_file.h"

namespace {

constexpr unsigned int kSizeBytes = 4;
constexpr unsigned int kCopyBlock = 0x100000;
// At this limit, 4294967285, adding the 4 size bytes and the further 6 gives exactly the largest
// 32-bit value, so the chunk lengths cannot wrap.
constexpr unsigned int kLargestContent = UINT32_MAX - 6 - kSizeBytes;

int WriteContentChunk(unsigned short id, unsigned int size, const unsigned char* bytes, FILE* s) {
    // The length given to the header includes the size field, so 10 content bytes make 14.
    return size <= kLargestContent && GFWriteFixedChunkHeader(id, kSizeBytes + size, s) &&
                   CGFReadWrite::WriteDword(size, s) && (size == 0 || CGFReadWrite::WriteData(bytes, size, s))
               ? 1
               : 0;
}

// A texture's file in the texture folder; empty when there is no folder or the name could leave it.
std::string TexturePath(const char* fileName) {
    const std::string& folder = CGFMaterial::m_sTextureFolder;
    // The dots are looked for anywhere in the name, so a..b.bmp is refused as well.
    if (folder.empty() || std::strpbrk(fileName, "/\\") != nullptr ||
        std::strstr(fileName, "..") != nullptr) {
        return std::string();
    }
    return folder + "/" + fileName;
}

// The chunk with the bytes of the file, copied in blocks; 1 also when the file cannot be opened
// (then no chunk is written).
int WriteFileContent(unsigned short id, const char* fileName, FILE* s) {
    const std::string path = TexturePath(fileName);
    GFFile source(path.empty() ? nullptr : CGFReadWrite::OpenFile(path.c_str(), "rb"));
    if (!source) {
        return 1;
    }
    // The length is needed up front because the header and the size field are written before any
    // content.
    const long length = filelength(CGFReadWrite::FileNo(source.get()));
    if (length < 0 || static_cast<unsigned long>(length) > kLargestContent ||
        !GFWriteFixedChunkHeader(id, kSizeBytes + static_cast<unsigned int>(length), s) ||
        !CGFReadWrite::WriteDword(static_cast<unsigned int>(length), s)) {
        return 0;
    }
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[kCopyBlock]);
    // A file of 2500000 bytes goes in blocks of 1048576, 1048576 and 402848. An empty file skips
    // the loop and leaves a chunk with size 0.
    for (unsigned long left = static_cast<unsigned long>(length); left > 0;) {
        const unsigned int block = static_cast<unsigned int>(std::min<unsigned long>(left, kCopyBlock));
        if (!CGFReadWrite::ReadData(buffer.get(), block, source.get()) ||
            !CGFReadWrite::WriteData(buffer.get(), block, s)) {
            return 0;
        }
        left -= block;
    }
    return 1;
}

}  // namespace

long filelength(int fd) {
    // The position is kept and restored because the descriptor is shared with a FILE stream that
    // reads on from it.
    const off_t here = lseek(fd, 0, SEEK_CUR);
    const off_t end = here < 0 ? -1 : lseek(fd, 0, SEEK_END);
    if (end < 0 || lseek(fd, here, SEEK_SET) < 0) {
        return 0;
    }
    return static_cast<long>(end);
}

int GFWriteTextureContent(unsigned short id, const char* fileName, unsigned int size,
                          const unsigned char* bytes, FILE* s) {
    if (!CGFMaterial::m_bWriteAsContent) {
        return WriteContentChunk(id, 0, nullptr, s);
    }
    if (fileName[0] == '\0' || bytes != nullptr) {
        // Bytes in memory win over the file name. Without either, the size argument is ignored and
        // 0 is written.
        return WriteContentChunk(id, bytes != nullptr ? size : 0, bytes, s);
    }
    return WriteFileContent(id, fileName, s);
}

int GFReadTextureContent(unsigned int* size, unsigned char** bytes, FILE* s, unsigned int end) {
    if (!GFHolds(s, end, kSizeBytes)) {
        return 0;
    }
    const unsigned int read = CGFReadWrite::ReadDword(s);
    // Tested before allocating, so a size of 11 with 10 bytes left fails without reserving memory.
    if (!GFHolds(s, end, read)) {
        return 0;
    }
    unsigned char* block = read > 0 ? new unsigned char[read] : nullptr;
    if (block != nullptr && !CGFReadWrite::ReadData(block, read, s)) {
        delete[] block;
        return 0;
    }
    // The old block is replaced only after a complete read, so a failure leaves *bytes and *size
    // as they were. *bytes must be null or come from new[].
    delete[] * bytes;
    *bytes = block;
    *size = read;
    return 1;
}
