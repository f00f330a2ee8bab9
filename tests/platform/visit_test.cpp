// The host's scripted visit through the Java host: each step's taps, swipes, rows and letters reach
// the library's touch entry at the centres of the controls the rectangle listings place (a UI file
// placed in another object, its pages side by side), a shot is written where the visit keeps its
// pictures, the car drives its track once the application navigates, and a script that does not
// fit is reported with its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/core/ix_wendax.h"
#include "host/host_entry.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/host/jvm/jvm_host.h"

namespace {

using jvmtest::JvmHost;

struct Touch {
    unsigned int message;
    int x, y;
    bool operator==(const Touch& other) const {
        return message == other.message && x == other.x && y == other.y;
    }
};
std::ostream& operator<<(std::ostream& out, const Touch& touch) {
    return out << touch.message << "@" << touch.x << "," << touch.y;
}

std::vector<Touch> g_touches;
void RecordTouch(const tagMSG& msg) {
    const auto point = static_cast<unsigned long>(msg.lParam);
    g_touches.push_back({msg.message, static_cast<int>(point & 0xFFFF), static_cast<int>((point >> 16) & 0xFFFF)});
}

constexpr unsigned kDown = 513;
constexpr unsigned kUp = 514;
constexpr unsigned kMove = 512;

// A package's listing, as the package tool writes it for a screen of 800 x 480.
constexpr const char kListing[] =
    "3002 screen 2 ok 526 424 266 48\n"
    "29017 body 29020 frame 0 56 800 336\n"
    "29001 pages 29040 tile 824 60 176 216\n"
    "30029 list 30032 area 20 68 696 340\n"
    "30029 list 30031 row 20 68 696 68\n"
    "11758 keys 11767 key_a 8 288 80 88\n"
    "11758 keys 11779 key_b 316 384 80 88\n";

class VisitTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = &JvmHost::Get();
        host->SetScreen(800, 480);
        probe = host->env()->FindClass("com/WendaxEastmere/VisitProbe");
        ASSERT_NE(probe, nullptr);
        std::filesystem::create_directories(m_dir.File("rects"));
        m_dir.Write("rects/P.rects", kListing);
        m_dir.Write("car.track", "9521500 47139500 0\n9521510 47139600 0\n");
        g_touches.clear();
        g_obApp.SetMouseObserver(RecordTouch);
    }
    void TearDown() override { g_obApp.SetMouseObserver(nullptr); }

    // The script run for at most the frames; what the visit reported ("" when it ran).
    std::string Run(const std::string& script, int frames = 100) {
        JNIEnv* env = host->env();
        auto message = static_cast<jstring>(env->CallStaticObjectMethod(
            probe,
            env->GetStaticMethodID(probe, "run",
                                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)"
                                   "Ljava/lang/String;"),
            host->String(m_dir.Write("visit.steps", script)), host->String(m_dir.File("rects")),
            host->String(m_dir.File("car.track")), host->String(m_dir.File("pictures")), frames));
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            ADD_FAILURE() << "Java threw";
            return "exception";
        }
        const char* text = env->GetStringUTFChars(message, nullptr);
        std::string result = text;
        env->ReleaseStringUTFChars(message, text);
        return result;
    }

    JvmHost* host = nullptr;
    jclass probe = nullptr;
    fixtures::ScratchDir m_dir;
};

TEST_F(VisitTest, EachStepTouchesTheCentresOfTheListedControls) {
    struct SCase {
        const char* step;
        std::vector<Touch> touches;
    };
    const SCase cases[] = {
        {"tap P screen.ok", {{kDown, 659, 448}, {kUp, 659, 448}}},
        {"tap P pages.tile in body.frame", {{kDown, 112, 224}, {kUp, 112, 224}}},
        {"row P list.area list.row 2", {{kDown, 368, 238}, {kUp, 368, 238}}},
        {"type P keys.key_ ab", {{kDown, 48, 332}, {kUp, 48, 332}, {kDown, 356, 428}, {kUp, 356, 428}}},
        {"swipe P body.frame left", {{kDown, 400, 224}, {kMove, 200, 224}, {kMove, 0, 224}, {kUp, 0, 224}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.step);
        g_touches.clear();
        ASSERT_EQ(Run(std::string("# a comment\n\n") + c.step + "\nframes 3\n"), "");
        EXPECT_EQ(g_touches, c.touches);
    }
}

TEST_F(VisitTest, AShotIsKeptNumberedUnderItsName) {
    ASSERT_EQ(Run("frames 2\nshot first\nshot second\n"), "");
    EXPECT_TRUE(std::filesystem::exists(m_dir.File("pictures/01-first.png")));
    EXPECT_TRUE(std::filesystem::exists(m_dir.File("pictures/02-second.png")));
}

TEST_F(VisitTest, TheCarStandsAtTheTracksStartUntilTheApplicationNavigatesAndThenDrivesIt) {
    // Three fixes; navigation starts at frame 40: two seconds later (the route is planned) the
    // fixes follow every half second (12 frames), and a second after the last the drive is over.
    m_dir.Write("car.track", "9521500 47139500 0\n9521600 47139600 0\n9521700 47139700 0\n");
    JNIEnv* env = host->env();
    auto array = static_cast<jintArray>(env->CallStaticObjectMethod(
        probe,
        env->GetStaticMethodID(probe, "longitudes",
                               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)[I"),
        host->String(m_dir.Write("visit.steps", "drive\nframes 1\n")), host->String(m_dir.File("rects")),
        host->String(m_dir.File("car.track")), host->String(m_dir.File("pictures")), 40, 400));
    ASSERT_FALSE(env->ExceptionCheck());
    std::vector<jint> longitudes(static_cast<size_t>(env->GetArrayLength(array)));
    env->GetIntArrayRegion(array, 0, static_cast<jsize>(longitudes.size()), longitudes.data());
    env->DeleteLocalRef(array);
    ASSERT_FALSE(longitudes.empty());
    const int firstFix = 40 + 50;
    ASSERT_GT(longitudes.size(), static_cast<size_t>(firstFix + 24)) << "the visit went on until the drive was over";
    EXPECT_LT(longitudes.size(), 300u) << "the visit ended after the drive";
    for (int frame : {0, 39, 40, firstFix - 1}) {
        EXPECT_EQ(longitudes[static_cast<size_t>(frame)], 9521500) << "frame " << frame;
    }
    const auto firstAt = [&](jint longitude) {
        return std::find(longitudes.begin(), longitudes.end(), longitude) - longitudes.begin();
    };
    EXPECT_EQ(firstAt(9521600), firstFix + 12) << "the second fix half a second after the first";
    EXPECT_EQ(firstAt(9521700), firstFix + 24);
    EXPECT_TRUE(std::filesystem::exists(m_dir.File("pictures/drive/frame-0000.png"))) << "a frame a second kept";
}

TEST_F(VisitTest, AScriptThatDoesNotFitIsReportedWithItsLine) {
    struct SCase {
        const char* script;
        const char* message;
    };
    const SCase cases[] = {
        {"frames 1\nfly P screen.ok\n", "line 2: no step fly"},
        {"frames many\n", "line 1: frames needs a count"},
        {"row P list.area list.row\n", "line 1: row takes 4 words"},
        {"tap P screen.ok on body.frame\n", "line 1: tap takes 2 words"},
        {"swipe P body.frame sideways\n", "line 1: not a direction"},
        {"tap P screen.gone\n", "no object screen.gone in the package P"},
        {"tap Q screen.ok\n", "cannot read the rectangles"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.script);
        g_touches.clear();
        const std::string reported = Run(c.script);
        EXPECT_NE(reported.find(c.message), std::string::npos) << reported;
        EXPECT_TRUE(g_touches.empty()) << "nothing is touched";
    }
}

}  // namespace
