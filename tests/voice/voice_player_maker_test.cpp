/*
 * Checks the chain from installing the voice library to a sound being played. InstallVoicePlayers
 * registers a maker, CVoicePlayers::Make builds the factory from it, and the factory creates the
 * play list and the voice players. A clip player speaks only after LinkPlayer has given it a play
 * list and the configuration, both of which the test keeps alive while it speaks. The maker, the
 * sound output and the position prompts are process-wide, so tests clear what they set, and the
 * recording output shows which files were played.
 */
#include "voice/voice_player_maker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/core/voice_players.h"
#include "app/processes/gps_status_prompts.h"
#include "app/settings/system_config_blocks.h"
#include "guidance/play_sound_navi_bond.h"
#include "tests/fixtures/recording_sound_output.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "voice/play_sound.h"
#include "voice/play_sound_navi_bond.h"
#include "voice/sound_output.h"

namespace {

TEST(VoicePlayerMaker, TheSystemSoundPlayerIsThePlayListAndEveryVoiceKindHasAPlayer) {
    fixtures::ScratchDir sounds;
    sounds.Write("Click01.pav", "click");
    fixtures::RecordingSoundOutput output;
    SetSoundOutput(&fixtures::RecordingSoundOutput::PlayBlocking, &fixtures::RecordingSoundOutput::PlayNow);
    InstallVoicePlayers();
    std::unique_ptr<CVoicePlayers> players(CVoicePlayers::Make());
    // The factory already made stays usable; clearing the maker just keeps it from reaching other
    // tests.
    CVoicePlayers::SetMaker(nullptr);
    ASSERT_NE(players, nullptr);

    CPlaySound* player = players->NewSystemSoundPlayer();
    ASSERT_NE(player, nullptr);
    std::string folder = sounds.File("");
    // File("") ends in a slash, which is removed because the player puts its own between folder
    // and file name.
    folder.pop_back();
    players->PlaySoundSYS(player, fixtures::WideText(folder.c_str()), 0);
    // A missing play list must be ignored. The count of exactly one play below proves that this
    // call added none.
    players->PlaySoundSYS(nullptr, fixtures::WideText(folder.c_str()), 0);
    players->DeleteSystemSoundPlayer(player);
    SetSoundOutput(nullptr, nullptr);
    ASSERT_EQ(output.Plays().size(), 1u);
    EXPECT_EQ(output.Plays()[0].path, folder + "/Click01.pav");

    // The raw pointers the factory returns belong to the caller, hence the unique_ptr. A bare
    // folder name with no parent is accepted by all three kinds.
    std::unique_ptr<CPlaySoundNaviBond> mandarin(players->NewMandarinPlayer(1, fixtures::WideText("x")));
    EXPECT_NE(mandarin, nullptr);
    std::unique_ptr<CPlaySoundNaviBond> english(players->NewEnglishPlayer(2, fixtures::WideText("x")));
    EXPECT_NE(english, nullptr);
    std::unique_ptr<CPlaySoundNaviBond> speech(players->NewTTSPlayer(4, fixtures::WideText("x")));
    EXPECT_NE(speech, nullptr);
    // A folder name the player refuses gives null instead of a player, so callers must check the
    // result.
    EXPECT_EQ(players->NewEnglishPlayer(2, fixtures::WideText("Sounds/..")), nullptr);
    EXPECT_EQ(players->NewTTSPlayer(4, fixtures::WideText("Sounds/..")), nullptr);
}

// None of these folders is created, so the decision rests on the text of the path and not on the
// disk.
TEST(VoicePlayerMaker, TheMandarinPlayerTakesOnlyAPlainVoiceFolderName) {
    InstallVoicePlayers();
    std::unique_ptr<CVoicePlayers> players(CVoicePlayers::Make());
    CVoicePlayers::SetMaker(nullptr);
    // The rows test the last part of the path: letters, digits, _ and - pass, while a space, a dot
    // or an empty name is refused. Fifteen characters are the most accepted, sixteen are too many.
    const struct {
        std::string folder;
        bool made;
    } cases[] = {
        {"Sounds/Lin", true},
        {"Sounds/Voice_CN-2", true},
        {"Sounds/" + std::string(15, 'v'), true},
        {"Sounds/" + std::string(16, 'v'), false},
        {"Sounds/Lin Yu", false},
        {"Sounds/..", false},
        {"Sounds/a.b", false},
        {"Sounds/", false},
        {"/" + std::string(300, 'a') + "/Lin", false},  // the whole folder does not fit
    };
    for (const auto& c : cases) {
        std::unique_ptr<CPlaySoundNaviBond> player(
            players->NewMandarinPlayer(1, fixtures::WideText(c.folder.c_str())));
        EXPECT_EQ(player != nullptr, c.made) << c.folder;
    }
    // No folder at all is refused in the same way, with null.
    EXPECT_EQ(players->NewMandarinPlayer(1, nullptr), nullptr);
}

TEST(VoicePlayerMaker, TheLinkedMandarinPlayerSpeaksThroughThePlayList) {
    fixtures::ScratchDir root;
    std::filesystem::create_directories(root.File("Sounds/Lin"));
    root.Write("Sounds/Lin/StartUP.pav", "clip");
    fixtures::RecordingSoundOutput output;
    SetSoundOutput(&fixtures::RecordingSoundOutput::PlayBlocking, &fixtures::RecordingSoundOutput::PlayNow);
    InstallVoicePlayers();
    std::unique_ptr<CVoicePlayers> players(CVoicePlayers::Make());
    CVoicePlayers::SetMaker(nullptr);
    CPlaySound* playList = players->NewSystemSoundPlayer();
    // Declared before the player so that it is destroyed after it: the link below hands over
    // pointers into this object, not copies.
    SWendax_Config config;
    std::unique_ptr<CPlaySoundNaviBond> player(
        players->NewMandarinPlayer(1, fixtures::WideText(root.File("Sounds/Lin").c_str())));
    ASSERT_NE(player, nullptr);
    players->LinkPlayer(player.get(), {playList, &config.option, &config.runtime, nullptr, nullptr});
    // PlaySound_Startup is reached through the voice library's own class. Casting to a reference
    // throws if the factory made some other type, so the test fails instead of calling through a
    // null pointer.
    dynamic_cast<voice::CPlaySoundNaviBond&>(*player).PlaySound_Startup();
    // The clip is queued and played later, so the test waits for it before deleting the play list
    // it sits in.
    EXPECT_TRUE(output.WaitForPlays(1));
    // From here on the player must not be asked to speak, since its play list is gone.
    players->DeleteSystemSoundPlayer(playList);
    SetSoundOutput(nullptr, nullptr);
    EXPECT_EQ(output.BlockingNames(), std::vector<std::string>{"StartUP.pav"});
}

// The GPS indicator and route-planning processes give their notices through the prompts the
// library installs with its players: the active player says them.
TEST(VoicePlayerMaker, ThePositionNoticesAreSaidByTheActivePlayer) {
    fixtures::ScratchDir root;
    std::filesystem::create_directories(root.File("Sounds/Lin"));
    for (const char* clip : {"O_VOICENAVI_START.pav", "O_SAT_POS.pav", "O_SAT_OK.pav"}) {
        root.Write(std::string("Sounds/Lin/") + clip, "clip");
    }
    fixtures::RecordingSoundOutput output;
    SetSoundOutput(&fixtures::RecordingSoundOutput::PlayBlocking, &fixtures::RecordingSoundOutput::PlayNow);
    // Emptied first, so that the notices below can come only from the prompts InstallVoicePlayers
    // puts in place.
    SetGPSStatusPrompts(nullptr);
    InstallVoicePlayers();
    std::unique_ptr<CVoicePlayers> players(CVoicePlayers::Make());
    CVoicePlayers::SetMaker(nullptr);
    CPlaySound* playList = players->NewSystemSoundPlayer();
    SWendax_Config config;
    std::unique_ptr<CPlaySoundNaviBond> player(
        players->NewMandarinPlayer(1, fixtures::WideText(root.File("Sounds/Lin").c_str())));
    ASSERT_NE(player, nullptr);
    players->LinkPlayer(player.get(), {playList, &config.option, &config.runtime, nullptr, nullptr});

    // Fix gained without a route, fix lost, fix gained on a route; a planned route (3) has no clip.
    const int prompts[] = {POSITION_PROMPT_FIXED, POSITION_PROMPT_LOST, POSITION_PROMPT_FIXED_ON_ROUTE, 3};
    for (int prompt : prompts) {
        GPSStatusPrompts().Sound_PostionDevice(player.get(), prompt);
    }
    // With no active player the notice is dropped without a sound.
    GPSStatusPrompts().Sound_PostionDevice(nullptr, POSITION_PROMPT_FIXED);
    // Three plays are awaited for five calls, because prompt 3 and the null player add none.
    // Waiting comes before StopPlay so that stopping cannot cut off a clip still in the queue.
    EXPECT_TRUE(output.WaitForPlays(3));
    GPSStatusPrompts().StopPlay(player.get());
    GPSStatusPrompts().StopPlay(nullptr);
    players->DeleteSystemSoundPlayer(playList);
    SetSoundOutput(nullptr, nullptr);
    SetGPSStatusPrompts(nullptr);
    // The order matches the prompts array: FIXED plays O_SAT_OK, LOST plays O_SAT_POS and
    // FIXED_ON_ROUTE plays O_VOICENAVI_START.
    EXPECT_EQ(output.BlockingNames(),
              (std::vector<std::string>{"O_SAT_OK.pav", "O_SAT_POS.pav", "O_VOICENAVI_START.pav"}));
}

}  // namespace
