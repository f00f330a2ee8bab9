// The map display's members as the core data makes them through the installed maker: font
// caches that serve fonts, and junction pictures loaded from the opened pack and released.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "databuilder/ramp_pack_writer.h"
#include "mapview/stores/map_display_objects.h"
#include "mapview/stores/share_gdi_res.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/imagekit/bmp_file.h"

namespace {

std::string OnePixelBmp() {
    return imagekit_test::BuildBmp({1, 1, 24, 0, 40, {}, {}, {std::string("\x10\x20\x30", 3)}});
}

TEST(MapDisplayObjectsTest, TheInstalledMakerGivesWorkingFontsAndJunctionPictures) {
    InstallMapDisplayObjects();
    std::unique_ptr<CMapDisplayMembers> members(CMapDisplayMembers::Make());
    ASSERT_NE(members, nullptr);

    CShareGDIRes* fonts = members->NewShareGDIRes(nullptr);
    ASSERT_NE(fonts, nullptr);
    EXPECT_NE(fonts->GetFont(20, 700, nullptr), nullptr);
    members->DeleteShareGDIRes(fonts);

    fixtures::ScratchDir dir;
    const std::string pack = dir.Write("junctions.dat", fixtures::BuildRampPack({{7, 1, OnePixelBmp()}}));
    ASSERT_EQ(members->OpenRampPack(fixtures::WideText(pack.c_str())), 1);
    EXPECT_TRUE(members->LoadJunctionPicture(7));
    EXPECT_FALSE(members->LoadJunctionPicture(8));
    members->ReleaseJunctionPicture();
    EXPECT_TRUE(members->LoadJunctionPicture(7));
}

}  // namespace
