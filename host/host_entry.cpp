#include "host/host_entry.h"

#include <cstdio>

#include "app/core/ix_wendax.h"
#include "foundation/text_convert.h"
#include "host/gps_satellite.h"
#include "host/host_bridge.h"
#include "host/socket_clients.h"

namespace {

constexpr unsigned int kMouseMove = 0x200;
constexpr unsigned int kLeftButtonDown = 0x201;
constexpr unsigned int kLeftButtonUp = 0x202;
constexpr uintptr_t kLeftButton = 1;

constexpr int kCommandRunAtOnce = 10;
constexpr int kStatusInvalid = 'V';
constexpr int kStatusCommand = 'F';
constexpr int kCommandAltitude = -99;

// The first finished sentence of the speech service, played through the host; later replies
// wait for the next frame. Only files inside the service's sound folder are played.
void PlayFinishedSentence() {
    tts_receive_client.Receive();
    if (!tts_receive_client.IsAvailable() || !SkipToCommand(tts_receive_client, IPC_CMD_SPEECH_REPLY)) {
        return;
    }
    unsigned char reply[kSpeechMessageSize];
    unsigned short file[kSpeechTextUnits];
    if (tts_receive_client.TakeNextCommand(reply, sizeof(reply)) != IPC_CMD_SPEECH_REPLY ||
        !IpcDecodeSpeech(reply, sizeof(reply), file)) {
        return;
    }
    char path[kNarrowPathCapacity];
    if (MNarrowPath(file, path, sizeof(path)) && tts_receive_client.IsTrustedSoundFile(path)) {
        Ext_PlayPCMBlock(path);
    }
}

int SendLocation(const SLocationMessage& location) {
    unsigned char message[kLocationMessageSize];
    IpcEncodeLocation(location, message);
    return gps_source_client.Send(message);
}

uint32_t PackPoint(int x, int y) {
    return (static_cast<uint32_t>(x) & 0xFFFF) | (static_cast<uint32_t>(y) << 16);
}

}  // namespace

bool SkipToCommand(CReceiveClient& client, int wantedId) {
    int id = client.GetNextCommandID();
    while (id != wantedId && id != IPC_CMD_NONE && client.TakeNextCommand() != IPC_CMD_NONE) {
        id = client.GetNextCommandID();
    }
    return id == wantedId;
}

int test_init(const unsigned short* dataRoot, const unsigned short* /*second*/) {
    if (g_obApp.IsStartUpDone()) {
        return 0;
    }
    // A data root the folder tree cannot be built on is refused before anything starts.
    if (!CIxWendax::AcceptsDataRoot(dataRoot)) {
        return -1;
    }
    // Set first: a start-up that fails half-way is not tried again.
    g_obApp.SetStartUpDone();
    g_obApp.InitMLib(nullptr, dataRoot);
    g_obApp.InitWendaxSence(nullptr);
    g_obApp.InitWendaxApp(nullptr);
    return 1;
}

int update_map() {
    PlayFinishedSentence();
    g_obApp.UpdateGPS();
    g_obApp.MainProc();
    return g_obApp.GetPresentStatus() ? g_obApp.SceneProc() : 0;
}

int process_mouse(int action, int x, int y) {
    tagMSG msg{};
    const unsigned int codes[] = {kLeftButtonDown, kLeftButtonUp, kMouseMove};
    if (action >= 0 && action < 3) {
        msg.message = codes[action];
        msg.wParam = kLeftButton;
        msg.lParam = static_cast<int32_t>(PackPoint(x, y));
    }
    return g_obApp.MouseProc(msg);
}

void enableUI_Present(int v) {
    g_obApp.EnablePresent(v == 1);
}

void jniUpdateLayout() {
    g_obApp.SwitchScreenLayout();
}

void updateBatteryStatus(int code) {
    g_nBatteryStatus = code;
}

void updateGpsSatellite(int action, int used, int prn, int elevation, int azimuth, int snr) {
    if (action == 0) {
        ClearGpsSatellites(g_gps_satellite);
    } else if (action != 2) {
        AddGpsSatellite(g_gps_satellite, SGpsSatellite{used, prn, elevation, azimuth, snr});
    }
}

int updateLocationInfo(int status) {
    return SendLocation(SLocationMessage{status, Ext_GetLatitude(), Ext_GetLongitude(), Ext_GetAngle(),
                                         Ext_GetAltitude(), Ext_GetSpeedKM(), Ext_GetAccuracy(),
                                         IpcPeerCheckWord()});
}

void commandxWendax(int id, const unsigned short* text, int x, int y) {
    if (id == kCommandRunAtOnce) {
        g_obApp.commandX(0, text, x, y);
        g_obApp.SavecommandX(0, text);
        return;
    }
    // The position service converts the command's position like a fix and sends it back with the
    // status 'F'; the application then runs the kept command there.
    updateLocationInfo(kStatusInvalid);
    SendLocation(SLocationMessage{kStatusCommand, y, x, Ext_GetAngle(), kCommandAltitude, Ext_GetSpeedKM(),
                                  Ext_GetAccuracy(), IpcPeerCheckWord()});
    g_obApp.SavecommandX(id, text);
}

int cbEditInput(const unsigned short* text) {
    return g_obApp.EndEditInput(text);
}

int sprint_point(char* buffer, size_t size, tagPOINT point) {
    return std::snprintf(buffer, size, "x = %ld, y = %ld", static_cast<long>(point.x),
                         static_cast<long>(point.y));
}
