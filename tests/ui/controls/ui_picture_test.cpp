/*
 * Tests single pictures and animations made of them: where they are hit and drawn, who owns their
 * pixels, and how frames step with time. MakePicture builds the raw pixels, MakeBitmap hands them
 * to a bitmap with a draw offset, and MakeAnimation collects such bitmaps as frames. The timing
 * tests replace the process clock and advance it by hand, since an animation steps only when it is
 * drawn. Bitmaps and animations made with new are reference counted and are given back with
 * Release, and copies share frames or pixel holders, so several tests check the counts after one
 * owner has gone.
 */
#include <gtest/gtest.h>

#include "drawing/batch_draw.h"
#include "tests/fixtures/process_harness.h"
#include "raster/dib.h"
#include "raster/dib_pixels.h"
#include "tests/ui/ui_object_loading.h"
#include "ui/controls/ui_animation.h"
#include "ui/controls/ui_picture.h"

namespace {

constexpr unsigned int kRed = MRGB(255, 0, 0);
constexpr unsigned int kBlue = MRGB(0, 0, 255);

// A 4 × 4 picture of the given depth: left half red, right half blue; with a mask, its top two
// rows are opaque and the bottom two transparent.
M_DIB MakePicture(int bitCount, int withMask) {
    M_DIB dib;
    MDibInit(&dib);
    MDibCreate(&dib, 4, 4, bitCount, withMask);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            MDibSetPixel(&dib, x, y, x < 2 ? kRed : kBlue, -1);
            // With y = 0, the top row, the index starts at three strides, the last row in memory.
            // The stride is asked for rather than taken as 4, because mask rows may be padded.
            if (dib.lpMask) {
                // Written directly: pixels of 2-bit pictures cannot be set. Rows are bottom-up.
                dib.lpMask[MDibMaskStride(4) * (3 - y) + x] = y < 2 ? 255 : 0;
            }
        }
    }
    return dib;
}

// A bitmap at (10, 20) with draw offset (1, 2) holding a picture of the given depth.
CUIBitmap* MakeBitmap(int bitCount = 24, int withMask = 1) {
    // The take flag of 1 moves the buffers out of the local picture, so nothing is left to release
    // here. The 40 × 40 rectangle is much larger than the 4 × 4 picture, which lets tests tell a
    // hit on the rectangle from a hit on the pixels.
    auto* bitmap = new CUIBitmap();
    bitmap->SetDrawOffset(1, 2);
    M_DIB dib = MakePicture(bitCount, withMask);
    bitmap->SetData(&dib, 1);
    bitmap->Create(10, 20, 40, 40);
    return bitmap;
}

CUIAnimation* MakeAnimation(int frames) {
    auto* animation = new CUIAnimation();
    for (int i = 0; i < frames; ++i) {
        // The animation takes over the bitmap's only reference; a frame counts 2 only once the
        // animation is duplicated.
        EXPECT_EQ(1, animation->Add(MakeBitmap()));
    }
    return animation;
}

struct TimingCase {
    const char* name;
    int frames;
    int loop;
    int rewind;
    float idle;
    // Times of the two draws, both counted from the start and not from each other.
    unsigned int drawAtMs[2];
    int index[2];
    // Expected last step time after each draw, in seconds since Play.
    float lastTime[2];
    int playing;
};

class AnimationTiming : public testing::TestWithParam<TimingCase> {};

TEST_P(AnimationTiming, StepsByElapsedTimeOnEachDraw) {
    const TimingCase& c = GetParam();
    // Set up before the animation so that Play and Draw read the fake time.
    fixtures::FakeProcessClock clock;
    CUIAnimation* animation = MakeAnimation(c.frames);
    animation->SetLoop(c.loop);
    animation->SetRewind(c.rewind);
    animation->SetIdleTime(c.idle);
    animation->Play();
    // Read after Play, which restarts the clock; later times are compared with this value, so the
    // fake clock may start anywhere.
    const float start = animation->GetLastTime();
    unsigned int now = 0;
    for (int i = 0; i < 2; ++i) {
        // The cases give absolute times but the clock moves by differences: for 500 and 850 it
        // advances 500 and then 350.
        clock.Advance(c.drawAtMs[i] - now);
        now = c.drawAtMs[i];
        // The frame steps even without a target to draw on. The cast picks one of the Draw
        // overloads, which a bare nullptr would leave ambiguous.
        EXPECT_EQ(1, animation->Draw(static_cast<CPicData*>(nullptr)));
        EXPECT_EQ(c.index[i], animation->GetIndex()) << "draw " << i;
        // Last time is built from float steps of 0.2 s, so it is compared with a tolerance.
        EXPECT_NEAR(c.lastTime[i], animation->GetLastTime() - start, 1e-4) << "draw " << i;
    }
    EXPECT_EQ(c.playing, animation->IsPlaying());
    animation->Release();
}

// The gap between frames is 0.2 s. At 500 ms two gaps have passed, giving index 2 and last time
// 0.4; at 850 ms the 450 ms since then hold two more, giving index 4, which is past the last
// frame. Looping wraps it to 0 and keeps playing. Without looping the animation stops, on frame 0
// with rewind and on frame 3 without.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationTiming,
    testing::Values(
        // Two gaps passed: index 2, last time moved by whole gaps only; then 4 wraps to 0.
        TimingCase{"Loop", 4, 1, 1, 0.0f, {500, 850}, {2, 0}, {0.4f, 0.8f}, 1},
        TimingCase{"StopOnLast", 4, 0, 0, 0.0f, {500, 850}, {2, 3}, {0.4f, 0.8f}, 0},
        TimingCase{"StopOnFirst", 4, 0, 1, 0.0f, {500, 850}, {2, 0}, {0.4f, 0.8f}, 0},
        // A long pause jumps past the end in one draw.
        TimingCase{"JumpPastEnd", 4, 0, 0, 0.0f, {100, 60000}, {0, 3}, {0.0f, 60.0f}, 0},
        TimingCase{"OneFrameNeverSteps", 1, 0, 0, 0.0f, {500, 5000}, {0, 0}, {0.0f, 0.0f}, 1},
        // Frame 0 stays for the idle time, and last time becomes the draw's time.
        TimingCase{"IdleOnFirstFrame", 3, 1, 1, 1.0f, {875, 1125}, {0, 1}, {0.0f, 1.125f}, 1}),
    [](const testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

// Play makes a stopped animation run again from the frame it stopped on; Stop is what returns it
// to frame 0.
TEST(AnimationTest, PlayRestartsTheClockButNotTheIndex) {
    fixtures::FakeProcessClock clock;
    CUIAnimation* animation = MakeAnimation(4);
    animation->SetLoop(0);
    animation->SetRewind(0);
    clock.Advance(1000);
    // 1000 ms is five gaps, enough to run past frame 3 and stop there. No Play call was needed: a
    // new animation is already running.
    animation->Draw(static_cast<M_DIB*>(nullptr));
    ASSERT_EQ(3, animation->GetIndex());
    ASSERT_EQ(0, animation->IsPlaying());
    animation->Play();
    EXPECT_EQ(3, animation->GetIndex());
    EXPECT_EQ(1, animation->IsPlaying());
    animation->Stop();
    EXPECT_EQ(0, animation->GetIndex());
    EXPECT_EQ(0, animation->IsPlaying());
    animation->Release();
}

// Each step takes 20 off the opacity: 255 - 12 × 20 = 15. The thirteenth would give -5, so the
// value is held at 0 and the animation is hidden.
TEST(AnimationTest, FadeOutHidesOnTheThirteenthStep) {
    CUIAnimation* animation = MakeAnimation(2);
    for (int i = 0; i < 12; ++i) {
        animation->FadeOut();
    }
    EXPECT_EQ(15, animation->GetOpacity());
    // Frame 1 is not the one shown, yet it fades too, down to the alpha stored with its pixels;
    // otherwise a later step would bring up a frame at full strength.
    EXPECT_EQ(15, animation->GetImage(1)->GetOpacity());
    EXPECT_EQ(15u, animation->GetImage(1)->GetDropPicData()->m_dib.alpha);
    EXPECT_EQ(1, animation->GetVisible());
    animation->FadeOut();
    EXPECT_EQ(0, animation->GetOpacity());
    EXPECT_EQ(0, animation->GetVisible());
    EXPECT_EQ(0, animation->Draw(static_cast<M_DIB*>(nullptr)));
    // (12, 23) lies on an opaque pixel of the frame, so only the hidden state can refuse it.
    EXPECT_EQ(0, animation->HitTest(12, 23));
    animation->Release();
}

TEST(AnimationTest, IndicesOutsideTheFramesAreRefused) {
    CUIAnimation* animation = MakeAnimation(3);
    ASSERT_EQ(1, animation->SetIndex(2));
    // 3 is the first index past the frames. A refused index must leave the current one at 2, as it
    // is used to pick the frame to draw.
    for (int index : {3, 4, -1}) {
        EXPECT_EQ(0, animation->SetIndex(index)) << index;
        EXPECT_EQ(nullptr, animation->GetImage(index)) << index;
        EXPECT_EQ(2, animation->GetIndex()) << index;
    }
    // With no frames even index 0 is refused, and drawing answers 0.
    animation->DeleteAll();
    EXPECT_EQ(0, animation->SetIndex(0));
    EXPECT_EQ(nullptr, animation->GetImage(0));
    EXPECT_EQ(0, animation->Draw(static_cast<M_DIB*>(nullptr)));
    animation->Release();
}

// Frames are shared between copies, so moving one copy moves the very frames that the other shows.
TEST(AnimationTest, DuplicateSharesFramesAndFollowsPoint) {
    CUIAnimation* animation = MakeAnimation(2);
    EXPECT_EQ(0, animation->Add(nullptr));
    animation->SetIndex(1);
    auto* copy = static_cast<CUIAnimation*>(animation->Duplicate());
    EXPECT_EQ(1, copy->GetIndex());
    EXPECT_EQ(animation->GetImage(1), copy->GetImage(1));
    EXPECT_EQ(2, animation->GetImage(1)->GetRefCount());
    // The copy's reference keeps the frames alive after the first animation has gone.
    animation->Release();
    EXPECT_EQ(1, copy->GetImage(1)->GetRefCount());
    // The new point reaches both frames, not only the one shown, so the animation stays in place
    // when it steps.
    copy->SetPoint(100, 200);
    EXPECT_EQ(100, copy->GetImage(0)->GetX());
    EXPECT_EQ(200, copy->GetImage(1)->GetY());
    // The frame draws at its point plus its draw offset (1, 2).
    EXPECT_EQ(1, copy->HitTest(101, 202));
    EXPECT_EQ(0, copy->HitTest(100, 200));
    copy->Release();
}

// An object at (30, 40) with images in slots 0, 3 and 9, placed on the screen at (30 + slot,
// 40 + 2 × slot) by their resolution fields, each filled with the colour 0x000011 × (slot + 1).
std::unique_ptr<CUIObject> FramesObject() {
    // The slots have gaps on purpose, so that a frame's index differs from its slot number. Slot 3
    // lies at (33, 46) with the colour 0x000044.
    fixtures::PackageObject object{20, 5, "spinner", 30, 40, 6, 4, "", {}};
    for (int slot : {0, 3, 9}) {
        object.images.push_back({slot, fixtures::BitmapFileWithTrailer(ui_objects::SolidBitmap(
                                           6, 4, 0x000011u * static_cast<unsigned>(slot + 1), 30 + slot, 40 + 2 * slot))});
    }
    return ui_objects::LoadObject(object);
}

TEST(PictureFromObjectTest, BitmapTakesThePlaceSizeAndPixelsOfItsSlot) {
    std::unique_ptr<CUIObject> object = FramesObject();
    ASSERT_NE(nullptr, object);
    // The copying pass has to come first: taking empties the object's image, and a second pass
    // would find no pixels.
    for (int take : {0, 1}) {
        CUIBitmap bitmap;
        bitmap.SetDrawOffset(3, 6);
        bitmap.SetData(object.get(), 3, take);
        EXPECT_EQ(33, bitmap.GetX()) << take;  // the draw offset plus the object's point
        EXPECT_EQ(46, bitmap.GetY()) << take;
        EXPECT_EQ(6, bitmap.GetWidth()) << take;
        EXPECT_EQ(4, bitmap.GetHeight()) << take;
        ASSERT_NE(nullptr, bitmap.GetDropPicData()) << take;
        unsigned colour = 0;
        ASSERT_EQ(1, MDibGetPixel(&bitmap.GetDropPicData()->m_dib, 0, 0, &colour, nullptr));
        // The top byte is masked off so that only the colour itself is compared.
        EXPECT_EQ(MRGB(0, 0, 0x44), colour & 0xFFFFFF) << take;
    }
    // The second pass took the picture: the object's image is left empty.
    EXPECT_EQ(nullptr, object->GetImageAt(3)->GetDib().lpbi);
}

// The three images become frames 0, 1 and 2 although their slots are 0, 3 and 9. Each draw offset
// is the image's place less the point (30, 40): slot 9 at (39, 58) gives (9, 18).
TEST(PictureFromObjectTest, AnimationGetsAFramePerImagePlacedByItsHeader) {
    std::unique_ptr<CUIObject> object = FramesObject();
    ASSERT_NE(nullptr, object);
    CUIAnimation* animation = new CUIAnimation();
    animation->Create(30, 40, 6, 4);
    animation->SetData(object.get(), 0);
    ASSERT_EQ(3, animation->GetCount());
    const int slots[] = {0, 3, 9};
    for (int i = 0; i < 3; ++i) {
        const CUIBitmap* frame = animation->GetImage(i);
        EXPECT_EQ(slots[i], frame->GetDrawOffsetX()) << i;
        EXPECT_EQ(2 * slots[i], frame->GetDrawOffsetY()) << i;
    }
    animation->SetIndex(2);
    EXPECT_EQ(1, animation->HitTest(39, 58));  // frame 2 covers (39, 58) .. (44, 61)
    EXPECT_EQ(0, animation->HitTest(38, 58));
    // The offsets survive a move, so frame 2 now starts at (9, 18).
    animation->SetPoint(0, 0);
    EXPECT_EQ(1, animation->HitTest(9, 18));
    ASSERT_NE(nullptr, object->GetImageAt(9)->GetDib().lpbi);  // copied, not taken
    animation->Release();
}

struct HitCase {
    const char* name;
    int bitCount;
    // A set of bits: 1 accepts the whole rectangle, 2 reads the pixel and refuses the colour key,
    // and 4 falls back on the mask when the pixel cannot be read. The default, 6, is 2 + 4.
    unsigned char mode;
    unsigned int colourKey;
    // The point tested, in screen coordinates. The last case uses the smallest and largest int,
    // where subtracting the picture's position from x in int would overflow.
    int x;
    int y;
    int expected;
};

class BitmapHit : public testing::TestWithParam<HitCase> {};

TEST_P(BitmapHit, FollowsTheMode) {
    const HitCase& c = GetParam();
    CUIBitmap* bitmap = MakeBitmap(c.bitCount);
    bitmap->SetHitTestMode(c.mode);
    // The key is set on the pixel holder, not on the bitmap, so bitmaps sharing the holder share
    // the key. Cases not about the key use a value that neither picture colour equals.
    bitmap->GetDropPicData()->m_dwColorKey = c.colourKey;
    EXPECT_EQ(c.expected, bitmap->HitTest(c.x, c.y));
    bitmap->Release();
}

// The picture's pixels span (11..14, 22..25); the rectangle spans (10..49, 20..59).
INSTANTIATE_TEST_SUITE_P(
    Cases, BitmapHit,
    testing::Values(HitCase{"DefaultModeInside", 24, 6, 0xFFFFFFFFu, 11, 22, 1},
                    HitCase{"DefaultModeMaskedPixelStillReads", 24, 6, 0xFFFFFFFFu, 14, 25, 1},
                    HitCase{"DefaultModeOutsidePixels", 24, 6, 0xFFFFFFFFu, 10, 21, 0},
                    HitCase{"ModeZeroNothing", 24, 0, 0xFFFFFFFFu, 11, 22, 0},
                    HitCase{"RectOutsidePixels", 24, 1, 0xFFFFFFFFu, 40, 50, 1},
                    HitCase{"RectMissesOutside", 24, 1, 0xFFFFFFFFu, 50, 50, 0},
                    HitCase{"ColourKeyDoesNotHit", 24, 2, kRed, 11, 22, 0},
                    HitCase{"OtherColourHits", 24, 2, kRed, 14, 22, 1},
                    // 2-bit pixels cannot be read: the mask decides when mode bit 4 is set.
                    HitCase{"UnreadableOpaqueMask", 2, 6, 0xFFFFFFFFu, 11, 22, 1},
                    HitCase{"UnreadableClearMask", 2, 6, 0xFFFFFFFFu, 11, 25, 0},
                    HitCase{"UnreadableWithoutMaskBit", 2, 2, 0xFFFFFFFFu, 11, 22, 0},
                    HitCase{"FarPointNoOverflow", 24, 6, 0xFFFFFFFFu, -2147483647 - 1, 2147483647, 0}),
    [](const testing::TestParamInfo<HitCase>& info) { return info.param.name; });

TEST(BitmapTest, EmptyBitmapNeverHits) {
    CUIBitmap bitmap;
    bitmap.Create(0, 0, 10, 10);
    // Mode 7 sets all three bits, the rectangle one included, and (1, 1) is inside the rectangle;
    // without a picture the answer is still 0.
    bitmap.SetHitTestMode(7);
    EXPECT_EQ(0, bitmap.HitTest(1, 1));
}

TEST(BitmapTest, TakeEmptiesTheSourceAndCopyLeavesIt) {
    M_DIB source = MakePicture(24, 1);
    // Values that can be recognised later: a copy must leave them in the source, while taking
    // clears them in the stored picture.
    source.lpbi->bmiHeader.biXPelsPerMeter = 7;
    source.lpbi->bmiHeader.biYPelsPerMeter = 9;
    CUIBitmap copied;
    copied.SetData(&source, 0);
    ASSERT_NE(nullptr, source.lpBits);
    EXPECT_EQ(7, source.lpbi->bmiHeader.biXPelsPerMeter);
    EXPECT_EQ(1, copied.IsAlpha());
    EXPECT_NE(source.lpBits, copied.GetDropPicData()->m_dib.lpBits);

    // Remembered to show that taking moves this very buffer and does not copy it.
    const unsigned char* bits = source.lpBits;
    CUIBitmap taken;
    taken.SetData(&source, 1);
    EXPECT_EQ(nullptr, source.lpbi);
    EXPECT_EQ(nullptr, source.lpBits);
    EXPECT_EQ(nullptr, source.lpMask);
    const M_DIB& stored = taken.GetDropPicData()->m_dib;
    EXPECT_EQ(bits, stored.lpBits);
    EXPECT_EQ(0, stored.lpbi->bmiHeader.biXPelsPerMeter);
    EXPECT_EQ(0, stored.lpbi->bmiHeader.biYPelsPerMeter);
}

// Two counts are involved: the holder of the pixels counts the bitmaps using it, while each bitmap
// counts its own users. Duplicate adds to the first and starts the second at 1; DupData makes a
// separate holder.
TEST(BitmapTest, DuplicateSharesTheHolderAndDupDataCopies) {
    CUIBitmap* bitmap = MakeBitmap();
    auto* shared = static_cast<CUIBitmap*>(bitmap->Duplicate());
    EXPECT_EQ(bitmap->GetDropPicData(), shared->GetDropPicData());
    EXPECT_EQ(2, bitmap->GetDropPicData()->m_nRefs);
    EXPECT_EQ(1, shared->GetRefCount());
    CUIBitmap* copy = bitmap->DupData();
    EXPECT_NE(bitmap->GetDropPicData(), copy->GetDropPicData());
    EXPECT_EQ(bitmap->GetX(), copy->GetX());
    EXPECT_EQ(40, copy->GetWidth());
    // Only the shared bitmap is left on the holder, and its pixels must still be readable.
    bitmap->Release();
    EXPECT_EQ(1, shared->GetDropPicData()->m_nRefs);
    EXPECT_EQ(1, shared->HitTest(11, 22));
    shared->Release();
    copy->Release();
}

TEST(BitmapTest, DrawsAtPositionPlusOffsetWithItsMask) {
    M_DIB target;
    MDibInit(&target);
    ASSERT_EQ(1, MDibCreate(&target, 32, 32, 24, 0));
    CUIBitmap* bitmap = MakeBitmap();
    EXPECT_EQ(1, bitmap->Draw(&target));
    EXPECT_EQ(0, bitmap->GetDirty());
    unsigned int colour = 0;
    // The picture starts at (10 + 1, 20 + 2) = (11, 22). The first two points lie in its opaque
    // upper rows, (11, 24) is in the first transparent row, and (10, 22) is one pixel to the left,
    // so the last two keep the target's 0.
    const struct {
        int x, y;
        unsigned int expected;
    } points[] = {{11, 22, kRed}, {14, 23, kBlue}, {11, 24, 0}, {10, 22, 0}};
    for (const auto& p : points) {
        ASSERT_EQ(1, MDibGetPixel(&target, p.x, p.y, &colour, nullptr));
        EXPECT_EQ(p.expected, colour) << p.x << "," << p.y;
    }
    // Drawing must not leave a batch target set, or later drawing would be affected by it.
    EXPECT_EQ(nullptr, g_batch_draw_dib);
    bitmap->Release();
    MDibRelease(&target);
}

// The answer depends only on the target being non-null and the bitmap being visible. The casts
// select the overload that takes a control.
TEST(BitmapTest, DrawIntoControlDrawsNothing) {
    CUIBitmap* bitmap = MakeBitmap();
    EXPECT_EQ(0, bitmap->Draw(static_cast<CUIBase*>(nullptr)));
    EXPECT_EQ(1, bitmap->Draw(static_cast<CUIBase*>(bitmap)));
    bitmap->SetVisible(0);
    EXPECT_EQ(0, bitmap->Draw(static_cast<CUIBase*>(bitmap)));
    bitmap->Release();
}

}  // namespace
