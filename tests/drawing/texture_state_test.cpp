// The texture state machine, the texel readers and writers and the triangle template.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "drawing/perspective_triangles.h"
#include "drawing/texels.h"
#include "drawing/texture_state.h"
#include "drawing/textured_polygons.h"
#include "drawing/textured_quadrangles.h"
#include "drawing/textured_triangles.h"
#include "drawing/triangle_marker.h"
#include "drawing_surface.h"
#include "texture_fixture.h"

namespace {

using drawing_test::TestTexture;
using drawing_test::TexelColour;

// The fixture adds nothing to TextureTest; it only gives these tests a suite name. The state under
// test is global, so a test that leaves a flag or a reader slot changed can affect whatever runs
// after it in the same process.
class TextureStateTest : public drawing_test::TextureTest {};

// A snapshot of the three state globals. The case tables fill it by position, so {1, 0, 0} means
// on, not valid, not drawing; reordering the fields would silently change what each row expects.
struct Flags {
    int on;
    int valid;
    int drawing;
};

// Copies the globals by value, so the snapshot stays as it was even if a later call moves the
// flags.
Flags CurrentFlags() {
    return Flags{g_texture_on, g_texture_valid, g_texture_drawing};
}

// Each case replays its steps from a reset state, checking every call's result but the flags only
// once, after the last step. Switching texturing returns the former setting, not success: "on"
// gives 0 the first time and 1 the second, and "off" after "on" gives 1. A begin returns 1 when
// the DIB is accepted and 0 when it is refused.
TEST_F(TextureStateTest, CallsMoveTheThreeFlags) {
    // Each step: a call and its expected result; after the steps, the flags.
    struct Step {
        // Matched by its exact text in the loop below. A name without a branch there does not
        // fail: it falls through to the 1 x 1 texture, so a new kind of call needs its own branch.
        std::string call;
        int result;
    };
    const struct {
        std::string name;
        std::vector<Step> steps;
        Flags after;
    } cases[] = {
        {"texturing on twice: the second call reports on and changes nothing", {{"on", 0}, {"on", 1}}, {1, 0, 0}},
        {"a texture loads with texturing off", {{"begin 24", 1}}, {0, 1, 1}},
        {"and keeps drawing on when texturing goes on", {{"begin 24", 1}, {"on", 0}}, {1, 1, 1}},
        {"texturing on without a texture stops drawing", {{"on", 0}}, {1, 0, 0}},
        {"texturing off starts plain drawing", {{"on", 0}, {"off", 1}}, {0, 0, 1}},
        {"a 32-bit texture is refused with texturing on", {{"on", 0}, {"begin 32", 0}}, {1, 0, 0}},
        {"and accepted for plain drawing with it off", {{"begin 32", 1}}, {0, 0, 1}},
        {"the painters' fallback: off, then begin without a texture", {{"off", 0}, {"begin null", 1}}, {0, 0, 1}},
        // A failed begin with texturing on closes texture drawing: the textured set must not go on
        // sampling the texture loaded before.
        {"a missing texture after a loaded one, texturing on", {{"begin 24", 1}, {"on", 0}, {"begin null", 0}},
         {1, 0, 0}},
        {"end stops drawing and keeps the set", {{"begin 16", 1}, {"on", 0}, {"end", 0}}, {1, 0, 0}},
        {"a 1 x 1 texture is a texture", {{"on", 0}, {"begin 1x1", 1}}, {1, 1, 1}},
        {"an 8-bit texture is a texture", {{"on", 0}, {"begin 8", 1}}, {1, 1, 1}},
    };
    // The textures are built outside the loop, so each one outlives all the steps that may draw on
    // it or replace it.
    TestTexture texture16(4, 4, 16);
    TestTexture texture24(4, 4, 24);
    TestTexture texture8(4, 4, 8);
    TestTexture texture32(4, 4, 32);
    TestTexture tiny(1, 1, 24);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, a case would inherit the flags of the one before: the first case ends
        // with texturing on, while the second expects the on flag to be 0 after its single begin.
        drawing_test::ResetTextureState();
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.call);
            // The end call gives no result to compare, so its steps keep this 0 and the table must
            // list 0 for them.
            int result = 0;
            if (step.call == "on") {
                result = MDibTextureOn(1);
            } else if (step.call == "off") {
                result = MDibTextureOn(0);
            } else if (step.call == "end") {
                MDibEndTexture();
            } else if (step.call == "begin null") {
                result = MDibBeginTexture(nullptr);
            } else {
                // Chosen by name, with the 1 x 1 texture as the last alternative; "begin 1x1"
                // reaches it by matching none of the others.
                TestTexture& t = step.call == "begin 16"   ? texture16
                                 : step.call == "begin 24" ? texture24
                                 : step.call == "begin 8"  ? texture8
                                 : step.call == "begin 32" ? texture32
                                                           : tiny;
                result = MDibBeginTexture(t.Dib());
            }
            EXPECT_EQ(result, step.result);
        }
        const Flags flags = CurrentFlags();
        EXPECT_EQ(flags.on, c.after.on);
        EXPECT_EQ(flags.valid, c.after.valid);
        EXPECT_EQ(flags.drawing, c.after.drawing);
    }
}

// No texture is begun here, so the swap depends on the switch alone and not on the valid or
// drawing flag. Callers have to go through the pointers at the time of drawing: a copy taken
// before a switch would still lead to the function of the former set.
TEST_F(TextureStateTest, TexturingOnAndOffSwapTheFivePointers) {
    MDibTextureOn(1);
    EXPECT_EQ(MTriangleTexture, &TriangleTexture);
    EXPECT_EQ(MTriangleTextureCorrect, &TriangleTextureCorrect);
    EXPECT_EQ(MQuadrangleTexture, &QuadrangleTexture);
    EXPECT_EQ(MPolygonTexture, &PolygonTexture);
    EXPECT_EQ(MPolygonTextureBorder, &PolygonTextureBorder);
    MDibTextureOn(0);
    EXPECT_EQ(MTriangleTexture, &TriangleTextureColor);
    EXPECT_EQ(MTriangleTextureCorrect, &TriangleTextureCorrectColor);
    EXPECT_EQ(MQuadrangleTexture, &QuadrangleTextureColor);
    EXPECT_EQ(MPolygonTexture, &PolygonColor);
    EXPECT_EQ(MPolygonTextureBorder, &PolygonColorBorder);
}

// A shape through each of the five pointers; the polygons only when asked, for their outlines
// are lines, which are written solid.
void DrawThroughEveryPointer(bool withPolygons = true) {
    // The shapes sit in separate quarters of a 24 x 24 surface, each about 8 pixels wide, so none
    // hides another that failed to draw. Their areas are about 32 for each triangle and 64 for the
    // quadrangle and for the polygon, 192 in all, or 128 without the polygons. The callers' lower
    // limits of 150 and 100 rest on these sums.
    MTriangleTexture(2, 2, 10, 2, 2, 10, 0, 0, 1, 0, 0, 1);
    MTriangleTextureCorrect(12, 2, 1, 20, 2, 2, 12, 10, 1, 0, 0, 1, 0, 0, 1);
    MQuadrangleTexture(2, 12, 10, 12, 10, 20, 2, 20, 0, 0, 1, 0, 1, 1, 0, 1);
    if (withPolygons) {
        tagPOINT square[] = {{12, 12}, {20, 12}, {20, 20}, {12, 20}};
        MPolygonTexture(square, 4);
        MPolygonTextureBorder(square, 4, 0xFF00FF);
    }
}

// Both sets are closed by MDibEndTexture but reopened differently: the textured set needs a new
// begin, while the plain set needs only texturing off, even if it was off already. The first pass
// ends a begin made with texturing off, so the drawing flag was set and the end has something to
// clear.
TEST_F(TextureStateTest, AfterTheEndNoPointerDrawsUntilABeginOrTexturingOff) {
    TestTexture texture(4, 4, 24);
    for (bool textured : {false, true}) {
        SCOPED_TRACE(textured ? "textured set" : "plain set");
        drawing_test::DrawingSurface surface(24, 24, 24);
        MDibTextureOn(textured ? 1 : 0);
        ASSERT_EQ(MDibBeginTexture(texture.Dib()), 1);
        // Set before the end and not repeated later: the second round of plain drawing has to
        // manage with this colour.
        MDibSetTextureColor(0x00FFFF);
        MDibEndTexture();
        DrawThroughEveryPointer();
        EXPECT_EQ(surface.CountDrawn(), 0);
        if (textured) {
            ASSERT_EQ(MDibBeginTexture(texture.Dib()), 1);
        } else {
            MDibTextureOn(0);
        }
        DrawThroughEveryPointer();
        EXPECT_GT(surface.CountDrawn(), 150);
    }
}

// Opacity is a property of the batch, so it is set to 0 when the batch begins and then raised to
// 128 without choosing the texture or colour again. The new value must therefore take effect
// between two draws of the same set.
TEST_F(TextureStateTest, EveryPointerHonoursTheBatchOpacity) {
    TestTexture texture(4, 4, 24);
    for (bool textured : {false, true}) {
        SCOPED_TRACE(textured ? "textured set" : "plain set");
        drawing_test::DrawingSurface surface(24, 24, 24);
        MBeginBatchDraw(&surface.Dib(), 0);
        if (textured) {
            UseTexture(texture);
        } else {
            UseColour(0x00FFFF);
        }
        // The polygons take part here, because at opacity 0 even their solid outlines must leave
        // no pixel.
        DrawThroughEveryPointer();
        EXPECT_EQ(surface.CountDrawn(), 0) << "opacity 0 disables drawing";
        MSetBatchDrawOpacity(128);
        DrawThroughEveryPointer(false);
        // A full channel of 255 at opacity 128 on black gives at most 128, while the plain colour
        // written without blending would leave a channel at 255.
        for (unsigned int pixel : surface.Pixels()) {
            ASSERT_LE(MGetRed(pixel), 128u) << "every pixel is blended half-way onto black";
            ASSERT_LE(MGetGreen(pixel), 128u);
            ASSERT_LE(MGetBlue(pixel), 128u);
        }
        EXPECT_GT(surface.CountDrawn(), 100);
    }
}

// The first expectation holds only if the stored colour is 0 when the test starts.
TEST_F(TextureStateTest, TheColourSetterGivesThePreviousColour) {
    EXPECT_EQ(MDibSetTextureColor(0x123456), 0u);
    EXPECT_EQ(MDibSetTextureColor(0xABCDEF), 0x123456u);
    EXPECT_EQ(g_texture_color, 0xABCDEFu);
}

// Beginning a texture fills four function slots by its bit count: wrapping and checked readers,
// and the matching writers. The depth last installed is remembered, and the slots are rewritten
// only when a begin brings another one.
TEST_F(TextureStateTest, TexelReadersFollowTheDepthAndAreInstalledOnlyWhenItChanges) {
    TestTexture texture24(4, 4, 24);
    TestTexture other24(4, 4, 24);
    TestTexture texture8(4, 4, 8);
    TestTexture texture16(4, 4, 16);
    ASSERT_EQ(MDibBeginTexture(texture8.Dib()), 1);
    EXPECT_EQ(g_get_texel, &MDibGetTexturePixelWrap_8);
    EXPECT_EQ(g_get_texel_checked, &MDibGetTexturePixel_8);
    // There is no writer for 8-bit textures, so both writer slots are null and must be tested
    // before a call goes through them.
    EXPECT_EQ(g_set_texel_checked, nullptr);
    EXPECT_EQ(g_set_texel, nullptr);
    ASSERT_EQ(MDibBeginTexture(texture16.Dib()), 1);
    EXPECT_EQ(g_get_texel, &MDibGetTexturePixelWrap_16);
    EXPECT_EQ(g_set_texel, &MDibSetTexturePixelN_16);
    ASSERT_EQ(MDibBeginTexture(texture24.Dib()), 1);
    EXPECT_EQ(g_get_texel, &MDibGetTexturePixelWrap_24);
    EXPECT_EQ(g_set_texel_checked, &MDibSetTexturePixel_24);
    EXPECT_EQ(g_tex_reader_bit_count, 24);

    // A second texture of the same depth leaves the slots alone.
    g_get_texel = MDibGetTexturePixel_24;
    // The checked reader was put into the wrapping slot as a marker. Had this begin installed the
    // readers again, the slot would hold MDibGetTexturePixelWrap_24.
    ASSERT_EQ(MDibBeginTexture(other24.Dib()), 1);
    EXPECT_EQ(g_get_texel, &MDibGetTexturePixel_24);
    // Put back by hand, because a later begin with a 24-bit texture would not repair the slot.
    g_get_texel = MDibGetTexturePixelWrap_24;
}

// The readers are called directly rather than through the slots, so both variants of each depth
// can be tried. For the 4 x 3 texture, column -1 wraps to 3 and row -4 to 2; INT_MIN is a multiple
// of 4 and gives column 0, while INT_MAX leaves 1 when divided by 3 and gives row 1. The checked
// readers return 0 outside the texture instead of wrapping.
TEST_F(TextureStateTest, ReadersWrapOrCheckAndConvertEveryDepth) {
    TestTexture texture24(4, 3, 24);
    TestTexture texture16(4, 3, 16);
    TestTexture texture8(4, 3, 8);
    // The 8-bit texture's texels index its palette directly.
    tagRGBQUAD* palette = MDibPalette(texture8.Dib()->lpbi);
    // A tagRGBQUAD lists blue first, so these bytes are the colour MRGB(0x10, 0x20, 0x30) written
    // to the pixel next. The entry has to exist before that pixel is set.
    palette[7] = tagRGBQUAD{0x30, 0x20, 0x10, 0};
    MDibSetPixel(texture8.Dib(), 3, 1, MRGB(0x10, 0x20, 0x30), -1);
    const struct {
        std::string name;
        TestTexture& texture;
        TexelGetFn reader;
        int x, y;
        unsigned int expected;
    } cases[] = {
        {"24-bit texel", texture24, MDibGetTexturePixelWrap_24, 2, 1, TexelColour(2, 1)},
        {"x = -1 wraps to the last column", texture24, MDibGetTexturePixelWrap_24, -1, 2, TexelColour(3, 2)},
        {"x = W wraps to column 0", texture24, MDibGetTexturePixelWrap_24, 4, 0, TexelColour(0, 0)},
        {"y wraps by the height", texture24, MDibGetTexturePixelWrap_24, 1, -4, TexelColour(1, 2)},
        {"the ends of int wrap without a loop", texture24, MDibGetTexturePixelWrap_24, INT_MIN, INT_MAX,
         TexelColour(0, 1)},
        {"checked reader inside", texture24, MDibGetTexturePixel_24, 3, 2, TexelColour(3, 2)},
        {"checked reader at x = W", texture24, MDibGetTexturePixel_24, 4, 0, 0},
        {"checked reader at y = -1", texture24, MDibGetTexturePixel_24, 0, -1, 0},
        {"16-bit texel widened", texture16, MDibGetTexturePixelWrap_16, 3, 2, MRGB565ToColor(MColorToRGB565(TexelColour(3, 2)))},
        {"16-bit checked", texture16, MDibGetTexturePixel_16, 3, 2, MRGB565ToColor(MColorToRGB565(TexelColour(3, 2)))},
        {"8-bit palette entry", texture8, MDibGetTexturePixelWrap_8, 3, 1, MRGB(0x10, 0x20, 0x30)},
        {"8-bit checked", texture8, MDibGetTexturePixel_8, -1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A reader takes only coordinates and works on the current texture, so each case must
        // begin its own texture first.
        ASSERT_EQ(MDibBeginTexture(c.texture.Dib()), 1);
        EXPECT_EQ(c.reader(c.x, c.y), c.expected);
    }
    // Texel (1, 1) lies inside the texture, so the 0 comes from the drawing flag and not from the
    // range check.
    MDibEndTexture();
    EXPECT_EQ(MDibGetTexturePixel_24(1, 1), 0u) << "checked readers read nothing while drawing is off";
}

// A writer acts on the current texture and returns 1 if it wrote and 0 if it did not. The colour
// and the mask are handled separately: a mask value above 255 still lets the colour through.
TEST_F(TextureStateTest, WritersStoreTheColourAndAMaskValueInRange) {
    TestTexture texture16(4, 4, 16, 0);
    TestTexture texture24(4, 4, 24, 0);
    ASSERT_EQ(MDibBeginTexture(texture16.Dib()), 1);
    EXPECT_EQ(MDibSetTexturePixel_16(1, 2, 0x0000FF, 300), 1);
    // A 16-bit texel keeps five bits of this channel: 255 becomes 31, which widens to 248, or
    // 0xF8. The middle channel has six bits, so the 0xFC written below comes back unchanged.
    EXPECT_EQ(MDibGetTexturePixel_16(1, 2), 0x0000F8u);
    EXPECT_EQ(MDibGetMaskValue(texture16.Dib(), 1, 2), 0) << "mask 300 leaves the plane alone";
    EXPECT_EQ(MDibSetTexturePixel_16(4, 0, 0x0000FF, 9), 0);
    EXPECT_EQ(MDibSetTexturePixel_16(0, -1, 0x0000FF, 9), 0);
    EXPECT_EQ(MDibSetTexturePixelN_16(3, 3, 0x00FC00, 77), 1);
    EXPECT_EQ(MDibGetTexturePixel_16(3, 3), 0x00FC00u);
    EXPECT_EQ(MDibGetMaskValue(texture16.Dib(), 3, 3), 77);

    // Makes the 24-bit texture current; the calls below would otherwise address the 16-bit one.
    ASSERT_EQ(MDibBeginTexture(texture24.Dib()), 1);
    EXPECT_EQ(MDibSetTexturePixel_24(0, 3, 0x123456, 200), 1);
    EXPECT_EQ(MDibGetTexturePixel_24(0, 3), 0x123456u);
    EXPECT_EQ(MDibGetMaskValue(texture24.Dib(), 0, 3), 200);
    MDibEndTexture();
    EXPECT_EQ(MDibSetTexturePixel_24(0, 3, 0x654321, 1), 0) << "nothing is written while drawing is off";
}

// MMakeTriangle has to run first, since MGetTriangle reads the template it stores. For side 2 the
// base lies at y = -0.57735 and the apex at 1.1547. The integer corners are cut towards zero,
// giving 0 and 1, while g_marker_triangle keeps the unrounded value.
TEST_F(TextureStateTest, TheTriangleTemplateIsEquilateralAroundTheOrigin) {
    EXPECT_FLOAT_EQ(MMakeTriangle(2.0f), 0.57735f * 2.0f);
    tagPOINT corners[3] = {};
    MGetTriangle(corners);
    EXPECT_EQ(corners[0].x, -1);
    EXPECT_EQ(corners[0].y, 0);
    EXPECT_EQ(corners[1].x, 1);
    EXPECT_EQ(corners[1].y, 0);
    EXPECT_EQ(corners[2].x, 0);
    EXPECT_EQ(corners[2].y, 1);
    EXPECT_FLOAT_EQ(g_marker_triangle[1], -0.288675f * 2.0f);
}

}  // namespace
