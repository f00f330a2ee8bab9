// The root screen device over the real Java host's frame buffer: what the library draws through
// the device is what Java reads from bmp_buffer.
#include <gtest/gtest.h>

#include "raster/dib_fill.h"
#include "raster/dib_pixels.h"
#include "tests/host/jvm/jvm_host.h"
#include "ui/scenes/scene_base.h"
#include "ui/scenes/scene_loop.h"

namespace {

using jvmtest::JvmHost;

constexpr int kWidth = 64;
constexpr int kHeight = 32;
constexpr unsigned int kRed = 0x0000F8;  // 0x00BBGGRR, exact in RGB565
constexpr unsigned int kGreen = 0x00FC00;

class DeviceJvmTest : public ::testing::Test {
protected:
    // The root device of a scene of the test's own: the application, when a test before started
    // it, is shut down, so that no scene of its own is left for the teardown to take apart.
    void SetUp() override {
        host.ShutDown();
        host.SetScreen(kWidth, kHeight);
    }
    void TearDown() override {
        CSceneBase::Exit();
        SceneLoop();
        host.SetScreen(800, 480);
    }

    // Java's pixel at picture point (x, y): the screen is a bottom-up bitmap.
    unsigned short JavaPixel(int x, int y) { return host.FramePixel((kHeight - 1 - y) * kWidth + x); }

    JvmHost& host = JvmHost::Get();
};

TEST_F(DeviceJvmTest, RootDeviceDrawsIntoTheJavaFrameBuffer) {
    CSceneBase root(nullptr, 1, 1);
    ASSERT_EQ(root.CreateDevice(nullptr, nullptr, 1, kWidth, kHeight, 24, 0), 1);
    M_DIB* screen = root.GetBackBuffer();
    EXPECT_EQ(screen->lpBits, host.FrameAddress());
    EXPECT_EQ(root.GetBitCount(), 16);
    ASSERT_NE(MDibFillRect(screen, 0, 0, kWidth, 4, kRed), 0);  // the top four rows
    ASSERT_NE(MDibSetPixel(screen, kWidth - 1, kHeight - 1, kGreen, 255), 0);
    struct Probe {
        int x, y;
        unsigned short pixel;
    } probes[] = {{0, 0, 0xF800},
                  {kWidth - 1, 3, 0xF800},
                  {0, 4, 0},
                  {kWidth - 1, kHeight - 1, 0x07E0},
                  {kWidth - 2, kHeight - 1, 0}};
    for (const Probe& p : probes) {
        EXPECT_EQ(JavaPixel(p.x, p.y), p.pixel) << p.x << "," << p.y;
    }
}

TEST_F(DeviceJvmTest, NoRootDeviceWithoutAFrameBufferOfTheScreenSize) {
    CSceneBase root(nullptr, 1, 1);
    EXPECT_EQ(root.CreateDevice(nullptr, nullptr, 1, kWidth, kHeight + 1, 24, 0), 0);
    host.ClearFrameBuffer();
    EXPECT_EQ(root.CreateDevice(nullptr, nullptr, 1, kWidth, kHeight, 24, 0), 0);
}

}  // namespace
