// The font cache: one font per (size, weight), at most 63 of them, made anew after Cleanup, and
// the default font when the named face cannot be opened.
#include <gtest/gtest.h>

#include <set>

#include "drawing/text/font_host.h"
#include "mapview/stores/share_gdi_res.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::WideText;

// The second request names a face file that does not exist and still gets the first font. Size and
// weight alone pick the entry, so the face matters only when a font is first made.
TEST(ShareGDIResTest, OneFontPerSizeAndWeightWhateverTheFace) {
    CShareGDIRes fonts(nullptr);
    void* bold = fonts.GetFont(18, 600, nullptr);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(fonts.GetFont(18, 600, nullptr), bold);
    EXPECT_EQ(fonts.GetFont(18, 600, WideText("/nonexistent/other.ttf")), bold);

    void* regular = fonts.GetFont(18, 400, nullptr);
    ASSERT_NE(regular, nullptr);
    EXPECT_NE(regular, bold);
}

TEST(ShareGDIResTest, HoldsAtMost63FontsAndKeepsServingThem) {
    CShareGDIRes fonts(nullptr);
    std::set<void*> made;
    // Runs through sizes 8 to 70 at one weight, 63 different keys. The set counts distinct
    // pointers, so a font handed out for two sizes would leave it short.
    for (unsigned short size = 8; size < 8 + CShareGDIRes::kMaxFonts; ++size) {
        void* font = fonts.GetFont(size, 400, nullptr);
        ASSERT_NE(font, nullptr) << size;
        made.insert(font);
    }
    EXPECT_EQ(made.size(), static_cast<size_t>(CShareGDIRes::kMaxFonts));
    // Size 100 lies outside the range just filled, so it needs a 64th entry and gets null. The
    // first and last sizes made must still be found in the full cache.
    EXPECT_EQ(fonts.GetFont(100, 400, nullptr), nullptr);
    EXPECT_EQ(made.count(fonts.GetFont(8, 400, nullptr)), 1u);
    EXPECT_EQ(made.count(fonts.GetFont(8 + CShareGDIRes::kMaxFonts - 1, 400, nullptr)), 1u);
}

TEST(ShareGDIResTest, CleanupEmptiesTheCacheSoFontsAreMadeAgain) {
    CShareGDIRes fonts(nullptr);
    for (unsigned short size = 8; size < 8 + CShareGDIRes::kMaxFonts; ++size) {
        ASSERT_NE(fonts.GetFont(size, 700, nullptr), nullptr);
    }
    // Without this call the full cache would refuse size 100, as the previous test shows.
    fonts.Cleanup();
    EXPECT_NE(fonts.GetFont(100, 700, nullptr), nullptr);
}

TEST(ShareGDIResTest, AFaceThatCannotBeOpenedGivesTheDefaultFont) {
    const WideText missing("/nonexistent/face.ttf");
    // 0xD800 is the first half of a surrogate pair, and 'x' cannot be its second half, so this
    // name is not valid UTF-16.
    const unsigned short unpaired[] = {'/', 0xD800, 'x', 0};
    for (const unsigned short* face : {static_cast<const unsigned short*>(missing), unpaired}) {
        // Each face needs its own cache: in a shared one the second request, again 21 and 400,
        // would be answered from the first and its face never tried.
        CShareGDIRes fonts(nullptr);
        EXPECT_EQ(fonts.GetFont(21, 400, face), Ext_GetDefaultFont());
    }
}

}  // namespace
