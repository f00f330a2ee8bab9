#pragma once
// The sign boards of the road-sign painter in a POI icon package written with the test package
// writer: in each of the five size groups two boards (index 0 red, index 1 green, white rim), each
// a size that grows with the size class, and for each a text frame two pixels inside the rim that
// writes white bold centred numbers. The icon set's other groups are empty.
#include <string>
#include <vector>

#include "databuilder/ui_package_writer.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "raster/dib.h"

namespace mapview_test {

// The icon size levels at which each size class begins, smallest first.
constexpr int kSignClassStarts[5] = {12, 16, 20, 26, 32};
constexpr int kSignBoards = 2;
constexpr unsigned kSignRim = MRGB(255, 255, 255);

inline unsigned SignFill(int index) {
    return index == 0 ? MRGB(200, 30, 40) : MRGB(20, 130, 70);
}

// The board of a size class (0 for levels 12 to 15 .. 4 for 32 and above).
struct SignBoardSize {
    int width;
    int height;
};
inline SignBoardSize BoardOfClass(int sizeClass) {
    return {20 + 6 * sizeClass, 14 + 3 * sizeClass};
}

// The size class of a level, -1 below the first.
inline int SignClassOf(int level) {
    int sizeClass = -1;
    for (int start : kSignClassStarts) {
        sizeClass += level >= start ? 1 : 0;
    }
    return sizeClass;
}

inline fixtures::PackageObject SignBoardObject(int id, SignBoardSize size, unsigned fill) {
    fixtures::PackageBitmap bitmap = fixtures::BlankBitmap(size.width, size.height, false);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const bool rim = x == 0 || y == 0 || x == size.width - 1 || y == size.height - 1;
            const unsigned c = rim ? kSignRim : fill;
            fixtures::SetScreenColour(bitmap, x, y, c);
        }
    }
    return fixtures::PictureObject(static_cast<uint16_t>(id), bitmap);
}

// White bold text centred in the board inside its rim.
inline fixtures::PackageObject SignTextObject(int id, SignBoardSize size) {
    fixtures::PackageObject object;
    object.kind = 1011;  // text
    object.id = static_cast<uint16_t>(id);
    object.x = 2;
    object.y = 2;
    object.width = static_cast<uint16_t>(size.width - 4);
    object.height = static_cast<uint16_t>(size.height - 4);
    object.params = "\\H" + std::to_string(size.height - 5) + " \\W700 \\c255,255,255 \\a37";
    return object;
}

// The group ids the icon set opens, in its order; the sign groups 6500 (largest) .. 6900 hold
// the boards at group + 1 + index and their text frames at group + 5 + index.
inline std::string SignPackageBytes() {
    const int groups[] = {5000, 5200, 5400, 5600, 5800, 6000, 6100, 6200, 6300, 6400, 6500, 6600, 6700, 6800,
                          6900, 7000, 7100, 7200, 7300, 7400, 7900, 7600, 7500, 7700, 7800, 8100, 8000};
    fixtures::PackageGroup package{1, "icons", {}};
    for (int group : groups) {
        fixtures::PackageUIFile file{static_cast<uint16_t>(group), "g" + std::to_string(group), {}};
        if (group >= 6500 && group <= 6900) {
            const SignBoardSize size = BoardOfClass(4 - (group - 6500) / 100);
            for (int i = 0; i < kSignBoards; ++i) {
                file.objects.push_back(SignBoardObject(group + 1 + i, size, SignFill(i)));
                file.objects.push_back(SignTextObject(group + 5 + i, size));
            }
        }
        package.files.push_back(file);
    }
    return fixtures::BuildUIPackage(package);
}

}  // namespace mapview_test
