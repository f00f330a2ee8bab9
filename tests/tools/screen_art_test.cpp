// The screen-art painter: coverage that follows the shapes to the quarter pixel, paint laid over
// what is below it, every recipe's settings checked, and the contact sheets of both palettes as
// golden pictures (tests/golden/screens/art_sheet_day.png and art_sheet_night.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "databuilder/screen_art_canvas.h"
#include "databuilder/screen_art_recipes.h"
#include "databuilder/screen_art_sheet.h"
#include "raster/dib.h"
#include "tests/drawing/installed_fonts.h"
#include "tests/fixtures/png_writer.h"

namespace {

using databuilder::ArtPaint;
using databuilder::CScreenArtCanvas;
using databuilder::CScreenArtGraphics;
using databuilder::EArtPalette;

// One CScreenArtGraphics, made at the size of the contact sheet, lives from before the first test
// to after the last. The tests never call it by name; they make their canvases while it exists, so
// a test that paints belongs in this fixture.
class ScreenArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_graphics = new CScreenArtGraphics(databuilder::kArtSheetWidth, databuilder::kArtSheetHeight);
    }
    static void TearDownTestSuite() {
        // Runs after the last test of the suite, when the canvases the tests held as locals are
        // gone.
        delete s_graphics;
        s_graphics = nullptr;
    }

    static CScreenArtGraphics* s_graphics;
};
CScreenArtGraphics* ScreenArtTest::s_graphics = nullptr;

// The opaque canvas as a 24-bit surface for the golden comparison.
std::unique_ptr<M_DIB, void (*)(M_DIB*)> Surface(const CScreenArtCanvas& canvas) {
    // The deleter releases what the surface holds before it deletes the struct. The lambda
    // captures nothing, so it converts to the plain function pointer in the return type.
    std::unique_ptr<M_DIB, void (*)(M_DIB*)> dib(new M_DIB, [](M_DIB* d) {
        MDibRelease(d);
        delete d;
    });
    MDibInit(dib.get());
    MDibCreate(dib.get(), canvas.Width(), canvas.Height(), 24, 0);
    const int64_t stride = MDibRowStride(canvas.Width(), 24);
    for (int y = 0; y < canvas.Height(); ++y) {
        // The surface is stored bottom-up: on a canvas 10 high, y = 0 goes to row 9 of the buffer
        // and y = 9 to row 0.
        unsigned char* row = dib->lpBits + (canvas.Height() - 1 - y) * stride;
        for (int x = 0; x < canvas.Width(); ++x) {
            const unsigned rgb = canvas.ColourAt(x, y);
            // Bytes go in as blue, green, red, so 0x336699 is stored as 99 66 33.
            row[3 * x] = static_cast<unsigned char>(rgb);
            row[3 * x + 1] = static_cast<unsigned char>(rgb >> 8);
            row[3 * x + 2] = static_cast<unsigned char>(rgb >> 16);
        }
    }
    return dib;
}

TEST_F(ScreenArtTest, ShapesCoverTheirPixelsToTheQuarterPixel) {
    CScreenArtCanvas canvas(12, 12);
    canvas.FillRect({2, 2, 5, 5}, ArtPaint::Solid(0x336699));
    EXPECT_EQ(canvas.AlphaAt(2, 2), 255u);
    EXPECT_EQ(canvas.AlphaAt(4, 4), 255u);
    EXPECT_EQ(canvas.ColourAt(3, 3), 0x336699u);
    // The right and bottom edges are exclusive: a rectangle from 2 to 5 fills pixels 2, 3 and 4.
    // The four points lie just outside it, two diagonally and two level with its first row or
    // column.
    for (const auto& [x, y] : {std::pair{1, 1}, {5, 5}, {5, 2}, {2, 5}}) {
        EXPECT_EQ(canvas.AlphaAt(x, y), 0u) << x << "," << y;
    }
    canvas.FillRect({7, 2, 7.5, 3}, ArtPaint::Solid(0xFFFFFF));  // half a pixel
    EXPECT_NEAR(canvas.AlphaAt(7, 2), 128, 2);
    // Pixel 8 is covered from 8 to 8.25, so its alpha is 255 × 0.25 × 0.5, about 32.
    canvas.FillRect({7, 7, 8.25, 8}, ArtPaint::Solid(0xFFFFFF, 0.5));  // a quarter at half opacity
    EXPECT_NEAR(canvas.AlphaAt(8, 7), 32, 2);
}

TEST_F(ScreenArtTest, PaintLiesOverWhatIsBelowAndGradientsRunTopToBottom) {
    CScreenArtCanvas canvas(4, 10);
    canvas.FillRect({0, 0, 4, 10}, ArtPaint::Gradient(0x000000, 0xFFFFFF));
    // The end rows may stop a little short of pure black and white, so the bounds are under 16 at
    // the top and over 240 at the bottom.
    EXPECT_LT(canvas.ColourAt(0, 0) & 0xFF, 0x10u);
    EXPECT_GT(canvas.ColourAt(0, 9) & 0xFF, 0xF0u);
    // Read before the second fill changes it. The gradient is grey, so the blue byte stands for
    // the red one too.
    const int below = static_cast<int>(canvas.ColourAt(1, 9) & 0xFF);
    canvas.FillRect({0, 0, 4, 10}, ArtPaint::Solid(0xFF0000, 0.5));  // half of red over it
    EXPECT_EQ(canvas.AlphaAt(1, 9), 255u);
    // Red at half opacity averages with what was there: a grey of 242 would become red 248 and
    // blue 121.
    EXPECT_NEAR(static_cast<int>(canvas.ColourAt(1, 9) >> 16), (0xFF + below) / 2, 1);
    EXPECT_NEAR(static_cast<int>(canvas.ColourAt(1, 9) & 0xFF), below / 2, 1);
}

TEST_F(ScreenArtTest, EveryRecipeDrawsAndRefusesWhatItDoesNotKnow) {
    for (const std::string& recipe : databuilder::ArtRecipeNames()) {
        // The other recipes must draw something with no settings at all; icon is given the name of
        // the picture to draw.
        const databuilder::ArtKeys keys = recipe == "icon" ? databuilder::ArtKeys{{"name", "gear"}} : databuilder::ArtKeys{};
        const CScreenArtCanvas picture = databuilder::DrawArtRecipe(recipe, keys, 96, 64, EArtPalette::kNight);
        unsigned inked = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 96; ++x) {
                inked += picture.AlphaAt(x, y) > 0 ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 0u) << recipe;
    }
    struct SBad {
        const char* recipe;
        databuilder::ArtKeys keys;
        const char* message;
    };
    // Each row pairs a bad request with a fragment its message must contain. The value 101 is one
    // past the top of its range, and the byte FF occurs in no UTF-8 text.
    const SBad bad[] = {
        {"glow", {}, "no recipe named \"glow\""},
        {"button", {{"shape", "round"}}, "draw button: no setting \"shape\""},
        {"button", {{"style", "shiny"}}, "style must be one of secondary, primary, ghost, danger"},
        {"progress", {{"value", "101"}}, "value must be a number from 0 to 100, not \"101\""},
        {"panel", {{"colour", "mauve"}}, "colour names no colour of the palette: \"mauve\""},
        {"icon", {{"name", "rocket"}}, "no icon named \"rocket\""},
        {"key", {{"letter", "\xFF"}}, "is not UTF-8"},
    };
    for (const SBad& b : bad) {
        try {
            databuilder::DrawArtRecipe(b.recipe, b.keys, 40, 40, EArtPalette::kDay);
            // Reached only when nothing was thrown. The failure is recorded and the loop goes on
            // to the next row.
            ADD_FAILURE() << b.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
        }
    }
    // The height is small, so the width, one pixel over the sheet's, is what gets refused.
    EXPECT_THROW(CScreenArtCanvas(databuilder::kArtSheetWidth + 1, 10), std::invalid_argument);
}

TEST_F(ScreenArtTest, TheContactSheetsLookAsTheirGoldens) {
    // The sheets contain text, so their pixels depend on these fonts being the ones installed.
    REQUIRE_FONTS(kMFTDebianDroidFont, kMFTDebianMicroHeiFont);
    for (const EArtPalette palette : {EArtPalette::kDay, EArtPalette::kNight}) {
        const std::string name = std::string("art_sheet_") + databuilder::ArtPaletteName(palette);
        // An empty string means the pictures match; otherwise the returned text appears in the
        // failure. The temporary surface lives until the whole expression has been evaluated.
        EXPECT_EQ(fixtures::CompareWithGolden(*Surface(databuilder::DrawArtSheet(palette)), "screens", name), "");
    }
}

}  // namespace
