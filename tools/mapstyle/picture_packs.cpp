/*
 * Draws the area textures and the junction views on opaque canvases and packs them as bitmap files
 * into two containers. Each picture is painted from back to front, as later shapes cover earlier
 * ones. The textures differ between day and night only in the brightness passed in, and the two
 * junction views only in where the arrow points.
 */
#include "tools/mapstyle/picture_packs.h"

#include <cmath>
#include <vector>

#include "databuilder/packed_record_writer.h"
#include "databuilder/picture_text.h"
#include "databuilder/ramp_pack_writer.h"
#include "raster/dib.h"
#include "tools/mapstyle/picture_canvas.h"
#include "tools/mapstyle/style_palette.h"

namespace mapstyle {
namespace {

constexpr uint16_t kBitmapRecord = 1;
// Crowns and ripples are placed in pixels for a side of 32, so another side needs new coordinates.
constexpr int kTextureSide = 32;
constexpr int kJunctionSide = 200;

// Woods: light green ground with darker tree crowns, repeating without seams; every colour at
// the brightness (1 by day).
CPictureCanvas WoodsTexture(double brightness) {
    CPictureCanvas canvas(kTextureSide, kTextureSide, Scaled(MRGB(196, 226, 170), brightness));
    const PicturePoint crowns[] = {{8, 8}, {24, 14}, {12, 25}, {28, 29}};
    for (const PicturePoint& c : crowns) {
        canvas.FillCircle(c, 4.5, Scaled(MRGB(184, 216, 158), brightness));
    }
    return canvas;
}

// Water: blue with faint lighter ripples.
CPictureCanvas WaterTexture(double brightness) {
    CPictureCanvas canvas(kTextureSide, kTextureSide, Scaled(MRGB(160, 200, 238), brightness));
    const unsigned ripple = Scaled(MRGB(184, 216, 244), brightness);
    // Left and right ripples alternate every 8 pixels, at 6, 14, 22 and 30; the next tile
    // continues at 32 + 6 = 38, so the rhythm holds down the repeat. With half the stroke added
    // they reach 30.75 at most, inside the tile.
    for (double y : {6.0, 22.0}) {
        canvas.StrokeLine({{2, y}, {8, y - 2}, {14, y}}, 1.5, ripple);
        canvas.StrokeLine({{18, y + 8}, {24, y + 6}, {30, y + 8}}, 1.5, ripple);
    }
    return canvas;
}

// A junction seen from the driver's seat: sky, grass, the carriageway splitting into a branch
// straight on and one to the right, a green direction board over each ("主路", the main road, and
// "出口", the exit), and the way to take marked by a bright arrow. Coordinates are fractions of
// the side.
CPictureCanvas JunctionPicture(bool takeRight) {
    constexpr int side = kJunctionSide;
    auto at = [](double x, double y) { return PicturePoint{x * side, y * side}; };
    CPictureCanvas canvas(side, side, MRGB(140, 190, 240));
    canvas.FillRect(0, 0.40 * side, side, side, MRGB(118, 168, 88));
    const unsigned asphalt = MRGB(92, 92, 98);
    // The near road and both branches meet at 0.66, where the road spans 0.30 to 0.70 and the
    // branches share it at 0.50. Moving one of these corners alone opens a gap of grass.
    canvas.FillPolygon({at(0.05, 1.0), at(0.95, 1.0), at(0.70, 0.66), at(0.30, 0.66)}, asphalt);
    canvas.FillPolygon({at(0.30, 0.66), at(0.50, 0.66), at(0.45, 0.40), at(0.37, 0.40)}, asphalt);
    canvas.FillPolygon({at(0.50, 0.66), at(0.70, 0.66), at(0.86, 0.42), at(0.76, 0.40)}, asphalt);
    const unsigned white = MRGB(240, 240, 240);
    for (double y = 0.70; y < 1.0; y += 0.10) {
        canvas.StrokeLine({at(0.50, y), at(0.50, y + 0.05)}, 2, white);
    }
    const struct {
        PicturePoint corner;
        const char* text;
    } boards[] = {{at(0.28, 0.12), "主路"}, {at(0.70, 0.12), "出口"}};
    for (const auto& board : boards) {
        const PicturePoint& c = board.corner;
        canvas.FillRect(c.x, c.y, c.x + 0.24 * side, c.y + 0.16 * side, MRGB(20, 120, 60));
        // The division is between integers: 200 / 12 gives 16, half the board's height of 32.
        const databuilder::PictureText text = databuilder::RenderPictureText(board.text, side / 12, 700);
        const databuilder::PictureTextOrigin origin =
            databuilder::InkCentredOn(text, c.x + 0.12 * side, c.y + 0.08 * side);
        canvas.DrawText(text, origin.left, origin.top, white);
    }
    const unsigned arrow = MRGB(40, 210, 90);
    const PicturePoint from = at(0.50, 0.95);
    // Each target lies within its own branch, beyond the fork at 0.66.
    const PicturePoint to = takeRight ? at(0.70, 0.55) : at(0.44, 0.52);
    canvas.StrokeLine({from, at(0.50, 0.75), to}, 0.07 * side, arrow);
    // The head follows the last stretch of the shaft, from the bend to the target. For the right
    // turn that is (40, -40), length about 56.6, so the unit direction is about (0.71, -0.71).
    // Both targets lie away from the bend, so the length is not 0.
    const double dx = to.x - at(0.50, 0.75).x, dy = to.y - at(0.50, 0.75).y;
    const double length = std::hypot(dx, dy);
    const double ux = dx / length, uy = dy / length, head = 0.09 * side;
    // The tip lies 18 pixels past the target and the base corners 14.4 to either side, at right
    // angles to the direction. The base is thus wider than the shaft, which reaches 7 pixels each
    // way, and hides its round end.
    canvas.FillPolygon({{to.x + ux * head, to.y + uy * head},
                        {to.x - uy * head * 0.8, to.y + ux * head * 0.8},
                        {to.x + uy * head * 0.8, to.y - ux * head * 0.8}},
                       arrow);
    return canvas;
}

}  // namespace

// Day and night records come from the same drawing functions, so a change of shape reaches both.
std::string TexturePack() {
    return fixtures::BuildPackedRecordContainer({
        {kFirstTextureRecord + kWoodsTexture, kBitmapRecord, 0, WoodsTexture(1.0).ToBitmapFile()},
        {kFirstTextureRecord + kWaterTexture, kBitmapRecord, 0, WaterTexture(1.0).ToBitmapFile()},
        {kFirstTextureRecord + kWoodsNightTexture, kBitmapRecord, 0,
         WoodsTexture(kNightAreaBrightness).ToBitmapFile()},
        {kFirstTextureRecord + kWaterNightTexture, kBitmapRecord, 0,
         WaterTexture(kNightAreaBrightness).ToBitmapFile()},
    });
}

std::string JunctionPack() {
    return fixtures::BuildRampPack({
        {kExitRightJunction, kBitmapRecord, JunctionPicture(true).ToBitmapFile()},
        {kKeepStraightJunction, kBitmapRecord, JunctionPicture(false).ToBitmapFile()},
    });
}

}  // namespace mapstyle
