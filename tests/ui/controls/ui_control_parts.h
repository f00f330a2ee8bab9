#pragma once
// Buttons and part objects for the composite-control tests (lists, radio groups, scroll bars),
// made from package objects as a screen makes them.
#include <memory>
#include <vector>

#include "raster/dib.h"
#include "tests/ui/ui_package_files.h"
#include "ui/controls/ui_button.h"

namespace ui_parts {

// One colour (0xRRGGBB) a picture slot and object id, so a drawn pixel tells which picture of
// which object is shown.
inline unsigned PictureRGB(uint16_t id, int slot) {
    return 0x203040u + 0x101010u * static_cast<unsigned>(slot) + (id & 0x0Fu);
}
// The same as a surface pixel reads.
inline unsigned PictureColour(uint16_t id, int slot) {
    const unsigned rgb = PictureRGB(id, slot);
    return MRGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// An object of the kind at (x, y) in the size with a solid picture of its slot colour in each
// slot given (placed on the object).
inline std::unique_ptr<CUIObject> PartObject(uint16_t kind, uint16_t id, int x, int y, int width, int height,
                                             const std::vector<int>& slots = {0}) {
    fixtures::PackageObject object = ui_packages::Object(kind, id, x, y, width, height);
    object.images.clear();
    for (int slot : slots) {
        object.images.push_back({slot, fixtures::BitmapFileWithTrailer(ui_objects::SolidBitmap(
                                           width, height, PictureRGB(id, slot), x, y))});
    }
    return ui_objects::LoadObject(object);
}

// A button (kind 21) of those pictures with one reference for the caller.
inline CUIButton* PartButton(uint16_t id, int x, int y, int width, int height,
                             const std::vector<int>& slots = {0}) {
    std::unique_ptr<CUIObject> object = PartObject(21, id, x, y, width, height, slots);
    auto* button = new CUIButton();
    button->Create(x, y, width, height, object.get(), 1);
    return button;
}

}  // namespace ui_parts
