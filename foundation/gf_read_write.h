#pragma once
// Little-endian scalar and string readers and writers on stdio streams, and file-system operations
// with UTF-16 paths. All static; results follow the C library (see each line).
#include <cstdio>

class CGFReadWrite {
public:
    // Streams. A UTF-16 path that cannot be narrowed whole to UTF-8 is not opened (null).
    static FILE* OpenFile(const char* path, const char* mode);
    static FILE* OpenFile(const unsigned short* path, const unsigned short* mode);
    // The file at path opened to read its bytes ("rb"); null for no path or when it cannot be.
    static FILE* OpenForReading(const unsigned short* path);
    static FILE* OpenDFile(int fd, const char* mode);
    static FILE* OpenDFile(int fd, const unsigned short* mode);
    static int CloseFile(FILE* s);
    static int Dup(int fd);
    static int FileNo(FILE* s);
    static long Tell(FILE* s);
    static int Seek(FILE* s, long offset, int whence);
    // 1 when the stream's error indicator is set.
    static int Error(FILE* s);
    // Size from fstat; 0 when fstat fails.
    static int FileLength(int fd);

    // File system: 1 on success, else 0.
    static int DeleteFile(const unsigned short* path);
    static int CreateDirectory(const unsigned short* path);
    // Makes to an independent copy of from's bytes, replacing to atomically when it exists.
    static int CopyFile(const unsigned short* from, const unsigned short* to);

    // Copy n bytes from src to dst in 4096-byte blocks; 1 when every block was read and written
    // (also for n < 1), 0 at the first failed read or write.
    static int ReadFile(FILE* dst, FILE* src, int n);
    static int VCopyFile(FILE* dst, FILE* src, int n);

    // n bytes as one block; 1 when the whole block passed.
    static int WriteData(const void* buf, unsigned int n, FILE* s);
    static int ReadData(void* buf, unsigned int n, FILE* s);

    // Scalar writers, low byte first; 1 when the bytes were written. WriteLong writes 4 bytes.
    static int WriteByte(unsigned char v, FILE* s);
    static int WriteChar(char v, FILE* s);
    static int WriteWord(unsigned short v, FILE* s);
    static int WriteShort(short v, FILE* s);
    static int WriteDword(unsigned int v, FILE* s);
    static int WriteLong(long v, FILE* s);
    static int WriteFloat(float v, FILE* s);

    // Scalar readers, low byte first. A stream that ends first gives 0 (test Error or use ReadData
    // to tell). ReadLong sign-extends 4 bytes.
    static unsigned char ReadByte(FILE* s);
    static unsigned char ReadChar(FILE* s);
    static unsigned short ReadWord(FILE* s);
    static short ReadShort(FILE* s);
    static unsigned int ReadDword(FILE* s);
    static long ReadLong(FILE* s);
    static float ReadFloat(FILE* s);

    // Zero-terminated strings, terminator included (UTF-16 as 2-byte units, low byte first);
    // 1 when the stream then has no error.
    static int WriteString(const char* str, FILE* s);
    static int WriteString(const unsigned short* str, FILE* s);
    // Reads until a stored 0; buf holds max + 1 elements. 1 when the terminator was read and the
    // stream has no error; 0 when max + 1 elements came without one or the stream ended.
    static int ReadString(char* buf, int max, FILE* s);
    static int ReadString(unsigned short* buf, int max, FILE* s);

    // There are no memory files: these do nothing and return 0.
    static int OPEN_MEMFILE(FILE* s, int n);
    static int CLOSE_MEMFILE(FILE* s);
    static int IsVirtualFile(FILE* s);
};
