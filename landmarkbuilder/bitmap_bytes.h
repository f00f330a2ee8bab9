#pragma once
// An image as the bytes of a plain Windows bitmap file, the form in which model textures are
// embedded in the model store.
#include <vector>

#include "raster/dib.h"

namespace landmarkbuilder {

// The bitmap file of image, written by the raster library's writer; empty when it cannot be
// written.
std::vector<unsigned char> EncodeBitmapFile(M_DIB* image);

}  // namespace landmarkbuilder
