#pragma once
// UI objects for the control tests, written with the package writer and read back through the
// object reader, so controls are made exactly as a screen makes them from its package.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "databuilder/ui_package_writer.h"
#include "foundation/gfile.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "ui/controls/ui_object.h"

namespace ui_objects {

// A 24-bit picture of one colour (0xRRGGBB) placed at (placeX, placeY); with `rounded`, a mask
// that leaves the four corner pixels transparent and the rest opaque.
inline fixtures::PackageBitmap SolidBitmap(int width, int height, unsigned rgb, int placeX, int placeY,
                                           bool rounded = false) {
    fixtures::PackageBitmap bitmap = fixtures::BlankBitmap(width, height, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            fixtures::SetRgb(bitmap, x, y, rgb);
        }
    }
    if (rounded) {
        bitmap.mask.assign(static_cast<size_t>(width * height), 255);
        for (int corner : {0, width - 1, (height - 1) * width, height * width - 1}) {
            bitmap.mask[static_cast<size_t>(corner)] = 0;
        }
    }
    bitmap.placeX = placeX;
    bitmap.placeY = placeY;
    return bitmap;
}

// A picture slot of an object and its one colour (0xRRGGBB).
struct Picture {
    int slot;
    unsigned rgb;
};

// An object of a kind with solid pictures of its size in the given slots, each placed on the
// object; pictures larger than 8 × 8 get the mask with transparent corners.
inline fixtures::PackageObject ObjectWithPictures(uint16_t kind, uint16_t id, std::string name, int x, int y,
                                                  int width, int height, std::string params,
                                                  const std::vector<Picture>& pictures) {
    fixtures::PackageObject object{kind,
                                   id,
                                   std::move(name),
                                   x,
                                   y,
                                   static_cast<uint16_t>(width),
                                   static_cast<uint16_t>(height),
                                   std::move(params),
                                   {}};
    for (const Picture& picture : pictures) {
        object.images.push_back(
            {picture.slot, fixtures::BitmapFileWithTrailer(
                               SolidBitmap(width, height, picture.rgb, x, y, width > 8 && height > 8))});
    }
    return object;
}

// The object as the object reader loads it from a package; null when it does not load.
inline std::unique_ptr<CUIObject> LoadObject(const fixtures::PackageObject& object) {
    fixtures::ScratchDir dir;
    const std::string path = dir.Write("object.bin", fixtures::BuildUIObject(object));
    CGFile file(fixtures::WideText(path.c_str()), GFILE_READ | GFILE_BINARY);
    auto loaded = std::make_unique<CUIObject>();
    return loaded->LoadUIObject(&file) ? std::move(loaded) : nullptr;
}

}  // namespace ui_objects
