#pragma once
// PNG pictures as package bitmaps: 24-bit pixels, and a mask from the alpha channel when the PNG
// has one.
#include <string>

#include "databuilder/ui_package_writer.h"

namespace databuilder {

// The picture of the PNG file; throws std::runtime_error "PATH: why" when it cannot be read.
fixtures::PackageBitmap ReadPngBitmap(const std::string& path);

}  // namespace databuilder
