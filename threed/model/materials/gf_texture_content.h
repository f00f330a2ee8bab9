#pragma once
// The content chunks of a texture file (0xa106, 0xa108): a u32 size and that many bytes of the
// texture's image file.
#include <cstdio>

// Writes one content chunk by the writer's rules: with content writing off, size 0; otherwise the
// bytes held, or when none are held and the texture has a file name, the bytes of that file found
// in the texture folder (no chunk when it cannot be opened or the name is not a plain file name).
// 0 when a write (or a read of the texture's file) failed.
int GFWriteTextureContent(unsigned short id, const char* fileName, unsigned int size,
                          const unsigned char* bytes, FILE* s);

// Reads a content chunk's payload up to end into *size and a new block *bytes (null for size 0),
// freeing the block held before. 0 when the size claims more bytes than there are.
int GFReadTextureContent(unsigned int* size, unsigned char** bytes, FILE* s, unsigned int end);

// Length of an open file: seek to the end and back to where it was; 0 when a seek fails.
long filelength(int fd);
