#pragma once
// The plain entry functions behind the JNI exports: each drives the application object g_obApp.
// The host calls them on its frame thread only, never two at once.
#include <cstddef>
#include <cstdint>

#include "foundation/geometry_types.h"

class CReceiveClient;

// An input message record: window handle, message code, two parameters, time and point.
// Pointer messages carry the button flags in wParam and the point as x | y << 16 in lParam.
struct tagMSG {
    void* hwnd;
    unsigned int message;
    uintptr_t wParam;
    intptr_t lParam;
    unsigned int time;
    tagPOINT pt;
};

// The once-only start-up: 1 when it ran now, 0 when it had run before, -1 when the data root is
// refused (too long for the folder tree: nothing is started or written, and a later call may
// start with another root). The second text is unused.
int test_init(const unsigned short* dataRoot, const unsigned short* second);
// One frame; returns what the scene loop returns (0 while presentation is off).
int update_map();
// A touch: action 0 down, 1 up, 2 move (anything else an empty message); the application's answer.
int process_mouse(int action, int x, int y);
// Only 1 switches presentation on; every other value switches it off.
void enableUI_Present(int v);
void jniUpdateLayout();
void updateBatteryStatus(int code);
// Action 0 clears the satellite table, 2 is ignored, any other adds the satellite.
void updateGpsSatellite(int action, int used, int prn, int elevation, int azimuth, int snr);
// Sends the host's fix with this status to the position service; the send result.
int updateLocationInfo(int status);
// An external command: 10 runs at once; any other id goes to the position service as an 'F' fix.
void commandxWendax(int id, const unsigned short* text, int x, int y);
// The host's text input has ended ("**1**": cancelled).
int cbEditInput(const unsigned short* text);
// Drops the complete messages heading a receiving client's buffer until one with the wanted id
// heads it; true when one does, false when no complete message is left. The frame takes at most
// one wanted message per service and leaves the later ones for the next frame.
bool SkipToCommand(CReceiveClient& client, int wantedId);

// Writes "x = <x>, y = <y>" into buffer (size bytes, always terminated); the length it wanted.
int sprint_point(char* buffer, size_t size, tagPOINT point);
