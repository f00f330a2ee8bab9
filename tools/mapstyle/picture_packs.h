#pragma once
// The picture packs of the map display: the area fill textures (a packed-record container of
// bitmaps, record 100 + texture number) and the junction pictures (an indexed record file of
// bitmaps by junction id), all drawn here.
#include <cstdint>
#include <string>

namespace mapstyle {

// The texture numbers the style profile gives its area classes, by day and at night.
constexpr unsigned kWoodsTexture = 1;
constexpr unsigned kWaterTexture = 2;
constexpr unsigned kWoodsNightTexture = 3;
constexpr unsigned kWaterNightTexture = 4;
constexpr long kFirstTextureRecord = 100;

// The junction pictures' ids: the exit to the right taken, the way straight on taken.
constexpr uint32_t kExitRightJunction = 1;
constexpr uint32_t kKeepStraightJunction = 2;

std::string TexturePack();
std::string JunctionPack();

}  // namespace mapstyle
