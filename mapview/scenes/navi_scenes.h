#pragma once
// The scene classes of the vehicle scenes and the other navigation scenes for the scene factory:
// the browse car (3004), the navigation car (3005), the empty layer of the navigation container
// (3007), the screen of navigation sub-code 3 (3010) and the plain navigation background (3024).
class CSceneBase;

// Each makes its scene under the parent, linked into its children.
CSceneBase* MakeMapGPSScene(CSceneBase* parent, int id);
CSceneBase* MakeNaviGPSScene(CSceneBase* parent, int id);
CSceneBase* MakeMapIndicateAreaScene(CSceneBase* parent, int id);
CSceneBase* MakePlotNaviTCScene(CSceneBase* parent, int id);
CSceneBase* MakeUINaviBackground(CSceneBase* parent, int id);
// Registers the five makers with the scene factory; 1 when every id took its maker.
int RegisterVehicleAndNaviScenes();
