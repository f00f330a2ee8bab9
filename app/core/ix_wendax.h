#pragma once
// The application object: the one object the host bridge drives. It starts the libraries and the
// core data, builds the root screen scene over the host's frame buffer, registers the standard
// processes and the start-up job, runs the work of one frame (one converted position, one pass of
// the process core, the scene loop), takes touch messages, bridges the host's text input box to
// the screen that asked for it, keeps external commands until their converted position comes
// back from the position service, rebuilds what depends on the screen size when the host's
// surface changes, and offers the shut-down sequence. The host bridge's entry functions include
// this declaration, so it includes nothing of the host bridge.

struct tagMSG;
class CScreenScene;
class CImePrcsOwner;

class CIxWendax {
public:
    // Sees every touch message MouseProc is given, before the pointer tools route it.
    using MouseObserver = void (*)(const tagMSG& msg);

    // Points g_pProcessCore at g_ProcessCore and clears the host's satellite table.
    CIxWendax();
    // Releases the root screen scene when it still exists.
    ~CIxWendax();
    CIxWendax(const CIxWendax&) = delete;
    CIxWendax& operator=(const CIxWendax&) = delete;

    virtual int OpenMap() { return 1; }
    // Closes the map of the core data's engine.
    virtual void CloseMap();
    // The start-up notice job and the start-up process; the insert's result.
    virtual int InitStartUpScenes();
    // Ends the start-up phase: the start-up process and its notice go, and the notice job again,
    // navigation or the main menu follows.
    virtual void CloseStartUpScenes();

    // Start-up, in this order, once (the host bridge guards it).
    // The base and graphics libraries, then the core data object with the data root, whose
    // language strings become the UI framework's string lookup; returns the core data's Init, or 0
    // at once, with nothing started, for a refused data root (SWendaxCfg_Environment::AcceptsRoot).
    int InitMLib(void* context, const unsigned short* dataRoot);
    // Whether the data-root tree can be built on the root: the host bridge asks before it starts
    // anything.
    static bool AcceptsDataRoot(const unsigned short* dataRoot);
    // Layout type 1, the root scene, the standard processes and the start-up job. 1, or 0 when
    // the root scene's device could not be made (the processes and the job start all the same).
    int InitWendaxSence(void* context);
    // The root screen scene and its device over the host's frame buffer; 0 when that fails.
    int InitScene(void* context);
    // The repeat-down process, the foreground switch and the foreground-job process; 1 when the
    // job process was inserted.
    int InitProcess();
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

    // The text input bridge: the receiver (a CImePrcsOwner) waits for the host's answer.
    void ShowInput(void* receiver);
    void EditInput(const unsigned short* title, void* receiver);
    // The host's answer: "**1**" cancels, any other text is delivered. 1 when a receiver was told.
    int EndEditInput(const unsigned short* text);
    void DiscardInput(void* receiver);

    // External commands: commandX hands one to the core data at once; SavecommandX keeps the id and
    // at most 63 units of text for the 'F' fix that the position service sends back.
    void commandX(int id, const unsigned short* text, int x, int y);
    void SavecommandX(int id, const unsigned short* text);
    int GetSavedCommandId() const { return m_nCommandId; }
    const unsigned short* GetSavedCommandText() const { return m_wszCommand; }

    // Shut-down, in this order.
    void ExitWendaxSence();
    void ExitWendaxApp();
    void ReleaseMLib();
    void ReleaseStartUpScenes();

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
// The root screen scene: null until InitScene and again after ReleaseStartUpScenes.
extern CScreenScene* m_pScreenScene;
// The receiver waiting for the host's text input, or null.
extern CImePrcsOwner* g_pparnEditInput;
// The edit buffer when a caller gives no receiver.
extern unsigned short g_wszTemp[32];
