#include "voice/voice_player_maker.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/voice_players.h"
#include "tests/fixtures/recording_sound_output.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "voice/play_sound.h"
#include "voice/sound_output.h"

namespace {

TEST(VoicePlayerMaker, TheSystemSoundPlayerIsThePlayListAndNavigationVoicesAreSilent) {
    fixtures::ScratchDir sounds;
    sounds.Write("Click01.pav", "click");
    fixtures::RecordingSoundOutput output;
    SetSoundOutput(&fixtures::RecordingSoundOutput::PlayBlocking, &fixtures::RecordingSoundOutput::PlayNow);
    InstallVoicePlayers();
    std::unique_ptr<CVoicePlayers> players(CVoicePlayers::Make());
    CVoicePlayers::SetMaker(nullptr);
    ASSERT_NE(players, nullptr);

    CPlaySound* player = players->NewSystemSoundPlayer();
    ASSERT_NE(player, nullptr);
    std::string folder = sounds.File("");
    folder.pop_back();
    players->PlaySoundSYS(player, fixtures::WideText(folder.c_str()), 0);
    players->PlaySoundSYS(nullptr, fixtures::WideText(folder.c_str()), 0);
    players->DeleteSystemSoundPlayer(player);
    SetSoundOutput(nullptr, nullptr);
    ASSERT_EQ(output.Plays().size(), 1u);
    EXPECT_EQ(output.Plays()[0].path, folder + "/Click01.pav");

    EXPECT_EQ(players->NewMandarinPlayer(1, fixtures::WideText("x")), nullptr);
    EXPECT_EQ(players->NewEnglishPlayer(2, fixtures::WideText("x")), nullptr);
    EXPECT_EQ(players->NewTTSPlayer(4, fixtures::WideText("x")), nullptr);
}

}  // namespace
