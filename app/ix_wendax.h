#pragma once
// The application object: the one object the host bridge drives. It starts the libraries and the
// core data, runs the work of one frame (one converted position, one pass of the process core,
// the scene loop), takes touch messages and keeps external commands until their converted
// position comes back from the position service.
#include "host/host_entry.h"

class CIxWendax {
public:
    // Sees every touch message MouseProc is given, before the pointer tools route it.
    using MouseObserver = void (*)(const tagMSG& msg);

    // Points g_pProcessCore at g_ProcessCore and clears the host's satellite table.
    CIxWendax();
    CIxWendax(const CIxWendax&) = delete;
    CIxWendax& operator=(const CIxWendax&) = delete;

    // Start-up, in this order, once (the host bridge guards it).
    // The base library, then the core data object with the data root; returns the core data's Init.
    int InitMLib(void* context, const unsigned short* dataRoot);
    // The standard processes; switches the process core to the foreground. Returns 1.
    int InitWendaxSence(void* context);
    // The shared fonts of the user interface.
    void InitWendaxApp(void* fontContext);

    // One frame: at most one converted position, one pass of the process core, the scene loop.
    void UpdateGPS();
    void MainProc();
    int GetPresentStatus() const;
    void EnablePresent(int enable);
    int SceneProc();

    // Host events.
    int MouseProc(tagMSG& msg);
    void SwitchScreenLayout();
    int EndEditInput(const unsigned short* text);

    // External commands: commandX hands one to the core data at once; SavecommandX keeps the id and
    // at most 63 units of text for the 'F' fix that the position service sends back.
    void commandX(int id, const unsigned short* text, int x, int y);
    void SavecommandX(int id, const unsigned short* text);
    int GetSavedCommandId() const { return m_nCommandId; }
    const unsigned short* GetSavedCommandText() const { return m_wszCommand; }

    // The once-only start-up flag of the host bridge.
    bool IsStartUpDone() const { return m_bStartUpDone != 0; }
    void SetStartUpDone() { m_bStartUpDone = 1; }

    void SetMouseObserver(MouseObserver observer) { m_pfnMouseObserver = observer; }

private:
    unsigned short m_wszCommand[64] = {};
    int m_nCommandId = 0;
    unsigned char m_bStartUpDone = 0;
    MouseObserver m_pfnMouseObserver = nullptr;
};

extern CIxWendax g_obApp;
