#pragma once
// The veil of the screens' dialogs: what lies behind a dialog, in the back buffer it draws into,
// darkened to a little under half its brightness with a deep blue, so that the map or the screen
// behind stays recognisable while the dialog's card stands out.
class CSceneBase;
class CUILayoutModeDialog;

// Veils the whole back buffer of the scene; nothing without one.
void VeilBackBuffer(CSceneBase& scene);
// The frame start of a veiled dialog: the dialog's own, then what lies behind it veiled. Its
// answer.
int BeginVeiledDialogRender(CUILayoutModeDialog& dialog);
