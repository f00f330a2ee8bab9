// The application end to end through the real Java host, as a driver meets it: the start-up
// screen, the main menu, the road search with the road's initials typed on the on-screen keyboard,
// the result list, the road on the map, the target dialog, the planning with its progress screen,
// the navigation view, and a drive along the planned route fed through the position service until
// the arrival. Every step is a tap at an object's centre. The test checks the jobs that open, in
// order, a frame at each step, every turn's reminders in their order and the arrival prompt at the
// end, by the clip names the host's sound calls play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/core/foreground_job_info.h"
#include "app/core/ix_wendax.h"
#include "app/core/wendax_core_data.h"
#include "app/functions/process_function_app.h"
#include "guidance/route_ctrl.h"
#include "host/process_core.h"
#include "screens/browse/ui_browser_map.h"
#include "screens/browse/ui_browser_q9_find.h"
#include "screens/browse/ui_dragging_menu.h"
#include "screens/find/find_target_dialog.h"
#include "screens/find/result_road_screen.h"
#include "screens/input/ime_q9_cmpy_sel.h"
#include "screens/input/qpin_han_kb.h"
#include "screens/menus/main_menu.h"
#include "screens/menus/navi_toolbar.h"
#include "screens/menus/route_process_dialog.h"
#include "tests/fixtures/png_writer.h"
#include "tests/fixtures/wide_text.h"
#include "tests/host/jvm/position_feed.h"
#include "tests/host/jvm/voice_clips.h"
#include "tests/screens/input/keyword_keyboard.h"
#include "tests/screens/screen_dialogs.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"
#include "ui/scenes/screen_scene.h"
#include "ui/screenkit/drawer_services.h"

namespace {

namespace fs = std::filesystem;
using drive::AlongTrack;
using drive::Joined;
using drive::NearestAhead;
using screentest::CScreenSession;

constexpr uint32_t kMainJob = 0x02000000;
constexpr uint32_t kRoadKeywordJob = 0x40020000;
constexpr uint32_t kNextCharacterRoadJob = 0x40020100;
constexpr uint32_t kRoadResultJob = 0x40020200;
constexpr uint32_t kBrowseFindJob = 0x09020000;
constexpr uint32_t kPlanningJob = 0x50030000;
constexpr uint32_t kNavigationJob = 0x01020000;
constexpr uint32_t kFreeBrowseJob = 0x09010000;
constexpr int kMenuScene = 3020;
constexpr int kNextCharacterScene = 3061;
constexpr int kRoadResultScene = 3059;
constexpr int kBrowseScene = CUIBrowserQ9Find::kSceneID;
constexpr int kTargetDialog = CUIBrowserQ9Find::kTargetDialogID;
constexpr int kPlanningScene = CUIRouteProcessDlg::kSceneID;
constexpr int kToolbarScene = CUINaviToolbarCN::kSceneID;
// The car stands in Vaduz, Städtle; the road is the Landstrasse, typed by its initials.
constexpr tagPOINT kStart{9521500, 47139500};
constexpr char kInitials[] = "landst";
constexpr char kRoad[] = "Landstrasse";
// The drive sends a fix every half second, 15 m apart (108 km/h), over four frames of 125 ms.
constexpr double kFixSpacingMetres = 15.0;
constexpr unsigned kDriveFrameMs = 125;
constexpr int kFramesPerFix = 4;
// Frames of the screens' fake clock (40 ms) in a second; navigation finishes within this many
// after the arrival (five seconds, and one for the job).
constexpr int kFramesPerSecond = 1000 / screentest::kFrameMs;
constexpr int kArrivalFrames = 6 * kFramesPerSecond;
constexpr double kFixSeconds = kFramesPerFix * kDriveFrameMs / 1000.0;
// How far the car may be from a reminder's distance window when it is heard: a fix's spacing, and
// as much again for the match's lag behind the fix.
constexpr double kWindowSlackMetres = 2 * kFixSpacingMetres;
// The route drawn on the navigation view covers at least this many pixels of its blue in the map's
// middle (with no route there are none).
constexpr tagRECT kMapArea{240, 120, 700, 410};
constexpr int kRouteLinePixels = 300;
// The drive's frames looked at: one every so many fixes (20 s).
constexpr size_t kFixesBetweenLooks = 40;

CForegroundJobInfo& Jobs() {
    return g_pCoreData->m_ForegroundJobInfo;
}

fixtures::RgbPicture ShownPicture() {
    const M_DIB* frame = m_pScreenScene ? m_pScreenScene->GetBackBuffer() : nullptr;
    return frame ? fixtures::PictureOfDib(*frame) : fixtures::RgbPicture{};
}

bool OneColour(const fixtures::RgbPicture& picture) {
    for (size_t i = 3; i < picture.rgb.size(); ++i) {
        if (picture.rgb[i] != picture.rgb[i % 3]) {
            return false;
        }
    }
    return true;
}

// The pixels of the route's blue line in the middle of the navigation view, clear of the panel at
// its left, the buttons at its top and right and the strip at its bottom: blue well above red and
// green, where the night map, its roads and names are greys and dark blues.
int RouteLinePixels(const fixtures::RgbPicture& picture) {
    int count = 0;
    for (int y = kMapArea.top; y < kMapArea.bottom && y < picture.height; ++y) {
        for (int x = kMapArea.left; x < kMapArea.right && x < picture.width; ++x) {
            const size_t at = (static_cast<size_t>(y) * picture.width + x) * 3;
            const int red = picture.rgb[at];
            const int green = picture.rgb[at + 1];
            const int blue = picture.rgb[at + 2];
            count += blue > 150 && blue > red + 100 && blue > green + 60 ? 1 : 0;
        }
    }
    return count;
}

bool Shown(int scene, unsigned short id) {
    const CUIBase* object = screentest::ScreenObject(scene, id);
    return object && object->GetVisible();
}

std::string JobName(uint32_t job) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", job);
    return text;
}

std::string JobNames(const std::vector<uint32_t>& jobs) {
    std::string names;
    for (uint32_t job : jobs) {
        names += (names.empty() ? "" : " ") + JobName(job);
    }
    return names;
}

// The clips the host played after one fix of the drive, with the voice node guidance spoke of.
struct SFixSounds {
    size_t fix;
    tagPOINT voiceNode;
    std::vector<std::string> clips;
};

class DriveToARoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        // A run of the test before (a repeat) left the application on: it starts afresh.
        if (s_runs++ > 0) {
            ASSERT_TRUE(session->Restart());
        }
        ASSERT_TRUE(session->FramesUntil([] { return Jobs().m_nActiveJob == kMainJob; }, 20))
            << "the start-up ends on the main menu";
        session->UseScreen(800, 480);
        session->UseUISet("000");
        // The data root's Mandarin prompt clips, and their voice chosen.
        const fs::path sounds = fixtures::Narrow(g_pCoreData->m_pSoundsFolder);
        fs::create_directories(sounds);
        fs::copy(NAVCORE_DRIVE_SOUNDS, sounds, fs::copy_options::recursive | fs::copy_options::skip_existing);
        drive::SelectVoice(drive::kMandarinClips, 1);
        ASSERT_TRUE(m_feed.Connect(session->Host()));
        // Every frame: the job it shows and the progress the planning screen shows; and once a
        // second, until the drive starts, the fix of the car standing at the start, as the position
        // service sends it.
        m_jobs = {Jobs().m_nActiveJob};
        session->WatchFrames([this] {
            const uint32_t job = Jobs().m_nActiveJob;
            if (m_jobs.back() != job) {
                m_jobs.push_back(job);
            }
            const auto* planning = dynamic_cast<CUIRouteProcessDlg*>(CSceneBase::Find(kPlanningScene));
            if (planning && (m_progress.empty() || m_progress.back() != planning->GetProgress())) {
                m_progress.push_back(planning->GetProgress());
            }
            if (m_standing && m_framesStanding++ % kFramesPerSecond == 0) {
                EXPECT_TRUE(m_feed.Send(kStart, 0, 0));
            }
        });
    }
    void TearDown() override {
        if (!session) {
            return;
        }
        session->WatchFrames({});
        EXPECT_TRUE(screentest::ClearRoute(*session));
    }

    void Tap(int scene, unsigned short id) {
        ASSERT_TRUE(screentest::TapObject(session->Host(), scene, id)) << "object " << id << " of scene " << scene;
        session->Frame();
    }
    void TapView(CUIView* view, unsigned short id) {
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(screentest::TapViewObject(session->Host(), *view, id)) << "object " << id;
        session->Frame();
    }
    // Frames until the job is set up, then one that draws its screens.
    void UntilJob(uint32_t job, int frames = kFramesPerSecond) {
        ASSERT_TRUE(session->FramesUntil([job] { return Jobs().m_nActiveJob == job; }, frames))
            << "no job " << JobName(job) << " after " << JobNames(m_jobs);
        session->Frame();
    }
    // The frame of a step shows something, with the step's screen open.
    static void ExpectFrame(const char* step, int scene) {
        SCOPED_TRACE(step);
        EXPECT_FALSE(OneColour(ShownPicture())) << "a blank frame";
        const CSceneBase* shown = CSceneBase::Find(scene);
        EXPECT_TRUE(shown && shown->IsVisible()) << "scene " << scene << " is not shown";
    }

    // A frame of the navigation view: the toolbar with its navigation row, the route drawn.
    static void ExpectNavigationFrame(const std::string& step) {
        SCOPED_TRACE(step);
        ExpectFrame("navigation", kToolbarScene);
        EXPECT_GT(RouteLinePixels(ShownPicture()), kRouteLinePixels) << "the route is drawn";
        EXPECT_TRUE(Shown(kToolbarScene, CUINaviToolbarCN::kMapBrowserButton)) << "the navigation row";
        EXPECT_FALSE(Shown(kToolbarScene, CUINaviToolbarCN::kPointInfoButton)) << "not the browse row";
    }

    // The drive along the track, a fix after the other, with the clips each fix made the host
    // play; frames of the navigation view are checked on the way.
    std::vector<SFixSounds> Drive(const std::vector<SCPS_BASE_RIPINFO>& track) {
        const std::string voiceFolder =
            fixtures::Narrow(g_pCoreData->m_pSoundsFolder) + "/" + drive::kVoiceFolder + "/";
        std::vector<SFixSounds> sounds;
        session->Host().TakeHostCalls();
        m_standing = false;
        m_feed.StartDrive();
        for (size_t i = 0; i < track.size(); ++i) {
            EXPECT_TRUE(m_feed.SendDriven(track[i], kFixSeconds));
            for (int frame = 0; frame < kFramesPerFix; ++frame) {
                session->Frame(kDriveFrameMs);
            }
            SFixSounds fix{i, g_pCoreData->m_NaviCtrlData.turnInfo.voiceNodePos, {}};
            for (const std::string& path : drive::SettledClipPaths(session->Host())) {
                EXPECT_EQ(path.compare(0, voiceFolder.size(), voiceFolder), 0) << path;
                EXPECT_TRUE(fs::exists(path)) << path;
                fix.clips.push_back(fs::path(path).stem().string());
            }
            if (!fix.clips.empty()) {
                sounds.push_back(fix);
            }
            if (i % kFixesBetweenLooks == 0) {
                ExpectNavigationFrame("the drive at fix " + std::to_string(i));
            }
        }
        return sounds;
    }

    CScreenSession* session = nullptr;
    drive::CPositionFeed m_feed;
    std::vector<uint32_t> m_jobs;
    std::vector<int> m_progress;
    bool m_standing = true;
    int m_framesStanding = 0;
    static inline int s_runs = 0;
};

// Every turn's reminders come in their order (far, near, at the turn), each at its distance from
// the turn, and every reminder whose distance window lies wholly on the route since the turn
// before (or the start) is heard; the turn itself is always reminded of at the last moment.
void ExpectEveryTurnInReminderOrder(const std::vector<SFixSounds>& sounds,
                                    const std::vector<SCPS_BASE_RIPINFO>& track) {
    const std::vector<double> along = AlongTrack(track);
    struct STurn {
        double at = 0;  // metres along the track
        std::vector<int> orders;
    };
    std::vector<std::pair<std::pair<int32_t, int32_t>, STurn>> turns;  // in the order first heard
    for (const SFixSounds& fix : sounds) {
        // A follow-up ("then ...") names the next turn after this one's reminder.
        const std::vector<std::string> prompt(fix.clips.begin(),
                                              std::find(fix.clips.begin(), fix.clips.end(), "A_THEN"));
        for (const drive::ReminderLead& lead : drive::ReminderLeads()) {
            if (!drive::StartsWith(prompt, lead.clips) || prompt.size() == lead.clips.size()) {
                continue;
            }
            const size_t node = NearestAhead(track, fix.fix, fix.voiceNode);
            const double toTurn = along[node] - along[fix.fix];
            EXPECT_GE(toTurn, lead.from - kWindowSlackMetres) << Joined(prompt) << " at fix " << fix.fix;
            EXPECT_LE(toTurn, lead.to + kWindowSlackMetres) << Joined(prompt) << " at fix " << fix.fix;
            const std::pair<int32_t, int32_t> key{fix.voiceNode.x, fix.voiceNode.y};
            auto turn = std::find_if(turns.begin(), turns.end(), [&](const auto& t) { return t.first == key; });
            if (turn == turns.end()) {
                turns.push_back({key, STurn{along[node], {}}});
                turn = turns.end() - 1;
            }
            turn->second.orders.push_back(lead.order);
        }
    }
    ASSERT_GE(turns.size(), 2u) << "the route has turns";
    double before = 0;  // where the turn before lies along the track
    bool everyStageOfATurn = false;
    for (const auto& [node, turn] : turns) {
        SCOPED_TRACE("the turn " + std::to_string(static_cast<int>(turn.at)) + " m along the route");
        std::vector<int> expected;
        for (const drive::ReminderLead& lead : drive::ReminderLeads()) {
            if (turn.at - lead.to > before || lead.order == drive::ReminderLeads().back().order) {
                expected.push_back(lead.order);
            }
        }
        for (size_t i = 1; i < turn.orders.size(); ++i) {
            EXPECT_LT(turn.orders[i - 1], turn.orders[i]) << "reminders in order";
        }
        for (int order : expected) {
            EXPECT_NE(std::find(turn.orders.begin(), turn.orders.end(), order), turn.orders.end())
                << "reminder " << order << " heard";
        }
        everyStageOfATurn = everyStageOfATurn || turn.orders == std::vector<int>{0, 1, 2};
        before = turn.at;
    }
    EXPECT_TRUE(everyStageOfATurn) << "a turn after a long road gets all three reminders";
}

TEST_F(DriveToARoadTest, ARoadFoundByItsInitialsIsPlannedToAndDrivenToWithEveryTurnAndTheArrivalSaid) {
    // The start-up screen showed first; the main menu followed on its search page.
    ASSERT_FALSE(session->StartupFrames().empty());
    EXPECT_TRUE(session->StartupFrames().front().startupShown);
    EXPECT_TRUE(session->StartupClosed());
    ExpectFrame("main menu", kMenuScene);
    EXPECT_EQ(CScreenSession::CompareScreen("main_menu_search_800x480_day"), "");

    // The road search: the road's initials on the pinyin keyboard, its word, the search key.
    auto* menu = dynamic_cast<CUIMainMenu*>(screentest::OpenScreen(kMenuScene));
    ASSERT_NE(menu, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapView(menu->GetDraggingMenu(), CUIMainMenu::kRoadButton));
    ASSERT_NO_FATAL_FAILURE(UntilJob(kRoadKeywordJob));
    ExpectFrame("keyboard", keyboardtest::kKeyboardScene);
    ASSERT_NE(keyboardtest::Group(), nullptr);
    EXPECT_EQ(keyboardtest::Group()->GetKind(), CUIGroupFindQ9KW::kKindRoad) << "the road search";
    keyboardtest::TypeLetters(*session, kInitials);
    EXPECT_EQ(screentest::ObjectText(keyboardtest::kKeyboardScene, CUIImeQPinHanKB::kLettersTextID), "LANDST");
    ASSERT_EQ(keyboardtest::InlineTexts(), std::vector<std::string>{"Landst"});
    ExpectFrame("initials typed", keyboardtest::kKeyboardScene);
    ASSERT_NO_FATAL_FAILURE(Tap(keyboardtest::kKeyboardScene, CUIImeQPinHanKB::kFirstInlineID));
    ASSERT_NO_FATAL_FAILURE(UntilJob(kNextCharacterRoadJob));
    ExpectFrame("next character", kNextCharacterScene);
    ASSERT_NO_FATAL_FAILURE(Tap(kNextCharacterScene, CUIImeQ9CmpySel::kSearchID));

    // The roads found; the first is chosen and shown on the map.
    ASSERT_NO_FATAL_FAILURE(UntilJob(kRoadResultJob));
    ExpectFrame("road results", kRoadResultScene);
    EXPECT_EQ(CScreenSession::CompareScreen("e2e_road_results_800x480_day"), "");
    auto* results = dynamic_cast<CUIFindQ9ResultRoad*>(screentest::OpenScreen(kRoadResultScene));
    ASSERT_NE(results, nullptr);
    ASSERT_GT(results->GetListBox()->GetCount(), 0) << "the map has the road";
    ASSERT_TRUE(screentest::TapListRow(session->Host(), *results->GetListBox(), 0));
    ASSERT_NO_FATAL_FAILURE(UntilJob(kBrowseFindJob));
    ExpectFrame("the road on the map", kBrowseScene);
    auto* browse = dynamic_cast<CUIBrowserQ9Find*>(screentest::OpenScreen(kBrowseScene));
    ASSERT_NE(browse, nullptr);
    EXPECT_EQ(fixtures::Narrow(browse->GetLocation().name), kRoad);

    // As the destination through the target dialog; the route is planned with its progress shown.
    ASSERT_NO_FATAL_FAILURE(TapView(browse->GetDrawerMenu(), CUIBrowserQ9Find::kGoHereButtonID));
    ExpectFrame("target dialog", kTargetDialog);
    ASSERT_NO_FATAL_FAILURE(Tap(kTargetDialog, CUIFindTargetDialog::kDestinationButtonID));
    ASSERT_NO_FATAL_FAILURE(UntilJob(kPlanningJob));
    ExpectFrame("planning", kPlanningScene);
    EXPECT_NE(screentest::ObjectText(kPlanningScene, CUIRouteProcessDlg::kDescriptionTextID).find(kRoad),
              std::string::npos);
    ASSERT_TRUE(screentest::PlanningDone(*session));
    ASSERT_FALSE(m_progress.empty()) << "the planning screen showed its progress";
    EXPECT_EQ(m_progress.front(), 0);
    EXPECT_EQ(m_progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(m_progress.begin(), m_progress.end()));
    CRouteCtrl& route = g_pCoreData->m_RouteCtrl;
    ASSERT_NE(route.GetNavigatorResult(0), nullptr) << "the route is planned";
    ASSERT_EQ(route.GetTargetCount(), 1);
    EXPECT_EQ(fixtures::Narrow(route.GetTargetNode(0)->name), kRoad);

    // Navigation kicks off on the navigation view; the car drives the route to its end.
    ASSERT_NO_FATAL_FAILURE(UntilJob(kNavigationJob));
    ASSERT_TRUE(session->FramesUntil([] { return g_ProcessCore.FindProcess(APP_PROCESS_NAVI_KICK_OFF, 1, 0); },
                                     kFramesPerSecond));
    // The navigation view follows the car from the first fix navigation takes.
    ASSERT_TRUE(session->FramesUntil([] { return g_pCoreData->m_NaviCtrlData.fix.x == kStart.x; },
                                     2 * kFramesPerSecond));
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        session->Frame();
    }
    ExpectNavigationFrame("navigation at the start");
    const std::vector<SCPS_BASE_RIPINFO> track = drive::PlannedRouteTrack(kFixSpacingMetres);
    ASSERT_GT(track.size(), 50u);
    const std::vector<SFixSounds> sounds = Drive(track);
    for (const SFixSounds& fix : sounds) {
        std::printf("fix %4zu: %s\n", fix.fix, Joined(fix.clips).c_str());
    }
    // Every turn in its reminders' order; the arrival prompt is the drive's last, at its end.
    ASSERT_FALSE(sounds.empty());
    ExpectEveryTurnInReminderOrder(sounds, track);
    const SFixSounds& arrived = sounds.back();
    ASSERT_GE(arrived.clips.size(), 2u);
    EXPECT_EQ(arrived.clips.front(), "O_APPROACH_TARGET") << Joined(arrived.clips);
    EXPECT_EQ(arrived.clips.back(), "O_VOICENAVI_END") << Joined(arrived.clips);
    EXPECT_GE(arrived.fix + 5, track.size()) << "the arrival is said at the end of the route";

    // The route is done with; navigation finishes a few seconds later on the free map.
    EXPECT_EQ(route.GetTargetCount(), 0);
    EXPECT_EQ(route.GetNavigatorResult(0), nullptr);
    ASSERT_NO_FATAL_FAILURE(UntilJob(kFreeBrowseJob, kArrivalFrames));
    ExpectFrame("the map after the arrival", CUIBrowserMap::kSceneID);
    EXPECT_EQ(JobNames(m_jobs), JobNames({kMainJob, kRoadKeywordJob, kNextCharacterRoadJob, kRoadResultJob,
                                          kBrowseFindJob, kNavigationJob, kPlanningJob, kNavigationJob,
                                          kFreeBrowseJob}));
}

}  // namespace
