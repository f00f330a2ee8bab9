/*
 * Drives the voice play list through a recording host output and checks which clips reach it, in
 * what order and on which thread. Most tests hold the output so that the first clip occupies the
 * play thread, change the queue behind it, then release and compare the recorded plays. The
 * fixture builds a scratch voice folder and routes sound output to the recorder. It has to release
 * the output before joining the play thread, or the join would wait on a held clip.
 */
#include "voice/play_sound.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/fixtures/recording_sound_output.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "voice/sound_output.h"

namespace {

using fixtures::RecordingSoundOutput;
using fixtures::WideText;

constexpr int kThen = 12;    // "A_THEN"
constexpr int kD300 = 18;    // "D_300"
constexpr int kAhead = 0;    // "A_AHEAD"
constexpr int kFor = 2;      // "A_FOR"
constexpr int kMissing = 5;  // "A_AFTER": never written to the voice folder

class PlaySoundTest : public ::testing::Test {
protected:
    PlaySoundTest() : m_voice(m_root.File("Voice")), m_sounds(m_root.File("")) {
        std::filesystem::create_directory(m_voice);
        for (const char* name : {"A_THEN.pav", "D_300.pav", "A_AHEAD.pav", "A_FOR.pav"}) {
            m_root.Write(std::string("Voice/") + name, "clip");
        }
        m_root.Write("SpeedCamera.pav", "beep");
        // The expected system sound path is built as m_sounds + "/SpeedCamera.pav", so a slash
        // left here would double it.
        m_sounds.pop_back();  // without the trailing '/'
        SetSoundOutput(&RecordingSoundOutput::PlayBlocking, &RecordingSoundOutput::PlayNow);
    }
    ~PlaySoundTest() override {
        // The order matters: a test that failed while holding the output would otherwise block in
        // StopPlay(1), and the output hooks may go only once the play thread has ended.
        m_output.Release();
        m_player.StopPlay(1);
        SetSoundOutput(nullptr, nullptr);
    }

    // Plays the clip and waits until the play thread has taken it to the host.
    void PlayAndWait(int index) {
        // Counted before queueing, since the play thread may take the clip before PlaySound
        // returns.
        size_t before = m_output.Plays().size();
        ASSERT_EQ(m_player.PlaySound(VoiceFolder(), index), 1);
        ASSERT_TRUE(m_output.WaitForPlays(before + 1));
    }
    const unsigned short* VoiceFolder() const { return m_voiceWide; }

    fixtures::ScratchDir m_root;
    std::string m_voice;
    std::string m_sounds;
    WideText m_voiceWide{m_voice.c_str()};
    RecordingSoundOutput m_output;
    // Declared after m_output, so the player is destroyed first.
    CPlaySoundBond m_player;
};

TEST_F(PlaySoundTest, ClipsPlayInOrderOnThePlayThreadEachToItsEnd) {
    m_output.Hold();
    PlayAndWait(kThen);
    m_player.PlaySound(VoiceFolder(), kD300);
    m_player.PlaySound(VoiceFolder(), kD300);  // a repeat of the last queued clip
    m_player.PlaySound(VoiceFolder(), kMissing);
    m_player.PlaySound(VoiceFolder(), 170);  // a system sound's index: no prompt clip
    m_player.PlaySound(VoiceFolder(), kAhead);
    // Nothing else starts while the first clip plays.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(m_output.Plays().size(), 1u);
    m_output.Release();
    // Of the five clips queued behind A_THEN, the repeat, the missing file and index 170 drop out,
    // which leaves three plays in all.
    ASSERT_TRUE(m_output.WaitForPlays(3));
    m_player.StopPlay(1);
    EXPECT_EQ(m_output.BlockingNames(), (std::vector<std::string>{"A_THEN.pav", "D_300.pav", "A_AHEAD.pav"}));
    std::vector<RecordingSoundOutput::Play> plays = m_output.Plays();
    EXPECT_EQ(plays[0].path, m_voice + "/A_THEN.pav");
    EXPECT_NE(plays[0].thread, std::this_thread::get_id());
}

TEST_F(PlaySoundTest, AFullListKeepsTheFirst63Clips) {
    m_output.Hold();
    PlayAndWait(kThen);
    int queued = 0;
    for (int i = 0; i < 70; ++i) {
        // Alternating clips avoids the rule that drops a repeat of the last queued one. A_THEN has
        // already left the list, so it takes none of the 63 places.
        queued += m_player.PlaySound(VoiceFolder(), i % 2 ? kAhead : kFor);
    }
    EXPECT_EQ(queued, 63);
    m_output.Release();
    ASSERT_TRUE(m_output.WaitForPlays(1 + 63));
    // Leaves time for a 65th play to show up, if one had been queued.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    m_player.StopPlay(1);
    std::vector<std::string> names = m_output.BlockingNames();
    ASSERT_EQ(names.size(), 64u);
    EXPECT_EQ(names[1], "A_FOR.pav");
    // The last clip accepted is i = 62, which is even and so A_FOR.
    EXPECT_EQ(names[63], "A_FOR.pav");
}

TEST_F(PlaySoundTest, AFolderOrNameThatDoesNotFitAnEntryIsRefused) {
    struct Case {
        size_t folderUnits;
        size_t fileUnits;
        bool queued;
    };
    for (Case c : {Case{63, 31, true}, Case{64, 31, false}, Case{63, 32, false}, Case{200, 8, false}}) {
        CPlaySound player(0);
        // The slash and the ".pav" ending count towards the lengths, so the first case has exactly
        // 63 and 31 units. No such file exists; Add2PlayList takes it all the same.
        std::string folder = "/" + std::string(c.folderUnits - 1, 'f');
        std::string file = std::string(c.fileUnits - 4, 'n') + ".pav";
        EXPECT_EQ(player.Add2PlayList(WideText(folder.c_str()), WideText(file.c_str())), c.queued ? 1 : 0)
            << c.folderUnits << " " << c.fileUnits;
        player.StopPlay(1);
    }
}

TEST_F(PlaySoundTest, ASystemSoundPlaysAtOnceAndDropsTheQueue) {
    m_output.Hold();
    PlayAndWait(kThen);
    m_player.PlaySound(VoiceFolder(), kD300);
    m_player.PlaySound(VoiceFolder(), kAhead);
    EXPECT_EQ(m_player.PlaySoundSYS(WideText(m_sounds.c_str()), 3), 1);
    EXPECT_EQ(m_player.PlaySoundSYS(WideText(m_sounds.c_str()), 5), 0);  // no "OverSpeed.pav"
    EXPECT_EQ(m_player.PlaySoundSYS(WideText(m_sounds.c_str()), 8), 0);
    m_output.Release();
    m_player.StopPlay(1);
    std::vector<RecordingSoundOutput::Play> plays = m_output.Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].path, m_voice + "/A_THEN.pav");
    EXPECT_FALSE(plays[1].blocking);
    EXPECT_EQ(plays[1].path, m_sounds + "/SpeedCamera.pav");
    // Played on the caller's thread while A_THEN still holds the play thread.
    EXPECT_EQ(plays[1].thread, std::this_thread::get_id());
}

TEST_F(PlaySoundTest, StopPlayWithoutThreadKeepsThePlayingClipAndDropsTheRest) {
    m_output.Hold();
    PlayAndWait(kThen);
    m_player.PlaySound(VoiceFolder(), kD300);
    // Returns although the clip is still held; waiting here would hang, as Release comes later.
    m_player.StopPlay(0);
    m_player.PlaySound(VoiceFolder(), kAhead);
    m_output.Release();
    ASSERT_TRUE(m_output.WaitForPlays(2));
    m_player.StopPlay(1);
    EXPECT_EQ(m_output.BlockingNames(), (std::vector<std::string>{"A_THEN.pav", "A_AHEAD.pav"}));
}

TEST_F(PlaySoundTest, StoppingTheThreadWaitsForThePlayingClip) {
    m_output.Hold();
    PlayAndWait(kThen);
    m_player.PlaySound(VoiceFolder(), kD300);
    std::atomic<bool> stopped{false};
    // StopPlay(1) blocks until the held clip ends, so it needs its own thread while this one
    // checks and releases.
    std::thread stopper([&] {
        m_player.StopPlay(1);
        stopped = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(stopped);
    m_output.Release();
    stopper.join();
    EXPECT_EQ(m_player.GetStatus(), THREAD_STATUS_FINISHED);
    EXPECT_EQ(m_output.BlockingNames(), (std::vector<std::string>{"A_THEN.pav"}));
}

TEST_F(PlaySoundTest, AnIdleThreadStopsAtOnceAndTheNextClipStartsItAgain) {
    CPlaySound fresh(0);
    fresh.StopPlay(1);  // never started
    EXPECT_EQ(fresh.GetStatus(), THREAD_STATUS_FINISHED);

    PlayAndWait(kThen);
    m_player.StopPlay(1);
    EXPECT_EQ(m_player.GetStatus(), THREAD_STATUS_FINISHED);
    PlayAndWait(kD300);
    EXPECT_EQ(m_output.BlockingNames(), (std::vector<std::string>{"A_THEN.pav", "D_300.pav"}));
}

TEST_F(PlaySoundTest, EveryClipQueuedWhileTheThreadGoesToSleepIsPlayed) {
    for (int i = 0; i < 300; ++i) {
        // The output is not held, so the list runs empty after each clip and the next may arrive
        // just as the thread goes idle. A lost wake-up would fail the wait in PlayAndWait.
        PlayAndWait(i % 2 ? kAhead : kFor);
    }
    EXPECT_EQ(m_output.BlockingNames().size(), 300u);
}

}  // namespace
