#pragma once
// The dialogs a screen opens over itself: the dialog scene is made with the values, modal and on
// top, started as a dialog of the owner (destroyed when it ends), and the screen stops rendering
// while the dialog covers it; the owner's DialogEndCallback switches the rendering on again. The
// dialog lives as long as the job that is active when it opens (or, opened while a job is set up,
// as that job).
class CDialogOwner;
class CSceneBase;

// The dialog, or null (and the screen unchanged) when no dialog of the id can be opened; param
// and param2 are the dialog's two values.
CSceneBase* OpenScreenDialog(CSceneBase& screen, CDialogOwner& owner, int sceneID, void* param,
                             void* param2 = nullptr);
// The same dialog attached under the screen, for dialogs that act by the scene they are opened
// under.
CSceneBase* OpenScreenDialogUnder(CSceneBase& screen, CDialogOwner& owner, int sceneID, void* param);
