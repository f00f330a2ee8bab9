#pragma once
// A whole-file read or write: the file at a path opened, handed to a reader or writer of streams,
// and closed again.
#include <cstdio>

#include "foundation/gf_read_write.h"
#include "threed/model/chunks/gf_stdio_file.h"

// Runs use(stream) on the file at path opened with mode; 0 when it does not open, else 1 or 0 by
// use's result. The file is closed either way.
template <typename Use>
int GFUseFile(const char* path, const char* mode, Use use) {
    GFFile file(CGFReadWrite::OpenFile(path, mode));
    return file && use(file.get()) ? 1 : 0;
}
