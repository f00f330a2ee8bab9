#include <gtest/gtest.h>

#include <vector>

#include "raster/dib_fill.h"
#include "raster/dib_pixels.h"
#include "tests/fixtures/png_writer.h"
#include "ui/scenes/host_frame_buffer.h"
#include "ui/scenes/scene_base.h"
#include "ui/scenes/scene_loop.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;

// The host's frame buffer as the Java host hands it over: width x height RGB565 pixels.
std::vector<unsigned short> g_host(kWidth * kHeight);
int g_hostWidth = kWidth;

SHostFrameBuffer FakeHost() {
    return SHostFrameBuffer{g_host.data(), g_hostWidth, kHeight};
}

unsigned int PixelAt(M_DIB* dib, int x, int y) {
    unsigned int colour = 0;
    int mask = 0;
    MDibGetPixel(dib, x, y, &colour, &mask);
    return colour;
}

constexpr unsigned int kBlue = 0xF80000;   // 0x00BBGGRR, exact in RGB565
constexpr unsigned int kRed = 0x0000F8;
constexpr unsigned int kWhite = 0xF8FCF8;
constexpr unsigned int kGreen = 0x00FC00;

class Devices : public ::testing::Test {
protected:
    void SetUp() override {
        g_hostWidth = kWidth;
        UISetHostFrameBufferSource(FakeHost);
    }
    void TearDown() override {
        UISetHostFrameBufferSource(nullptr);
        CSceneBase::Exit();
        SceneLoop();
    }
};

TEST_F(Devices, PrimaryDeviceOverTheHostBuffer) {
    struct Case {
        int width, height, bitCount, hostWidth, created;
    } cases[] = {
        {kWidth, kHeight, 24, kWidth, 1},  // the root asks for 24 bits and gets the host's 16
        {kWidth, kHeight, 16, kWidth, 1},
        {kWidth, kHeight, 0, kWidth, 0},
        {0, kHeight, 16, kWidth, 0},
        {799, kHeight, 16, 799, 0},  // odd rows need padding the host buffer does not have
        {kWidth, kHeight, 16, 400, 0},
    };
    for (const Case& c : cases) {
        g_hostWidth = c.hostWidth;
        CSceneBase root(nullptr, 1, 1);
        EXPECT_EQ(root.CreateDevice(nullptr, nullptr, 1, c.width, c.height, c.bitCount, 0), c.created)
            << c.width << " " << c.bitCount << " host " << c.hostWidth;
        if (c.created) {
            EXPECT_EQ(root.GetBitCount(), 16);
            EXPECT_EQ(MDibBitCount(root.GetBackBuffer()), 16);
            EXPECT_EQ(root.GetBackBuffer()->lpBits, reinterpret_cast<unsigned char*>(g_host.data()));
            CSceneBase other(nullptr, 2, 1);  // there is one system back surface
            EXPECT_EQ(other.CreateDevice(nullptr, nullptr, 1, c.width, c.height, 16, 0), 0);
        }
    }
    EXPECT_EQ(CDevice::m_pSysBackBuffer, nullptr);  // released without freeing the host's pixels
    g_host[0] = 0x1234;
    EXPECT_EQ(g_host[0], 0x1234);
}

TEST_F(Devices, BackBuffersByKindAndFlipState) {
    CSceneBase root(nullptr, 1, 1);
    ASSERT_EQ(root.CreateDevice(nullptr, nullptr, 1, kWidth, kHeight, 24, 0), 1);
    CSceneBase panel(&root, 2, 1);
    panel.CreateVirtualScene(&root, 0);
    M_DIB* frame = root.GetBackBuffer();
    EXPECT_EQ(panel.GetBackBuffer(), frame);  // no flip surface: the parent's bits
    ASSERT_EQ(panel.CreateFlip(nullptr, 0), 1);
    EXPECT_EQ(panel.CreateFlip(nullptr, 0), 0);
    struct Step {
        EFlipMode mode;
        int state;
        bool ownSurface;
    } steps[] = {{FLIP_TOGGLE, 2, true}, {FLIP_TOGGLE, 1, false}, {FLIP_DRAW_HIDDEN, 0, true},
                 {FLIP_TOGGLE, 1, false}, {FLIP_PRESENT, 2, true}, {FLIP_NORMAL, 1, false}};
    for (const Step& s : steps) {
        panel.Flip(s.mode);
        EXPECT_EQ(panel.GetFlipState(), s.state);
        EXPECT_EQ(panel.GetBackBuffer() != frame, s.ownSurface) << "mode " << s.mode;
    }
    // Presentation off: no back buffer for anything drawing into the frame, except a flip surface.
    root.EnablePresent(0);
    EXPECT_EQ(root.GetBackBuffer(), nullptr);
    EXPECT_EQ(panel.GetBackBuffer(), nullptr);
    panel.Flip(FLIP_PRESENT);
    EXPECT_NE(panel.GetBackBuffer(), nullptr);
}

// A panel that paints one rectangle of its own into its back buffer.
class PaintPanel : public CSceneBase {
public:
    PaintPanel(CSceneBase* parent, tagRECT area, tagRECT paint, unsigned int colour)
        : CSceneBase(parent, 0, 1), m_paint(paint), m_colour(colour) {
        CreateVirtualScene(parent, 0);
        UseChildView(&area);
        tagRECT source{0, 0, area.right - area.left, area.bottom - area.top};
        UseChildScene(&source);
        CreateFlip(nullptr, 0);
        Flip(FLIP_PRESENT);
    }
    int Render() override {
        MDibFillRect(GetBackBuffer(), m_paint.left, m_paint.top, m_paint.right - m_paint.left,
                     m_paint.bottom - m_paint.top, m_colour);
        return 0;
    }

private:
    tagRECT m_paint;
    unsigned int m_colour;
};

TEST_F(Devices, FrameComposedFromRootAndTwoFlipPanels) {
    auto* root = new CSceneBase(nullptr, 1, 1);
    ASSERT_EQ(root->CreateDevice(nullptr, nullptr, 1, kWidth, kHeight, 24, 0), 1);
    root->EnableClearBack(1);
    root->SetBackColor(kBlue);
    // Panel A clears itself red and paints a white square; panel B takes the root's pixels under
    // it as its background and paints a green bar over them.
    auto* a = new PaintPanel(root, tagRECT{50, 50, 350, 250}, tagRECT{100, 50, 200, 150}, kWhite);
    a->EnableClearBack(1);
    a->SetBackColor(kRed);
    auto* b = new PaintPanel(root, tagRECT{450, 100, 750, 400}, tagRECT{0, 200, 300, 240}, kGreen);
    b->InheritBackground(1, 0, 0, 450, 100, 300, 300);
    SceneLoop();

    M_DIB* frame = root->GetBackBuffer();
    struct Probe {
        int x, y;
        unsigned int colour;
    } probes[] = {{10, 10, kBlue},    {60, 60, kRed},    {200, 150, kWhite}, {349, 249, kRed},
                  {350, 250, kBlue},  {460, 110, kBlue}, {460, 320, kGreen}, {749, 339, kGreen},
                  {750, 320, kBlue}};
    for (const Probe& p : probes) {
        EXPECT_EQ(PixelAt(frame, p.x, p.y), p.colour) << p.x << "," << p.y;
    }
    // The host's buffer holds the frame itself: row 0 of the picture is the buffer's last row.
    EXPECT_EQ(g_host[(kHeight - 1) * kWidth + 10], MColorToRGB565(kBlue));
    EXPECT_EQ(fixtures::CompareWithGolden(*frame, "ui", "composed_frame"), "");
}

}  // namespace
