#include "voice/voice_player_maker.h"

#include <memory>

#include "app/core/voice_players.h"
#include "mapengine/map_engine.h"
#include "voice/english_player.h"
#include "voice/mandarin_player.h"
#include "voice/play_sound.h"
#include "voice/position_notices.h"
#include "voice/road_name_source.h"
#include "voice/tts_player.h"
#include "voice/voice_folder_name.h"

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

    CPlaySoundNaviBond* NewMandarinPlayer(int voiceId, const unsigned short* folder) override {
        return WithFolder(new CNaviPlaySoundFile_Mandrian(voiceId), folder);
    }
    CPlaySoundNaviBond* NewEnglishPlayer(int voiceId, const unsigned short* folder) override {
        return WithFolder(new CNaviPlaySoundFile_English(voiceId), folder);
    }
    CPlaySoundNaviBond* NewTTSPlayer(int voiceId, const unsigned short* folder) override {
        return WithFolder(new CNaviPlaySoundFile_TTS(voiceId), folder);
    }
    void LinkPlayer(CPlaySoundNaviBond* player, const SVoicePlayerLinks& links) override {
        if (auto* voicePlayer = dynamic_cast<voice::CPlaySoundNaviBond*>(player)) {
            voicePlayer->Link(links);
        }
        // The speech player says road names, read from the map engine.
        if (auto* speechPlayer = dynamic_cast<CNaviPlaySoundFile_TTS*>(player);
            speechPlayer && links.mapEngine) {
            speechPlayer->SetRoadNames(std::make_unique<voice::CMapEngineRoadNames>(*links.mapEngine));
        }
    }

    static CVoicePlayers* Make() { return new CWendaxVoicePlayers; }

private:
    // The player with its voice folder; none when the folder's name is not a plain voice folder
    // name or the folder does not fit.
    static CPlaySoundNaviBond* WithFolder(voice::CPlaySoundNaviBond* player, const unsigned short* folder) {
        if (!EndsInPlainVoiceFolderName(folder) || !player->SetVoiceFolder(folder)) {
            delete player;
            return nullptr;
        }
        return player;
    }
};

}  // namespace

void InstallVoicePlayers() {
    CVoicePlayers::SetMaker(&CWendaxVoicePlayers::Make);
    static voice::CPositionNotices notices;
    SetGPSStatusPrompts(&notices);
}

namespace {

// The library installs its maker as it is loaded, before the host creates the core data.
[[maybe_unused]] const bool g_installedAtLoad = (InstallVoicePlayers(), true);

}  // namespace
