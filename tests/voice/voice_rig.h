#pragma once
// What the voice player tests share: a data root whose sounds folder holds every system sound and
// a voice folder "Lin" with every prompt clip, the play list over a recording host play, the
// configuration blocks a player reads, and the clips a prompt queued, read off the recording.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/settings/system_config_blocks.h"
#include "app/core/voice_players.h"
#include "foundation/math_tables.h"
#include "tests/fixtures/recording_sound_output.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "voice/clip_table.h"
#include "voice/navi_check_state.h"
#include "voice/play_sound_navi_bond.h"
#include "voice/play_sound.h"
#include "voice/prompt_clips.h"
#include "voice/sound_output.h"

namespace voicetest {

// Queued after each prompt to mark where it ends; no prompt says it.
constexpr int kEndMarkClip = clip::W_WELCOME3;
constexpr const char* kEndMarkName = "W_WELCOME3";

class VoiceRig {
public:
    VoiceRig() : m_sounds(m_root.File("Sounds")), m_voice(m_sounds + "/Lin") {
        MMathInit();  // the distances' square roots
        std::filesystem::create_directories(m_voice);
        for (int i = 0; i < kPromptClipCount; ++i) {
            m_root.Write(std::string("Sounds/Lin/") + GetPlaySoundFileName(i), "clip");
        }
        for (int n = 0; n < kSystemSoundCount; ++n) {
            m_root.Write(std::string("Sounds/") + GetSystemSoundFileName(n), "sound");
        }
        SetSoundOutput(&fixtures::RecordingSoundOutput::PlayBlocking,
                       &fixtures::RecordingSoundOutput::PlayNow);
        ResetNaviCheckState();
    }
    ~VoiceRig() {
        output.Release();
        playList.StopPlay(1);
        SetSoundOutput(nullptr, nullptr);
        ResetNaviCheckState();
    }
    VoiceRig(const VoiceRig&) = delete;
    VoiceRig& operator=(const VoiceRig&) = delete;

    const std::string& SoundsFolder() const { return m_sounds; }
    const std::string& VoiceFolder() const { return m_voice; }
    SVoicePlayerLinks Links(CMyPOICtrlDep* favourites = nullptr) {
        return {&playList, &config.option, &config.runtime, nullptr, favourites};
    }

    // The clips (names without ".pav") that say() queues, in the order they play.
    std::vector<std::string> Spoken(const std::function<void()>& say) {
        const size_t start = output.BlockingNames().size();
        say();
        playList.PlaySound(fixtures::WideText(m_voice.c_str()), kEndMarkClip);
        const std::string mark = std::string(kEndMarkName) + ".pav";
        std::vector<std::string> names;
        for (;;) {
            // One snapshot for both the check and the wait, so that no play falls between them.
            const std::vector<fixtures::RecordingSoundOutput::Play> plays = output.Plays();
            names = BlockingNames(plays);
            if ((names.size() > start && names.back() == mark) || !output.WaitForPlays(plays.size() + 1)) {
                break;
            }
        }
        if (names.size() <= start || names.back() != mark) {
            return {"(the prompt did not end)"};
        }
        std::vector<std::string> spoken;
        for (size_t i = start; i + 1 < names.size(); ++i) {
            spoken.push_back(names[i].substr(0, names[i].size() - 4));
        }
        return spoken;
    }

    fixtures::RecordingSoundOutput output;
    CPlaySoundBond playList;
    SWendax_Config config;

private:
    static std::vector<std::string> BlockingNames(
        const std::vector<fixtures::RecordingSoundOutput::Play>& plays) {
        std::vector<std::string> names;
        for (const fixtures::RecordingSoundOutput::Play& play : plays) {
            if (play.blocking) {
                names.push_back(play.path.substr(play.path.rfind('/') + 1));
            }
        }
        return names;
    }

    fixtures::ScratchDir m_root;
    std::string m_sounds;
    std::string m_voice;
};

// A test of one clip player whose voice folder is the rig's, linked to the rig.
template <class Player, long kVoiceId>
class ClipPlayerTest : public ::testing::Test {
protected:
    ClipPlayerTest() {
        player.SetVoiceFolder(fixtures::WideText(rig.VoiceFolder().c_str()));
        player.Link(rig.Links());
    }

    using Clips = std::vector<std::string>;
    struct FarTurnCase {
        uint8_t code;
        uint8_t kind;
        unsigned distance;
        uint8_t layer;
        Clips clips;
    };
    struct ArrivalCase {
        int kind;
        uint8_t side;
        uint8_t stage;
        unsigned distance;
        Clips clips;
    };

    // The far-turn announcement of each case's next turn, distance and road layer.
    void ExpectFarTurns(const std::vector<FarTurnCase>& cases) {
        for (const FarTurnCase& c : cases) {
            SRtPathNav nav{c.code, c.kind, 0, 0};
            EXPECT_EQ(rig.Spoken([&] { player.Sound_NaviResult_NextTurnDist(&nav, 0, c.distance, c.layer); }),
                      c.clips)
                << "code " << int(c.code) << " kind " << int(c.kind) << " at " << c.distance;
        }
    }
    // The arrival prompt of each case's stop kind, side, stage and distance.
    void ExpectArrivals(const std::vector<ArrivalCase>& cases) {
        for (const ArrivalCase& c : cases) {
            EXPECT_EQ(
                rig.Spoken([&] { player.Sound_VoiceEnd_NextTurnDist(c.kind, c.side, c.stage, c.distance); }),
                c.clips)
                << "kind " << c.kind << " side " << int(c.side) << " stage " << int(c.stage);
        }
    }

    VoiceRig rig;
    Player player{kVoiceId};
};

}  // namespace voicetest
