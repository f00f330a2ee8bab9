// The desktop window on a virtual X display: the frame the root device composes in the host's
// buffer is what the window shows, and presses, drags and releases over the window reach the
// library as touch messages.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/core/ix_wendax.h"
#include "host/host_entry.h"
#include "raster/dib.h"
#include "raster/dib_fill.h"
#include "tests/fixtures/required.h"
#include "tests/host/jvm/jvm_host.h"
#include "tests/platform/xvfb_display.h"
#include "ui/scenes/scene_base.h"
#include "ui/scenes/scene_loop.h"

namespace {

using jvmtest::JvmHost;

constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr auto kPatience = std::chrono::seconds(10);

// What the window shows of an RGB565 pixel: each channel widened by repeating its top bits.
unsigned int ShownColour(unsigned short pixel) {
    unsigned int r = pixel >> 11, g = (pixel >> 5) & 0x3F, b = pixel & 0x1F;
    return ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}

std::vector<tagMSG> g_touches;
void RecordTouch(const tagMSG& msg) {
    g_touches.push_back(msg);
}

struct Touch {
    unsigned int message;
    int x, y;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        const bool displayed = !platformtest::XvfbDisplay(&why).empty();
        REQUIRE_PRESENT(displayed ? "" : why);
        host = &JvmHost::Get();  // after DISPLAY is set: Java's windowing reads it once
        host->SetScreen(kWidth, kHeight);
        env = host->env();
        probe = env->FindClass("WindowProbe");
        ASSERT_NE(probe, nullptr);
        window = CallProbe("open", "()Lcom/WendaxEastmere/FrameWindow;");
        ASSERT_NE(window, nullptr);
        g_touches.clear();
        g_obApp.SetMouseObserver(RecordTouch);
    }
    void TearDown() override {
        if (host) {
            g_obApp.SetMouseObserver(nullptr);
            CSceneBase::Exit();
            SceneLoop();
            host->SetScreen(800, 480);
        }
    }

    jobject CallProbe(const char* method, const char* signature) {
        jobject result = env->CallStaticObjectMethod(probe, env->GetStaticMethodID(probe, method, signature));
        CheckJava(method);
        return result;
    }
    jmethodID WindowMethod(const char* method, const char* signature) {
        jclass cls = env->GetObjectClass(window);
        jmethodID id = env->GetMethodID(cls, method, signature);
        env->DeleteLocalRef(cls);
        return id;
    }
    // The frame thread's two steps: show the frame buffer, hand the queued touches over.
    void Present() {
        env->CallVoidMethod(window, WindowMethod("present", "()V"));
        CheckJava("present");
    }
    void DeliverTouches() {
        env->CallIntMethod(window, WindowMethod("deliverTouches", "()I"));
        CheckJava("deliverTouches");
    }
    void CheckJava(const char* what) {
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            FAIL() << "Java threw in " << what;
        }
    }

    // The screen under the window, polled until it shows the expected frame or patience ends.
    std::vector<unsigned int> ScreenUntil(const std::vector<unsigned int>& expected) {
        std::vector<unsigned int> screen;
        for (auto end = std::chrono::steady_clock::now() + kPatience; std::chrono::steady_clock::now() < end;) {
            auto shot = static_cast<jintArray>(env->CallStaticObjectMethod(
                probe, env->GetStaticMethodID(probe, "screenshot", "(II)[I"), kWidth, kHeight));
            CheckJava("screenshot");
            screen.assign(kWidth * kHeight, 0);
            env->GetIntArrayRegion(shot, 0, kWidth * kHeight, reinterpret_cast<jint*>(screen.data()));
            env->DeleteLocalRef(shot);
            for (unsigned int& pixel : screen) {
                pixel &= 0xFFFFFF;
            }
            if (screen == expected) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return screen;
    }

    // Touches along the path (press at the first point, release at the last) and hands the
    // window's queue to the library, as the frame thread does, until the release arrives.
    void TouchAlong(std::vector<jint> path) {
        jintArray points = env->NewIntArray(static_cast<jsize>(path.size()));
        env->SetIntArrayRegion(points, 0, static_cast<jsize>(path.size()), path.data());
        env->CallStaticVoidMethod(probe, env->GetStaticMethodID(probe, "touch", "([I)V"), points);
        env->DeleteLocalRef(points);
        CheckJava("touch");
        for (auto end = std::chrono::steady_clock::now() + kPatience;
             std::chrono::steady_clock::now() < end && (g_touches.empty() || g_touches.back().message != 514);) {
            DeliverTouches();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    JvmHost* host = nullptr;
    JNIEnv* env = nullptr;
    jclass probe = nullptr;
    jobject window = nullptr;
};

std::vector<Touch> Seen() {
    std::vector<Touch> seen;
    for (const tagMSG& msg : g_touches) {
        EXPECT_EQ(msg.wParam, 1u);  // the left button
        seen.push_back(Touch{msg.message, static_cast<int>(msg.lParam & 0xFFFF), static_cast<int>(msg.lParam >> 16)});
    }
    return seen;
}

TEST_F(WindowTest, ShowsTheComposedFrameUpright) {
    CSceneBase root(nullptr, 1, 1);
    ASSERT_EQ(root.CreateDevice(nullptr, nullptr, 1, kWidth, kHeight, 24, 0), 1);
    M_DIB* screen = root.GetBackBuffer();
    MDibFillRect(screen, 0, 0, kWidth, kHeight, 0x402010);        // dark blue ground, 0x00BBGGRR
    MDibFillRect(screen, 0, 0, kWidth, 20, 0x0000F8);             // a red band at the top
    MDibFillRect(screen, 100, 120, 60, 40, 0x00FC00);             // a green box low in the middle
    MDibFillRect(screen, kWidth - 8, kHeight - 8, 8, 8, 0xF8FCF8);  // a white corner, bottom right
    Present();

    const unsigned short* bits = static_cast<const unsigned short*>(host->FrameAddress());
    std::vector<unsigned int> expected(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            expected[static_cast<size_t>(y * kWidth + x)] = ShownColour(bits[(kHeight - 1 - y) * kWidth + x]);
        }
    }
    std::vector<unsigned int> shown = ScreenUntil(expected);
    ASSERT_EQ(shown.size(), expected.size());
    EXPECT_TRUE(shown == expected) << "the window does not show the host's frame";
    // Upright: the band drawn at the top is at the window's top, the corner at its bottom right.
    EXPECT_EQ(shown[5 * kWidth + 5], 0xFF0000u);
    EXPECT_EQ(shown[140 * kWidth + 130], 0x00FF00u);
    EXPECT_EQ(shown[(kHeight - 1) * kWidth + kWidth - 1], 0xFFFFFFu);
    EXPECT_EQ(shown[(kHeight - 1) * kWidth], ShownColour(MColorToRGB565(0x402010)));
}

TEST_F(WindowTest, ClickReachesTheLibraryAsATouch) {
    TouchAlong({120, 45});
    std::vector<Touch> seen = Seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].message, 513u);
    EXPECT_EQ(seen[1].message, 514u);
    for (const Touch& t : seen) {
        EXPECT_EQ(t.x, 120);
        EXPECT_EQ(t.y, 45);
    }
}

TEST_F(WindowTest, DragMovesBetweenPressAndRelease) {
    TouchAlong({10, 150, 60, 120, 200, 30});
    std::vector<Touch> seen = Seen();
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front().message, 513u);
    EXPECT_EQ(seen.front().x, 10);
    EXPECT_EQ(seen.front().y, 150);
    for (size_t i = 1; i + 1 < seen.size(); ++i) {
        EXPECT_EQ(seen[i].message, 512u) << i;
    }
    EXPECT_EQ(seen[seen.size() - 2].x, 200);
    EXPECT_EQ(seen[seen.size() - 2].y, 30);
    EXPECT_EQ(seen.back().message, 514u);
    EXPECT_EQ(seen.back().x, 200);
    EXPECT_EQ(seen.back().y, 30);
}

}  // namespace
