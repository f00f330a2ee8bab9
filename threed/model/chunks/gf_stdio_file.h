#pragma once
// A stdio stream closed when its owner goes, for the model readers and writers that open files.
#include <cstdio>
#include <memory>

#include "foundation/gf_read_write.h"

struct GFFileCloser {
    void operator()(FILE* file) const { CGFReadWrite::CloseFile(file); }
};
using GFFile = std::unique_ptr<FILE, GFFileCloser>;
