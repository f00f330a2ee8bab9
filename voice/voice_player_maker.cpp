#include "voice/voice_player_maker.h"

#include "app/voice_players.h"
#include "voice/play_sound.h"

namespace {

class CWendaxVoicePlayers final : public CVoicePlayers {
public:
    CPlaySound* NewSystemSoundPlayer() override { return new CPlaySoundBond; }
    void DeleteSystemSoundPlayer(CPlaySound* player) override { delete player; }
    void PlaySoundSYS(CPlaySound* player, const unsigned short* folder, int n) override {
        if (player) {
            player->PlaySoundSYS(folder, n);
        }
    }

    CPlaySoundNaviBond* NewMandarinPlayer(int, const unsigned short*) override { return nullptr; }
    CPlaySoundNaviBond* NewEnglishPlayer(int, const unsigned short*) override { return nullptr; }
    CPlaySoundNaviBond* NewTTSPlayer(int, const unsigned short*) override { return nullptr; }
    void LinkPlayer(CPlaySoundNaviBond*, const SVoicePlayerLinks&) override {}

    static CVoicePlayers* Make() { return new CWendaxVoicePlayers; }
};

}  // namespace

void InstallVoicePlayers() {
    CVoicePlayers::SetMaker(&CWendaxVoicePlayers::Make);
}

namespace {

// The library installs its maker as it is loaded, before the host creates the core data.
[[maybe_unused]] const bool g_installedAtLoad = (InstallVoicePlayers(), true);

}  // namespace
