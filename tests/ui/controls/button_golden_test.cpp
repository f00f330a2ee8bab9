// A sheet of buttons made from a package object, in each of their seven looks, with Chinese and
// Latin captions inside and below the picture, drawn with the installed fonts into a 16-bit
// frame and compared with a golden picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "raster/dib_fill.h"
#include "tests/drawing/installed_fonts.h"
#include "tests/fixtures/png_writer.h"
#include "tests/fixtures/wide_text.h"
#include "tests/ui/ui_font_scope.h"
#include "tests/ui/ui_object_loading.h"
#include "ui/controls/ui_button.h"

namespace {

constexpr int kLabelWidth = 112;
constexpr int kCellWidth = 104;
constexpr int kRowHeight = 68;
constexpr int kColumns = 3;
// The sheet is 112 + 3 * 104 = 424 pixels wide and, with seven rows of 68, 476 high. Changing any
// of these sizes moves the drawing and so no longer matches the stored golden picture.
constexpr int kSheetWidth = kLabelWidth + kColumns * kCellWidth;
constexpr int kSheetHeight = CUIButton::kPictureCount * kRowHeight;
constexpr int kFaceWidth = 84;
constexpr int kFaceHeight = 32;
constexpr int kCornerRadius = 6;

struct FaceLook {
    // Red is in the high byte here, the reverse of the MRGB colours used for captions and fills,
    // so the two kinds of value must not be mixed.
    unsigned top, bottom, border;  // 0xRRGGBB
};

// Each channel is interpolated by itself in signed arithmetic, because it may fall as well as
// rise. From 0x4F to 0x1F at step 10 of 31 it is 79 + (-48 * 10) / 31 = 79 - 15 = 64. The step
// must lie in 0 to steps, and steps must not be 0, for the result to fit its byte.
unsigned Blend(unsigned from, unsigned to, int step, int steps) {
    unsigned out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = static_cast<int>((from >> shift) & 0xFF);
        const int b = static_cast<int>((to >> shift) & 0xFF);
        out |= static_cast<unsigned>(a + (b - a) * step / steps) << shift;
    }
    return out;
}

// A rounded button face: a vertical gradient inside a one-pixel border, its corners cut away by
// the mask with a soft edge.
fixtures::PackageBitmap Face(const FaceLook& look, int placeX, int placeY) {
    fixtures::PackageBitmap bitmap =
        ui_objects::SolidBitmap(kFaceWidth, kFaceHeight, look.border, placeX, placeY);
    // The mask holds one byte per pixel in the same bottom-first row order as the picture, so the
    // loop indexes both by row and uses y only for the geometry.
    bitmap.mask.assign(static_cast<size_t>(kFaceWidth * kFaceHeight), 255);
    for (int row = 0; row < kFaceHeight; ++row) {
        const int y = kFaceHeight - 1 - row;  // rows are stored bottom first
        for (int x = 0; x < kFaceWidth; ++x) {
            const bool edge = x == 0 || y == 0 || x == kFaceWidth - 1 || y == kFaceHeight - 1;
            const unsigned rgb = edge ? look.border : Blend(look.top, look.bottom, y, kFaceHeight - 1);
            fixtures::SetRgb(bitmap, x, row, rgb);
            // The nearest point of the rectangle inset by the radius, x 6 to 77 and y 6 to 25, is
            // the centre the distance is measured from. Near a corner that point is the centre of
            // the corner's arc.
            const int cx = std::clamp(x, kCornerRadius, kFaceWidth - 1 - kCornerRadius);
            const int cy = std::clamp(y, kCornerRadius, kFaceHeight - 1 - kCornerRadius);
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            const int outer = kCornerRadius * kCornerRadius;
            const int inner = (kCornerRadius - 1) * (kCornerRadius - 1);
            // Working with squared distances avoids a square root. Coverage is full up to 25, none
            // from 36 and falls linearly between them: the pixel at x 1, y 3 has d2 = 25 + 9 = 34
            // and gets 255 * 2 / 11 = 46.
            const int coverage = d2 <= inner ? 255 : d2 >= outer ? 0 : 255 * (outer - d2) / (outer - inner);
            bitmap.mask[static_cast<size_t>(row * kFaceWidth + x)] = static_cast<unsigned char>(coverage);
        }
    }
    return bitmap;
}

// The seven looks in image slot order: normal, selected, pressed, disabled and the over forms.
const FaceLook kLooks[CUIButton::kPictureCount] = {
    {0x4F8FE0, 0x1F5FB0, 0x143F78},  // normal
    {0x163E7C, 0x2A64B4, 0x0A2450},  // selected: darker, lit from below
    {0x3FB060, 0x1F8040, 0x105028},  // pressed (clicked)
    {0xC8C8C8, 0xA8A8A8, 0x808080},  // disabled
    {0x7FB7FF, 0x3F7FD8, 0x1F4F98},  // over
    {0x24549C, 0x3C7CD0, 0x0A2450},  // selected-over
    {0x6FD890, 0x2FA050, 0x1F6F38},  // pressed-over
};

// The order must match kLooks and the button's picture slots, because the row number indexes all
// three.
const char* const kStateNames[CUIButton::kPictureCount] = {
    "normal", "selected", "pressed", "disabled", "over", "selected-over", "pressed-over",
};

std::unique_ptr<CUIObject> ButtonObject() {
    fixtures::PackageObject object{11, 9, "sheet_button", 0, 0, kFaceWidth, kFaceHeight, "", {}};
    for (int slot = 0; slot < CUIButton::kPictureCount; ++slot) {
        // Each picture goes through the bitmap file format and the object loader, so the sheet
        // also covers the way a button gets its pictures from a package.
        object.images.push_back({slot, fixtures::BitmapFileWithTrailer(Face(kLooks[slot], 0, 0))});
    }
    return ui_objects::LoadObject(object);
}

// Drives the button into the look of the slot the way a user would reach it.
void ShowState(CUIButton& button, int slot) {
    // The point is taken from the button's current position, so the button has to be placed before
    // this is called.
    const tagPOINT inside{button.GetX() + 10, button.GetY() + 10};
    switch (slot) {
        case BUTTON_BITMAP_SELECTED:
            button.OnLButtonDown(1, inside);
            break;
        case BUTTON_BITMAP_PRESSED:
            // The object has a pressed picture, which makes the button a toggle, so one full click
            // leaves it down instead of springing back.
            button.OnLButtonDown(1, inside), button.OnLButtonUp(0, inside);
            break;
        case BUTTON_BITMAP_DISABLED:
            button.SetEnabled(0, 1);
            break;
        case BUTTON_BITMAP_OVER:
            button.OnMouseEnter(0, inside);
            break;
        case BUTTON_BITMAP_SELECTED_OVER:
            button.OnMouseEnter(0, inside), button.OnLButtonDown(1, inside);
            break;
        case BUTTON_BITMAP_PRESSED_OVER:
            // Entering first makes the button hot, and the same click then ends in the
            // pressed-over picture instead of the plain pressed one.
            button.OnMouseEnter(0, inside), button.OnLButtonDown(1, inside), button.OnLButtonUp(0, inside);
            break;
        // Slot 0, the normal look, is the state after creation and needs no input.
        default:
            break;
    }
}

struct CaptionColumn {
    std::u16string text;
    // Either kCaptionCentred, inside the picture, or a placement code such as 24, which puts the
    // caption below it.
    int placement;
    EUIFontStyle style;
    unsigned colour, shadow;  // 0x00BBGGRR
};

const CaptionColumn kColumnsOfCaptions[kColumns] = {
    {u"导航", CUIButton::kCaptionCentred, UI_FONT_STYLE_SHADOW, MRGB(255, 255, 255), MRGB(10, 30, 60)},
    {u"Route", CUIButton::kCaptionCentred, UI_FONT_STYLE_OUTLINE, MRGB(255, 255, 255), MRGB(20, 40, 80)},
    {u"设置 Setup", 24, UI_FONT_STYLE_PLAIN, MRGB(30, 30, 30), 0},
};

class ButtonGoldenTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GOLDEN_FONTS();
        m_fonts = std::make_unique<UIFontScope>(kSheetWidth, kSheetHeight);
        ASSERT_EQ(1, MDibCreate(&m_sheet, kSheetWidth, kSheetHeight, 16, 0));
    }
    // This also runs when SetUp stopped early. The sheet is released before the font scope that
    // was set up ahead of it.
    void TearDown() override {
        MDibRelease(&m_sheet);
        m_fonts.reset();
    }

    void DrawLabel(int row) {
        CUIText label;
        label.Font().SetHeight(14);
        label.Font().SetColor(MRGB(40, 40, 40));
        const char* name = kStateNames[row];
        // The label band is 20 pixels high and starts 14 below the top of the row, so row 2 gets y
        // 150 to 170, beside the button face.
        const tagRECT rect{8, row * kRowHeight + 14, kLabelWidth, row * kRowHeight + 34};
        label.DrawText(fixtures::WideText(name), &rect, &m_sheet);
    }

    std::unique_ptr<UIFontScope> m_fonts;
    // The initial value gives MDibRelease a defined sheet even if SetUp ended before MDibCreate.
    M_DIB m_sheet{nullptr, 255, nullptr, nullptr};
};

TEST_F(ButtonGoldenTest, EveryStateWithChineseAndLatinCaptions) {
    MDibFillRect(&m_sheet, 0, 0, kSheetWidth, kSheetHeight, MRGB(236, 238, 232));
    std::unique_ptr<CUIObject> object = ButtonObject();
    ASSERT_NE(nullptr, object);
    for (int row = 0; row < CUIButton::kPictureCount; ++row) {
        if (row % 2 == 1) {
            // Odd rows get a darker band, painted before the label and the buttons so that it lies
            // behind them.
            MDibFillRect(&m_sheet, 0, row * kRowHeight, kSheetWidth, kRowHeight, MRGB(224, 228, 220));
        }
        DrawLabel(row);
        for (int column = 0; column < kColumns; ++column) {
            const CaptionColumn& caption = kColumnsOfCaptions[column];
            CUIButton button;
            // All 21 buttons are made from the one loaded object. The size of 1 by 1 is only a
            // placeholder, as the pictures decide the real size.
            ASSERT_EQ(1, button.Create(0, 0, 1, 1, object.get(), 0));
            button.CreateButtonTextObj(600, 16, caption.placement, caption.colour, caption.shadow);
            button.GetCaption()->Font().SetStyle(caption.style);
            const std::vector<unsigned short> text = fixtures::Wide(caption.text);
            button.SetText(text.data());
            // Placing comes before ShowState, which works out its pointer position from the
            // button. The 10 pixels on the left leave the same on the right of an 84 wide face in
            // its 104 wide cell.
            button.SetPoint(kLabelWidth + column * kCellWidth + 10, row * kRowHeight + 6);
            ShowState(button, row);
            // Checking the chosen picture first names the state that went wrong, where the golden
            // comparison alone would only report differing pixels.
            ASSERT_EQ(button.GetBitmap(EButtonBitmapStatus(row)), button.GetNowBitmap()) << kStateNames[row];
            EXPECT_EQ(1, button.Draw(&m_sheet));
        }
    }
    EXPECT_EQ(fixtures::CompareWithGolden(m_sheet, "ui", "button_states"), "");
}

}  // namespace
