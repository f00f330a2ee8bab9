// Buttons made from package objects: their pictures and kind, the press, release, hover and
// enable state machine, the caption and its placement codes, copies and drawing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "raster/dib_fill.h"
#include "raster/dib_pixels.h"
#include "tests/drawing/drawing_surface.h"
#include "tests/drawing/text/fake_font_backend.h"
#include "tests/fixtures/wide_text.h"
#include "tests/ui/ui_object_loading.h"
#include "ui/controls/ui_button.h"

namespace {

using drawing_test::DrawingSurface;
using fixtures::WideText;
using fake_font::kFakeAdvance;
using fake_font::kFakeHeight;

// The pictures cover x 100 to 159 and y 50 to 79, and the coordinates expected below are worked
// out from this.
constexpr int kObjectX = 100;
constexpr int kObjectY = 50;
constexpr int kWidth = 60;
constexpr int kHeight = 30;

// A distinct colour per picture slot.
unsigned SlotColour(int slot) {
    // The products stay within 24 bits, as the largest, for slot 6, is 0x70E150. Distinct colours
    // let a drawn pixel tell which slot it came from.
    return 0x102030u * static_cast<unsigned>(slot + 1);
}

// An object at (100, 50) with 60 × 30 pictures in the given slots, each placed on the object
// except slot 1, which lies 2 px right and down.
std::unique_ptr<CUIObject> ButtonObject(const std::vector<int>& slots) {
    fixtures::PackageObject object{11, 77, "button", kObjectX, kObjectY, kWidth, kHeight, "", {}};
    for (int slot : slots) {
        // The shift exists so that tests can tell whether drawing and caption layout follow the
        // shown picture or just the button's own point.
        const int shift = slot == 1 ? 2 : 0;
        object.images.push_back(
            {slot, fixtures::BitmapFileWithTrailer(
                       ui_objects::SolidBitmap(kWidth, kHeight, SlotColour(slot), kObjectX + shift, kObjectY + shift))});
    }
    return ui_objects::LoadObject(object);
}

const std::vector<int> kAllSlots = {0, 1, 2, 3, 4, 5, 6};

// Text is measured by the fake font, so caption sizes are fixed numbers that do not depend on
// installed fonts.
class ButtonTest : public fake_font::FakeFontTest {
protected:
    void SetUp() override {
        FakeFontTest::SetUp();
        // The shared font is created after the base fixture has been set up and, in TearDown,
        // cleaned up before the base fixture goes.
        CUIFont::m_obShareFont.CreateWithDensity(160);
    }
    void TearDown() override {
        CUIFont::m_obShareFont.Cleanup();
        FakeFontTest::TearDown();
    }

    // A button of the object's pictures placed at the object's point.
    static std::unique_ptr<CUIButton> MakeButton(const std::vector<int>& slots) {
        auto button = std::make_unique<CUIButton>();
        // The object is destroyed when this function returns, so whatever the button still needs
        // has to be its own by then.
        std::unique_ptr<CUIObject> object = ButtonObject(slots);
        // A fatal assertion cannot be used here, because it returns no value and this function has
        // to return one.
        EXPECT_NE(object, nullptr);
        EXPECT_EQ(1, button->Create(kObjectX, kObjectY, 1, 1, object.get(), 1));
        return button;
    }
    // The slot of the shown picture, -1 for none.
    static int Shown(const CUIButton& button) {
        for (int slot = 0; slot < CUIButton::kPictureCount; ++slot) {
            // The null check comes first, or a button showing nothing would match its first empty
            // slot. Pictures are compared by identity, not by content.
            if (button.GetNowBitmap() && button.GetNowBitmap() == button.GetBitmap(EButtonBitmapStatus(slot))) {
                return slot;
            }
        }
        return -1;
    }
};

// A picture in slot 2 is what makes a button a toggle: slots 0 and 2 give 1, while 0, 1 and 4 give
// 0. Size, identifier and picture count come from the object, not from the 1 by 1 passed to
// Create.
TEST_F(ButtonTest, TakesItsPicturesIdAndKindFromTheObject) {
    struct Case {
        std::vector<int> slots;
        int toggle;
    };
    for (const Case& c : {Case{{0}, 0}, Case{{0, 1, 4}, 0}, Case{{0, 2}, 1}, Case{kAllSlots, 1}}) {
        std::unique_ptr<CUIButton> button = MakeButton(c.slots);
        EXPECT_EQ(77, button->GetID());
        EXPECT_EQ(c.toggle, button->GetToggle());
        EXPECT_EQ(c.toggle, button->GetCanRelease());
        EXPECT_EQ(kWidth, button->GetWidth());
        EXPECT_EQ(kHeight, button->GetHeight());
        EXPECT_EQ(BUTTON_BITMAP_NORMAL, Shown(*button));
        int held = 0;
        for (int slot = 0; slot < CUIButton::kPictureCount; ++slot) {
            held += button->GetBitmap(EButtonBitmapStatus(slot)) != nullptr;
        }
        EXPECT_EQ(static_cast<int>(c.slots.size()), held);
    }
    std::unique_ptr<CUIButton> button = MakeButton(kAllSlots);
    button->SetPoint(10, 20);
    const CUIBitmap* shifted = button->DetachBitmapSel();
    EXPECT_EQ(10, shifted->GetX());
    // The picture's shift on the object is kept apart from its position, so moving the button to
    // (10, 20) gives x 10 and still an offset of 2.
    EXPECT_EQ(2, shifted->GetDrawOffsetX());
    EXPECT_EQ(2, shifted->GetDrawOffsetY());
    EXPECT_EQ(1, button->HitTest(12, 22));  // the normal picture at the point
    EXPECT_EQ(0, button->HitTest(9, 22));
    CUIButton empty;
    // Without an object Create reports 0, and the button then has no picture that could be hit.
    EXPECT_EQ(0, empty.Create(0, 0, 5, 5, nullptr, 1));
    EXPECT_EQ(0, empty.HitTest(0, 0));
}

// The inputs a case can list. The drawing test at the end reuses some of them.
enum Step { kEnter, kLeave, kDown, kUpInside, kUpOutside, kDisable, kEnable, kSelect, kClick };

// The slots decide how the button behaves as well as what it can show. The name becomes part of
// the test's name, so it must be unique and made of letters, digits or underscores.
struct StateCase {
    const char* name;
    std::vector<int> slots;
    std::vector<Step> steps;
    int shown;
    int selected;
    int hot;
};

class ButtonStates : public ButtonTest, public ::testing::WithParamInterface<StateCase> {};

// Only the state after the last step is checked, so an intermediate state needs its own case with
// a shorter list.
TEST_P(ButtonStates, FollowPressReleaseHoverAndEnable) {
    const StateCase& c = GetParam();
    std::unique_ptr<CUIButton> button = MakeButton(c.slots);
    const tagPOINT inside{kObjectX + 5, kObjectY + 5};
    // This point lies left of and above the picture at (100, 50), so a release there counts as one
    // off the button.
    const tagPOINT outside{0, 0};
    for (Step step : c.steps) {
        switch (step) {
            case kEnter: button->OnMouseEnter(0, inside); break;
            case kLeave: button->OnMouseLeave(0, outside); break;
            case kDown: button->OnLButtonDown(1, inside); break;
            case kUpInside: button->OnLButtonUp(0, inside); break;
            case kUpOutside: button->OnLButtonUp(0, outside); break;
            case kDisable: button->SetEnabled(0, 1); break;
            case kEnable: button->SetEnabled(1, 1); break;
            case kSelect: button->SetSelected(1); break;
            case kClick: button->SetClicked(1); break;
        }
    }
    EXPECT_EQ(c.shown, Shown(*button));
    EXPECT_EQ(c.selected, button->GetSelected());
    EXPECT_EQ(c.hot, button->GetHot());
}

// Slots 0, 1, 4 make a plain button: a press selects it, and a release inside deselects it and
// leaves it hot even without an enter. With slot 2 the first click stays down and the second lets
// go. A disabled button takes no selection, click or hover, and where the disabled or over picture
// is missing the normal one stays.
INSTANTIATE_TEST_SUITE_P(
    Steps, ButtonStates,
    ::testing::Values(
        StateCase{"PressSelects", {0, 1, 4}, {kDown}, 1, 1, 0},
        StateCase{"PlainReleaseLeavesItHot", {0, 1, 4}, {kDown, kUpInside}, 4, 0, 1},
        StateCase{"PlainReleaseElsewhereDeselects", {0, 1, 4}, {kEnter, kDown, kUpOutside}, 0, 0, 0},
        StateCase{"PressWithoutSelectedShowsPressed", {0, 2}, {kDown}, 2, 1, 0},
        StateCase{"FirstClickShowsPressed", {0, 1, 2}, {kDown, kUpInside}, 2, 1, 0},
        StateCase{"SecondClickReleases", {0, 1, 2}, {kDown, kUpInside, kDown, kUpInside}, 0, 0, 0},
        StateCase{"SecondClickReleasesToOver", kAllSlots, {kEnter, kDown, kUpInside, kDown, kUpInside}, 4, 0, 1},
        StateCase{"ClickedAndHotShowsPressedOver", kAllSlots, {kEnter, kDown, kUpInside}, 6, 1, 1},
        StateCase{"DisabledShowsItsPicture", kAllSlots, {kDisable}, 3, 0, 0},
        StateCase{"DisabledIgnoresSelectClickAndHover", kAllSlots, {kDisable, kSelect, kClick, kEnter}, 3, 0, 0},
        StateCase{"DisabledWithoutPictureShowsNormal", {0, 1}, {kDisable}, 0, 0, 0},
        StateCase{"EnabledAgainShowsNormal", kAllSlots, {kDisable, kEnable}, 0, 0, 0},
        StateCase{"EnteringSelectedShowsSelectedOver", kAllSlots, {kSelect, kEnter}, 5, 1, 1},
        StateCase{"LeavingSelectedShowsSelected", kAllSlots, {kSelect, kEnter, kLeave}, 1, 1, 0},
        StateCase{"EnterWithoutOverPictureKeepsNormal", {0, 1}, {kEnter}, 0, 0, 1},
        StateCase{"ClickOnPlainButtonDoesNothing", {0, 1}, {kClick}, 0, 0, 0}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

// Selected and pressed stand in for each other, as do their over forms: asking for 1 with only 0
// and 2 present shows 2. Over has no partner, so asking for 4 with only slot 0 shows nothing, and
// so does a status outside 0 to 6. Keeping the normal picture in such a state is therefore not
// done here.
TEST_F(ButtonTest, AssignNowBitmapFallsBackToThePairedPicture) {
    struct Case {
        std::vector<int> slots;
        int status;
        int shown;
    };
    const Case cases[] = {
        {kAllSlots, 0, 0}, {kAllSlots, 3, 3}, {{0, 2}, 1, 2}, {{0, 1}, 2, 1},       {{0, 6}, 5, 6},
        {{0, 5}, 6, 5},    {{0}, 4, -1},      {{0}, 1, -1},   {kAllSlots, 7, -1}, {kAllSlots, -1, -1},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CUIButton> button = MakeButton(c.slots);
        button->AssignNowBitmap(EButtonBitmapStatus(c.status));
        EXPECT_EQ(c.shown, Shown(*button)) << c.status;
    }
}

TEST_F(ButtonTest, SetTextMakesACentredCaptionThatTakesNoInput) {
    std::unique_ptr<CUIButton> button = MakeButton({0});
    ASSERT_EQ(nullptr, button->GetCaption());
    // There is no caption object until the first text arrives; this call makes one with weight 600
    // and height 14.
    EXPECT_EQ(1, button->SetText(WideText("OK")));
    const CUIText* caption = button->GetCaption();
    ASSERT_NE(nullptr, caption);
    EXPECT_EQ(600, caption->Font().GetWeight());
    EXPECT_EQ(14, caption->Font().GetHeight());
    EXPECT_EQ(CUIButton::kCaptionCentred, button->GetCaptionPlacement());
    EXPECT_EQ(UI_OBJECT_TEXT, caption->GetType());
    // The caption is disabled so that the button, and not its text, handles the pointer.
    EXPECT_EQ(0, caption->GetEnabled());
    EXPECT_EQ(1, caption->GetVisible());
    EXPECT_EQ(0, caption->GetID());
    // Centred inside, by the measured text height plus 3.
    EXPECT_EQ(kObjectX + 5, caption->GetX());
    // The measured height 10 plus 3 is 13, so y = 50 + 15 - 6 = 59. Each half is rounded down by
    // itself, and folding them into one division could move the caption by a pixel.
    EXPECT_EQ(kObjectY + kHeight / 2 - (kFakeHeight + 3) / 2, caption->GetY());
    EXPECT_EQ(kFakeHeight + 3, caption->GetHeight());
    EXPECT_EQ(kWidth - 10, caption->GetWidth());
    EXPECT_EQ(1u, caption->GetFormat());
    EXPECT_EQ(UI_FONT_CUT_PLAIN, caption->GetCutMode());
}

struct PlacementCase {
    int code;
    int x, y, width, height;
    unsigned format;
    EUIFontCut cut;
};

// Codes up to 15 in the table lie inside the picture, with its width less 5 on each side. Codes 18
// to 28 lie outside it, take the measured width and cut at whole words. Code 0x30 combines the
// inside position with the measured width, and codes 7 and 15 lay out just like the centred
// caption.
TEST_F(ButtonTest, CaptionPlacementCodes) {
    // Five units measured 40 × 10 by the fake font: h = 13 for every code.
    constexpr int w = 5 * kFakeAdvance;
    constexpr int h = kFakeHeight + 3;
    constexpr int X = kObjectX, Y = kObjectY, W = kWidth, H = kHeight;
    // The 1.3 * 13 = 16.9 is cut to 16, so y = 50 + 30 - 5 - 16 = 59. Code 8 takes off the plain
    // height instead and gets 75 - 13 = 62.
    const int low = Y + H - 5 - static_cast<int>(1.3 * h);
    const PlacementCase cases[] = {
        {1, X + 5, Y + H / 2 - h / 2, W - 10, h, 0, UI_FONT_CUT_PLAIN},
        {2, X + 5, Y + 5, W - 10, h, 1, UI_FONT_CUT_PLAIN},
        {3, X + 5, Y + 5, W - 10, h, 0, UI_FONT_CUT_PLAIN},
        {4, X + 5, Y + H / 2 - h / 2, W - 10, h, 2, UI_FONT_CUT_PLAIN},
        {6, X + 5, Y + 5, W - 10, h, 2, UI_FONT_CUT_PLAIN},
        {8, X + 5, Y + H - 5 - h, W - 10, h, 9, UI_FONT_CUT_PLAIN},
        {9, X + 5, low, W - 10, h, 0, UI_FONT_CUT_PLAIN},
        {12, X + 5, low, W - 10, h, 2, UI_FONT_CUT_PLAIN},
        {15, X + 5, Y + H / 2 - h / 2, W - 10, h, 1, UI_FONT_CUT_PLAIN},
        {7, X + 5, Y + H / 2 - h / 2, W - 10, h, 1, UI_FONT_CUT_PLAIN},
        {18, X - 5 - w, Y + 5, w, h, 1, UI_FONT_CUT_WHOLE_WORD},
        {20, X + W + 5, Y + H / 2 - h / 2, w, h, 0, UI_FONT_CUT_WHOLE_WORD},
        {22, X + W + 5, Y + 5, w, h, 0, UI_FONT_CUT_WHOLE_WORD},
        {24, 110, 85, w, h, 1, UI_FONT_CUT_WHOLE_WORD},
        {28, X + W + 5, low, w, h, 0, UI_FONT_CUT_WHOLE_WORD},
        {0x30, X + 5, Y + H / 2 - h / 2, w, h, 1, UI_FONT_CUT_PLAIN},
    };
    for (const PlacementCase& c : cases) {
        std::unique_ptr<CUIButton> button = MakeButton({0});
        button->CreateButtonTextObj(400, 0, c.code, 0, 0);
        button->GetCaption()->SetText(WideText("Route"));
        // The text was set on the caption directly, past the button, so the layout has to be asked
        // for again. A first argument of 0 keeps the current code, as the check of the placement
        // below shows.
        button->SetTxtPos(0, 0);
        const CUIText& caption = *button->GetCaption();
        EXPECT_EQ(c.code, button->GetCaptionPlacement());
        EXPECT_EQ(c.x, caption.GetX()) << c.code;
        EXPECT_EQ(c.y, caption.GetY()) << c.code;
        EXPECT_EQ(c.width, caption.GetWidth()) << c.code;
        EXPECT_EQ(c.height, caption.GetHeight()) << c.code;
        EXPECT_EQ(c.format, caption.GetFormat()) << c.code;
        EXPECT_EQ(c.cut, caption.GetCutMode()) << c.code;
    }
}

TEST_F(ButtonTest, CaptionFollowsTheShownPictureAndTheOffsetCode) {
    std::unique_ptr<CUIButton> button = MakeButton(kAllSlots);
    button->CreateButtonTextObj(400, 12, 3, 0, 0);
    EXPECT_EQ(kObjectX + 5, button->GetCaption()->GetX());
    // The caption is laid out from the picture shown, so x becomes 100 + 2 + 5 = 107 and y becomes
    // 50 + 2 + 5 = 57.
    button->SetSelected(1);  // the selected picture lies 2 px right and down
    EXPECT_EQ(kObjectX + 7, button->GetCaption()->GetX());
    EXPECT_EQ(kObjectY + 7, button->GetCaption()->GetY());
    // Moving the button takes the caption along with the picture's offset still in it: 0 + 2 + 5 =
    // 7.
    button->SetPoint(0, 0);
    EXPECT_EQ(7, button->GetCaption()->GetX());

    button->SetCaptionOffset(-4, 40);
    // In the offset placement the caption keeps this size of its own instead of being measured.
    button->GetCaption()->Create(0, 0, 33, 11);
    button->SetTxtPos(CUIButton::kCaptionAtOffset, 0);
    const CUIText& caption = *button->GetCaption();
    // The offset counts from the corner of the shown picture, which is (2, 2) here, and may be
    // negative: 2 - 4 = -2.
    EXPECT_EQ(2 - 4, caption.GetX());
    EXPECT_EQ(2 + 40, caption.GetY());
    EXPECT_EQ(33, caption.GetWidth());
    EXPECT_EQ(11, caption.GetHeight());
}

// With nothing to measure, the height is the caption height of 14 without the extra 3, so y = 50 +
// 15 - 7 = 58. The width falls back to an estimate, 3 for no characters.
TEST_F(ButtonTest, CaptionWithoutTextUsesTheCaptionHeight) {
    std::unique_ptr<CUIButton> button = MakeButton({0});
    button->CreateButtonTextObj(0, 14, 20, 0, 0);
    button->SetTxtPos(0, 0);
    const CUIText& caption = *button->GetCaption();
    EXPECT_EQ(3, caption.GetWidth());  // the estimate for no characters
    EXPECT_EQ(14, caption.GetHeight());
    EXPECT_EQ(kObjectX + kWidth + 5, caption.GetX());
    EXPECT_EQ(kObjectY + kHeight / 2 - 7, caption.GetY());
}

TEST_F(ButtonTest, CaptionHitsOnlyWhenAskedTo) {
    std::unique_ptr<CUIButton> button = MakeButton({0});
    button->CreateButtonTextObj(400, 10, 20, 0, 0);  // right of the picture
    button->GetCaption()->SetText(WideText("Next"));
    button->SetTxtPos(0, 0);
    // At x 168 the point is past the picture's last column, 159, but inside the caption that
    // starts at 165, so a hit can only come from the caption.
    const int x = kObjectX + kWidth + 8;
    const int y = kObjectY + kHeight / 2;
    EXPECT_EQ(1, button->HitTest(x, y));
    button->SetCaptionHits(0);
    EXPECT_EQ(0, button->HitTest(x, y));
    button->SetVisible(0);
    // This point lies on the picture itself, so the miss is due to visibility alone.
    EXPECT_EQ(0, button->HitTest(kObjectX + 1, kObjectY + 1));
}

TEST_F(ButtonTest, DuplicateOwnsCopiesAndShowsItsNormalPicture) {
    std::unique_ptr<CUIButton> button = MakeButton(kAllSlots);
    button->SetText(WideText("Go"));
    button->SetSelected(1);
    auto* extra = new CUIBitmap();
    button->AssignExtraBitmap(extra);
    auto* copy = static_cast<CUIButton*>(button->Duplicate());
    ASSERT_NE(nullptr, copy);
    // The copy carries over the selected flag but starts out with the normal picture, so flag and
    // picture differ until its state next changes.
    EXPECT_EQ(BUTTON_BITMAP_NORMAL, Shown(*copy));
    EXPECT_EQ(1, copy->GetSelected());
    EXPECT_EQ(1, copy->GetToggle());
    for (int slot = 0; slot < CUIButton::kPictureCount; ++slot) {
        // The button has all seven pictures, so no slot passes or fails by comparing two nulls.
        EXPECT_NE(button->GetBitmap(EButtonBitmapStatus(slot)), copy->GetBitmap(EButtonBitmapStatus(slot)));
    }
    EXPECT_NE(button->GetCaption(), copy->GetCaption());
    EXPECT_NE(extra, copy->GetExtraBitmap());
    // The original goes first on purpose: a copy that shared pictures or text with it would be
    // using destroyed objects in the checks that follow.
    button.reset();  // the copy lives on with its own pictures
    EXPECT_EQ(1, copy->HitTest(kObjectX + 1, kObjectY + 1));
    EXPECT_EQ("Go", fixtures::Narrow(copy->GetCaption()->GetText()));
    // Duplicate hands back a plain pointer, and the test gives up its reference with Release, not
    // delete.
    copy->Release();
}

TEST_F(ButtonTest, DrawsTheShownPictureAndItsCaption) {
    std::unique_ptr<CUIButton> button = MakeButton(kAllSlots);
    button->SetPoint(0, 0);
    button->CreateButtonTextObj(400, 10, 3, 0xFFFFFF, 0);
    button->GetCaption()->SetText(WideText("A"));
    button->SetTxtPos(0, 0);
    DrawingSurface surface(80, 40, 24);
    struct Case {
        Step step;
        int slot;
    };
    // The order matters, since each pass continues from the state of the one before. Disabling
    // comes last because a disabled button ignores selection.
    for (const Case& c : {Case{kEnable, 0}, Case{kSelect, 1}, Case{kDisable, 3}}) {
        if (c.step == kSelect) {
            button->SetSelected(1);
        } else {
            button->SetEnabled(c.step == kEnable, 1);
        }
        // Clearing the surface on each pass ensures that the sampled pixels come from this draw
        // and not from an earlier one.
        MDibFillRect(&surface.Dib(), 0, 0, 80, 40, 0);
        EXPECT_EQ(1, button->Draw(&surface.Dib()));
        const int shift = c.slot == 1 ? 2 : 0;
        const unsigned rgb = SlotColour(c.slot);
        // The sample lies well inside the picture and away from the caption. SlotColour has red in
        // the high byte, so its channels are taken apart and put together again in MRGB order.
        EXPECT_EQ(MRGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF), surface.Pixel(40 + shift, 25 + shift)) << c.slot;
        // The picture ends before x 62 and y 32 even when shifted by 2, so this pixel must stay as
        // cleared.
        EXPECT_EQ(0u, surface.Pixel(70, 35)) << c.slot;
        // The caption, laid out against the selected picture and left there by the disabling.
        EXPECT_EQ(MRGB(255, 255, 255), surface.Pixel(9, 9)) << c.slot;
        // A completed draw clears the mark that asks for a redraw.
        EXPECT_EQ(0, button->GetDirty());
    }
    button->SetVisible(0);
    // A hidden button reports 0, where a completed draw reports 1.
    EXPECT_EQ(0, button->Draw(&surface.Dib()));
}

}  // namespace
