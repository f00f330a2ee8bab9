// The drive through the real Java host with the application's own voice players: the Mandarin
// clip player, whose clips of every turn (a far turn's distance once) and of the arrival reach the
// host's blocking play in order, and the speech player, whose sentences the speech service stand-in speaks into WAV files
// that the host plays and that are not silent.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/core/wendax_core_data.h"
#include "app/functions/process_function_app.h"
#include "guidance/guidance_records.h"
#include "host/local_socket.h"
#include "host/socket_clients.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/host/jvm/drive_fixture.h"
#include "tests/host/jvm/voice_clips.h"
#include "tests/host/services/installed_speaker.h"
#include "tests/service/program_runner.h"

namespace {

namespace fs = std::filesystem;
using drive::AlongTrack;
using drive::Joined;
using drive::Metres;
using drive::NearestAhead;
using drive::ReminderLead;
using drive::ReminderLeads;
using drive::SelectVoice;
using drive::SettledClipPaths;
using drive::StartsWith;
using drive::TakePlays;
using fixtures::Narrow;

// Where on the route's track the drive's first fix lies: 45 m down the road from the start.
constexpr long kFirstFixOnTrack = 3;
constexpr double kPi = 3.14159265358979323846;
// How far the car may be from a stage's distance window when its prompt is heard: a fix's
// spacing, and as much again for the match's lag behind the fix.
constexpr double kWindowSlackMetres = 2 * drive::kFixSpacingMetres;
// A bend of the route at a turn that the turn word must agree with.
constexpr double kClearBendDegrees = 20.0;
// The speech service's files are speech when their RMS amplitude is above this (full scale 1).
constexpr double kSilenceRms = 0.01;

// The clips one fix made the host play: the clip names without folder and extension.
struct FixSounds {
    size_t fix;
    tagPOINT voiceNode;  // where guidance's voice node of this fix lies
    std::vector<std::string> clips;
};

// The distance announcement of a far next turn: "then", its distance, the turn.
bool IsFarTurnAnnouncement(const std::vector<std::string>& clips) {
    return clips.size() > 2 && clips[0] == "A_THEN" && clips[1].rfind("D_", 0) == 0;
}

bool Contains(const std::vector<std::string>& clips, const std::string& clip) {
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
}

// The bend of the track at point i in degrees, counter-clockwise (left) positive: between the
// bearing from the point reach metres before it and the bearing to the point reach metres after.
double BendDegrees(const std::vector<SCPS_BASE_RIPINFO>& track, const std::vector<double>& along, size_t i,
                   double reach) {
    size_t before = i;
    while (before > 0 && along[i] - along[before] < reach) {
        --before;
    }
    size_t after = i;
    while (after + 1 < track.size() && along[after] - along[i] < reach) {
        ++after;
    }
    // Local east-north metres are enough over a few tens of metres.
    const double cosLat = std::cos(track[i].y * 1e-6 * kPi / 180.0);
    auto bearing = [&](size_t a, size_t b) {
        return std::atan2((track[b].y - track[a].y) * 1.0, (track[b].x - track[a].x) * cosLat);
    };
    double bend = (bearing(i, after) - bearing(before, i)) * 180.0 / kPi;
    while (bend > 180.0) {
        bend -= 360.0;
    }
    while (bend < -180.0) {
        bend += 360.0;
    }
    return bend;
}

// A service program of the test, ended with SIGTERM when the object goes.
class ServiceProgram {
public:
    ServiceProgram(const std::string& path, const std::vector<std::string>& args)
        : m_pid(service_tests::StartProgram(path, args)) {}
    ~ServiceProgram() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    ServiceProgram(const ServiceProgram&) = delete;
    ServiceProgram& operator=(const ServiceProgram&) = delete;
    bool Started() const { return m_pid > 0; }

private:
    int m_pid;
};

// The RMS amplitude that `sox <wav> -n stat` reports; -1 when it reports none.
double SoxRmsAmplitude(const std::string& wav) {
    const std::string command = "sox '" + wav + "' -n stat 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return -1;
    }
    double rms = -1;
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) {
        std::sscanf(line, "RMS amplitude: %lf", &rms);
    }
    pclose(pipe);
    return rms;
}

class DriveVoiceJvmTest : public drive::DriveJvmFixture {
protected:
    // The library's own voice players speak, from the clips the clip generator wrote.
    void SetUp() override {
        DriveJvmFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        m_sounds = Narrow(g_pCoreData->m_pSoundsFolder);
        fs::create_directories(m_sounds);
        fs::copy(NAVCORE_DRIVE_SOUNDS, m_sounds,
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
    }

    // The whole drive; for each fix the voice node guidance speaks of and the clips it played.
    std::vector<FixSounds> DriveWithClips(const std::vector<SCPS_BASE_RIPINFO>& track) {
        const std::string voiceFolder = m_sounds + "/" + drive::kVoiceFolder + "/";
        std::vector<FixSounds> sounds;
        for (size_t i = 0; i < track.size(); ++i) {
            DriveFix(track[i]);
            FixSounds fix{i, g_pCoreData->m_NaviCtrlData.turnInfo.voiceNodePos, {}};
            if (i == 0) {
                m_firstStageDue = g_pCoreData->m_NaviCtrlData.turnInfo.stageDue;
            }
            for (const std::string& path : SettledClipPaths(host)) {
                EXPECT_EQ(path.compare(0, voiceFolder.size(), voiceFolder), 0) << path;
                EXPECT_TRUE(fs::exists(path)) << path;
                const std::string name = fs::path(path).stem().string();
                fix.clips.push_back(name);
            }
            if (!fix.clips.empty()) {
                sounds.push_back(fix);
            }
        }
        return sounds;
    }

    std::string m_sounds;
    uint8_t m_firstStageDue = kVoiceStageNothingDue;
};

TEST_F(DriveVoiceJvmTest, MandarinClipsOfEveryTurnAndTheArrivalReachTheHostInOrder) {
    SelectVoice(drive::kMandarinClips, 1);
    ASSERT_NO_FATAL_FAILURE(StartNavigation());
    std::vector<SCPS_BASE_RIPINFO> track = RouteTrack();
    ASSERT_GT(track.size(), 50u);
    // The car's first fix on the route comes a little way down the road, where the last reminder
    // of the route's first turn is already due: that first fix must say it.
    track.erase(track.begin(), track.begin() + kFirstFixOnTrack);
    host.TakeHostCalls();
    const std::vector<FixSounds> sounds = DriveWithClips(track);
    ASSERT_FALSE(sounds.empty());
    const std::vector<double> along = AlongTrack(track);

    // Each turn's reminders: their stage's lead at that stage's distance from the turn, in stage
    // order, one turn word for all, and that word the way the route bends there.
    struct TurnHeard {
        int lastOrder = -1;
        std::string word;
    };
    std::map<std::pair<int32_t, int32_t>, TurnHeard> turns;
    // A far turn's distance ("then in ... metres") is said once: the turn's reminders come before
    // the next such announcement.
    const FixSounds* farTurnSaid = nullptr;
    for (const FixSounds& fix : sounds) {
        if (IsFarTurnAnnouncement(fix.clips)) {
            if (farTurnSaid) {
                ADD_FAILURE() << Joined(fix.clips) << " at fix " << fix.fix << " repeats fix " << farTurnSaid->fix;
            }
            farTurnSaid = &fix;
        }
        const size_t node = NearestAhead(track, fix.fix, fix.voiceNode);
        const double toTurn = along[node] - along[fix.fix];
        std::printf("fix %4zu, %5.0f m before the turn: %s\n", fix.fix, toTurn, Joined(fix.clips).c_str());
        // A follow-up ("then ...") repeats the next turn's wording after the reminder of this one.
        std::vector<std::string> prompt(fix.clips.begin(),
                                        std::find(fix.clips.begin(), fix.clips.end(), "A_THEN"));
        for (const ReminderLead& lead : ReminderLeads()) {
            if (!StartsWith(prompt, lead.clips) || prompt.size() == lead.clips.size()) {
                continue;
            }
            farTurnSaid = nullptr;
            EXPECT_GE(toTurn, lead.from - kWindowSlackMetres) << Joined(prompt) << " at fix " << fix.fix;
            EXPECT_LE(toTurn, lead.to + kWindowSlackMetres) << Joined(prompt) << " at fix " << fix.fix;
            TurnHeard& turn = turns[{fix.voiceNode.x, fix.voiceNode.y}];
            EXPECT_GT(lead.order, turn.lastOrder) << Joined(prompt) << " at fix " << fix.fix;
            turn.lastOrder = lead.order;
            const std::string word = prompt[lead.clips.size()];
            EXPECT_TRUE(turn.word.empty() || turn.word == word) << Joined(prompt) << " at fix " << fix.fix;
            turn.word = word;
            const double bend = BendDegrees(track, along, node, 40.0);
            if (word == "T_LTURN") {
                EXPECT_GT(bend, kClearBendDegrees) << "left turn at fix " << fix.fix;
            } else if (word == "T_RTURN") {
                EXPECT_LT(bend, -kClearBendDegrees) << "right turn at fix " << fix.fix;
            }
        }
    }
    // Every turn the car drove through was reminded of at the last moment.
    ASSERT_FALSE(turns.empty());
    for (const auto& [node, turn] : turns) {
        EXPECT_EQ(turn.lastOrder, 2) << "turn at " << node.first << "," << node.second << " said "
                                     << turn.word;
    }
    // The first fix of the drive says the reminder due there.
    ASSERT_NE(m_firstStageDue, kVoiceStageNothingDue);
    EXPECT_EQ(sounds.front().fix, 0u);
    EXPECT_TRUE(StartsWith(sounds.front().clips, ReminderLeads().back().clips))
        << "the first fix said " << Joined(sounds.front().clips);

    // The arrival, the last clips of the drive: at the destination, on the side of the road the
    // destination lies, then the end of voice navigation. Any earlier announcement of it names
    // its distance.
    const FixSounds& arrived = sounds.back();
    EXPECT_LE(along.back() - along[arrived.fix], 19 + kWindowSlackMetres);
    const SCPS_BASE_RIPINFO& end = track.back();
    const SCPS_BASE_RIPINFO& before = track[track.size() - 4];
    const double cosLat = std::cos(end.y * 1e-6 * kPi / 180.0);
    const double leftOfRoad = (end.x - before.x) * cosLat * (drive::kDestination.y - end.y) -
                              (end.y - before.y) * (drive::kDestination.x - end.x) * cosLat;
    EXPECT_EQ(Joined(arrived.clips),
              Joined({"O_APPROACH_TARGET", leftOfRoad > 0 ? "O_L_SIDE" : "O_R_SIDE", "O_VOICENAVI_END"}));
    for (const FixSounds& fix : sounds) {
        if (&fix != &arrived && Contains(fix.clips, "O_TARGET")) {
            EXPECT_TRUE(fix.clips.size() >= 3 && fix.clips[0] == "A_AHEAD" &&
                        fix.clips[1].rfind("D_", 0) == 0 && fix.clips[2] == "O_TARGET")
                << Joined(fix.clips);
        }
    }
}

TEST_F(DriveVoiceJvmTest, SpeechServiceSpeaksTheDrivesSentencesIntoWavFilesThatAreNotSilent) {
    REQUIRE_SPEAKER();
    REQUIRE_FILES("/usr/bin/sox");
    fixtures::ScratchDir scratch;
    std::string dir = scratch.File("");
    dir.pop_back();
    // The service writes its files beside its socket, where the host trusts them.
    ServiceProgram service(SPEECH_SERVICE_EXE, {dir + "/tts", dir});
    ASSERT_TRUE(service.Started());
    ASSERT_TRUE(FramesUntilThreadDone(
        [&] {
            return host.CallInt("jniIPCTInit", "(Ljava/lang/String;Ljava/lang/String;)I", host.String(dir),
                                host.String("tts")) == 1;
        },
        std::chrono::seconds(5)));

    SelectVoice(drive::kSpeechService, 2);
    ASSERT_NO_FATAL_FAILURE(StartNavigation());
    const std::vector<SCPS_BASE_RIPINFO> track = RouteTrack();
    ASSERT_GT(track.size(), 50u);
    host.TakeHostCalls();
    std::vector<std::string> spoken;
    for (const SCPS_BASE_RIPINFO& fix : track) {
        DriveFix(fix);
        const std::vector<std::string> played = TakePlays(host, "PlayPCMBlock");
        spoken.insert(spoken.end(), played.begin(), played.end());
    }
    // The service speaks one sentence after the other; the host plays each reply on a frame. The
    // wait ends once the turns and the arrival were said and the service has been quiet a while,
    // so a busy machine that speaks slowly only makes it longer.
    auto lastReply = std::chrono::steady_clock::now();
    FramesUntilThreadDone([&] {
        const std::vector<std::string> played = TakePlays(host, "PlayPCMBlock");
        spoken.insert(spoken.end(), played.begin(), played.end());
        if (!played.empty()) {
            lastReply = std::chrono::steady_clock::now();
        }
        return spoken.size() > 2 && std::chrono::steady_clock::now() - lastReply > std::chrono::seconds(3);
    });

    // The turns and the arrival were said: more sentences than the two of the arrival.
    EXPECT_GT(spoken.size(), 2u);
    for (const std::string& wav : std::set<std::string>(spoken.begin(), spoken.end())) {
        const double rms = SoxRmsAmplitude(wav);
        std::printf("%s: RMS amplitude %.4f\n", wav.c_str(), rms);
        EXPECT_GT(rms, kSilenceRms) << wav;
    }
}

// The library's speech clients are closed when the object goes, whatever the test's outcome, so
// that the next test meets its own speech service.
struct SpeechClientsClosed {
    ~SpeechClientsClosed() {
        tts_send_client.Close();
        tts_receive_client.Close();
    }
};

// The speech player's sentences of the whole drive, taken at a stand-in of the speech service: a
// lost fix, the fix gained at the start, the planned route, the turns, the arrival, then the fix
// lost and regained once more. Whatever an earlier test left of the notices' state, the first
// void fix announces the loss and so readies the fix-gained notice. The destination is recorded
// among the favourite places' route nodes, which are no favourites of the driver's: no approach
// of one is ever said.
TEST_F(DriveVoiceJvmTest, SpeechPlayerSaysThePositionAndRouteNoticesAndNoUnsavedFavourite) {
    fixtures::HostPort speech("tts");
    SpeechClientsClosed closed;
    tts_send_client.Close();
    tts_receive_client.Close();
    ASSERT_EQ(host.CallInt("jniIPCTInit", "(Ljava/lang/String;Ljava/lang/String;)I",
                           host.String(speech.dir()), host.String(speech.name())),
              1);
    ASSERT_TRUE(speech.AcceptClients());
    std::vector<std::u16string> said;
    auto takeSentences = [&] {
        const fixtures::Bytes bytes = speech.DrainSender();
        EXPECT_EQ(bytes.size() % kSpeechMessageSize, 0u);
        for (size_t at = 0; at + kSpeechMessageSize <= bytes.size(); at += kSpeechMessageSize) {
            unsigned short text[kSpeechTextUnits];
            ASSERT_TRUE(IpcDecodeSpeech(bytes.data() + at, kSpeechMessageSize, text));
            said.push_back(fixtures::Text(text));
        }
    };
    auto loseFix = [&](tagPOINT p) {
        ASSERT_TRUE(
            m_gps.SendToReceiver(fixtures::LocationMessage('V', p.y, p.x, 0, 450, 0, 5, IpcPeerCheckWord())));
        for (int frame = 0; frame < drive::kFramesPerFix; ++frame) {
            Frame();
        }
        takeSentences();
    };
    auto saidSince = [&](size_t from) {
        return std::vector<std::u16string>(said.begin() + static_cast<long>(from), said.end());
    };

    SelectVoice(drive::kSpeechService, 3);
    ASSERT_TRUE(FramesUntilThreadDone([] { return !Running(APP_PROCESS_STARTUP); }));
    loseFix(drive::kStart);
    ASSERT_NO_FATAL_FAILURE(StartNavigation());
    takeSentences();
    EXPECT_EQ(said, (std::vector<std::u16string>{u"卫星定位中", u"卫星定位完成", u"路径规划完毕"}))
        << "the fix at the start comes before the route";
    const std::vector<SCPS_BASE_RIPINFO> track = RouteTrack();
    ASSERT_GT(track.size(), 50u);
    for (const SCPS_BASE_RIPINFO& fix : track) {
        DriveFix(fix);
        takeSentences();
    }
    const size_t drive = said.size();
    EXPECT_GT(drive, 6u) << "the turns and the arrival";

    // The fix is lost at the destination and found again: navigation is over or still on.
    const SCPS_BASE_RIPINFO& end = track.back();
    loseFix({end.x, end.y});
    const bool routed = g_pCoreData->m_RouteCtrl.GetNavigatorResult(0) != nullptr;
    DriveFix(end);
    takeSentences();
    EXPECT_EQ(saidSince(drive),
              (std::vector<std::u16string>{u"卫星定位中", routed ? u"导航开始" : u"卫星定位完成"}));
    for (const std::u16string& sentence : said) {
        EXPECT_NE(sentence, u"接近我的收藏");
    }
}

}  // namespace
