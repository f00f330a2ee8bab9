#include "tools/mapstyle/icon_packages.h"

#include <functional>
#include <vector>

#include "databuilder/icon_canvas.h"
#include "databuilder/picture_text.h"
#include "databuilder/ui_package_writer.h"
#include "tools/mapstyle/icon_art.h"

namespace mapstyle {
namespace {

constexpr uint16_t kPictureKind = 1;
constexpr int kMarksPerGroup = 8;
// The favourite-place categories' icons: the store's categories name icon numbers up to 25.
constexpr int kFavouriteIcons = 32;
constexpr int kTurnIcons = 61;
// The distance units: white text standing on the row of their anchor that the distance's
// baseline beside them crosses.
constexpr int kUnitWidth = 48;
constexpr int kUnitHeight = 32;
constexpr int kUnitBaseline = 27;
constexpr int kUnitFont = 24;
constexpr int kUnitWeight = 400;

// The icon sides of the five size classes, smallest first: the smallest size of each class, so
// that an icon never outgrows the size it was asked for.
constexpr int kClassSides[5] = {12, 16, 20, 26, 32};

using Painter = std::function<CPictureCanvas(int index, int side)>;

fixtures::PackageObject Picture(int id, const CPictureCanvas& canvas) {
    fixtures::PackageObject object;
    object.kind = kPictureKind;
    object.id = static_cast<uint16_t>(id);
    object.name = "icon" + std::to_string(id);
    object.width = static_cast<uint16_t>(canvas.Width());
    object.height = static_cast<uint16_t>(canvas.Height());
    object.images = {{0, fixtures::BitmapFileWithTrailer(canvas.ToPackageBitmap())}};
    return object;
}

// A UI file of count icons with ids firstId, firstId + 1, ...
fixtures::PackageUIFile IconFile(int group, int firstId, int count, int side, const Painter& paint) {
    fixtures::PackageUIFile file{static_cast<uint16_t>(group), "group" + std::to_string(group), {}};
    for (int i = 0; i < count; ++i) {
        file.objects.push_back(Picture(firstId + i, paint(i, side)));
    }
    return file;
}

// The five size classes of a family: group first + step * k for classes k = 0..4, or with the
// largest icons first when descending.
void AddSizeClasses(fixtures::PackageGroup& package, int first, int step, bool descending, int count,
                    const Painter& paint) {
    for (int k = 0; k < 5; ++k) {
        const int group = first + step * k;
        const int side = kClassSides[descending ? 4 - k : k];
        package.files.push_back(IconFile(group, group + 1, count, side, paint));
    }
}

// The distance units beside a distance: index 0 kilometres, 1 metres.
fixtures::PackageUIFile DistanceUnitFile(int group) {
    fixtures::PackageUIFile file{static_cast<uint16_t>(group), "group" + std::to_string(group), {}};
    const char* const units[] = {"km", "m"};
    for (int i = 0; i < 2; ++i) {
        fixtures::IconCanvas unit(kUnitWidth, kUnitHeight);
        const databuilder::PictureText text = databuilder::RenderPictureText(units[i], kUnitFont, kUnitWeight);
        unit.Text(text, 2, kUnitBaseline - text.ascent, 0xFFFFFF);
        file.objects.push_back({kPictureKind,
                                static_cast<uint16_t>(group + 1 + i),
                                "icon" + std::to_string(group + 1 + i),
                                0,
                                0,
                                static_cast<uint16_t>(unit.Width()),
                                static_cast<uint16_t>(unit.Height()),
                                "",
                                {{0, fixtures::BitmapFileWithTrailer(unit.Bitmap())}}});
    }
    return file;
}

TurnShape TurnShapeOf(int index) {
    struct SShapes {
        TurnShape shape;
        std::vector<int> indices;
    };
    static const std::vector<SShapes> kTable = {
        {TurnShape::kLeft, {1, 15, 21, 45, 47, 55, 57, 59}},
        {TurnShape::kRight, {2, 16, 22, 46, 48, 56, 58, 60}},
        {TurnShape::kKeepLeft, {3, 13, 19, 27}},
        {TurnShape::kKeepRight, {4, 14, 20, 30}},
        {TurnShape::kUTurnLeft, {5, 49, 51}},
        {TurnShape::kUTurnRight, {6, 50, 52}},
        {TurnShape::kTarget, {28}},
        {TurnShape::kUnknown, {29}},
    };
    if (index >= 31 && index <= 42) {
        return TurnShape::kRoundabout;
    }
    for (const SShapes& row : kTable) {
        for (int i : row.indices) {
            if (i == index) {
                return row.shape;
            }
        }
    }
    return TurnShape::kStraight;
}

// Roundabout exits come in two runs of seven bands of exit direction; the last of each run is
// "some exit", drawn straight on.
double RoundaboutExitDegrees(int index) {
    static const double kBandDegrees[7] = {30, 80, 125, 170, 215, 260, 0};
    const int band = index >= 38 ? index - 38 : index - 31;
    return kBandDegrees[band % 7];
}

CPictureCanvas TurnPicture(int index, int side) {
    const TurnShape shape = TurnShapeOf(index);
    return TurnIcon(shape, side, shape == TurnShape::kRoundabout ? RoundaboutExitDegrees(index) : 0);
}

}  // namespace

std::string PoiIconPackage() {
    fixtures::PackageGroup package{1, "MapAniPOI", {}};
    const int families = static_cast<int>(PoiFamily::kCount);
    AddSizeClasses(package, 5000, 200, false, families,
                   [](int i, int side) { return PoiIcon(static_cast<PoiFamily>(i), side); });
    AddSizeClasses(package, 6000, 100, false, 3, RouteNodeIcon);
    // Road-sign plates and their text plates share a group: ids from group + 1 and group + 5.
    AddSizeClasses(package, 6500, 100, true, 4 + kMarksPerGroup, MarkIcon);
    AddSizeClasses(package, 7000, 100, true, kFavouriteIcons, FavouriteIcon);
    for (int group : {7900, 7600, 7500, 7700, 7800, 8100, 8000}) {
        package.files.push_back(IconFile(group, group + 1, kMarksPerGroup, 24, MarkIcon));
    }
    return fixtures::BuildUIPackage(package);
}

std::string NaviIconPackage() {
    fixtures::PackageGroup package{1, "NaviCommonObject", {}};
    package.files.push_back(IconFile(21008, 21009, 1, 48, [](int, int side) { return CompassIcon(side); }));
    const int turnGroups[3] = {21225, 21130, 21028};
    const int turnSides[3] = {40, 64, 96};
    for (int size = 0; size < 3; ++size) {
        const int group = turnGroups[size];
        package.files.push_back(IconFile(group, group + 1, kTurnIcons, turnSides[size], TurnPicture));
    }
    package.files.push_back(DistanceUnitFile(21005));
    for (int group :
         {21001, 21271, 21021, 21192, 21203, 21214, 21104, 21127, 21273, 21093, 21090, 21096, 21124}) {
        package.files.push_back(IconFile(group, group + 1, kMarksPerGroup, 32, MarkIcon));
    }
    return fixtures::BuildUIPackage(package);
}

}  // namespace mapstyle
