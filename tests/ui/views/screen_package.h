#pragma once
// A small screen of every control kind, as a package built with the test writer: a title text, a
// two-state button with its label, a radio run of three, a list of four rows with its scroll bar
// and parts, an animation, a named area and a background picture. The view tests and the host
// test load it as a screen loads its package.
#include <cstdint>
#include <string>
#include <vector>

#include "databuilder/ui_package_writer.h"
#include "tests/ui/ui_object_loading.h"

namespace screen_package {

constexpr uint16_t kScreenID = 3001;
constexpr uint16_t kTitleID = 2;
constexpr uint16_t kGoButtonID = 10;
constexpr uint16_t kRadioID = 20;
constexpr uint16_t kListID = 30;
constexpr uint16_t kBarID = 40;
constexpr uint16_t kAnimationID = 50;
constexpr uint16_t kAreaID = 60;
constexpr int kWidth = 320;
constexpr int kHeight = 240;
// A point inside the button.
constexpr int kGoX = 55;
constexpr int kGoY = 56;

using ui_objects::Picture;

inline fixtures::PackageObject Control(uint16_t kind, uint16_t id, std::string name, int x, int y, int width,
                                       int height, std::string params, const std::vector<Picture>& pictures) {
    return ui_objects::ObjectWithPictures(kind, id, std::move(name), x, y, width, height, std::move(params),
                                          pictures);
}

inline std::string ScreenPackage() {
    using fixtures::PackageObject;
    const std::vector<PackageObject> objects = {
        Control(1011, kTitleID, "title", 10, 8, 220, 22, "\\H18 \\W700 \\c20,40,90", {}),
        Control(21, kGoButtonID, "go", 10, 40, 90, 32, "", {{0, 0x2F6FD0}, {1, 0x1A4A90}, {2, 0x2FA050}}),
        Control(111, kGoButtonID + 1, "go_label", 10, 40, 90, 32, "\\H16 \\W600 \\c255,255,255 \\a1", {}),
        Control(81, kRadioID, "day", 10, 86, 44, 24, "", {{0, 0xB0B8C0}, {2, 0xF08020}}),
        Control(81, kRadioID + 1, "night", 58, 86, 44, 24, "", {{0, 0xB0B8C0}, {2, 0xF08020}}),
        Control(81, kRadioID + 2, "auto", 106, 86, 44, 24, "", {{0, 0xB0B8C0}, {2, 0xF08020}}),
        Control(101, kListID, "results", 10, 124, 180, 24, "\\n4", {{0, 0xF4F4F0}, {1, 0xC8DCF8}}),
        Control(32, kBarID, "list_bar", 194, 124, 12, 96, "", {{0, 0xD8D8D8}}),
        Control(36, kBarID + 1, "thumb_bar", 194, 140, 12, 20, "", {{0, 0x707070}, {1, 0x505050}}),
        Control(34, kBarID + 2, "up_bar", 194, 124, 12, 12, "", {{0, 0x909090}, {1, 0x606060}}),
        Control(35, kBarID + 3, "down_bar", 194, 208, 12, 12, "", {{0, 0x909090}, {1, 0x606060}}),
        Control(37, kBarID + 4, "track_bar", 194, 136, 12, 72, "", {{0, 0xE8E8E8}}),
        Control(11, kAnimationID, "spinner", 250, 40, 40, 40, "\\n2 \\s200", {{0, 0xE04040}, {1, 0x40A040}}),
        Control(1001, kAreaID, "map_area", 220, 120, 90, 100, "", {}),
        Control(1, 1, "background", 0, 0, kWidth, kHeight, "", {{0, 0xE6EAE0}}),
    };
    return fixtures::BuildUIPackage(
        fixtures::PackageGroup{1, "screens", {fixtures::PackageUIFile{kScreenID, "main", objects}}});
}

}  // namespace screen_package
