/*
 * Moves bytes, little-endian numbers and zero-terminated strings through stdio streams, and opens,
 * copies, creates and deletes files by path. UTF-16 paths are narrowed into a local buffer before
 * the C library sees them, and the operation is given up when that fails. The scalar methods share
 * one writer and one reader that assemble values byte by byte, so the stored form does not depend
 * on the host's byte order. No state is kept between calls; a stream's position and error
 * indicator carry everything from one call to the next.
 */
#include "foundation/gf_read_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/text_convert.h"

namespace {

const unsigned int kCopyBlock = 4096;
const unsigned int kModeBytes = 128;

// A UTF-16 stdio mode narrowed into its own buffer; empty when it does not convert.
struct SNarrowMode {
    char text[kModeBytes];
    explicit SNarrowMode(const unsigned short* mode) {
        text[0] = 0;
        const char* narrow = Ext_Multibyte(mode);
        if (narrow) {
            std::strncpy(text, narrow, kModeBytes - 1);
            // strncpy adds no terminator when the source fills the whole count, so the last byte
            // is set by hand.
            text[kModeBytes - 1] = 0;
        }
    }
};

// Sends the low bytes of value, lowest first: 0x1234 with bytes = 2 goes out as 34 12. bytes must
// be 1 to 4, the size of the local buffer.
int WriteLittleEndian(uint32_t value, unsigned int bytes, FILE* s) {
    unsigned char out[4];
    for (unsigned int i = 0; i < bytes; ++i) {
        out[i] = static_cast<unsigned char>(value >> (8 * i));
    }
    return std::fwrite(out, bytes, 1, s) == 1 ? 1 : 0;
}

// 0 when the stream ends before all bytes came.
uint32_t ReadLittleEndian(unsigned int bytes, FILE* s) {
    unsigned char in[4];
    // Asking for one item of the full width makes a partly read value count as a failure.
    if (std::fread(in, bytes, 1, s) != 1) {
        return 0;
    }
    uint32_t value = 0;
    for (unsigned int i = 0; i < bytes; ++i) {
        value |= static_cast<uint32_t>(in[i]) << (8 * i);
    }
    return value;
}

// Reads one element of the given byte width; false at the end of the stream.
bool ReadElement(unsigned int bytes, FILE* s, uint32_t& value) {
    // Two bytes are enough because the callers pass sizeof(char) or sizeof(unsigned short); a
    // wider element would overrun this buffer.
    unsigned char in[2];
    if (std::fread(in, bytes, 1, s) != 1) {
        return false;
    }
    value = bytes == 1 ? in[0] : static_cast<uint32_t>(in[0] | (in[1] << 8));
    return true;
}

template <class T>
int ReadTerminated(T* buf, int max, FILE* s) {
    if (!buf || !s || max < 0) {
        return 0;
    }
    // The bound is inclusive, hence the max + 1 elements: with max = 3, three characters and their
    // terminator fit. When 0 is returned, the elements read so far stay in buf, possibly without a
    // terminator.
    for (int i = 0; i <= max; ++i) {
        uint32_t value = 0;
        if (!ReadElement(sizeof(T), s, value)) {
            return 0;
        }
        buf[i] = static_cast<T>(value);
        if (value == 0) {
            return std::ferror(s) ? 0 : 1;
        }
    }
    return 0;
}

template <class T>
int WriteTerminated(const T* str, FILE* s) {
    if (!str || !s) {
        return 0;
    }
    // The test comes after the write, so the terminator is stored too and an empty string still
    // writes one zero element.
    do {
        WriteLittleEndian(static_cast<uint32_t>(*str), sizeof(T), s);
    } while (*str++ != 0);
    // Single write results are not looked at because the error indicator stays set. An error left
    // on the stream by earlier work therefore also gives 0.
    return std::ferror(s) ? 0 : 1;
}

// Copies every byte of from into the open stream to; false on any read or write failure.
bool CopyStreamBytes(FILE* from, FILE* to) {
    char buffer[kCopyBlock];
    size_t got = 0;
    // An item size of 1 makes fread return the byte count, so a short last block is copied as
    // well.
    while ((got = std::fread(buffer, 1, sizeof(buffer), from)) > 0) {
        if (std::fwrite(buffer, 1, got, to) != got) {
            return false;
        }
    }
    // A zero from fread means either end of file or an error, so the indicator decides. The flush
    // brings out write errors still hidden in the buffer.
    return !std::ferror(from) && std::fflush(to) == 0 && !std::ferror(to);
}

// Writes a copy of from beside to and renames it over to, so to is either the old file or the
// whole copy, never half of it.
bool CopyThroughTemporary(const char* from, const char* to) {
    FILE* source = std::fopen(from, "rb");
    if (!source) {
        return false;
    }
    // The temporary name shares the target's directory because rename cannot move a file between
    // file systems. mkstemp replaces the six X characters in place, so the string afterwards holds
    // the real name.
    std::string temporary = std::string(to) + ".XXXXXX";
    int fd = mkstemp(&temporary[0]);
    FILE* target = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!target) {
        // When fdopen fails, the descriptor has no stream to close it and the new file already
        // exists, so both are cleaned up here.
        if (fd >= 0) {
            close(fd);
            unlink(temporary.c_str());
        }
        std::fclose(source);
        return false;
    }
    struct stat st;
    // mkstemp creates a file only its owner can use, so the source's permission bits are copied
    // over; the mask leaves out set-user-ID, set-group-ID and sticky bits.
    bool copied = fstat(fileno(source), &st) == 0 && fchmod(fd, st.st_mode & 0777) == 0 &&
                  CopyStreamBytes(source, target);
    std::fclose(source);
    // fclose stands first in the expression so that it runs even after a failed copy. Its own
    // failure also counts, since the last data may only be written then.
    copied = std::fclose(target) == 0 && copied;
    // The rename comes after the close, so the target name never points to a file with data still
    // in a stdio buffer.
    if (!copied || std::rename(temporary.c_str(), to) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

FILE* CGFReadWrite::OpenFile(const char* path, const char* mode) {
    return path && mode ? std::fopen(path, mode) : nullptr;
}

FILE* CGFReadWrite::OpenFile(const unsigned short* path, const unsigned short* mode) {
    char narrowPath[kNarrowPathCapacity];
    if (!mode || !MNarrowPath(path, narrowPath, sizeof(narrowPath))) {
        return nullptr;
    }
    SNarrowMode narrowMode(mode);
    return std::fopen(narrowPath, narrowMode.text);
}

FILE* CGFReadWrite::OpenForReading(const unsigned short* path) {
    static const unsigned short kReadBinary[] = {'r', 'b', 0};
    return path ? OpenFile(path, kReadBinary) : nullptr;
}

FILE* CGFReadWrite::OpenDFile(int fd, const char* mode) {
    return mode ? fdopen(fd, mode) : nullptr;
}

FILE* CGFReadWrite::OpenDFile(int fd, const unsigned short* mode) {
    if (!mode) {
        return nullptr;
    }
    SNarrowMode narrowMode(mode);
    return fdopen(fd, narrowMode.text);
}

// Like the other thin wrappers below, this hands s straight to the C library, so s must be an open
// stream. After the call it may not be used again, even when the close reports an error.
int CGFReadWrite::CloseFile(FILE* s) {
    return std::fclose(s);
}
int CGFReadWrite::Dup(int fd) {
    return dup(fd);
}
int CGFReadWrite::FileNo(FILE* s) {
    return fileno(s);
}
long CGFReadWrite::Tell(FILE* s) {
    return std::ftell(s);
}
int CGFReadWrite::Seek(FILE* s, long offset, int whence) {
    return std::fseek(s, offset, whence);
}
int CGFReadWrite::Error(FILE* s) {
    return std::ferror(s) ? 1 : 0;
}

int CGFReadWrite::FileLength(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 ? static_cast<int>(st.st_size) : 0;
}

int CGFReadWrite::DeleteFile(const unsigned short* path) {
    char narrowPath[kNarrowPathCapacity];
    return MNarrowPath(path, narrowPath, sizeof(narrowPath)) && unlink(narrowPath) == 0 ? 1 : 0;
}

int CGFReadWrite::CreateDirectory(const unsigned short* path) {
    char narrowPath[kNarrowPathCapacity];
    // The process umask reduces these permissions. Only the last path component is created: a
    // missing parent or an existing name gives 0.
    return MNarrowPath(path, narrowPath, sizeof(narrowPath)) && mkdir(narrowPath, 0777) == 0 ? 1 : 0;
}

int CGFReadWrite::CopyFile(const unsigned short* from, const unsigned short* to) {
    char narrowFrom[kNarrowPathCapacity];
    char narrowTo[kNarrowPathCapacity];
    // Both names are narrowed before any file is touched, so a bad target name leaves nothing
    // behind.
    if (!MNarrowPath(from, narrowFrom, sizeof(narrowFrom)) || !MNarrowPath(to, narrowTo, sizeof(narrowTo))) {
        return 0;
    }
    return CopyThroughTemporary(narrowFrom, narrowTo) ? 1 : 0;
}

int CGFReadWrite::ReadFile(FILE* dst, FILE* src, int n) {
    return VCopyFile(dst, src, n);
}

// Works from the current positions of both streams and leaves them open. For n = 10000 the blocks
// are 4096, 4096 and 1808 bytes. If src ends inside a block, that block is not written, but the
// earlier ones are already in dst.
int CGFReadWrite::VCopyFile(FILE* dst, FILE* src, int n) {
    char buffer[kCopyBlock];
    // A negative n is turned into 0 before the conversion, which would otherwise make it a huge
    // unsigned count.
    unsigned int left = n > 0 ? static_cast<unsigned int>(n) : 0;
    while (left > 0) {
        unsigned int block = left < kCopyBlock ? left : kCopyBlock;
        if (std::fread(buffer, block, 1, src) != 1 || std::fwrite(buffer, block, 1, dst) != 1) {
            return 0;
        }
        left -= block;
    }
    return 1;
}

// With n = 0 fwrite returns 0, so an empty block is reported as 0, not as success.
int CGFReadWrite::WriteData(const void* buf, unsigned int n, FILE* s) {
    return std::fwrite(buf, n, 1, s) == 1 ? 1 : 0;
}

int CGFReadWrite::ReadData(void* buf, unsigned int n, FILE* s) {
    return std::fread(buf, n, 1, s) == 1 ? 1 : 0;
}

int CGFReadWrite::WriteByte(unsigned char v, FILE* s) {
    return WriteLittleEndian(v, 1, s);
}
int CGFReadWrite::WriteChar(char v, FILE* s) {
    return WriteLittleEndian(static_cast<unsigned char>(v), 1, s);
}
int CGFReadWrite::WriteWord(unsigned short v, FILE* s) {
    return WriteLittleEndian(v, 2, s);
}
int CGFReadWrite::WriteShort(short v, FILE* s) {
    return WriteLittleEndian(static_cast<uint16_t>(v), 2, s);
}
int CGFReadWrite::WriteDword(unsigned int v, FILE* s) {
    return WriteLittleEndian(v, 4, s);
}
int CGFReadWrite::WriteLong(long v, FILE* s) {
    // long has 8 bytes on some platforms, so only its low 32 bits are stored; -1 becomes FF FF FF
    // FF and ReadLong restores it.
    return WriteLittleEndian(static_cast<uint32_t>(v), 4, s);
}

int CGFReadWrite::WriteFloat(float v, FILE* s) {
    uint32_t bits;
    // The bit pattern is copied, not the number converted: 1.0f is 0x3F800000 and is stored as 00
    // 00 80 3F.
    std::memcpy(&bits, &v, sizeof(bits));
    return WriteLittleEndian(bits, 4, s);
}

unsigned char CGFReadWrite::ReadByte(FILE* s) {
    return static_cast<unsigned char>(ReadLittleEndian(1, s));
}
unsigned char CGFReadWrite::ReadChar(FILE* s) {
    return ReadByte(s);
}
unsigned short CGFReadWrite::ReadWord(FILE* s) {
    return static_cast<unsigned short>(ReadLittleEndian(2, s));
}
short CGFReadWrite::ReadShort(FILE* s) {
    // The signed 16-bit cast restores negative values: the bytes FE FF form 0xFFFE, which becomes
    // -2.
    return static_cast<int16_t>(ReadWord(s));
}
unsigned int CGFReadWrite::ReadDword(FILE* s) {
    return ReadLittleEndian(4, s);
}
long CGFReadWrite::ReadLong(FILE* s) {
    return static_cast<int32_t>(ReadDword(s));
}

float CGFReadWrite::ReadFloat(FILE* s) {
    uint32_t bits = ReadDword(s);
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

int CGFReadWrite::WriteString(const char* str, FILE* s) {
    return WriteTerminated(str, s);
}
int CGFReadWrite::WriteString(const unsigned short* str, FILE* s) {
    return WriteTerminated(str, s);
}
int CGFReadWrite::ReadString(char* buf, int max, FILE* s) {
    return ReadTerminated(buf, max, s);
}
int CGFReadWrite::ReadString(unsigned short* buf, int max, FILE* s) {
    return ReadTerminated(buf, max, s);
}

int CGFReadWrite::OPEN_MEMFILE(FILE*, int) {
    return 0;
}
int CGFReadWrite::CLOSE_MEMFILE(FILE*) {
    return 0;
}
int CGFReadWrite::IsVirtualFile(FILE*) {
    return 0;
}
