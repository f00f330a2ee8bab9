#pragma once
// Dialogs without a nested event loop. CDialogBase is the part of a dialog scene that makes it
// modal when started and, when answered, tells its owner and hides or destroys the scene by its
// close mode. CDialogOwner is the part of a screen that opens dialogs: it gets the answer through
// a callback and its remote-control focus back before that.
class CSceneBase;
class CFocusManager;
class CFocusSubset;
class CDialogOwner;

// What EndDialog does to the dialog's scene.
enum EDialogCloseMode : unsigned char {
    DIALOG_CLOSE_KEEP = 0,     // the scene stays as it is
    DIALOG_CLOSE_HIDE = 1,     // hidden
    DIALOG_CLOSE_DESTROY = 2,  // no longer rendered, deleted by the next frame walk
};

class CDialogBase {
public:
    CDialogBase(CSceneBase* scene, int snapshot) : m_pScene(scene), m_bSnapshot(snapshot) {}
    virtual ~CDialogBase() { m_pOwner = nullptr; }
    CDialogBase(const CDialogBase&) = delete;
    CDialogBase& operator=(const CDialogBase&) = delete;

    // Makes the scene modal: from now on it takes every press outside the scenes above it.
    void StartDialog(CDialogOwner* owner, EDialogCloseMode mode);
    // Gives the owner its focus back and the result, then applies the close mode; the modal flag
    // stays. Without an owner only the close mode and the result.
    void EndDialog(unsigned int result);
    // While set, a modal screen darkens what lies behind it.
    void SnapshotForTransition() { m_bSnapshot = 1; }
    int GetSnapshot() const { return m_bSnapshot; }
    unsigned int GetResult() const { return m_nResult; }
    CDialogOwner* GetOwner() const { return m_pOwner; }
    CSceneBase* GetDialogScene() const { return m_pScene; }

private:
    unsigned int m_nResult = 0;
    CDialogOwner* m_pOwner = nullptr;
    CSceneBase* m_pScene;
    EDialogCloseMode m_eCloseMode = DIALOG_CLOSE_KEEP;
    int m_bSnapshot;
};

class CDialogOwner {
public:
    virtual ~CDialogOwner() = default;
    // The dialog's answer; 0 by default.
    virtual int DialogEndCallback(CSceneBase*, unsigned int) { return 0; }
    // Re-focuses the subset's focused record and makes the subset current again: 1; 2 when the
    // owner has no subset or no manager.
    virtual int DialogEndResumeFocus(CSceneBase* dialog, unsigned int result);

    void SetFocusSubset(CFocusSubset* subset) { m_pFocusSubset = subset; }
    void SetFocusManager(CFocusManager* manager) { m_pFocusManager = manager; }

protected:
    CDialogOwner() = default;

private:
    CFocusSubset* m_pFocusSubset = nullptr;
    CFocusManager* m_pFocusManager = nullptr;
};
