/*
 * Writes blocks of bytes to a package file, where a null file or a short write gives 0.
 */
#include "ui/packages/package_write_blocks.h"

#include "foundation/gfile.h"

int WritePackageBytes(CGFile* file, const void* bytes, uint32_t size) {
    return file != nullptr && file->Write(bytes, size) == size ? 1 : 0;
}

int WriteImageFormatWord(CGFile* file) {
    // The u16 value 1, low byte first.
    const unsigned char word[2] = {1, 0};
    return WritePackageBytes(file, word, sizeof(word));
}
