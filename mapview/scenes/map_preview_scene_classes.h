#pragma once
// The scene classes of the map preview scenes for the scene factory.
class CSceneBase;

// A new browse preview (3002) or navigation preview (3003) under the parent, linked into its
// children.
CSceneBase* MakeMapPreviewScene(CSceneBase* parent, int id);
CSceneBase* MakeNaviPreviewScene(CSceneBase* parent, int id);
// Registers both makers with the scene factory; 1 when both ids took them.
int RegisterMapPreviewScenes();
